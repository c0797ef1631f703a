#pragma once

#include "core/charts/chart_kind.h"
#include "core/simulation/run_state.h"

#include <string>
#include <string_view>

namespace zygora {

// The picture in words, for those who cannot see it: which chart, over how many generations,
// and where each curve begins and ends, with the numbers as the tables write them. Only for
// runs that can be charted (isChartableGenerationCount).
std::string chartDescription(const RunState &run, ChartKind kind);

// The picture in words after it was cleared.
inline constexpr std::string_view clearedPictureDescription = "Leer";

} // namespace zygora

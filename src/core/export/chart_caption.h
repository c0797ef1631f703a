#pragma once

#include "core/simulation/run_state.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace zygora {

// The start values of a run as short German phrases, in the order a chart's caption states
// them: "N = 1000", "p = 0.500", "50 Generationen", the mutation rates, the fitness values, the
// selection start, drift and inheritance mode.
std::vector<std::string> startValuePhrases(const StartValues &values, InheritanceMode mode);

// The phrases as lines of a caption: as many phrases to a line, separated by "; ", as `fits`
// accepts for the line; a phrase that fits on no line stands on a line of its own.
std::vector<std::string> captionLines(const std::vector<std::string> &phrases,
                                      const std::function<bool(std::string_view)> &fits);

} // namespace zygora

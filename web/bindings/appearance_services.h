#pragma once

#include "core/appearance/chart_style.h"
#include "core/simulation/run_state.h"

#include <cstdint>
#include <optional>
#include <string>

namespace zygora {

// What the page's chart style dialog shows of a row (0 to 7) for the inheritance mode: its
// caption, the screen reader's names of its preview and its width (empty for a row without a
// width).
struct StyleRowTexts {
    std::string caption;
    std::string previewName;
    std::string widthName;
};

StyleRowTexts styleRowTexts(int row, InheritanceMode mode);

bool styleRowHasWidth(int row);

// The row's colour and width in the style, and the style with them changed; a row without a
// width has none and is left as it is by the width steps.
Color styleRowColor(const ChartStyle &style, int row);
ChartStyle withStyleRowColor(ChartStyle style, int row, Color color);
std::optional<std::int32_t> styleRowWidth(const ChartStyle &style, int row);
ChartStyle withRaisedRowWidth(const ChartStyle &style, int row);
ChartStyle withLoweredRowWidth(const ChartStyle &style, int row);

// The row's preview, as an SVG document of the preview's size.
std::string styleRowPreviewSvg(const ChartStyle &style, int row);

} // namespace zygora

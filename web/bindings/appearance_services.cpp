/*
 * Reads and changes single rows of a chart style through the styleRows table, whose entries hold
 * pointers to the style's colour and width members. Each lookup here goes through rowAt, so the
 * same functions serve every row. The changing functions work on a copy of the style and return
 * it.
 */
#include "appearance_services.h"

#include "core/appearance/style_dialog_texts.h"
#include "core/appearance/style_rows.h"
#include "core/canvas/svg_canvas.h"

#include <cstddef>

namespace zygora {

namespace {

// A negative row is caught too: -1 becomes the largest size_t, so at() throws instead of reading
// outside the table.
const StyleRow &rowAt(int row) {
    return styleRows.at(static_cast<std::size_t>(row));
}

// The style with the row's width taken one step by `step`; a row without a width as it is.
ChartStyle withRowWidthStepped(ChartStyle style, int row, std::int32_t (*step)(std::int32_t)) {
    // Without this check, a row with no width would apply a null member pointer to the style,
    // which is undefined behaviour.
    if (styleRowHasWidth(row))
        style.*rowAt(row).width = step(style.*rowAt(row).width);
    return style;
}

} // namespace

bool styleRowHasWidth(int row) {
    return rowAt(row).width != nullptr;
}

StyleRowTexts styleRowTexts(int row, InheritanceMode mode) {
    // All three fields are strings, so a changed order here would still compile and put a text
    // under the wrong name.
    return {styleRowCaption(row, mode), stylePreviewName(row, mode),
            styleRowHasWidth(row) ? styleWidthName(row, mode) : std::string()};
}

Color styleRowColor(const ChartStyle &style, int row) {
    return style.*rowAt(row).color;
}

ChartStyle withStyleRowColor(ChartStyle style, int row, Color color) {
    style.*rowAt(row).color = color;
    return style;
}

std::optional<std::int32_t> styleRowWidth(const ChartStyle &style, int row) {
    if (!styleRowHasWidth(row))
        return std::nullopt;
    return style.*rowAt(row).width;
}

ChartStyle withRaisedRowWidth(const ChartStyle &style, int row) {
    return withRowWidthStepped(style, row, raisedCurveWidth);
}

ChartStyle withLoweredRowWidth(const ChartStyle &style, int row) {
    return withRowWidthStepped(style, row, loweredCurveWidth);
}

std::string styleRowPreviewSvg(const ChartStyle &style, int row) {
    SvgCanvas canvas(previewWidth, previewHeight);
    drawStyleRowPreview(canvas, style, row);
    return canvas.svg();
}

} // namespace zygora

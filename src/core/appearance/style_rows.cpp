/*
 * Ties the rows of the chart style dialog to the fields of a ChartStyle. The check and the preview
 * reach colours and widths through the member pointers in styleRows and so follow that table,
 * while the captions come from a switch on the same row numbers, which has to be changed along
 * with the table.
 */
#include "core/appearance/style_rows.h"

#include <algorithm>

namespace zygora {

bool isDialogChartStyle(const ChartStyle &style) {
    return std::all_of(styleRows.begin(), styleRows.end(), [&style](const StyleRow &row) {
        const bool colorFits = (style.*row.color >> 24) == 0;
        // The null test must come first, as a null member pointer cannot be applied to the style.
        const bool widthFits = row.width == nullptr || (style.*row.width >= minCurveWidth &&
                                                        style.*row.width <= maxCurveWidth);
        return colorFits && widthFits;
    });
}

std::string styleRowCaption(int row, InheritanceMode mode) {
    const GenotypeLabels labels = genotypeLabels(mode);
    const std::string colourOf = "Farbe h";
    switch (row) {
    case 0:
        return colourOf + "(A)";
    case 1:
        return colourOf + std::string(labels.labelB);
    case 2:
        return colourOf + std::string(labels.labelAA);
    case 3:
        return colourOf + std::string(labels.labelAB);
    case 4:
        return colourOf + std::string(labels.labelBB);
    case 5:
        return "Hintergrund";
    case 6:
        return "Achsen       ";
    default:
        return "Beschriftung";
    }
}

void drawStyleRowPreview(Canvas &canvas, const ChartStyle &style, int row) {
    // The index is not checked here, so row must be 0 to 7.
    const StyleRow &styleRow = styleRows[static_cast<std::size_t>(row)];
    const int width = styleRow.width != nullptr ? style.*styleRow.width : 1;
    drawPreview(canvas, styleRow.preview, style.*styleRow.color, width);
}

std::int32_t raisedCurveWidth(std::int32_t width) {
    // A 5 stays 5, and a 9 from a file also stays 9 rather than being cut to 5.
    return width < maxCurveWidth ? width + 1 : width;
}

std::int32_t loweredCurveWidth(std::int32_t width) {
    return width > minCurveWidth ? width - 1 : width;
}

} // namespace zygora

#include "core/charts/page_chart_layout.h"

#include "core/charts/chart_layout.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace zygora {

namespace {

// Wide enough for the broadest sans-serif faces, so that estimated text boxes hold the real ones.
constexpr double characterWidthPerSize = 0.65;

// A length in text heights, in whole pixels.
int inTextHeights(double heights, int textSize) {
    return static_cast<int>(std::lrint(heights * textSize));
}

// The legend's sizes; where its rows begin is settled beside or below the title.
LegendMetrics pageLegend(int pictureWidth, int textSize, int rowHeight, double characterWidth) {
    LegendMetrics legend;
    legend.sampleLength = inTextHeights(1.5, textSize);
    legend.textGap = legend.sampleLength + inTextHeights(0.5, textSize);
    legend.sampleRow = inTextHeights(0.6, textSize);
    legend.rowHeight = rowHeight;
    legend.characterWidth = characterWidth;
    legend.penWidth = std::max(4, inTextHeights(0.25, textSize));
    legend.dashedRowSpacing = std::max(6, inTextHeights(0.3, textSize));
    // The genotypes' labels are the longest of the curves'.
    const std::string widestCurveText =
        "h" + std::string(genotypeLabels(InheritanceMode::DominantRecessive).labelAA);
    legend.slotWidth = legend.textGap + estimatedTextWidth(widestCurveText, characterWidth) +
                       inTextHeights(0.75, textSize);
    legend.right = pictureWidth - inTextHeights(0.5, textSize);
    return legend;
}

// The bottom of the legend's last row when it holds the most entries: three genotypes and the
// run without drift.
int legendBottom(const LegendMetrics &legend) {
    return legendPlace(legend, 3, driftFreeLegend).y + legend.rowHeight;
}

} // namespace

FrameMetrics pageFrameMetrics(int pictureWidth, int pictureHeight, int textSize) {
    textSize = std::clamp(textSize, 4, 200);
    const double characterWidth = characterWidthPerSize * textSize;
    const int pad = inTextHeights(0.5, textSize);
    const int rowHeight = inTextHeights(1.3, textSize);

    FrameMetrics metrics;
    metrics.axisPenWidth = std::max(2, inTextHeights(0.125, textSize));
    metrics.minCurveWidth = 3;
    metrics.dashedCurveWidth = 2;

    AxisMetrics &axes = metrics.axes;
    axes.arrowLength = std::max(8, inTextHeights(0.6, textSize));
    axes.arrowBack = axes.arrowLength * 3 / 8;
    axes.arrowHalfWidth = axes.arrowLength * 5 / 8;
    axes.tickLength = inTextHeights(0.5, textSize);
    const int labelGap = inTextHeights(0.25, textSize);
    const int valueLabelWidth = estimatedTextWidth("0.0", characterWidth);
    axes.valueLabel = {-(axes.tickLength + labelGap + valueLabelWidth), -textSize / 2};
    axes.generationLabel = {0, axes.tickLength + inTextHeights(0.125, textSize)};
    axes.generationLabelCentring = characterWidth / 2;

    // From the top: the title with the legend beside it or below it, whichever ends higher;
    // then the y axis' title above its arrow.
    metrics.title = {pad, pad};
    const LegendMetrics legend = pageLegend(pictureWidth, textSize, rowHeight, characterWidth);
    const int titleWidth = std::max(estimatedTextWidth(alleleChartTitle, characterWidth),
                                    estimatedTextWidth(genotypeChartTitle, characterWidth));
    LegendMetrics beside = legend;
    beside.left = pad + titleWidth + 2 * textSize;
    beside.top = pad;
    LegendMetrics below = legend;
    below.left = pad;
    below.top = pad + rowHeight;
    const int widestEntry = legend.textGap + estimatedTextWidth(driftFreeLegend, characterWidth);
    const bool fitsBeside = widestEntry <= beside.right - beside.left;
    metrics.legend = fitsBeside && legendBottom(beside) <= legendBottom(below) ? beside : below;
    const int headerBottom = std::max(pad + rowHeight, legendBottom(metrics.legend));
    metrics.valueTitle = TextPlace{pad, headerBottom};
    const int plotTop = headerBottom + rowHeight + axes.arrowLength + labelGap;

    // From the bottom: the generations' numbers under their ticks, then "Generation".
    const int generationTitleRow = axes.generationLabel.y + rowHeight;
    const int originY = pictureHeight - pad - generationTitleRow - rowHeight;
    const int originX = pad + valueLabelWidth + labelGap + axes.tickLength;
    // Room for the arrow head and for half the widest generation number, centred on its tick.
    const int rightMargin =
        pad + std::max(axes.arrowLength,
                       estimatedTextWidth(std::to_string(maxGenerations), characterWidth / 2));
    ChartGeometry &g = metrics.geometry;
    g = {originX, originY, std::max(1, pictureWidth - rightMargin - originX),
         std::max(1, originY - plotTop)};
    metrics.generationTitle = {g.originX + g.lengthX + axes.arrowLength -
                                   estimatedTextWidth(generationAxisTitle, characterWidth),
                               g.originY + generationTitleRow};
    return metrics;
}

} // namespace zygora

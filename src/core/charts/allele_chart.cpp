/*
 * Draws the curves of both alleles from the one frequency p of the first. Each curve is a row
 * function handed to drawCurve, which moves to generation 0 and joins the later generations with
 * lines. The chart of a run sets up its frame first, while the drift-free run only recomputes the
 * layout and draws dashed on a picture that is already there.
 */
#include "core/charts/chart_layout.h"

#include <cmath>

namespace zygora {

namespace {

// Height of allele A above the x axis, rounded from the product as a double.
int rowOfA(const ChartLayout &layout, double p) {
    return layout.frame.geometry.originY - toPixel(std::nearbyint(layout.scaleY * p));
}

// The second allele measured downwards from the frequency-1 level, rounded from the exact
// product.
int rowOfSecondAllele(const ChartLayout &layout, double p) {
    const ChartGeometry &g = layout.frame.geometry;
    // Measuring p downwards gives the height of 1 - p. With originY 255, lengthY 200 and p 0.25
    // the row is 255 - 200 + 50 = 105, which is 150 above the axis.
    return g.originY - g.lengthY + toPixel(std::nearbyint(static_cast<long double>(g.lengthY) * p));
}

template <typename Row>
void drawCurve(Canvas &canvas, const ChartLayout &layout, const ChartScene &scene, Row row) {
    // The move also restarts the dash pattern, so each dashed curve begins with a whole dash.
    canvas.moveTo(layout.frame.geometry.originX, row(layout, frequencyAt(scene, 0)));
    for (int generation = 1; generation <= lastShownGeneration(scene); ++generation)
        canvas.lineTo(curveX(layout, generation), row(layout, frequencyAt(scene, generation)));
}

} // namespace

void drawAlleleChart(Canvas &canvas, const ChartScene &scene) {
    const auto layout = beginChart(canvas, scene, alleleChartTitle);
    if (!layout)
        return;
    const ChartStyle &style = scene.style;

    beginCurve(canvas, layout->frame, 0, {style.colorA, style.widthA, "(A)"});
    drawCurve(canvas, *layout, scene, rowOfA);
    beginCurve(canvas, layout->frame, 1,
               {style.colorB, style.widthB, genotypeLabels(scene.mode).labelB});
    drawCurve(canvas, *layout, scene, rowOfSecondAllele);
}

void drawDriftFreeRun(Canvas &canvas, const ChartScene &scene, const GenerationHistory &driftFree) {
    const auto layout = chartLayout(scene);
    if (!layout)
        return;
    const ChartStyle &style = scene.style;
    const ChartScene run = withHistory(scene, driftFree);
    drawDashedLegendEntry(canvas, layout->frame, 2, {style.colorA, style.colorB}, driftFreeLegend);
    // The legend entry leaves the pen solid but at the dashed width, so only the style has to be
    // set again.
    canvas.setPenStyle(PenStyle::Dashed);
    canvas.setPenColor(style.colorA);
    drawCurve(canvas, *layout, run, rowOfA);
    canvas.setPenColor(style.colorB);
    drawCurve(canvas, *layout, run, rowOfSecondAllele);
    // Leaves the pen solid, in the colour and width of the second curve.
    canvas.setPenStyle(PenStyle::Solid);
    canvas.setPenWidth(curvePenWidth(layout->frame, style.widthB));
}

} // namespace zygora

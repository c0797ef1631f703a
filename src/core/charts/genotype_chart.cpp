/*
 * Draws the three genotype curves from the frequency of allele A alone. Each GenotypeCurve pairs a
 * look with a height function, so drawCurve serves both the scene's own run and the drift-free
 * one. The drift-free curves reuse the scene's layout and so line up with the chart beneath them.
 */
#include "core/charts/chart_layout.h"

#include <array>
#include <cmath>
#include <cstddef>

namespace zygora {

namespace {

// A product chain formed with extended precision, rounded to a double, then truncated.
int truncatedHeight(long double exactHeight) {
    // The fraction is dropped before toPixel limits the range, so 75.9 becomes 75.
    return toPixel(std::trunc(static_cast<double>(exactHeight)));
}

int heightAA(double scaleY, double p) {
    return truncatedHeight(static_cast<long double>(scaleY) * p * p);
}

int heightAB(double scaleY, double p) {
    // The long double literal keeps 1 - p in extended precision. With scaleY = 300 and p = 0.5 the
    // height is 150, against 75 for each homozygote.
    return truncatedHeight(static_cast<long double>(scaleY) * 2 * p * (1.0L - p));
}

int heightBB(double scaleY, double p) {
    const long double q = 1.0L - p;
    return truncatedHeight(q * scaleY * q);
}

struct GenotypeCurve {
    CurveLook look;
    int (*height)(double scaleY, double p);
    int lift; // raises every point after the first, so equal curves stay apart
};

void drawCurve(Canvas &canvas, const ChartLayout &layout, const ChartScene &scene,
               const GenotypeCurve &curve) {
    const ChartGeometry &g = layout.frame.geometry;
    for (int generation = 1; generation <= lastShownGeneration(scene); ++generation) {
        // Truncated rather than rounded, so a point can stand one column left of curveX's.
        const int x = g.originX + static_cast<int>(generation * layout.scaleX);
        const int y = g.originY - curve.height(layout.scaleY, frequencyAt(scene, generation));
        if (generation == 1)
            canvas.moveTo(x, y);
        else
            canvas.lineTo(x, y - curve.lift);
    }
}

// The order here decides both the legend slot and which curve lies on top, the last one being
// drawn last.
std::array<GenotypeCurve, 3> genotypeCurves(const ChartScene &scene) {
    const ChartStyle &style = scene.style;
    const GenotypeLabels labels = genotypeLabels(scene.mode);
    return {{
        {{style.colorAA, style.widthAA, labels.labelAA}, heightAA, 0},
        {{style.colorAB, style.widthAB, labels.labelAB}, heightAB, 1},
        {{style.colorBB, style.widthBB, labels.labelBB}, heightBB, 2},
    }};
}

} // namespace

void drawGenotypeChart(Canvas &canvas, const ChartScene &scene) {
    const auto layout = beginChart(canvas, scene, genotypeChartTitle);
    if (!layout)
        return;
    const auto curves = genotypeCurves(scene);
    for (int slot = 0; slot < 3; ++slot) {
        const GenotypeCurve &curve = curves[static_cast<std::size_t>(slot)];
        beginCurve(canvas, layout->frame, slot, curve.look);
        drawCurve(canvas, *layout, scene, curve);
    }
}

void drawDriftFreeGenotypes(Canvas &canvas, const ChartScene &scene,
                            const GenerationHistory &driftFree) {
    const auto layout = chartLayout(scene);
    if (!layout)
        return;
    const ChartStyle &style = scene.style;
    // Only the history differs from the scene, so drawCurve stops at the same last shown
    // generation, which driftFree must also reach.
    const ChartScene run = withHistory(scene, driftFree);
    drawDashedLegendEntry(canvas, layout->frame, 3, {style.colorAA, style.colorAB, style.colorBB},
                          driftFreeLegend);
    // Set after the legend entry, which leaves a solid pen; its thin width stays in force for the
    // curves.
    canvas.setPenStyle(PenStyle::Dashed);
    for (const GenotypeCurve &curve : genotypeCurves(scene)) {
        // Only the colour is taken from the look; its width and label are not used here.
        canvas.setPenColor(curve.look.color);
        drawCurve(canvas, *layout, run, curve);
    }
    canvas.setPenStyle(PenStyle::Solid);
    // The loop ended on BB's colour, so restoring style and width is enough to match the pen
    // drawGenotypeChart leaves.
    canvas.setPenWidth(curvePenWidth(layout->frame, style.widthBB));
}

} // namespace zygora

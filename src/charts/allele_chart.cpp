#include "charts/chart_layout.h"

#include <cmath>

namespace zygora {

namespace {

int curveX(const ChartLayout &layout, int generation) {
    return layout.geometry.originX + static_cast<int>(std::lrint(generation * layout.scaleX));
}

// Height of allele A above the x axis, rounded from the product as a double.
int rowOfA(const ChartLayout &layout, double p) {
    return layout.geometry.originY - ToPixel(std::nearbyint(layout.scaleY * p));
}

// The second allele measured downwards from the frequency-1 level, rounded from the exact
// product.
int rowOfSecondAllele(const ChartLayout &layout, double p) {
    const ChartGeometry &g = layout.geometry;
    return g.originY - g.lengthY + ToPixel(std::nearbyint(static_cast<long double>(g.lengthY) * p));
}

template <typename Row>
void drawCurve(Canvas &canvas, const ChartLayout &layout, const ChartScene &scene, Row row) {
    const auto &frequencyA = scene.history.frequencyA;
    canvas.moveTo(layout.geometry.originX, row(layout, frequencyA[0]));
    for (int generation = 1; generation <= scene.generationCount; ++generation)
        canvas.lineTo(curveX(layout, generation), row(layout, frequencyA[generation]));
}

} // namespace

void DrawAlleleChart(Canvas &canvas, const ChartScene &scene) {
    const auto layout = BeginChart(canvas, scene, "Relative Allelfrequenzen");
    if (!layout)
        return;
    const ChartStyle &style = scene.style;

    DrawLegendEntry(canvas, 0, style.colorA, "(A)");
    canvas.setPenWidth(style.widthA);
    drawCurve(canvas, *layout, scene, rowOfA);

    DrawLegendEntry(canvas, 1, style.colorB, genotypeLabels(scene.mode).labelB);
    canvas.setPenWidth(style.widthB);
    drawCurve(canvas, *layout, scene, rowOfSecondAllele);
}

} // namespace zygora

/*
 * Picks the drawing functions for a chart kind. The base chart has to come first, since it clears
 * the picture and would wipe out a drift-free run drawn earlier.
 */
#include "core/charts/chart_layout.h"
#include "core/charts/charts.h"

namespace zygora {

void drawChartOfKind(Canvas &canvas, const ChartScene &scene, ChartKind kind,
                     const std::optional<GenerationHistory> &driftFree) {
    if (kind == ChartKind::Genotype) {
        drawGenotypeChart(canvas, scene);
        if (driftFree)
            drawDriftFreeGenotypes(canvas, scene, *driftFree);
        return;
    }
    drawAlleleChart(canvas, scene);
    if (driftFree)
        drawDriftFreeRun(canvas, scene, *driftFree);
}

void drawEmptyChartOfKind(Canvas &canvas, const ChartScene &scene, ChartKind kind) {
    // The returned layout is not needed, as no curve follows.
    beginChart(canvas, scene, kind == ChartKind::Genotype ? genotypeChartTitle : alleleChartTitle);
}

} // namespace zygora

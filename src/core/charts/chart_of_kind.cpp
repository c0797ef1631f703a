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

} // namespace zygora

#include "desktop/export/shown_chart.h"

#include "core/simulation/generation_step.h"

#include <utility>

namespace zygora {

ChartScene ShownChart::scene() const {
    return {generationCount, history,      mode,         style,        gridLines,
            windowWidth,     windowHeight, pictureWidth, pictureHeight};
}

ShownChart keepShownChart(ChartKind kind, const ChartScene &scene, const StartValues &startValues,
                          std::optional<GenerationHistory> driftFree, int penWidthBefore) {
    return {kind,
            scene.generationCount,
            scene.history,
            std::move(driftFree),
            startValues,
            scene.mode,
            scene.style,
            scene.gridLines,
            scene.windowWidth,
            scene.windowHeight,
            scene.pictureWidth,
            scene.pictureHeight,
            penWidthBefore};
}

void drawShownChart(Canvas &canvas, const ShownChart &chart) {
    canvas.setPenWidth(chart.penWidthBefore);
    const ChartScene scene = chart.scene();
    if (chart.kind == ChartKind::Genotype) {
        drawGenotypeChart(canvas, scene);
        if (chart.driftFree)
            drawDriftFreeGenotypes(canvas, scene, *chart.driftFree);
        return;
    }
    drawAlleleChart(canvas, scene);
    if (chart.driftFree)
        drawDriftFreeRun(canvas, scene, *chart.driftFree);
}

GenerationHistory driftFreeRun(const StartValues &startValues) {
    // Without drift the draws decide nothing, so none is taken from the program's generator.
    const DrawSource noDraws = [] { return 0; };
    GenerationHistory history;
    ComputeGenerations(startValues, false, noDraws, history);
    return history;
}

} // namespace zygora

/*
 * Copies a drawn chart together with its data, and draws it again from that copy.
 */
#include "desktop/export/shown_chart.h"

#include <utility>

namespace zygora {

// The values are matched by position, so their order must follow the members of ChartScene.
ChartScene ShownChart::scene() const {
    return {generationCount, history,      mode,         style,        gridLines,
            windowWidth,     windowHeight, pictureWidth, pictureHeight};
}

ShownChart keepShownChart(ChartKind kind, const ChartScene &scene, const StartValues &startValues,
                          std::optional<GenerationHistory> driftFree, int penWidthBefore) {
    // Here too the order counts: the four sizes are all int, and swapping two would still compile.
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
    // This comes first because the picture's outline is drawn with the width the canvas already
    // has.
    canvas.setPenWidth(chart.penWidthBefore);
    drawChartOfKind(canvas, chart.scene(), chart.kind, chart.driftFree);
}

} // namespace zygora

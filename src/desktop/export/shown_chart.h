#pragma once

#include "core/appearance/chart_style.h"
#include "core/canvas/canvas.h"
#include "core/charts/chart_reading.h"
#include "core/charts/charts.h"
#include "core/simulation/run_state.h"

#include <optional>

namespace zygora {

// A chart as it was drawn on the picture, with everything it was drawn from, so that it can be
// drawn again on another surface exactly as the picture shows it.
struct ShownChart {
    ChartKind kind;
    int generationCount;
    GenerationHistory history;
    std::optional<GenerationHistory> driftFree; // the run without drift, drawn over the chart
    StartValues startValues;
    InheritanceMode mode;
    ChartStyle style;
    bool gridLines;
    int windowWidth, windowHeight, pictureWidth, pictureHeight;
    int penWidthBefore; // the canvas's pen width before the chart: the picture's outline has it

    ChartScene scene() const;
};

// Keeps what drawing `kind` of `scene` shows, with the run without drift over it where given.
ShownChart keepShownChart(ChartKind kind, const ChartScene &scene, const StartValues &startValues,
                          std::optional<GenerationHistory> driftFree, int penWidthBefore);

// The chart drawn on `canvas` with the drawing calls that drew it on the picture, starting
// from the pen width the picture's canvas had.
void drawShownChart(Canvas &canvas, const ShownChart &chart);

} // namespace zygora

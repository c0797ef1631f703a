#pragma once

#include "core/charts/chart_frame.h"
#include "core/charts/charts.h"

#include <cstddef>
#include <optional>
#include <string_view>

namespace zygora {

// The coordinate system of a chart and its scales in pixels per generation and per unit of
// relative frequency.
struct ChartLayout {
    ChartGeometry geometry;
    double scaleX;
    double scaleY;
};

// How a curve looks: its colour and pen width, and the label of its legend entry.
struct CurveLook {
    Color color;
    int width;
    std::string_view label;
};

// The legend text of the run without drift, drawn over a chart.
inline constexpr std::string_view driftFreeLegend = "ohne Gendrift";

// A whole number of pixels as a coordinate offset. Frequencies outside 0..1, which only damaged
// start values can bring, put curve points far off the picture; the offset is held within
// +-1000000 pixels there so that the coordinate arithmetic stays in range.
int toPixel(long double wholePixels);

// The coordinate system and scales of a chart; none for a count that cannot be charted.
std::optional<ChartLayout> chartLayout(const ChartScene &scene);

// Clears the picture and draws the frame of a chart; nothing for a count that cannot be
// charted, which yields no layout.
std::optional<ChartLayout> beginChart(Canvas &canvas, const ChartScene &scene,
                                      std::string_view title);

// The scene with the history of another run of the same start values, such as the run without
// drift.
inline ChartScene withHistory(const ChartScene &scene, const GenerationHistory &history) {
    return {scene.generationCount, history,           scene.mode,         scene.style,
            scene.gridLines,       scene.windowWidth, scene.windowHeight, scene.pictureWidth,
            scene.pictureHeight};
}

// The frequency of allele A in one generation of a chartable run.
inline double frequencyAt(const ChartScene &scene, int generation) {
    return scene.history.frequencyA[static_cast<std::size_t>(generation)];
}

// Draws the legend entry of the curve in `slot` and takes up the pen for the curve itself.
void beginCurve(Canvas &canvas, int slot, const CurveLook &look);

} // namespace zygora

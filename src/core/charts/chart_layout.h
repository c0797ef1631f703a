#pragma once

#include "core/charts/chart_frame.h"
#include "core/charts/charts.h"

#include <cstddef>
#include <optional>
#include <string_view>

namespace zygora {

// The frame of a chart and its scales in pixels per generation and per unit of relative
// frequency.
struct ChartLayout {
    FrameMetrics frame;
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

// The charts' titles.
inline constexpr std::string_view alleleChartTitle = "Relative Allelfrequenzen";
inline constexpr std::string_view genotypeChartTitle = "Relative Genotypfrequenzen";

// A whole number of pixels as a coordinate offset. Frequencies outside 0..1, which only damaged
// start values can bring, put curve points far off the picture; the offset is held within
// +-1000000 pixels there so that the coordinate arithmetic stays in range.
int toPixel(long double wholePixels);

// The coordinate system and scales of a chart; none for a count that cannot be charted.
std::optional<ChartLayout> chartLayout(const ChartScene &scene);

// Clears the picture and draws the frame of a chart, with the marker of the last shown
// generation where the curves end before the run; nothing for a count that cannot be charted,
// which yields no layout.
std::optional<ChartLayout> beginChart(Canvas &canvas, const ChartScene &scene,
                                      std::string_view title);

// The scene with the history of another run of the same start values, such as the run without
// drift.
inline ChartScene withHistory(const ChartScene &scene, const GenerationHistory &history) {
    return {scene.generationCount,
            history,
            scene.mode,
            scene.style,
            scene.gridLines,
            scene.windowWidth,
            scene.windowHeight,
            scene.pictureWidth,
            scene.pictureHeight,
            scene.textSize,
            scene.shownGenerations};
}

// The frequency of allele A in one generation of a chartable run.
inline double frequencyAt(const ChartScene &scene, int generation) {
    return scene.history.frequencyA[static_cast<std::size_t>(generation)];
}

// The column of a generation on the allele curves, rounded from the product as a double.
int curveX(const ChartLayout &layout, int generation);

// A thin dotted line in the pen's colour straight up from the generation on the x axis to the
// frequency-1 level.
void drawShownGenerationMarker(Canvas &canvas, const ChartLayout &layout, int generation);

// Draws the legend entry of the curve in `slot` and takes up the pen for the curve itself.
void beginCurve(Canvas &canvas, const FrameMetrics &frame, int slot, const CurveLook &look);

} // namespace zygora

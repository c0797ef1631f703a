/*
 * Turns a scene into the coordinate system and scales its curves are drawn with. chartLayout only
 * calculates, while beginChart also clears the picture and draws the frame, so it has to run
 * before any curve. An uncharted generation count gives no layout, and callers stop there.
 */
#include "core/charts/chart_layout.h"

#include "core/charts/page_chart_layout.h"

#include <algorithm>
#include <cmath>

namespace zygora {

int toPixel(long double wholePixels) {
    // Clamping comes before the cast because converting a floating-point value outside int's range
    // is undefined.
    constexpr long double limit = 1000000;
    return static_cast<int>(std::clamp(wholePixels, -limit, limit));
}

bool isChartableGenerationCount(int generationCount) {
    return tickStep(generationCount) != 0 && generationCount <= maxGenerations;
}

std::optional<ChartLayout> chartLayout(const ChartScene &scene) {
    // This check also keeps a count of 0 out of the division for scaleX below.
    if (!isChartableGenerationCount(scene.generationCount))
        return std::nullopt;
    const FrameMetrics frame =
        scene.textSize > 0
            ? pageFrameMetrics(scene.pictureWidth, scene.pictureHeight, scene.textSize)
            : windowFrameMetrics(GetChartGeometry(scene.windowWidth, scene.windowHeight));
    const ChartGeometry &geometry = frame.geometry;
    return ChartLayout{frame, static_cast<double>(geometry.lengthX) / scene.generationCount,
                       static_cast<double>(geometry.lengthY)};
}

std::optional<ChartLayout> beginChart(Canvas &canvas, const ChartScene &scene,
                                      std::string_view title) {
    const auto layout = chartLayout(scene);
    if (!layout)
        return std::nullopt;
    ClearPicture(canvas, scene.style, scene.pictureWidth, scene.pictureHeight);
    DrawChartFrame(canvas, scene.style, layout->frame, scene.generationCount, layout->scaleX, title,
                   scene.gridLines);
    // The marker is drawn after the clearing, and before the caller's curves, which therefore lie
    // over it.
    if (isPartlyShown(scene))
        drawShownGenerationMarker(canvas, *layout, lastShownGeneration(scene));
    return layout;
}

int curveX(const ChartLayout &layout, int generation) {
    // Rounds to the nearest column, where the genotype curves truncate: generation 3 at 2.5 pixels
    // each is 7.5, so 8 here and 7 there.
    return layout.frame.geometry.originX + static_cast<int>(std::lrint(generation * layout.scaleX));
}

void drawShownGenerationMarker(Canvas &canvas, const ChartLayout &layout, int generation) {
    const ChartGeometry &g = layout.frame.geometry;
    const int x = curveX(layout, generation);
    canvas.setPenWidth(1);
    canvas.setPenStyle(PenStyle::Dotted);
    canvas.moveTo(x, g.originY);
    canvas.lineTo(x, g.originY - g.lengthY);
    canvas.setPenStyle(PenStyle::Solid);
}

void beginCurve(Canvas &canvas, const FrameMetrics &frame, int slot, const CurveLook &look) {
    // The legend entry comes first because the curve then keeps its colour, and only the width is
    // set anew.
    drawLegendEntry(canvas, frame.legend, slot, look.color, look.label);
    canvas.setPenWidth(curvePenWidth(frame, look.width));
}

} // namespace zygora

/*
 * Prepares a picture for its curves: checks the generation count, clears the picture, draws the
 * frame and returns the scales that the curves are then plotted with.
 */
#include "charts/chart_layout.h"

#include <algorithm>

namespace zygora {

int ToPixel(long double wholePixels) {
    constexpr long double limit = 1000000;
    // Limited before the cast, since converting a value outside the range of int is undefined.
    return static_cast<int>(std::clamp(wholePixels, -limit, limit));
}

bool IsChartableGenerationCount(int generationCount) {
    return TickStep(generationCount) != 0 && generationCount <= maxGenerations;
}

std::optional<ChartLayout> BeginChart(Canvas &canvas, const ChartScene &scene,
                                      std::string_view title) {
    // Checked before anything is drawn, so a refused count leaves the old picture standing.
    if (!IsChartableGenerationCount(scene.generationCount))
        return std::nullopt;
    ClearPicture(canvas, scene.style, scene.pictureWidth, scene.pictureHeight);
    const ChartGeometry geometry = GetChartGeometry(scene.windowWidth, scene.windowHeight);
    const ChartLayout layout{geometry,
                             static_cast<double>(geometry.lengthX) / scene.generationCount,
                             static_cast<double>(geometry.lengthY)};
    DrawChartFrame(canvas, scene.style, geometry, scene.generationCount, layout.scaleX, title,
                   scene.gridLines);
    return layout;
}

} // namespace zygora

#include "core/charts/chart_layout.h"

#include <algorithm>

namespace zygora {

int toPixel(long double wholePixels) {
    constexpr long double limit = 1000000;
    return static_cast<int>(std::clamp(wholePixels, -limit, limit));
}

bool isChartableGenerationCount(int generationCount) {
    return tickStep(generationCount) != 0 && generationCount <= maxGenerations;
}

std::optional<ChartLayout> chartLayout(const ChartScene &scene) {
    if (!isChartableGenerationCount(scene.generationCount))
        return std::nullopt;
    const ChartGeometry geometry = GetChartGeometry(scene.windowWidth, scene.windowHeight);
    return ChartLayout{geometry, static_cast<double>(geometry.lengthX) / scene.generationCount,
                       static_cast<double>(geometry.lengthY)};
}

std::optional<ChartLayout> beginChart(Canvas &canvas, const ChartScene &scene,
                                      std::string_view title) {
    const auto layout = chartLayout(scene);
    if (!layout)
        return std::nullopt;
    ClearPicture(canvas, scene.style, scene.pictureWidth, scene.pictureHeight);
    DrawChartFrame(canvas, scene.style, layout->geometry, scene.generationCount, layout->scaleX,
                   title, scene.gridLines);
    return layout;
}

void beginCurve(Canvas &canvas, int slot, const CurveLook &look) {
    drawLegendEntry(canvas, slot, look.color, look.label);
    canvas.setPenWidth(look.width);
}

} // namespace zygora

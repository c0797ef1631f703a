#pragma once

#include "charts/chart_frame.h"
#include "charts/charts.h"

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

// A whole number of pixels as a coordinate offset. Frequencies outside 0..1, which only damaged
// start values can bring, put curve points far off the picture; the offset is held within
// +-1000000 pixels there so that the coordinate arithmetic stays in range.
int ToPixel(long double wholePixels);

// Clears the picture and draws the frame of a chart; nothing for a count that cannot be
// charted, which yields no layout.
std::optional<ChartLayout> BeginChart(Canvas &canvas, const ChartScene &scene,
                                      std::string_view title);

} // namespace zygora

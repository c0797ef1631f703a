#pragma once

#include "core/canvas/color.h"

#include <cstdint>

namespace zygora {

// Colours and curve widths of the charts, in the order the chart style file keeps them.
struct ChartStyle {
    Color colorA = colorBlue;
    Color colorB = colorRed;
    Color colorAA = colorBlue;
    Color colorAB = colorFuchsia;
    Color colorBB = colorRed;
    Color colorBackground = colorWhite;
    Color colorAxes = colorBlack;
    Color colorText = colorBlack;
    std::int32_t widthA = 2;
    std::int32_t widthB = 2;
    std::int32_t widthAA = 2;
    std::int32_t widthAB = 2;
    std::int32_t widthBB = 2;

    bool operator==(const ChartStyle &) const = default;
};

} // namespace zygora

#pragma once

#include <cstdint>

namespace zygora {

// A colour as 0x00BBGGRR: red in bits 0..7, green 8..15, blue 16..23.
using Color = std::uint32_t;

inline constexpr Color colorBlue = 0x00FF0000;
inline constexpr Color colorRed = 0x000000FF;
inline constexpr Color colorFuchsia = 0x00FF00FF;
inline constexpr Color colorWhite = 0x00FFFFFF;
inline constexpr Color colorBlack = 0x00000000;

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

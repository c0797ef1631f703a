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

} // namespace zygora

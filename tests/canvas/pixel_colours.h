#pragma once

#include <QRgb>

// The colours the tests look for in painted pixels.
inline constexpr QRgb white = 0xFFFFFFFF;
inline constexpr QRgb black = 0xFF000000;
inline constexpr QRgb red = 0xFFFF0000;
inline constexpr QRgb blue = 0xFF0000FF;
inline constexpr QRgb fuchsia = 0xFFFF00FF;
inline constexpr QRgb yellow = 0xFFFFFF00;

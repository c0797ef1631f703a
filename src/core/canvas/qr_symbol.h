#pragma once

#include "core/canvas/canvas.h"

#include <cstdint>
#include <string>
#include <vector>

namespace zygora {

// A QR code's modules as an encoder made them: `size` rows of `size` modules, row by row,
// 1 for a dark module. The faces take it from their QR code libraries; the core draws it.
struct QrSymbol {
    int size = 0;
    std::vector<std::uint8_t> dark;

    bool isDark(int x, int y) const {
        return dark[static_cast<std::size_t>(y) * static_cast<std::size_t>(size) +
                    static_cast<std::size_t>(x)] != 0;
    }
};

// Every QR code needs four light modules around it to be read.
inline constexpr int qrQuietZone = 4;

// The width and height of a drawn symbol with its quiet zone, in pixels.
inline int qrPictureSize(const QrSymbol &symbol, int modulePixels) {
    return (symbol.size + 2 * qrQuietZone) * modulePixels;
}

// Draws the symbol with its quiet zone into the square at (left, top), `modulePixels` pixels to a
// module: white, then one black rectangle for each run of dark modules in a row.
void drawQrSymbol(Canvas &canvas, const QrSymbol &symbol, int left, int top, int modulePixels);

// The symbol alone as an SVG document, to be saved or drawn larger.
std::string qrSymbolSvg(const QrSymbol &symbol, int modulePixels);

} // namespace zygora

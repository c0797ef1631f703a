/*
 * Paints a QR symbol through the Canvas interface, so the same routine serves a bitmap or, by way
 * of a temporary SvgCanvas of exactly the picture's size, an SVG text.
 */
#include "core/canvas/qr_symbol.h"

#include "core/canvas/svg_canvas.h"

namespace zygora {

void drawQrSymbol(Canvas &canvas, const QrSymbol &symbol, int left, int top, int modulePixels) {
    constexpr Color black = 0x000000;
    constexpr Color white = 0xFFFFFF;
    const int whole = qrPictureSize(symbol, modulePixels);
    canvas.setPenStyle(PenStyle::Solid);
    canvas.setPenWidth(1);
    // Pen and brush always get the same colour, so that the outline merges with the filling.
    canvas.setPenColor(white);
    canvas.setBrushColor(white);
    canvas.rectangle(left, top, left + whole, top + whole);
    canvas.setPenColor(black);
    canvas.setBrushColor(black);
    const int origin = qrQuietZone * modulePixels;
    for (int y = 0; y < symbol.size; ++y)
        for (int x = 0; x < symbol.size;) {
            if (!symbol.isDark(x, y)) {
                ++x;
                continue;
            }
            const int runStart = x;
            while (x < symbol.size && symbol.isDark(x, y))
                ++x;
            // x now stands one past the run, which suits the exclusive right edge. With 3 pixels
            // to a module, dark modules 2 to 4 give runStart 2 and x 5, so the rectangle reaches
            // from 18 to 27 pixels after left, 9 pixels for 3 modules.
            const int runLeft = left + origin + runStart * modulePixels;
            const int runTop = top + origin + y * modulePixels;
            canvas.rectangle(runLeft, runTop, left + origin + x * modulePixels,
                             runTop + modulePixels);
        }
}

std::string qrSymbolSvg(const QrSymbol &symbol, int modulePixels) {
    const int whole = qrPictureSize(symbol, modulePixels);
    SvgCanvas canvas(whole, whole);
    drawQrSymbol(canvas, symbol, 0, 0, modulePixels);
    return canvas.svg();
}

} // namespace zygora

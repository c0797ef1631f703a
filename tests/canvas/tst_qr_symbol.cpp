#include "core/canvas/qr_symbol.h"
#include "recording_canvas.h"

#include <QtTest>

#include <variant>
#include <vector>

using namespace zygora;

namespace {

// What the recorded rectangles paint, as one colour per pixel of a width × width picture.
std::vector<Color> paintedPixels(const RecordingCanvas &canvas, int width) {
    std::vector<Color> pixels(static_cast<std::size_t>(width * width), 0x808080);
    for (const RecordingCanvas::Call &call : canvas.calls) {
        const auto *rectangle = std::get_if<RecordingCanvas::Rectangle>(&call);
        if (!rectangle)
            continue;
        // Outline and filling in one colour cover the rectangle's pixels, right and bottom edges
        // left out.
        if (rectangle->penColor != rectangle->brushColor || rectangle->penWidth != 1)
            return {};
        for (int y = rectangle->top; y < rectangle->bottom; ++y)
            for (int x = rectangle->left; x < rectangle->right; ++x)
                pixels[static_cast<std::size_t>(y * width + x)] = rectangle->brushColor;
    }
    return pixels;
}

} // namespace

class QrSymbolTest : public QObject {
    Q_OBJECT

private slots:
    // Each dark module is a black square of modulePixels, each light one and the quiet zone of
    // four modules white: nothing more, nothing less.
    void darkModulesBecomeBlackSquaresInsideTheQuietZone() {
        const QrSymbol symbol{4, {1, 1, 0, 1, 0, 1, 1, 1, 0, 0, 0, 0, 1, 0, 1, 1}};
        constexpr int modulePixels = 3;
        const int width = qrPictureSize(symbol, modulePixels);
        QCOMPARE(width, (4 + 8) * 3);
        RecordingCanvas canvas;
        drawQrSymbol(canvas, symbol, 0, 0, modulePixels);
        const std::vector<Color> pixels = paintedPixels(canvas, width);
        QCOMPARE(static_cast<int>(pixels.size()), width * width);
        for (int y = 0; y < width; ++y)
            for (int x = 0; x < width; ++x) {
                const int moduleX = x / modulePixels - qrQuietZone;
                const int moduleY = y / modulePixels - qrQuietZone;
                const bool inSymbol = moduleX >= 0 && moduleX < 4 && moduleY >= 0 && moduleY < 4;
                const Color expected =
                    inSymbol && symbol.isDark(moduleX, moduleY) ? 0x000000 : 0xFFFFFF;
                QVERIFY2(pixels[static_cast<std::size_t>(y * width + x)] == expected,
                         qPrintable(QString("pixel %1, %2").arg(x).arg(y)));
            }
    }

    void svgHasTheSymbolsSize() {
        const QrSymbol symbol{2, {1, 0, 0, 1}};
        const std::string svg = qrSymbolSvg(symbol, 5);
        QVERIFY(svg.find("width=\"50\"") != std::string::npos);
        QVERIFY(svg.find("height=\"50\"") != std::string::npos);
    }
};

QTEST_APPLESS_MAIN(QrSymbolTest)
#include "tst_qr_symbol.moc"

#include "core/charts/chart_frame.h"

#include "core/text/number_text.h"

#include <cstdint>
#include <string>

namespace zygora {

namespace {

constexpr int margin = 55;
constexpr int legendPenWidth = 4;

// Left end of the sample line of a legend entry.
int legendLeft(int slot) {
    return 205 + 80 * slot;
}

void drawXAxis(Canvas &canvas, const ChartGeometry &g) {
    const int tip = g.originX + g.lengthX + 8;
    const int back = g.originX + g.lengthX + 3;
    canvas.moveTo(g.originX, g.originY);
    canvas.lineTo(tip, g.originY);
    canvas.lineTo(back, g.originY - 5);
    canvas.lineTo(back, g.originY + 5);
    canvas.lineTo(tip, g.originY);
}

void drawYAxis(Canvas &canvas, const ChartGeometry &g) {
    const int tip = g.originY - g.lengthY - 8;
    const int back = g.originY - g.lengthY - 3;
    canvas.moveTo(g.originX, g.originY);
    canvas.lineTo(g.originX, tip);
    canvas.lineTo(g.originX - 5, back);
    canvas.lineTo(g.originX + 5, back);
    canvas.lineTo(g.originX, tip);
}

void drawGridLine(Canvas &canvas, int fromX, int fromY, int toX, int toY) {
    canvas.setPenStyle(PenStyle::Dotted);
    canvas.moveTo(fromX, fromY);
    canvas.lineTo(toX, toY);
    canvas.setPenStyle(PenStyle::Solid);
}

} // namespace

void drawAxes(Canvas &canvas, const ChartGeometry &geometry) {
    drawXAxis(canvas, geometry);
    drawYAxis(canvas, geometry);
}

void drawGenerationTicks(Canvas &canvas, const ChartGeometry &g, int generationCount, double scaleX,
                         int step, bool labels, bool gridLines) {
    for (int generation = 0; generation <= generationCount; generation += step) {
        // Truncated from the exact product, never from a product rounded to a double.
        const int x = g.originX + static_cast<int>(static_cast<long double>(generation) *
                                                   static_cast<long double>(scaleX));
        canvas.moveTo(x, g.originY);
        canvas.lineTo(x, g.originY + 11);
        if (labels)
            canvas.textOut(x - 8, g.originY + 13, std::to_string(generation));
        if (gridLines && generation > 0)
            drawGridLine(canvas, x, g.originY, x, g.originY - g.lengthY);
    }
}

void drawValueTicks(Canvas &canvas, const ChartGeometry &g, double top, int intervals,
                    bool gridLines) {
    for (int tick = 0; tick <= intervals; ++tick) {
        const int y = g.originY - tick * g.lengthY / intervals;
        canvas.moveTo(g.originX, y);
        canvas.lineTo(g.originX - 11, y);
        canvas.textOut(g.originX - 36, y - 5, fixedText(tick * top / intervals, 1));
        if (gridLines && tick > 0)
            drawGridLine(canvas, g.originX, y, g.originX + g.lengthX, y);
    }
}

ChartGeometry GetChartGeometry(int windowWidth, int windowHeight) {
    const auto lengthX = static_cast<int>(std::int64_t{85} * windowWidth / 100) - 2 * margin;
    const auto lengthY = static_cast<int>(std::int64_t{7} * windowHeight / 10) - 2 * margin;
    return {margin, lengthY + margin, lengthX, lengthY};
}

int tickStep(int generationCount) {
    if (generationCount < 1 || generationCount > 400)
        return 0;
    if (generationCount <= 10)
        return 1;
    if (generationCount <= 50)
        return 5;
    if (generationCount <= 100)
        return 10;
    if (generationCount <= 200)
        return 20;
    return 50;
}

void ClearPicture(Canvas &canvas, const ChartStyle &style, int pictureWidth, int pictureHeight) {
    canvas.setPenColor(colorBlack);
    canvas.setBrushColor(style.colorBackground);
    canvas.rectangle(0, 0, pictureWidth, pictureHeight);
}

void DrawChartFrame(Canvas &canvas, const ChartStyle &style, const ChartGeometry &geometry,
                    int generationCount, double scaleX, std::string_view title, bool gridLines) {
    if (tickStep(generationCount) == 0)
        return;
    canvas.setPenColor(style.colorAxes);
    canvas.setFontColor(style.colorText);
    canvas.setPenWidth(2);
    drawAxes(canvas, geometry);
    canvas.setPenWidth(1);
    canvas.textOut(geometry.originX - 27, geometry.originY - geometry.lengthY - 36, title);
    canvas.textOut(geometry.originX + geometry.lengthX - 11, geometry.originY + 27, "Generation");
    drawGenerationTicks(canvas, geometry, generationCount, scaleX, tickStep(generationCount), true,
                        gridLines);
    drawValueTicks(canvas, geometry, 1.0, 10, gridLines);
}

void drawLegendEntry(Canvas &canvas, int slot, Color color, std::string_view label) {
    const int left = legendLeft(slot);
    canvas.setPenColor(color);
    canvas.setPenWidth(legendPenWidth);
    canvas.moveTo(left, 27);
    canvas.lineTo(left + 20, 27);
    std::string text = "h";
    text += label;
    canvas.textOut(left + 30, 18, text);
}

void drawDashedLegendEntry(Canvas &canvas, int slot, std::initializer_list<Color> colors,
                           std::string_view text) {
    const int left = legendLeft(slot);
    canvas.setPenWidth(1);
    canvas.setPenStyle(PenStyle::Dashed);
    // Six rows apart, centred on the row of the solid samples.
    int row = 27 - 3 * (static_cast<int>(colors.size()) - 1);
    for (const Color color : colors) {
        canvas.setPenColor(color);
        canvas.moveTo(left, row);
        canvas.lineTo(left + 20, row);
        row += 6;
    }
    canvas.setPenStyle(PenStyle::Solid);
    canvas.textOut(left + 30, 18, text);
}

} // namespace zygora

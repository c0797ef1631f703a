/*
 * Draws what surrounds the curves: background, axes, ticks, grid, titles and legend. Positions
 * start from a ChartGeometry, whose origin is the lower left corner of the plot, with rows counted
 * downwards, so heights are subtracted from originY. DrawChartFrame sets colours and pen widths
 * and calls the axis and tick helpers, which draw with whatever pen they find. Legend entries find
 * their place by replaying the slots before them, so they can be drawn independently of each
 * other.
 */
#include "core/charts/chart_frame.h"

#include "core/text/number_text.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

namespace zygora {

namespace {

constexpr int margin = 55;

void drawXAxis(Canvas &canvas, const ChartGeometry &g, const AxisMetrics &axes) {
    const int tip = g.originX + g.lengthX + axes.arrowLength;
    const int back = g.originX + g.lengthX + axes.arrowBack;
    // One stroke runs to the tip and round the arrowhead back to it. The tip pixel, which lineTo
    // leaves out as an end, is painted as the start of the next line.
    canvas.moveTo(g.originX, g.originY);
    canvas.lineTo(tip, g.originY);
    canvas.lineTo(back, g.originY - axes.arrowHalfWidth);
    canvas.lineTo(back, g.originY + axes.arrowHalfWidth);
    canvas.lineTo(tip, g.originY);
}

void drawYAxis(Canvas &canvas, const ChartGeometry &g, const AxisMetrics &axes) {
    const int tip = g.originY - g.lengthY - axes.arrowLength;
    const int back = g.originY - g.lengthY - axes.arrowBack;
    canvas.moveTo(g.originX, g.originY);
    canvas.lineTo(g.originX, tip);
    canvas.lineTo(g.originX - axes.arrowHalfWidth, back);
    canvas.lineTo(g.originX + axes.arrowHalfWidth, back);
    canvas.lineTo(g.originX, tip);
}

void drawGridLine(Canvas &canvas, int fromX, int fromY, int toX, int toY) {
    canvas.setPenStyle(PenStyle::Dotted);
    canvas.moveTo(fromX, fromY);
    canvas.lineTo(toX, toY);
    // Callers draw solid ticks next, so the style is put back at once.
    canvas.setPenStyle(PenStyle::Solid);
}

} // namespace

void drawAxes(Canvas &canvas, const ChartGeometry &geometry, const AxisMetrics &axes) {
    drawXAxis(canvas, geometry, axes);
    drawYAxis(canvas, geometry, axes);
}

void drawGenerationTicks(Canvas &canvas, const ChartGeometry &g, int generationCount, double scaleX,
                         int step, bool labels, bool gridLines, const AxisMetrics &axes) {
    // The step must be above 0 or the loop would not end; DrawChartFrame returns early when
    // tickStep gives 0. A last generation that is no multiple of the step gets no tick: 12 with
    // step 5 marks 0, 5 and 10.
    for (int generation = 0; generation <= generationCount; generation += step) {
        // Truncated from the exact product, never from a product rounded to a double.
        const int x = g.originX + static_cast<int>(static_cast<long double>(generation) *
                                                   static_cast<long double>(scaleX));
        canvas.moveTo(x, g.originY);
        canvas.lineTo(x, g.originY + axes.tickLength);
        if (labels) {
            const std::string label = std::to_string(generation);
            // The shift to the left grows with the number of digits, so a label of three digits
            // moves by three times generationLabelCentring, rounded up.
            const int centring = estimatedTextWidth(label, axes.generationLabelCentring);
            canvas.textOut(x + axes.generationLabel.x - centring,
                           g.originY + axes.generationLabel.y, label);
        }
        // Generation 0 is left out because its grid line would fall on the y axis.
        if (gridLines && generation > 0)
            drawGridLine(canvas, x, g.originY, x, g.originY - g.lengthY);
    }
}

void drawValueTicks(Canvas &canvas, const ChartGeometry &g, double top, int intervals,
                    bool gridLines, const AxisMetrics &axes) {
    for (int tick = 0; tick <= intervals; ++tick) {
        // Multiplying before dividing keeps rounding from adding up: with lengthY 315 and 10
        // intervals, tick 3 lies 94 above the axis, not 3 * 31 = 93, and the last tick lies
        // exactly at lengthY.
        const int y = g.originY - tick * g.lengthY / intervals;
        canvas.moveTo(g.originX, y);
        canvas.lineTo(g.originX - axes.tickLength, y);
        canvas.textOut(g.originX + axes.valueLabel.x, y + axes.valueLabel.y,
                       fixedText(tick * top / intervals, 1));
        if (gridLines && tick > 0)
            drawGridLine(canvas, g.originX, y, g.originX + g.lengthX, y);
    }
}

// A window of 800 by 600 gives lengthX 680 - 110 = 570, lengthY 420 - 110 = 310 and the origin
// (55, 365). Nothing is clamped, so a width of 100 gives a lengthX of -25.
ChartGeometry GetChartGeometry(int windowWidth, int windowHeight) {
    // The product is formed in 64 bits, so it cannot overflow before the division.
    const auto lengthX = static_cast<int>(std::int64_t{85} * windowWidth / 100) - 2 * margin;
    const auto lengthY = static_cast<int>(std::int64_t{7} * windowHeight / 10) - 2 * margin;
    return {margin, lengthY + margin, lengthX, lengthY};
}

FrameMetrics windowFrameMetrics(const ChartGeometry &geometry) {
    // Whatever is not set below keeps the default of FrameMetrics.
    FrameMetrics metrics;
    metrics.geometry = geometry;
    metrics.title = {geometry.originX - 27, geometry.originY - geometry.lengthY - 36};
    metrics.generationTitle = {geometry.originX + geometry.lengthX - 11, geometry.originY + 27};
    return metrics;
}

int estimatedTextWidth(std::string_view text, double characterWidth) {
    // UTF-8 continuation bytes belong to the character before them.
    const auto characters = std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    });
    // Rounded up, so that the estimate does not fall short of the product: "über" has 5 bytes but
    // 4 characters, and at 6.4 each 25.6 becomes 26.
    return static_cast<int>(std::ceil(static_cast<double>(characters) * characterWidth));
}

TextPlace legendPlace(const LegendMetrics &legend, int slot, std::string_view text) {
    int x = legend.left;
    int y = legend.top;
    const auto placeEntry = [&](int width) {
        // An entry already at the left edge stays there even if it is too wide, as a new row would
        // give it no more room.
        if (x > legend.left && width > legend.right - x) {
            x = legend.left;
            y += legend.rowHeight;
        }
    };
    // Earlier entries count with the fixed slotWidth, as their texts are not known here. With left
    // 0, right 250 and slotWidth 100, slot 2 starts at 200 and moves to the next row if it needs
    // more than 50.
    for (int before = 0; before < slot; ++before) {
        placeEntry(legend.slotWidth);
        x += legend.slotWidth;
    }
    placeEntry(legend.textGap + estimatedTextWidth(text, legend.characterWidth));
    return {x, y};
}

int curvePenWidth(const FrameMetrics &metrics, int styleWidth) {
    return std::max(styleWidth, metrics.minCurveWidth);
}

// The steps keep the axis to at most 10 intervals: 50 generations by 5, 200 by 20, 400 by 50. The
// result 0 means that the count cannot be charted.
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
    // The outline takes the pen width and style left by earlier drawing. The brush keeps the
    // background colour, on which later texts then stand.
    canvas.rectangle(0, 0, pictureWidth, pictureHeight);
}

void DrawChartFrame(Canvas &canvas, const ChartStyle &style, const FrameMetrics &metrics,
                    int generationCount, double scaleX, std::string_view title, bool gridLines) {
    if (tickStep(generationCount) == 0)
        return;
    const ChartGeometry &geometry = metrics.geometry;
    canvas.setPenColor(style.colorAxes);
    canvas.setFontColor(style.colorText);
    canvas.setPenWidth(metrics.axisPenWidth);
    drawAxes(canvas, geometry, metrics.axes);
    // The axis width is for the axes alone; ticks and grid lines are drawn one pixel wide.
    canvas.setPenWidth(1);
    canvas.textOut(metrics.title.x, metrics.title.y, title);
    canvas.textOut(metrics.generationTitle.x, metrics.generationTitle.y, generationAxisTitle);
    if (metrics.valueTitle)
        canvas.textOut(metrics.valueTitle->x, metrics.valueTitle->y, valueAxisTitle);
    drawGenerationTicks(canvas, geometry, generationCount, scaleX, tickStep(generationCount), true,
                        gridLines, metrics.axes);
    drawValueTicks(canvas, geometry, 1.0, 10, gridLines, metrics.axes);
}

void DrawChartFrame(Canvas &canvas, const ChartStyle &style, const ChartGeometry &geometry,
                    int generationCount, double scaleX, std::string_view title, bool gridLines) {
    DrawChartFrame(canvas, style, windowFrameMetrics(geometry), generationCount, scaleX, title,
                   gridLines);
}

void drawLegendEntry(Canvas &canvas, const LegendMetrics &legend, int slot, Color color,
                     std::string_view label) {
    std::string text = "h";
    text += label;
    // The place is found with the complete text, including the "h", since its width decides
    // whether the entry wraps.
    const TextPlace place = legendPlace(legend, slot, text);
    const int row = place.y + legend.sampleRow;
    canvas.setPenColor(color);
    // Colour and width stay set on return.
    canvas.setPenWidth(legend.penWidth);
    canvas.moveTo(place.x, row);
    canvas.lineTo(place.x + legend.sampleLength, row);
    canvas.textOut(place.x + legend.textGap, place.y, text);
}

void drawDashedLegendEntry(Canvas &canvas, const FrameMetrics &metrics, int slot,
                           std::initializer_list<Color> colors, std::string_view text) {
    const LegendMetrics &legend = metrics.legend;
    const TextPlace place = legendPlace(legend, slot, text);
    canvas.setPenWidth(metrics.dashedCurveWidth);
    canvas.setPenStyle(PenStyle::Dashed);
    // Evenly apart, centred on the row of the solid samples.
    const int lines = static_cast<int>(colors.size());
    // With two colours, a spacing of 4 and sampleRow 7 the lines lie at 5 and 9 below place.y; a
    // single line lies at 7.
    int row = place.y + legend.sampleRow - legend.dashedRowSpacing * (lines - 1) / 2;
    for (const Color color : colors) {
        canvas.setPenColor(color);
        canvas.moveTo(place.x, row);
        canvas.lineTo(place.x + legend.sampleLength, row);
        row += legend.dashedRowSpacing;
    }
    // Only the style is put back; the dashed width and the last colour remain on the pen.
    canvas.setPenStyle(PenStyle::Solid);
    canvas.textOut(place.x + legend.textGap, place.y, text);
}

} // namespace zygora

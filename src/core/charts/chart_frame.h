#pragma once

#include "core/appearance/chart_style.h"
#include "core/canvas/canvas.h"

#include <initializer_list>
#include <limits>
#include <optional>
#include <string_view>

namespace zygora {

// Position and size of the coordinate system on the picture, in pixels.
struct ChartGeometry {
    int originX; // column of the y axis, generation 0
    int originY; // row of the x axis, frequency 0
    int lengthX; // from generation 0 to the last generation
    int lengthY; // from frequency 0 to frequency 1
};

// The coordinate system for a main window of the given outer size.
ChartGeometry GetChartGeometry(int windowWidth, int windowHeight);

// The top-left corner of a text on the picture.
struct TextPlace {
    int x;
    int y;
};

// Arrow heads, ticks and tick labels relative to the coordinate system. The defaults are the
// main window's, made for its 8-point text.
struct AxisMetrics {
    int arrowLength = 8;    // the tip beyond the axis' end
    int arrowBack = 3;      // the barbs' ends beyond the axis' end
    int arrowHalfWidth = 5; // the barbs' distance from the axis
    int tickLength = 11;
    TextPlace generationLabel{-8, 13}; // a generation's number from its tick
    // Moves a generation's number left by this much per character, to centre it under its tick.
    double generationLabelCentring = 0;
    TextPlace valueLabel{-36, -5}; // a frequency's number from its tick
};

// Where the legend's entries stand. The defaults are the main window's single row.
struct LegendMetrics {
    int left = 205;     // the sample line's left end in the first slot
    int top = 18;       // the top of the first row's texts
    int slotWidth = 80; // from one entry to the next in a row
    // An entry that would reach beyond this begins a new row, at `left`.
    int right = std::numeric_limits<int>::max();
    int rowHeight = 0;
    int sampleLength = 20;
    int sampleRow = 9; // the sample line below the top of its text
    int textGap = 30;  // from the sample line's left end to the text
    int penWidth = 4;
    int dashedRowSpacing = 6;
    double characterWidth = 0; // for an entry's width, when rows can break
};

// Everything the frame of a chart is drawn with: the coordinate system, the places of its texts
// and its pens.
struct FrameMetrics {
    ChartGeometry geometry{};
    AxisMetrics axes;
    LegendMetrics legend;
    TextPlace title{};
    TextPlace generationTitle{};
    std::optional<TextPlace> valueTitle; // the y axis' title, where the picture has one
    int axisPenWidth = 2;
    int minCurveWidth = std::numeric_limits<int>::min(); // the curves' widths raised to this
    int dashedCurveWidth = 1;
};

// The axes' titles; the y axis has one only on pictures whose metrics place it.
inline constexpr std::string_view generationAxisTitle = "Generation";
inline constexpr std::string_view valueAxisTitle = "relative Häufigkeit";

// The frame of the main window's picture around this coordinate system.
FrameMetrics windowFrameMetrics(const ChartGeometry &geometry);

// A text's width estimated from its number of characters.
int estimatedTextWidth(std::string_view text, double characterWidth);

// The top-left corner of legend entry number `slot` (0, 1, 2 from the left) with this text;
// where rows can break, the slots before it take a slot's width each.
TextPlace legendPlace(const LegendMetrics &legend, int slot, std::string_view text);

// A curve's pen width in this frame: the style's, raised to the frame's least width.
int curvePenWidth(const FrameMetrics &metrics, int styleWidth);

// Generations between two ticks of the x axis; 0 for counts outside 1..400, which have none.
int tickStep(int generationCount);

// Fills the picture with the background, outlined in black with the pen width left on the
// canvas by the last drawing.
void ClearPicture(Canvas &canvas, const ChartStyle &style, int pictureWidth, int pictureHeight);

// Axes with arrow heads, ticks with their labels, the title, "Generation", the y axis' title
// where the metrics place one and, with gridLines, the dotted grid. scaleX is pixels per
// generation. Draws nothing for a generation count without a tick step.
void DrawChartFrame(Canvas &canvas, const ChartStyle &style, const FrameMetrics &metrics,
                    int generationCount, double scaleX, std::string_view title, bool gridLines);

// The main window's frame around this coordinate system.
void DrawChartFrame(Canvas &canvas, const ChartStyle &style, const ChartGeometry &geometry,
                    int generationCount, double scaleX, std::string_view title, bool gridLines);

// The parts of the frame, for charts with frames of their own.

// The two axes with their arrow heads, in the canvas's pen.
void drawAxes(Canvas &canvas, const ChartGeometry &geometry, const AxisMetrics &axes = {});

// A tick on the x axis every `step` generations from 0, with its number where `labels`, and with
// gridLines a dotted line up from it (not at 0).
void drawGenerationTicks(Canvas &canvas, const ChartGeometry &geometry, int generationCount,
                         double scaleX, int step, bool labels, bool gridLines,
                         const AxisMetrics &axes = {});

// `intervals` + 1 ticks on the y axis from 0 at the origin up to `top` at its end, each with its
// value to one decimal, and with gridLines a dotted line across (not at 0).
void drawValueTicks(Canvas &canvas, const ChartGeometry &geometry, double top, int intervals,
                    bool gridLines, const AxisMetrics &axes = {});

// Legend entry number slot (0, 1, 2 from the left): a short wide line and "h" followed by the
// label of the allele or genotype, such as "h(A)".
void drawLegendEntry(Canvas &canvas, const LegendMetrics &legend, int slot, Color color,
                     std::string_view label);

// Legend entry for thin dashed curves: a short dashed line in each colour, one below the other,
// then `text`. Leaves a solid pen of the frame's dashed-curve width.
void drawDashedLegendEntry(Canvas &canvas, const FrameMetrics &metrics, int slot,
                           std::initializer_list<Color> colors, std::string_view text);

} // namespace zygora

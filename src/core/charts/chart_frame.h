#pragma once

#include "core/appearance/chart_style.h"
#include "core/canvas/canvas.h"

#include <initializer_list>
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

// Generations between two ticks of the x axis; 0 for counts outside 1..400, which have none.
int tickStep(int generationCount);

// Fills the picture with the background, outlined in black with the pen width left on the
// canvas by the last drawing.
void ClearPicture(Canvas &canvas, const ChartStyle &style, int pictureWidth, int pictureHeight);

// Axes with arrow heads, ticks with their labels, the title, "Generation" and, with gridLines,
// the dotted grid. scaleX is pixels per generation. Draws nothing for a generation count
// without a tick step.
void DrawChartFrame(Canvas &canvas, const ChartStyle &style, const ChartGeometry &geometry,
                    int generationCount, double scaleX, std::string_view title, bool gridLines);

// The parts of the frame, for charts with frames of their own.

// The two axes with their arrow heads, in the canvas's pen.
void drawAxes(Canvas &canvas, const ChartGeometry &geometry);

// A tick on the x axis every `step` generations from 0, with its number where `labels`, and with
// gridLines a dotted line up from it (not at 0).
void drawGenerationTicks(Canvas &canvas, const ChartGeometry &geometry, int generationCount,
                         double scaleX, int step, bool labels, bool gridLines);

// `intervals` + 1 ticks on the y axis from 0 at the origin up to `top` at its end, each with its
// value to one decimal, and with gridLines a dotted line across (not at 0).
void drawValueTicks(Canvas &canvas, const ChartGeometry &geometry, double top, int intervals,
                    bool gridLines);

// Legend entry number slot (0, 1, 2 from the left): a short wide line and "h" followed by the
// label of the allele or genotype, such as "h(A)".
void drawLegendEntry(Canvas &canvas, int slot, Color color, std::string_view label);

// Legend entry for thin dashed curves: a short dashed line in each colour, one below the other,
// then `text`. Leaves a solid pen of width 1.
void drawDashedLegendEntry(Canvas &canvas, int slot, std::initializer_list<Color> colors,
                           std::string_view text);

} // namespace zygora

#pragma once

#include "core/canvas/color.h"

#include <string_view>

namespace zygora {

// Dotted: one pixel on, one off. Dashed: short dashes that run on from one line to the next
// until the pen is moved.
enum class PenStyle { Solid, Dotted, Dashed };

// The drawing surface the charts and previews draw on. Like a classic canvas it keeps its
// drawing state (pen, brush, font colour, pen position) between drawings.
class Canvas {
public:
    virtual ~Canvas() = default;

    virtual void setPenColor(Color color) = 0;
    virtual void setPenWidth(int width) = 0;
    virtual void setPenStyle(PenStyle style) = 0;
    virtual void setBrushColor(Color color) = 0;
    virtual void setFontColor(Color color) = 0;

    // Filled with the brush and outlined with the pen; right and bottom edges are exclusive.
    virtual void rectangle(int left, int top, int right, int bottom) = 0;
    virtual void moveTo(int x, int y) = 0;
    // A line from the pen position to (x, y), leaving out the end pixel; the pen moves there.
    virtual void lineTo(int x, int y) = 0;
    // Text placed by its top-left corner, on the brush colour.
    virtual void textOut(int x, int y, std::string_view text) = 0;
};

} // namespace zygora

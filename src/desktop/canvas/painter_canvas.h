#pragma once

#include "core/canvas/canvas.h"

#include <QColor>
#include <QFont>
#include <QPoint>
#include <QPointF>
#include <QPolygonF>

class QPainter;
class QPen;

namespace zygora {

// How lines fall on the device. Pixels: as on a classic canvas, for bitmaps: one-pixel lines
// leave out their end pixel, wider pens end and join round, no antialiasing. Vector: plain
// strokes through the same pixels, for SVG, PDF and printers.
enum class LineRules { Pixels, Vector };

// The surface's default font: an 8-point sans-serif face, on bitmaps without smoothing.
QFont canvasFont(LineRules rules);

// A canvas that draws with a QPainter on any paint device, keeping its drawing state between
// drawings like a classic canvas: rectangles exclude their right and bottom edge, dotted and
// dashed lines leave what was below visible in their gaps, and text stands on the brush colour.
// Pen widths below 1 draw 1 unit wide and widths above maxPenWidth draw maxPenWidth wide.
// With the vector rules, lines that follow on from each other go to the painter as one
// polyline once it ends: at the next change of the drawing state, move, rectangle or text, and
// at the latest when the canvas is destroyed.
class PainterCanvas : public Canvas {
public:
    static constexpr int maxPenWidth = 100;

    // Draws with `painter`, which must stay active while the canvas draws; none draws nothing.
    explicit PainterCanvas(QPainter *painter, LineRules rules = LineRules::Pixels);
    ~PainterCanvas() override;

    // Text as large, in the painter's coordinates, as on a bitmap of `dotsPerInch`, so that a
    // drawing scaled onto a printer page keeps its proportions.
    void matchTextTo(int dotsPerInch);

    int penWidth() const { return penWidth_; }

    void setPenColor(Color color) override;
    void setPenWidth(int width) override;
    void setPenStyle(PenStyle style) override;
    void setBrushColor(Color color) override;
    void setFontColor(Color color) override;

    void rectangle(int left, int top, int right, int bottom) override;
    void moveTo(int x, int y) override;
    void lineTo(int x, int y) override;
    void textOut(int x, int y, std::string_view text) override;

protected:
    // Another painter for the same drawing state, e.g. after the surface was replaced.
    void usePainter(QPainter *painter);

private:
    // The pen, its dashes begun `dashedBefore` units into the pattern.
    QPen currentPen(double dashedBefore) const;
    void drawPendingPolyline();
    // Where a stroke of the current width stands so that it covers the pixels a bitmap paints.
    QPointF strokeOffset() const;

    QPainter *painter_ = nullptr;
    LineRules rules_;
    QColor penColor_{Qt::black};
    int penWidth_ = 1;
    PenStyle penStyle_ = PenStyle::Solid;
    QColor brushColor_{Qt::white};
    QColor fontColor_{Qt::black};
    QPoint penPosition_;
    double dashedLength_ = 0;   // drawn since the last move, so that dashes run on
    QPolygonF pendingPolyline_; // vector rules: the lines not yet handed to the painter
    double pendingDashedBefore_ = 0;
};

} // namespace zygora

/*
 * Turns canvas calls into QPainter calls, keeping colours, pen and pen position itself so that
 * they outlive any one painter. With the pixel rules lineTo draws at once; with the vector rules
 * it gathers the points in pendingPolyline_ for drawPendingPolyline to draw as one stroke.
 * Gathered lines are drawn with the state that holds at that moment, so a method must call
 * drawPendingPolyline before it changes the state, moves the pen, draws something else or changes
 * the painter.
 */
#include "desktop/canvas/painter_canvas.h"

#include "desktop/canvas/qt_color.h"
#include "desktop/widgets/qt_text.h"

#include <QFontMetrics>
#include <QLineF>
#include <QPaintDevice>
#include <QPainter>
#include <QPen>
#include <QPolygon>
#include <QRectF>
#include <QString>

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace zygora {

namespace {

constexpr qreal dashOn = 4;
constexpr qreal dashOff = 3;

// The pixels of a one-pixel line from `start` towards `end`, end pixel left out, as a classic
// canvas steps them (Bresenham), whichever way the line runs.
QPolygon thinLinePixels(QPoint start, QPoint end) {
    const int dx = std::abs(end.x() - start.x());
    const int dy = -std::abs(end.y() - start.y());
    const int stepX = start.x() < end.x() ? 1 : -1;
    const int stepY = start.y() < end.y() ? 1 : -1;
    QPolygon pixels;
    pixels.reserve(std::max(dx, -dy));
    // From (0, 0) to (3, 1), dx is 3, dy is -1 and error starts at 2. The tests see twice as 4, 2
    // and 6: x steps each time, y only at the 2. The pixels are (0, 0), (1, 0) and (2, 1), and the
    // loop stops on reaching (3, 1). Both tests must use the same value of twice, taken before
    // error changes.
    int error = dx + dy;
    for (QPoint at = start; at != end;) {
        pixels.append(at);
        const int twice = 2 * error;
        if (twice >= dy) {
            error += dy;
            at.rx() += stepX;
        }
        if (twice <= dx) {
            error += dx;
            at.ry() += stepY;
        }
    }
    return pixels;
}

} // namespace

QFont canvasFont(LineRules rules) {
    QFont font(QStringLiteral("Sans Serif"), 8);
    font.setStyleHint(QFont::SansSerif);
    if (rules == LineRules::Pixels)
        font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

PainterCanvas::PainterCanvas(QPainter *painter, LineRules rules) : rules_(rules) {
    usePainter(painter);
}

PainterCanvas::~PainterCanvas() {
    drawPendingPolyline();
}

void PainterCanvas::usePainter(QPainter *painter) {
    drawPendingPolyline();
    painter_ = painter;
    if (!painter_)
        return;
    const bool smooth = rules_ == LineRules::Vector;
    // Hints, background mode and font live in the painter, so a new one is given them here. Pen
    // and brush are set when something is drawn.
    painter_->setRenderHint(QPainter::Antialiasing, smooth);
    painter_->setRenderHint(QPainter::TextAntialiasing, smooth);
    painter_->setBackgroundMode(Qt::TransparentMode);
    painter_->setFont(canvasFont(rules_));
}

void PainterCanvas::matchTextTo(int dotsPerInch) {
    drawPendingPolyline();
    if (!painter_ || !painter_->device() || dotsPerInch <= 0)
        return;
    QFont font = canvasFont(rules_);
    // An 8-point font for 96 dots per inch on a 1200-dot printer becomes 8 * 96 / 1200 = 0.64
    // points, about 10.7 units high in both cases. Starting from canvasFont keeps repeated calls
    // from multiplying up; usePainter undoes the change.
    font.setPointSizeF(font.pointSizeF() * dotsPerInch / painter_->device()->logicalDpiY());
    painter_->setFont(font);
}

void PainterCanvas::setPenColor(Color color) {
    drawPendingPolyline();
    penColor_ = toQColor(color);
}

void PainterCanvas::setPenWidth(int width) {
    drawPendingPolyline();
    penWidth_ = std::clamp(width, 1, maxPenWidth);
}

void PainterCanvas::setPenStyle(PenStyle style) {
    drawPendingPolyline();
    penStyle_ = style;
}

void PainterCanvas::setBrushColor(Color color) {
    drawPendingPolyline();
    brushColor_ = toQColor(color);
}

void PainterCanvas::setFontColor(Color color) {
    drawPendingPolyline();
    fontColor_ = toQColor(color);
}

// Wider pens end and join round, as on a classic canvas.
QPen PainterCanvas::currentPen(double dashedBefore) const {
    const bool wide = penWidth_ > 1;
    QPen pen(penColor_, penWidth_, Qt::SolidLine, wide ? Qt::RoundCap : Qt::FlatCap,
             wide ? Qt::RoundJoin : Qt::MiterJoin);
    if (penStyle_ == PenStyle::Dotted)
        pen.setDashPattern({1, 1});
    if (penStyle_ == PenStyle::Dashed) {
        pen.setDashPattern({dashOn, dashOff});
        // Qt counts dash patterns and offsets in pen widths, so the length already drawn is
        // divided by the width. After 20 units with a pen 2 wide the offset is 10; the pattern is
        // 7 long, so the line goes on 3 into a dash of 4.
        pen.setDashOffset(dashedBefore / penWidth_);
    }
    return pen;
}

// A bitmap paints a stroke of odd width on the pixel row or column of its coordinate, one of
// even width symmetrically about the pixel edge; a vector stroke is placed to cover the same.
QPointF PainterCanvas::strokeOffset() const {
    // A stroke 1 wide at x = 10 would cover 9.5 to 10.5; moved by half a unit it covers 10 to 11,
    // which is pixel column 10. A width of 2 covers 9 to 11 unmoved.
    const qreal offset = rules_ == LineRules::Vector && penWidth_ % 2 == 1 ? 0.5 : 0.0;
    return {offset, offset};
}

void PainterCanvas::rectangle(int left, int top, int right, int bottom) {
    drawPendingPolyline();
    if (!painter_)
        return;
    painter_->setPen(currentPen(0));
    painter_->setBrush(brushColor_);
    // Qt's outline reaches one pixel past the rectangle's width and height. For 0, 0, 10, 10 the
    // rectangle is 9 by 9, and a one-pixel outline runs from pixel 0 to pixel 9.
    const QRect rect(left, top, right - left - 1, bottom - top - 1);
    if (rules_ == LineRules::Pixels)
        painter_->drawRect(rect);
    else
        painter_->drawRect(QRectF(rect).translated(strokeOffset()));
}

void PainterCanvas::moveTo(int x, int y) {
    drawPendingPolyline();
    penPosition_ = QPoint(x, y);
    dashedLength_ = 0;
}

void PainterCanvas::lineTo(int x, int y) {
    const QPoint end(x, y);
    // The pen position moves on even when nothing is drawn, so a later line starts at the right
    // point.
    const QPoint start = std::exchange(penPosition_, end);
    if (!painter_ || start == end)
        return;
    const double dashedBefore =
        std::exchange(dashedLength_, dashedLength_ + QLineF(start, end).length());
    if (rules_ == LineRules::Vector) {
        // Only the first segment's dash start is kept, because the painter runs the dashes on
        // along the whole polyline.
        if (pendingPolyline_.isEmpty()) {
            pendingPolyline_ << start;
            pendingDashedBefore_ = dashedBefore;
        }
        pendingPolyline_ << end;
        return;
    }
    const QPen pen = currentPen(dashedBefore);
    if (painter_->pen() != pen)
        painter_->setPen(pen);
    // Pixel by pixel only where a pixel is a device pixel; on a finer surface the line is drawn
    // at the surface's resolution.
    if (penWidth_ == 1 && penStyle_ == PenStyle::Solid &&
        painter_->device()->devicePixelRatio() == 1)
        painter_->drawPoints(thinLinePixels(start, end));
    else
        painter_->drawLine(start, end);
}

void PainterCanvas::drawPendingPolyline() {
    if (pendingPolyline_.isEmpty())
        return;
    // painter_ is set whenever points are waiting: lineTo gathers none without a painter, and
    // usePainter draws them before it switches.
    painter_->setPen(currentPen(pendingDashedBefore_));
    painter_->drawPolyline(pendingPolyline_.translated(strokeOffset()));
    pendingPolyline_.clear();
}

void PainterCanvas::textOut(int x, int y, std::string_view text) {
    drawPendingPolyline();
    const QString string = qText(text);
    if (!painter_)
        return;
    const QFontMetrics metrics = painter_->fontMetrics();
    painter_->fillRect(QRect(x, y, metrics.horizontalAdvance(string), metrics.height()),
                       brushColor_);
    painter_->setPen(fontColor_);
    // The caller gives the top left corner of the text, but drawText wants the baseline, which
    // lies one ascent lower.
    painter_->drawText(QPoint(x, y + metrics.ascent()), string);
}

} // namespace zygora

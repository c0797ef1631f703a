/*
 * Turns canvas calls into QPainter calls on a painter that the caller hands in, either as a bitmap
 * (LineRules::Pixels) or as smoothed strokes (LineRules::Vector). The setters only store pen,
 * brush and font colour; each drawing call passes what it needs to the painter just before
 * painting. Lines start at a stored position that moveTo sets and lineTo carries on, together with
 * the length drawn so far, which keeps dashes continuous. Without a painter the state still
 * follows the calls, but nothing is painted.
 */
#include "canvas/painter_canvas.h"

#include "canvas/qt_color.h"
#include "common/qt_text.h"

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

// Both lengths count in pen widths, as Qt dash patterns do, so one period is 7 pen widths.
constexpr qreal dashOn = 4;
constexpr qreal dashOff = 3;

// The pixels of a one-pixel line from `start` towards `end`, end pixel left out, as a classic
// canvas steps them (Bresenham), whichever way the line runs.
QPolygon thinLinePixels(QPoint start, QPoint end) {
    const int dx = std::abs(end.x() - start.x());
    // Kept negative so that one error term serves both axes. From (0,0) to (3,1), dx is 3, dy is
    // -1 and the error starts at 2; the pixels are (0,0), (1,0) and (2,1).
    const int dy = -std::abs(end.y() - start.y());
    const int stepX = start.x() < end.x() ? 1 : -1;
    const int stepY = start.y() < end.y() ? 1 : -1;
    QPolygon pixels;
    pixels.reserve(std::max(dx, -dy));
    int error = dx + dy;
    for (QPoint at = start; at != end;) {
        pixels.append(at);
        // Taken once before either update: both tests must see the same error, and when both hold
        // the step is diagonal.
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

// Sets the font afresh, so matchTextTo has to be called after this, not before. Null detaches the
// canvas from its painter.
void PainterCanvas::usePainter(QPainter *painter) {
    painter_ = painter;
    if (!painter_)
        return;
    const bool smooth = rules_ == LineRules::Vector;
    painter_->setRenderHint(QPainter::Antialiasing, smooth);
    painter_->setRenderHint(QPainter::TextAntialiasing, smooth);
    painter_->setBackgroundMode(Qt::TransparentMode);
    painter_->setFont(canvasFont(rules_));
}

void PainterCanvas::matchTextTo(int dotsPerInch) {
    if (!painter_ || !painter_->device() || dotsPerInch <= 0)
        return;
    QFont font = canvasFont(rules_);
    // The device turns points into pixels by its own resolution, which this cancels: for 96 dots
    // per inch on a 1200 dpi device, 8 points become 0.64, and both come to about 10.7 pixels.
    // Starting from a new canvasFont keeps repeated calls from adding up.
    font.setPointSizeF(font.pointSizeF() * dotsPerInch / painter_->device()->logicalDpiY());
    painter_->setFont(font);
}

void PainterCanvas::setPenColor(Color color) {
    penColor_ = toQColor(color);
}

void PainterCanvas::setPenWidth(int width) {
    // The lower bound also matters to currentPen, which divides by the width.
    penWidth_ = std::clamp(width, 1, maxPenWidth);
}

void PainterCanvas::setPenStyle(PenStyle style) {
    penStyle_ = style;
}

void PainterCanvas::setBrushColor(Color color) {
    brushColor_ = toQColor(color);
}

void PainterCanvas::setFontColor(Color color) {
    fontColor_ = toQColor(color);
}

// Wider pens end and join round, as on a classic canvas.
QPen PainterCanvas::currentPen() const {
    const bool wide = penWidth_ > 1;
    QPen pen(penColor_, penWidth_, Qt::SolidLine, wide ? Qt::RoundCap : Qt::FlatCap,
             wide ? Qt::RoundJoin : Qt::MiterJoin);
    if (penStyle_ == PenStyle::Dotted)
        pen.setDashPattern({1, 1});
    if (penStyle_ == PenStyle::Dashed) {
        pen.setDashPattern({dashOn, dashOff});
        // The offset is in pen widths too. After 10 pixels at width 2 it is 5, so the next segment
        // starts one unit into the gap.
        pen.setDashOffset(dashedLength_ / penWidth_);
    }
    return pen;
}

// A bitmap paints a stroke of odd width on the pixel row or column of its coordinate, one of
// even width symmetrically about the pixel edge; a vector stroke is placed to cover the same.
QPointF PainterCanvas::strokeOffset() const {
    // A stroke of width 1 at y = 10 would cover 9.5 to 10.5; moved by half a pixel it covers row
    // 10 exactly. Width 2 covers 9 to 11 and needs no shift.
    const qreal offset = rules_ == LineRules::Vector && penWidth_ % 2 == 1 ? 0.5 : 0.0;
    return {offset, offset};
}

void PainterCanvas::rectangle(int left, int top, int right, int bottom) {
    if (!painter_)
        return;
    painter_->setPen(currentPen());
    painter_->setBrush(brushColor_);
    // A one-pixel outline reaches one pixel beyond the QRect's width and height, hence the -1:
    // from 0 to 90 it paints columns 0 to 89.
    const QRect rect(left, top, right - left - 1, bottom - top - 1);
    if (rules_ == LineRules::Pixels)
        painter_->drawRect(rect);
    else
        painter_->drawRect(QRectF(rect).translated(strokeOffset()));
}

void PainterCanvas::moveTo(int x, int y) {
    penPosition_ = QPoint(x, y);
    dashedLength_ = 0;
}

void PainterCanvas::lineTo(int x, int y) {
    const QPoint end(x, y);
    // The position moves on even when nothing is painted, so later segments start at the right
    // place.
    const QPoint start = std::exchange(penPosition_, end);
    if (!painter_ || start == end)
        return;
    const QPen pen = currentPen();
    if (painter_->pen() != pen)
        painter_->setPen(pen);
    const QLineF line(start, end);
    if (rules_ == LineRules::Vector)
        painter_->drawLine(line.translated(strokeOffset()));
    else if (penWidth_ == 1 && penStyle_ == PenStyle::Solid)
        painter_->drawPoints(thinLinePixels(start, end));
    else
        painter_->drawLine(start, end);
    dashedLength_ += line.length();
}

void PainterCanvas::textOut(int x, int y, std::string_view text) {
    const QString string = qText(text);
    if (!painter_)
        return;
    const QFontMetrics metrics = painter_->fontMetrics();
    painter_->fillRect(QRect(x, y, metrics.horizontalAdvance(string), metrics.height()),
                       brushColor_);
    painter_->setPen(fontColor_);
    // y is the top of the text, while drawText expects the baseline.
    painter_->drawText(QPoint(x, y + metrics.ascent()), string);
}

} // namespace zygora

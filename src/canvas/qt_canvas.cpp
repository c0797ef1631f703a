/*
 * Paints canvas calls into a QImage held in memory. The drawing calls get their QPainter from
 * painter(), which opens one on the image at first use and keeps it until resize replaces the
 * image. Colours, pen width, pen style and position live in the canvas and not in the painter, so
 * they outlast that change and are applied again by the next drawing call.
 */
#include "canvas/qt_canvas.h"

#include "canvas/qt_color.h"
#include "common/qt_text.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPen>
#include <QPolygon>
#include <QString>

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace zygora {

namespace {

// The pixels of a one-pixel line from `start` towards `end`, end pixel left out, as a classic
// canvas steps them (Bresenham), whichever way the line runs.
QPolygon thinLinePixels(QPoint start, QPoint end) {
    // A steep line steps in y every time and in x only now and then: from (0,0) to (1,3) the
    // pixels are (0,0), (0,1) and (1,2). Equal points give no pixels.
    const int dx = std::abs(end.x() - start.x());
    const int dy = -std::abs(end.y() - start.y());
    const int stepX = start.x() < end.x() ? 1 : -1;
    const int stepY = start.y() < end.y() ? 1 : -1;
    QPolygon pixels;
    // Each step advances along the longer axis, so its length is the exact number of pixels.
    pixels.reserve(std::max(dx, -dy));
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

QFont defaultCanvasFont() {
    QFont font(QStringLiteral("Sans Serif"), 8);
    font.setStyleHint(QFont::SansSerif);
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

} // namespace

// The image is still null here, so resize only creates the white surface and copies nothing.
QtCanvas::QtCanvas(QSize size, qreal devicePixelRatio) : font_(defaultCanvasFont()) {
    resize(size, devicePixelRatio);
}

// Defined here because unique_ptr needs the complete QPainter type to delete it, and the header
// only declares it. The painter is declared after the image and so is destroyed before it, as Qt
// requires of a painter and its device.
QtCanvas::~QtCanvas() = default;

void QtCanvas::resize(QSize size, qreal devicePixelRatio) {
    painter_.reset(); // it paints on the old surface
    size_ = size;
    // Size in device pixels: 100 x 50 at a ratio of 1.5 gives a bitmap of 150 x 75.
    QImage resized(size * devicePixelRatio, QImage::Format_RGB32);
    resized.setDevicePixelRatio(devicePixelRatio);
    // A new QImage holds undefined pixels until it is filled.
    resized.fill(Qt::white);
    // An empty size gives a null image, which cannot be painted on. Both images carry their ratio
    // by now, so the old picture keeps its place in drawing coordinates even when the ratio
    // changes.
    if (!resized.isNull() && !image_.isNull())
        QPainter(&resized).drawImage(0, 0, image_);
    image_ = std::move(resized);
}

void QtCanvas::setPenColor(Color color) {
    penColor_ = toQColor(color);
}

void QtCanvas::setPenWidth(int width) {
    penWidth_ = std::clamp(width, 1, maxPenWidth);
}

void QtCanvas::setPenStyle(PenStyle style) {
    penStyle_ = style;
}

void QtCanvas::setBrushColor(Color color) {
    brushColor_ = toQColor(color);
}

void QtCanvas::setFontColor(Color color) {
    fontColor_ = toQColor(color);
}

// Gives null for an empty surface, which each drawing call checks before it paints.
QPainter *QtCanvas::painter() {
    if (image_.isNull())
        return nullptr;
    if (!painter_) {
        painter_ = std::make_unique<QPainter>(&image_);
        painter_->setRenderHint(QPainter::Antialiasing, false);
        painter_->setRenderHint(QPainter::TextAntialiasing, false);
        painter_->setBackgroundMode(Qt::TransparentMode);
        painter_->setFont(font_);
    }
    return painter_.get();
}

// Wider pens end and join round, as on a classic canvas.
QPen QtCanvas::currentPen() const {
    const bool wide = penWidth_ > 1;
    QPen pen(penColor_, penWidth_, Qt::SolidLine, wide ? Qt::RoundCap : Qt::FlatCap,
             wide ? Qt::RoundJoin : Qt::MiterJoin);
    if (penStyle_ == PenStyle::Dotted)
        pen.setDashPattern({1, 1});
    return pen;
}

void QtCanvas::rectangle(int left, int top, int right, int bottom) {
    QPainter *painter = this->painter();
    if (!painter)
        return;
    painter->setPen(currentPen());
    painter->setBrush(brushColor_);
    // With a one-pixel pen the outline extends one pixel past the QRect's size, so the -1 keeps it
    // off the right and bottom edge.
    painter->drawRect(QRect(left, top, right - left - 1, bottom - top - 1));
}

void QtCanvas::moveTo(int x, int y) {
    penPosition_ = QPoint(x, y);
}

void QtCanvas::lineTo(int x, int y) {
    const QPoint end(x, y);
    // Done before the painter is checked, so the position stays correct on an empty surface too.
    const QPoint start = std::exchange(penPosition_, end);
    QPainter *painter = this->painter();
    if (!painter || start == end)
        return;
    const QPen pen = currentPen();
    if (painter->pen() != pen)
        painter->setPen(pen);
    // Pixel by pixel only where a pixel is a device pixel; on a finer surface the line is
    // drawn at the surface's resolution.
    if (penWidth_ == 1 && penStyle_ == PenStyle::Solid && image_.devicePixelRatio() == 1)
        painter->drawPoints(thinLinePixels(start, end));
    else
        painter->drawLine(start, end);
}

void QtCanvas::textOut(int x, int y, std::string_view text) {
    const QString string = qText(text);
    QPainter *painter = this->painter();
    if (!painter)
        return;
    const QFontMetrics metrics = painter->fontMetrics();
    // The painter's background mode is transparent, so the ground under the text has to be filled
    // separately.
    painter->fillRect(QRect(x, y, metrics.horizontalAdvance(string), metrics.height()),
                      brushColor_);
    painter->setPen(fontColor_);
    painter->drawText(QPoint(x, y + metrics.ascent()), string);
}

} // namespace zygora

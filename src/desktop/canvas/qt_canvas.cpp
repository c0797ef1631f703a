/*
 * Holds a bitmap and the painter active on it, and replaces both together at each resize, carrying
 * the old picture over.
 */
#include "desktop/canvas/qt_canvas.h"

#include <QPainter>

#include <utility>

namespace zygora {

QtCanvas::QtCanvas(QSize size, qreal devicePixelRatio) : PainterCanvas(nullptr, LineRules::Pixels) {
    resize(size, devicePixelRatio);
}

// Members go in reverse order, so the painter ends before its bitmap does. The base class has no
// lines left to draw then, as the pixel rules gather none.
QtCanvas::~QtCanvas() = default;

void QtCanvas::resize(QSize size, qreal devicePixelRatio) {
    usePainter(nullptr);
    painter_.reset(); // it paints on the old surface
    size_ = size;
    QImage resized(size * devicePixelRatio, QImage::Format_RGB32);
    resized.setDevicePixelRatio(devicePixelRatio);
    resized.fill(Qt::white);
    if (!resized.isNull() && !image_.isNull())
        QPainter(&resized).drawImage(0, 0, image_);
    image_ = std::move(resized);
    if (image_.isNull())
        return;
    painter_ = std::make_unique<QPainter>(&image_);
    usePainter(painter_.get());
}

} // namespace zygora

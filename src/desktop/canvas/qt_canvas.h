#pragma once

#include "desktop/canvas/painter_canvas.h"

#include <QImage>
#include <QSize>

#include <memory>

class QPainter;

namespace zygora {

// A bitmap drawing surface that behaves like a classic canvas (see PainterCanvas, with the
// pixel rules). On a screen with more device pixels per pixel (devicePixelRatio above 1) the
// bitmap holds that many more, and every drawing call keeps its pixel coordinates: the picture
// is drawn at the screen's resolution, not enlarged.
class QtCanvas : public PainterCanvas {
public:
    explicit QtCanvas(QSize size, qreal devicePixelRatio = 1);
    ~QtCanvas() override;

    const QImage &image() const { return image_; }
    // The size in pixels of the drawing calls, whatever the device pixel ratio.
    QSize size() const { return size_; }
    qreal devicePixelRatio() const { return image_.devicePixelRatio(); }
    // Changes the size like a bitmap does: what was drawn stays at its place (cut off where
    // the surface shrinks), new parts start white; the drawing state is kept.
    void resize(QSize size, qreal devicePixelRatio = 1);

private:
    QSize size_;
    QImage image_;
    std::unique_ptr<QPainter> painter_; // none for an empty surface
};

} // namespace zygora

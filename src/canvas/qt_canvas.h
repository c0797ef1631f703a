#pragma once

#include "canvas/painter_canvas.h"

#include <QImage>
#include <QSize>

#include <memory>

class QPainter;

namespace zygora {

// A bitmap drawing surface that behaves like a classic canvas (see PainterCanvas, with the
// pixel rules).
class QtCanvas : public PainterCanvas {
public:
    explicit QtCanvas(QSize size);
    ~QtCanvas() override;

    const QImage &image() const { return image_; }
    // Changes the size like a bitmap does: what was drawn stays at its place (cut off where
    // the surface shrinks), new parts start white; the drawing state is kept.
    void resize(QSize size);

private:
    QImage image_;
    std::unique_ptr<QPainter> painter_; // none for an empty surface
};

} // namespace zygora

#pragma once

#include "desktop/canvas/qt_canvas.h"

#include <QWidget>

// A small picture that shows its own drawing surface. Whatever is drawn on the surface stays
// there, with the surface's drawing state, until it is drawn over.
class PreviewPicture : public QWidget {
public:
    PreviewPicture(QSize size, QWidget *parent = nullptr);

    zygora::Canvas &canvas() { return canvas_; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    zygora::QtCanvas canvas_;
};

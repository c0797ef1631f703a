/*
 * Copies the canvas's bitmap to the widget at each repaint; drawing on the canvas schedules no
 * repaint itself.
 */
#include "desktop/appearance/preview_picture.h"

#include <QPainter>

PreviewPicture::PreviewPicture(QSize size, QWidget *parent)
    : QWidget(parent), canvas_(size, devicePixelRatioF()) {
    resize(size);
}

void PreviewPicture::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.drawImage(0, 0, canvas_.image());
}

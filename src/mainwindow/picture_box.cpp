#include "mainwindow/picture_box.h"

#include <QImage>
#include <QMouseEvent>
#include <QPainter>

PictureBox::PictureBox(const QImage &surface, QWidget *parent)
    : QWidget(parent), surface_(surface) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

// The surface may hold more device pixels than the widget has pixels; they are shown 1:1 on
// the screen's device pixels.
void PictureBox::paintEvent(QPaintEvent *event) {
    QPainter painter(this);
    const QRect area = event->rect();
    const qreal ratio = surface_.devicePixelRatio();
    painter.drawImage(area, surface_,
                      QRectF(QPointF(area.topLeft()) * ratio, QSizeF(area.size()) * ratio));
}

void PictureBox::mousePressEvent(QMouseEvent *event) {
    if (event->button() == Qt::LeftButton)
        emit clicked();
}

void PictureBox::mouseDoubleClickEvent(QMouseEvent *event) {
    if (event->button() == Qt::LeftButton)
        emit doubleClicked();
}

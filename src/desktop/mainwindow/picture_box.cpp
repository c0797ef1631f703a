#include "desktop/mainwindow/picture_box.h"

#include <QAccessibleWidget>
#include <QImage>
#include <QPaintEvent>
#include <QPainter>

namespace {

// Screen readers learn that the picture is a chart. Qt's accessibility owns what this returns.
QAccessibleInterface *chartAccessibility(const QString &className, QObject *object) {
    if (className != QLatin1String("PictureBox") || !object || !object->isWidgetType())
        return nullptr;
    return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Chart);
}

} // namespace

PictureBox::PictureBox(const QImage &surface, QWidget *parent)
    : ClickableLabel(parent), surface_(surface) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    QAccessible::installFactory(chartAccessibility); // once, however many pictures there are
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

/*
 * Draws the confirm and cancel icons as coloured strokes on a transparent 16 by 16 pixmap, both
 * through one helper that takes colour and lines.
 */
#include "desktop/widgets/button_pictures.h"

#include <QPainter>
#include <QPixmap>

namespace {

constexpr int pictureSize = 16;

QIcon drawnPicture(const QColor &color, std::initializer_list<QLineF> strokes) {
    QPixmap pixmap(pictureSize, pictureSize);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(color, 2.5, Qt::SolidLine, Qt::RoundCap));
    for (const QLineF &stroke : strokes)
        painter.drawLine(stroke);
    return QIcon(pixmap);
}

} // namespace

QIcon confirmPicture() {
    // The strokes share the point (7, 12), where their round caps close the tick's corner.
    return drawnPicture(QColor(0, 140, 0), {QLineF(3, 8, 7, 12), QLineF(7, 12, 13, 3)});
}

QIcon cancelPicture() {
    return drawnPicture(QColor(200, 0, 0), {QLineF(4, 4, 12, 12), QLineF(12, 4, 4, 12)});
}

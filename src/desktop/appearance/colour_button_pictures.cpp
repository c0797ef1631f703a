/*
 * Paints the 16 by 16 pixel button icons in code, so no image files are needed. buttonPicture
 * starts from a transparent pixmap, paintPicture picks the motif, and paintAxes and paintCurve
 * draw its parts with the same painter. Each of the two helpers sets its own pen, so neither
 * depends on the colour left by the one before.
 */
#include "desktop/appearance/colour_button_pictures.h"

#include <QPainter>
#include <QPixmap>
#include <QPolygonF>

namespace {

constexpr int side = 16;
const QColor axesColour(60, 60, 60);

void paintAxes(QPainter &painter, bool withArrowheads) {
    painter.setPen(QPen(axesColour, 1));
    // The axes cross at (2, 14), and y grows downwards: the vertical axis stands in column 2, the
    // horizontal one lies in row 14.
    painter.drawLine(2, 1, 2, 14);
    painter.drawLine(2, 14, 15, 14);
    if (!withArrowheads)
        return;
    painter.setBrush(axesColour);
    painter.drawPolygon(QPolygon({{2, 0}, {0, 3}, {4, 3}}));
    painter.drawPolygon(QPolygon({{15, 14}, {12, 12}, {12, 16}}));
}

void paintCurve(QPainter &painter, const QColor &colour, const QPolygonF &points) {
    // Smoothing is on for the curve alone. It is switched off again below so that axes or digits
    // drawn afterwards with the same painter keep their hard edges.
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(QPen(colour, 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPolyline(points);
    painter.setRenderHint(QPainter::Antialiasing, false);
}

void paintPicture(QPainter &painter, ButtonPicture picture) {
    const QPolygonF rising({{4, 12}, {8, 10}, {10, 6}, {14, 3}});
    const QPolygonF falling({{4, 3}, {8, 5}, {10, 9}, {14, 12}});
    switch (picture) {
    case ButtonPicture::TwoCurves:
        paintAxes(painter, false);
        paintCurve(painter, Qt::blue, rising);
        paintCurve(painter, Qt::red, falling);
        return;
    case ButtonPicture::ThreeCurves:
        paintAxes(painter, false);
        paintCurve(painter, Qt::blue, QPolygonF({{4, 8}, {9, 5}, {14, 2}}));
        paintCurve(painter, Qt::magenta, QPolygonF({{4, 9}, {9, 8}, {14, 7}}));
        paintCurve(painter, Qt::red, QPolygonF({{4, 10}, {9, 11}, {14, 12}}));
        return;
    case ButtonPicture::Axes:
        paintAxes(painter, true);
        return;
    case ButtonPicture::AxesWithNumber: {
        paintAxes(painter, true);
        // "12" in strokes: no font needs loading for a picture this small.
        painter.setPen(QPen(Qt::black, 1));
        painter.drawPolyline(QPolygonF({{5, 5}, {6, 4}, {6, 10}}));
        painter.drawPolyline(QPolygonF({{8, 5}, {9, 4}, {11, 4}, {12, 5}, {8, 10}, {12.5, 10}}));
        return;
    }
    }
}

} // namespace

QIcon buttonPicture(ButtonPicture picture) {
    QPixmap pixmap(side, side);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    paintPicture(painter, picture);
    return QIcon(pixmap);
}

/*
 * Paints the toolbar pictures in code instead of loading image files. The entry point,
 * toolButtonIcon, asks drawnToolPicture for one pixmap per pixel density. That function prepares a
 * transparent canvas and a painter, then picks the helpers that draw the motif. The helpers share
 * the painter's state, so a pen or brush set in one stays in force for the next.
 */
#include "desktop/mainwindow/tool_button_icons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace {

// Side length in logical pixels. The coordinates in the helpers are fixed numbers chosen for this
// size, so changing it alone would crop the drawings or leave a margin.
constexpr int iconSize = 20;
const QColor ink(40, 40, 40);

void drawFolder(QPainter &painter) {
    painter.setBrush(QColor(240, 200, 80));
    painter.drawPolygon(QPolygon({{2, 6}, {7, 6}, {9, 8}, {17, 8}, {17, 16}, {2, 16}}));
}

void drawDisk(QPainter &painter) {
    painter.setBrush(QColor(70, 110, 190));
    painter.drawRect(3, 3, 14, 14);
    painter.setBrush(Qt::white);
    painter.drawRect(6, 3, 8, 5);
    painter.drawRect(5, 11, 10, 6);
}

void drawSliders(QPainter &painter) {
    for (int y : {4, 10, 16})
        painter.drawLine(3, y, 17, y);
    painter.setBrush(QColor(70, 110, 190));
    painter.drawRect(5, 2, 3, 4);
    painter.drawRect(12, 8, 3, 4);
    painter.drawRect(8, 14, 3, 4);
}

void drawTable(QPainter &painter, int columns, const QColor &header) {
    painter.setBrush(Qt::white);
    painter.drawRect(2, 2, 16, 16);
    painter.fillRect(3, 3, 15, 3, header);
    // Integer division: 3 columns give a width of 5 and lines at x = 7 and 12, with the remainder
    // going to the last column; 4 columns give 4 and lines at 6, 10 and 14.
    const int columnWidth = 16 / columns;
    for (int c = 1; c < columns; ++c)
        painter.drawLine(2 + c * columnWidth, 2, 2 + c * columnWidth, 18);
    for (int y = 7; y < 18; y += 4)
        painter.drawLine(2, y, 18, y);
}

void drawAxes(QPainter &painter) {
    painter.drawLine(3, 2, 3, 17);
    painter.drawLine(3, 17, 18, 17);
}

void drawCurve(QPainter &painter, const QColor &color, std::initializer_list<QPoint> points) {
    painter.setPen(QPen(color, 2));
    painter.drawPolyline(QPolygon(points));
    // Puts the thin outline pen back, so that a later shape is not drawn in the curve's colour and
    // width.
    painter.setPen(ink);
}

void drawRecalculate(QPainter &painter) {
    painter.setPen(QPen(QColor(30, 140, 60), 2));
    // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock. This arc
    // starts at the top and runs over the left and the bottom to the right, leaving the upper
    // right quarter open for the arrow head.
    painter.drawArc(QRect(3, 3, 14, 14), 90 * 16, 270 * 16);
    painter.setBrush(QColor(30, 140, 60));
    painter.drawPolygon(QPolygon({{10, 0}, {14, 3}, {10, 6}}));
}

QPixmap drawnToolPicture(ToolPicture picture, qreal devicePixelRatio) {
    QPixmap pixmap(QSize(iconSize, iconSize) * devicePixelRatio);
    // Must come before the painter is created: at ratio 2 the pixmap has 40 by 40 device pixels,
    // but the painter still works in 20 by 20 units.
    pixmap.setDevicePixelRatio(devicePixelRatio);
    // A new pixmap has undefined content, so it is cleared before drawing.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(ink);
    const QColor blue(30, 60, 220), red(220, 40, 40), fuchsia(200, 0, 200);
    switch (picture) {
    case ToolPicture::LoadStartValues:
        drawFolder(painter);
        break;
    case ToolPicture::SaveStartValues:
        drawDisk(painter);
        break;
    case ToolPicture::EnterStartValues:
        drawSliders(painter);
        break;
    case ToolPicture::AlleleTable:
        drawTable(painter, 3, blue);
        break;
    case ToolPicture::GenotypeTable:
        drawTable(painter, 4, fuchsia);
        break;
    case ToolPicture::AlleleChart:
        drawAxes(painter);
        drawCurve(painter, blue, {{4, 12}, {9, 9}, {18, 5}});
        drawCurve(painter, red, {{4, 8}, {9, 11}, {18, 15}});
        break;
    case ToolPicture::GenotypeChart:
        drawAxes(painter);
        drawCurve(painter, blue, {{4, 14}, {10, 10}, {18, 4}});
        drawCurve(painter, fuchsia, {{4, 8}, {11, 7}, {18, 12}});
        drawCurve(painter, red, {{4, 4}, {10, 12}, {18, 15}});
        break;
    case ToolPicture::NewCalculation:
        drawRecalculate(painter);
        break;
    }
    return pixmap;
}

} // namespace

// Drawn for screens with one and with two device pixels per pixel, so that it is sharp on both.
QIcon toolButtonIcon(ToolPicture picture) {
    QIcon icon;
    for (const qreal devicePixelRatio : {1.0, 2.0})
        icon.addPixmap(drawnToolPicture(picture, devicePixelRatio));
    return icon;
}

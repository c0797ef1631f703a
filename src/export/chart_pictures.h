#pragma once

#include "export/shown_chart.h"

#include <QByteArray>
#include <QImage>

class QPainter;
class QPrinter;

namespace zygora {

// An exported chart is the chart as the picture shows it, at the picture's size, with a
// caption beneath that states the run's start values. `picture` is the picture's surface: its
// pixels make the bitmap, its resolution sets the size of the text in the vector drawings.

// The picture's pixels with the caption beneath.
QImage chartImage(const QImage &picture, const ShownChart &chart);
QByteArray chartPng(const QImage &picture, const ShownChart &chart);

// The chart drawn again through the canvas as vector graphics.
QByteArray chartSvg(const QImage &picture, const ShownChart &chart);
QByteArray chartPdf(const QImage &picture, const ShownChart &chart);

// The vector drawing scaled to fit the printer's page, in the middle of it; false when the
// printer cannot be painted on.
bool printChart(QPrinter &printer, const QImage &picture, const ShownChart &chart);

} // namespace zygora

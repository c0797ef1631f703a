#pragma once

#include "core/appearance/chart_style.h"
#include "core/canvas/canvas.h"
#include "desktop/export/shown_chart.h"

#include <QByteArray>
#include <QImage>

#include <functional>
#include <string>
#include <vector>

class QPagedPaintDevice;

namespace zygora {

// A chart as it leaves the program: the picture that shows it, how to draw it again through a
// canvas at the picture's geometry, and the phrases of the caption beneath it. The picture's
// pixels make the bitmap, its resolution sets the size of the text in the vector drawings.
struct ChartDocument {
    QImage picture;
    ChartStyle style; // the caption's colours
    std::vector<std::string> captionPhrases;
    std::function<void(Canvas &)> draw;
};

// The chart of the main window's picture, with the run's start values as its caption.
ChartDocument chartDocument(const QImage &picture, const ShownChart &chart);

// The picture's pixels with the caption beneath.
QImage chartImage(const ChartDocument &document);
QByteArray chartPng(const ChartDocument &document);

// The chart drawn again through the canvas as vector graphics, with the caption beneath.
QByteArray chartSvg(const ChartDocument &document);
QByteArray chartPdf(const ChartDocument &document);

// The vector drawing scaled to fit the printer's page within its print area, in the middle of
// it; false when the printer cannot be painted on.
bool printChart(QPagedPaintDevice &pages, const ChartDocument &document);

} // namespace zygora

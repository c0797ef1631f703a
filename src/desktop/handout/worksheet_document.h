#pragma once

#include "core/canvas/canvas.h"
#include "core/canvas/qr_symbol.h"
#include "core/charts/charts.h"
#include "core/handout/guided_experiments.h"
#include "core/handout/worksheet.h"

#include <QByteArray>
#include <QSize>

#include <functional>
#include <optional>

class QPagedPaintDevice;
class QPainter;

namespace zygora {

// A worksheet ready to be painted: what stands where, the QR code of its link, and its chart as
// drawn on a picture of `chartPicture`'s size.
struct WorksheetDocument {
    WorksheetLayout layout;
    std::optional<QrSymbol> qrCode; // none for a link too long for any QR code
    QSize chartPicture;
    std::function<void(Canvas &)> drawChart;
};

// The worksheet of `lesson`, linked to the published page; its chart is the run of `scene` as
// the main window draws it, or the empty frame of that chart where the run differs each time.
WorksheetDocument worksheetDocument(const GuidedExperiment &lesson, const ChartScene &scene);

// Paints the worksheet with `painter`, whose coordinates are the page's points.
void paintWorksheet(QPainter &painter, const WorksheetDocument &document);

// The worksheet as a PDF document of one A4 page.
QByteArray worksheetPdf(const WorksheetDocument &document);

// The worksheet scaled into the print area of a printer's page; false when the printer cannot
// be painted on.
bool printWorksheet(QPagedPaintDevice &pages, const WorksheetDocument &document);

} // namespace zygora

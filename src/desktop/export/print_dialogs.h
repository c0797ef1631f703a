#pragma once

#include <QPageLayout>
#include <QRectF>

#include <functional>

class QPagedPaintDevice;
class QPrinter;
class QWidget;

namespace zygora {

// Paints a document on a printer or a PDF writer; false when it cannot be painted on.
using PrintJob = std::function<bool(QPagedPaintDevice &)>;

// Where a printout paints on a page of `pages`, in a painter's coordinates there: within the
// page's margins, and at least 10 mm from every edge of the paper, as printers need and as a
// page filed or punched keeps its text.
QRectF printArea(const QPagedPaintDevice &pages);

// Qt's print dialog ("PrintDialog"), then the job on the printer chosen there. Nothing happens
// when the user cancels; a failure shows the program's error box.
void printWithDialog(QWidget *parent, QPageLayout::Orientation orientation, const PrintJob &job);

// Qt's print preview ("PrintPreview"), which shows the job's pages and prints them on request.
void previewPrint(QWidget *parent, QPageLayout::Orientation orientation, const PrintJob &job);

// The job on a printer chosen in a print dialog. A printer that prints into a PDF file gets
// the whole document made in memory first, then written through the program's safe file layer,
// so that a failure leaves an existing file as it was. A failure shows the program's error box.
void printOnChosenPrinter(QWidget *parent, QPrinter &printer, const PrintJob &job);

} // namespace zygora

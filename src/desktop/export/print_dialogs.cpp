/*
 * Brings a paint job to a printer, into a PDF file or into a preview. The print dialog and
 * printing from the preview meet in printOnChosenPrinter, which paints directly on a printer but
 * builds a PDF file's content in memory before writing it. A job paints at the resolution and page
 * layout of the device it gets, and printArea gives it the rectangle to keep within.
 */
#include "desktop/export/print_dialogs.h"

#include "core/files/file_failure_text.h"
#include "desktop/files/binary_file.h"
#include "desktop/files/file_error_box.h"
#include "desktop/widgets/qt_text.h"

#include <QBuffer>
#include <QFileInfo>
#include <QPaintEngine>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>

#include <cstdint>
#include <optional>
#include <span>

namespace zygora {

namespace {

void showPrintFailure(QWidget *parent) {
    showFileErrorBox(parent, QStringLiteral("Drucken ist nicht möglich."));
}

// "In PDF-Datei drucken": Qt's printer would open, and so empty, the file as soon as painting
// begins.
bool printsIntoFile(const QPrinter &printer) {
    // A PDF printer without a file name is treated like any other printer, since there is no path
    // to write to.
    return printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty();
}

// The job's pages as a PDF document, laid out as on the printer; none when the job fails.
std::optional<QByteArray> pdfDocument(const QPrinter &printer, const PrintJob &job) {
    QBuffer document;
    document.open(QIODevice::WriteOnly);
    QPdfWriter writer(&document);
    writer.setPageLayout(printer.pageLayout());
    // With the printer's layout and resolution, the job computes the same positions and scale as
    // on the printer itself.
    writer.setResolution(printer.resolution());
    writer.setTitle(printer.docName());
    writer.setCreator(printer.creator());
    // The job has to end its painter before it returns, as the document is read right afterwards.
    if (!job(writer))
        return std::nullopt;
    return document.data();
}

} // namespace

// At 254 dots per inch the least margin is 100 units. On paper of 2100 by 2970 with page margins
// of 50, the area is 1900 by 2770 and starts at (50, 50) from the margins' corner. With page
// margins of 200 these decide alone: 1700 by 2570, starting at (0, 0).
QRectF printArea(const QPagedPaintDevice &pages) {
    constexpr double leastMargin = 10 / 25.4; // inches
    const QPageLayout layout = pages.pageLayout();
    const int resolution = pages.logicalDpiX();
    const QRectF paper = layout.fullRectPixels(resolution);
    const QRectF margins = layout.paintRectPixels(resolution);
    const double least = leastMargin * resolution;
    // A painter's origin is the corner of the page's margins.
    return paper.adjusted(least, least, -least, -least)
        .intersected(margins)
        .translated(-margins.topLeft());
}

void printOnChosenPrinter(QWidget *parent, QPrinter &printer, const PrintJob &job) {
    if (!printsIntoFile(printer)) {
        if (!job(printer))
            showPrintFailure(parent);
        return;
    }
    const auto document = pdfDocument(printer, job);
    if (!document) {
        showPrintFailure(parent);
        return;
    }
    const std::span<const std::uint8_t> bytes(
        reinterpret_cast<const std::uint8_t *>(document->data()),
        static_cast<std::size_t>(document->size()));
    // The file is touched only here, after the whole document was made, and a failure at this
    // point names the file.
    if (const auto error = writeWholeFile(printer.outputFileName(), bytes))
        showFileErrorBox(
            parent, qText(standardFailureText(
                        QFileInfo(printer.outputFileName()).fileName().toStdString(), *error)));
}

void printWithDialog(QWidget *parent, QPageLayout::Orientation orientation, const PrintJob &job) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageOrientation(orientation);
    QPrintDialog dialog(&printer, parent);
    dialog.setObjectName(QStringLiteral("PrintDialog"));
    // The dialog puts the user's choices into `printer` itself, which is then used as it stands.
    if (dialog.exec() != QDialog::Accepted)
        return;
    printOnChosenPrinter(parent, printer, job);
}

void previewPrint(QWidget *parent, QPageLayout::Orientation orientation, const PrintJob &job) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageOrientation(orientation);
    QPrintPreviewDialog dialog(&printer, parent);
    dialog.setObjectName(QStringLiteral("PrintPreview"));
    // The preview paints its pages as pictures; printing from it paints on the printer itself.
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, [&](QPrinter *pages) {
        if (pages->paintEngine()->type() == QPaintEngine::Picture)
            job(*pages);
        else
            printOnChosenPrinter(&dialog, *pages, job);
    });
    dialog.exec();
}

} // namespace zygora

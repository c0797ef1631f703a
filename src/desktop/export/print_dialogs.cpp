#include "desktop/export/print_dialogs.h"

#include "desktop/files/file_error_box.h"

#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>

namespace zygora {

namespace {

void showPrintFailure(QWidget *parent) {
    showFileErrorBox(parent, QStringLiteral("Drucken ist nicht möglich."));
}

} // namespace

void printWithDialog(QWidget *parent, QPageLayout::Orientation orientation, const PrintJob &job) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageOrientation(orientation);
    QPrintDialog dialog(&printer, parent);
    dialog.setObjectName(QStringLiteral("PrintDialog"));
    if (dialog.exec() != QDialog::Accepted)
        return;
    if (!job(printer))
        showPrintFailure(parent);
}

void previewPrint(QWidget *parent, QPageLayout::Orientation orientation, const PrintJob &job) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageOrientation(orientation);
    QPrintPreviewDialog dialog(&printer, parent);
    dialog.setObjectName(QStringLiteral("PrintPreview"));
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested,
                     [&job](QPrinter *pages) { job(*pages); });
    dialog.exec();
}

} // namespace zygora

#pragma once

#include <QPageLayout>

#include <functional>

class QPrinter;
class QWidget;

namespace zygora {

// Paints a document on a printer; false when the printer cannot be painted on.
using PrintJob = std::function<bool(QPrinter &)>;

// Qt's print dialog ("PrintDialog"), then the job on the printer chosen there. Nothing happens
// when the user cancels; a failure shows the program's error box.
void printWithDialog(QWidget *parent, QPageLayout::Orientation orientation, const PrintJob &job);

// Qt's print preview ("PrintPreview"), which shows the job's pages and prints them on request.
void previewPrint(QWidget *parent, QPageLayout::Orientation orientation, const PrintJob &job);

} // namespace zygora

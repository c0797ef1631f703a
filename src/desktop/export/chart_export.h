#pragma once

#include "desktop/export/chart_pictures.h"
#include "desktop/export/export_saving.h"
#include "desktop/export/print_dialogs.h"

#include <functional>
#include <optional>

class QMenu;
class QWidget;

namespace zygora {

// Copying, saving and printing a chart: the menu entries that every chart offers, and what they
// do. The chart comes from a source that gives none while there is nothing to export.
class ChartExport {
public:
    using DocumentSource = std::function<std::optional<ChartDocument>()>;

    // Dialogs and error boxes belong to `window`; a save suggests the name of `suggestedFile`
    // (a path or a bare name) with the file type's suffix, in the folder of `folder`.
    ChartExport(QWidget *window, ExportFolder &folder, std::function<QString()> suggestedFile,
                DocumentSource document);

    // "Grafik kopieren", the three save entries and the two print entries, in three groups,
    // enabled while there is a chart. The entries act on the chart of the moment they are chosen.
    void addEntries(QMenu *menu);

    // The chart on the clipboard as a picture and as an SVG drawing.
    void copy();
    void saveAs(const ExportFileType &type, QByteArray (*bytes)(const ChartDocument &));
    // Qt's print dialog, or its print preview, with the chart scaled to the page.
    void print(void (*dialog)(QWidget *, QPageLayout::Orientation, const PrintJob &));

private:
    QWidget *window_;
    ExportSaving saving_;
    DocumentSource document_;
};

// The file types of an exported chart; the names are those of their save dialogs.
extern const ExportFileType pngChartFile;
extern const ExportFileType svgChartFile;
extern const ExportFileType pdfChartFile;

} // namespace zygora

/*
 * Offers one chart for copying, saving and printing through menu entries. Each action asks the
 * document source again when it runs and returns quietly if there is no chart, so the enabled
 * state of an entry is not relied upon. Copying and saving hand a copy of the document to their
 * work, while printing lends out the local one for the length of the dialog call.
 */
#include "desktop/export/chart_export.h"

#include "core/export/export_texts.h"
#include "desktop/widgets/background_work.h"
#include "desktop/widgets/qt_text.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QMimeData>
#include <QPagedPaintDevice>

#include <string_view>
#include <utility>

namespace zygora {

// The `extern` declarations in the header give these constants external linkage; a namespace-scope
// `const` would otherwise be local to this source file.
const ExportFileType pngChartFile{QStringLiteral("SaveChartPngDialog"),
                                  QStringLiteral("PNG-Bild (*.png)"), QStringLiteral("png")};
const ExportFileType svgChartFile{QStringLiteral("SaveChartSvgDialog"),
                                  QStringLiteral("SVG-Grafik (*.svg)"), QStringLiteral("svg")};
const ExportFileType pdfChartFile{QStringLiteral("SaveChartPdfDialog"),
                                  QStringLiteral("PDF-Dokument (*.pdf)"), QStringLiteral("pdf")};

namespace {

template <typename Act>
void addEntry(QMenu *menu, const char *name, std::string_view caption, bool enabled, Act act) {
    QAction *entry = menu->addAction(qText(caption));
    entry->setObjectName(name);
    entry->setEnabled(enabled);
    // With the menu as context object, the connection ends when the menu is destroyed. The actions
    // passed in capture the `ChartExport`, which therefore has to outlive any use of the entries.
    QObject::connect(entry, &QAction::triggered, menu, act);
}

} // namespace

ChartExport::ChartExport(QWidget *window, ExportFolder &folder,
                         std::function<QString()> suggestedFile, DocumentSource document)
    : window_(window), saving_(window, folder, std::move(suggestedFile)),
      document_(std::move(document)) {}

void ChartExport::addEntries(QMenu *menu) {
    // Asked once, so all entries agree. They do not follow later changes; a menu has to be filled
    // again to show a new state.
    const bool chart = document_().has_value();
    addEntry(menu, "CopyChart", copyChartEntry, chart, [this] { copy(); });
    menu->addSeparator();
    addEntry(menu, "SaveChartPng", savePngChartEntry, chart,
             [this] { saveAs(pngChartFile, chartPng); });
    addEntry(menu, "SaveChartSvg", saveSvgChartEntry, chart,
             [this] { saveAs(svgChartFile, chartSvg); });
    addEntry(menu, "SaveChartPdf", savePdfChartEntry, chart,
             [this] { saveAs(pdfChartFile, chartPdf); });
    menu->addSeparator();
    addEntry(menu, "PrintChart", printChartEntry, chart, [this] { print(printWithDialog); });
    addEntry(menu, "PreviewChart", printPreviewEntry, chart, [this] { print(previewPrint); });
}

void ChartExport::copy() {
    const auto document = document_();
    if (!document)
        return;
    using Copies = std::pair<QImage, QByteArray>;
    // Both formats are made before the clipboard is touched. The lambda owns its copy of the
    // chart, so the work does not depend on the source's later state.
    const auto copies = computeInBackground<Copies>(
        window_, QStringLiteral("Die Grafik wird kopiert ..."), [chart = *document] {
            return Copies{chartImage(chart), chartSvg(chart)};
        });
    // Without a result the clipboard keeps its previous content.
    if (!copies)
        return;
    auto *data = new QMimeData;
    data->setImageData(copies->first);
    data->setData(QStringLiteral("image/svg+xml"), copies->second);
    // The clipboard takes ownership of `data`, so it must not be deleted here.
    QGuiApplication::clipboard()->setMimeData(data);
}

void ChartExport::saveAs(const ExportFileType &type, QByteArray (*bytes)(const ChartDocument &)) {
    const auto document = document_();
    if (!document)
        return;
    saving_.save(type, [chart = *document, bytes] { return bytes(chart); });
}

void ChartExport::print(void (*dialog)(QWidget *, QPageLayout::Orientation, const PrintJob &)) {
    const auto document = document_();
    if (!document)
        return;
    const QImage &picture = document->picture;
    // An 800 x 600 picture gives landscape; a square one falls to portrait.
    const auto orientation =
        picture.width() > picture.height() ? QPageLayout::Landscape : QPageLayout::Portrait;
    // The job refers to the local `document`, so a dialog function must finish using it before
    // returning and must not store it for later.
    dialog(window_, orientation,
           [&](QPagedPaintDevice &pages) { return printChart(pages, *document); });
}

} // namespace zygora

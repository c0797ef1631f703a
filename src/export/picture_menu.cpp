/*
 * Offers copying, saving, printing and preview of the chart in the picture's context menu and
 * shows chart readings as a tooltip. drawChart keeps what it draws in shown_, which the exports
 * and the tooltip then read; once pictureCleared empties it, new menus disable the chart entries
 * and readings stop. The menu is built anew at each request, while the drift-free switch belongs
 * to this object and so keeps its state.
 */
#include "export/picture_menu.h"

#include "canvas/qt_canvas.h"
#include "common/qt_text.h"
#include "export/chart_pictures.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QToolTip>
#include <QWidget>

#include <utility>

namespace zygora {

namespace {

const ExportFileType pngFile{QStringLiteral("SaveChartPngDialog"),
                             QStringLiteral("PNG-Bild (*.png)"), QStringLiteral("png")};
const ExportFileType svgFile{QStringLiteral("SaveChartSvgDialog"),
                             QStringLiteral("SVG-Grafik (*.svg)"), QStringLiteral("svg")};
const ExportFileType pdfFile{QStringLiteral("SaveChartPdfDialog"),
                             QStringLiteral("PDF-Dokument (*.pdf)"), QStringLiteral("pdf")};

QAction *addEntry(QMenu *menu, const char *name, const QString &caption, bool enabled) {
    QAction *entry = menu->addAction(caption);
    entry->setObjectName(name);
    entry->setEnabled(enabled);
    return entry;
}

} // namespace

// sources_ must be declared before saving_: members are initialised in declaration order, and
// saving_ takes its callback from the member because the parameter has been moved from.
PictureMenu::PictureMenu(QWidget &picture, QtCanvas &canvas, Sources sources, QWidget *window)
    : QObject(window), picture_(picture), canvas_(canvas), sources_(std::move(sources)),
      window_(window), saving_(window, sources_.startValueFile),
      driftFreeRun_(new QAction(QStringLiteral("Lauf ohne Gendrift zeigen"), this)) {
    setObjectName("PictureMenu");
    driftFreeRun_->setObjectName("DriftFreeRun");
    driftFreeRun_->setCheckable(true);
    picture_.setContextMenuPolicy(Qt::CustomContextMenu);
    connect(&picture_, &QWidget::customContextMenuRequested, this, [this](QPoint position) {
        // popup returns at once; the menu deletes itself when it closes.
        createMenu(window_)->popup(picture_.mapToGlobal(position));
    });
    picture_.setMouseTracking(true); // so that a shown reading follows the mouse
    picture_.installEventFilter(this);
}

PictureMenu::~PictureMenu() = default;

void PictureMenu::drawChart(ChartKind kind, const ChartScene &scene,
                            const StartValues &startValues) {
    if (!isChartableGenerationCount(scene.generationCount))
        return; // the chart draws nothing; the picture keeps what it shows
    std::optional<GenerationHistory> driftFree;
    // Only the allele chart gets the comparison run, computed from the same start values.
    if (kind == ChartKind::Allele && driftFreeRun_->isChecked())
        driftFree = driftFreeRun(startValues);
    shown_ = keepShownChart(kind, scene, startValues, std::move(driftFree), canvas_.penWidth());
    drawShownChart(canvas_, *shown_);
}

void PictureMenu::pictureCleared() {
    shown_.reset();
}

void PictureMenu::setWindowEntry(QAction *entry) {
    windowEntry_ = entry;
}

QMenu *PictureMenu::createMenu(QWidget *parent) {
    auto *menu = new QMenu(parent);
    menu->setObjectName("PictureContextMenu");
    menu->setAttribute(Qt::WA_DeleteOnClose);
    const bool chart = shown_.has_value();
    connect(addEntry(menu, "CopyChart", "Grafik kopieren", chart), &QAction::triggered, this,
            &PictureMenu::copyChart);
    menu->addSeparator();
    connect(addEntry(menu, "SaveChartPng", "Grafik als PNG-Bild speichern ...", chart),
            &QAction::triggered, this, &PictureMenu::saveChartAsPng);
    connect(addEntry(menu, "SaveChartSvg", "Grafik als SVG-Grafik speichern ...", chart),
            &QAction::triggered, this, &PictureMenu::saveChartAsSvg);
    connect(addEntry(menu, "SaveChartPdf", "Grafik als PDF-Dokument speichern ...", chart),
            &QAction::triggered, this, &PictureMenu::saveChartAsPdf);
    menu->addSeparator();
    connect(addEntry(menu, "PrintChart", "Grafik drucken ...", chart), &QAction::triggered, this,
            &PictureMenu::printChart);
    connect(addEntry(menu, "PreviewChart", "Druckvorschau ...", chart), &QAction::triggered, this,
            &PictureMenu::previewChart);
    menu->addSeparator();
    // Asked afresh for each menu, since results may have come or gone since the last one.
    driftFreeRun_->setEnabled(sources_.resultsExist());
    // addAction does not take ownership, so the action outlives the menu.
    menu->addAction(driftFreeRun_);
    if (windowEntry_) {
        menu->addSeparator();
        menu->addAction(windowEntry_);
    }
    return menu;
}

void PictureMenu::copyChart() {
    // The chart may have been cleared while the menu was open.
    if (!shown_)
        return;
    auto *data = new QMimeData;
    data->setImageData(chartImage(canvas_.image(), *shown_));
    // Pixels and SVG are offered side by side, so the receiving program can take the form it
    // understands.
    data->setData(QStringLiteral("image/svg+xml"), chartSvg(canvas_.image(), *shown_));
    // The clipboard takes ownership of the data.
    QGuiApplication::clipboard()->setMimeData(data);
}

void PictureMenu::saveChart(const ExportFileType &type,
                            QByteArray (*bytes)(const QImage &, const ShownChart &)) {
    if (!shown_)
        return;
    // shown_ may be replaced or cleared while the save dialog is open; the copy keeps the chart
    // that was chosen.
    const ShownChart chart = *shown_;
    // The lambda refers to locals, so it must not be called after save returns.
    saving_.save(type, [&] { return bytes(canvas_.image(), chart); });
}

void PictureMenu::saveChartAsPng() {
    saveChart(pngFile, chartPng);
}

void PictureMenu::saveChartAsSvg() {
    saveChart(svgFile, chartSvg);
}

void PictureMenu::saveChartAsPdf() {
    saveChart(pdfFile, chartPdf);
}

void PictureMenu::runPrint(void (*dialog)(QWidget *, QPageLayout::Orientation, const PrintJob &)) {
    if (!shown_)
        return;
    const ShownChart chart = *shown_;
    const QImage &picture = canvas_.image();
    // 600 x 400 gives landscape; a square picture gives portrait.
    const auto orientation =
        picture.width() > picture.height() ? QPageLayout::Landscape : QPageLayout::Portrait;
    // The job refers to locals, so the dialog must be done with it before returning. The name is
    // qualified because the member printChart would hide the free function.
    dialog(window_, orientation,
           [&](QPrinter &printer) { return zygora::printChart(printer, picture, chart); });
}

void PictureMenu::printChart() {
    runPrint(printWithDialog);
}

void PictureMenu::previewChart() {
    runPrint(previewPrint);
}

bool PictureMenu::eventFilter(QObject *watched, QEvent *event) {
    if (watched != &picture_)
        return false;
    if (event->type() == QEvent::ToolTip) {
        const auto *help = static_cast<QHelpEvent *>(event);
        showReading(help->pos(), help->globalPos());
        // Consumed, so that the widget does not handle the tooltip event itself.
        return true;
    }
    // A move only updates a tooltip already open; opening one is left to Qt's tooltip event. The
    // move itself still reaches the widget.
    if (event->type() == QEvent::MouseMove && QToolTip::isVisible()) {
        const auto *move = static_cast<QMouseEvent *>(event);
        showReading(move->position().toPoint(), move->globalPosition().toPoint());
    }
    return false;
}

void PictureMenu::showReading(QPoint position, QPoint globalPosition) {
    std::optional<int> generation;
    if (shown_)
        generation = generationAtPoint(shown_->scene(), shown_->kind, position.x(), position.y());
    // Without a chart, or at a point that stands for no generation, an open reading goes away.
    if (!generation) {
        QToolTip::hideText();
        return;
    }
    const std::string text = chartReadingText(shown_->scene(), shown_->kind, *generation,
                                              shown_->driftFree ? &*shown_->driftFree : nullptr);
    QToolTip::showText(globalPosition, qText(text), &picture_);
}

} // namespace zygora

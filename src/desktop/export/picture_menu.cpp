/*
 * Keeps a copy of the chart last drawn on the picture, from which the exports and the hover
 * readings work. drawChart stores the chart and draws it with the same function that the exports
 * replay. After pictureCleared the exports get no document and hovering shows no reading. The
 * context menu is built anew for each right-click, while the switch for the run without drift
 * lives as long as this object.
 */
#include "desktop/export/picture_menu.h"

#include "core/export/export_texts.h"
#include "core/simulation/generation_step.h"
#include "desktop/canvas/qt_canvas.h"
#include "desktop/widgets/qt_text.h"

#include <QAction>
#include <QHelpEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QToolTip>
#include <QWidget>

#include <utility>

namespace zygora {

// The initialisers read sources_, as the parameter has been moved from by then, so sources_ must
// stay declared before export_. The function given to export_ must not run before construction is
// over, because shown_ is declared after export_.
PictureMenu::PictureMenu(QWidget &picture, QtCanvas &canvas, Sources sources, ExportFolder &folder,
                         QWidget *window)
    : QObject(window), picture_(picture), canvas_(canvas), sources_(std::move(sources)),
      window_(window),
      export_(window, folder,
              startValueFileOr(sources_.startValueFile, qText(chartFileFallbackName)),
              [this]() -> std::optional<ChartDocument> {
                  if (!shown_)
                      return std::nullopt;
                  return chartDocument(canvas_.image(), *shown_);
              }),
      driftFreeRun_(new QAction(qText(zygora::driftFreeRunEntry), this)) {
    setObjectName("PictureMenu");
    driftFreeRun_->setObjectName("DriftFreeRun");
    driftFreeRun_->setCheckable(true);
    picture_.setContextMenuPolicy(Qt::CustomContextMenu);
    connect(&picture_, &QWidget::customContextMenuRequested, this, [this](QPoint position) {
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
    // The switch is read at drawing time: the kept chart holds the state it was drawn with until
    // the next drawChart.
    if (driftFreeRun_->isChecked())
        driftFree = driftFreeRun(startValues);
    // The pen width is read before the chart is drawn, since the drawing may change it and a
    // replay has to start from the same width.
    shown_ = keepShownChart(kind, scene, startValues, std::move(driftFree), canvas_.penWidth());
    drawShownChart(canvas_, *shown_);
}

void PictureMenu::pictureCleared() {
    shown_.reset();
}

void PictureMenu::setWindowEntry(QAction *entry) {
    windowEntry_ = entry;
}

void PictureMenu::addGroupEntry(QAction *entry) {
    groupEntries_.append(entry);
}

QMenu *PictureMenu::createMenu(QWidget *parent) {
    auto *menu = new QMenu(parent);
    menu->setObjectName("PictureContextMenu");
    // The menu deletes itself on closing. Adding an existing action does not hand over its
    // ownership, so the shared entries survive for the next menu.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    export_.addEntries(menu);
    menu->addSeparator();
    // This action is kept between menus, so its enabled state has to be refreshed each time.
    driftFreeRun_->setEnabled(sources_.resultsExist());
    menu->addAction(driftFreeRun_);
    if (!groupEntries_.isEmpty()) {
        menu->addSeparator();
        menu->addActions(groupEntries_);
    }
    if (windowEntry_) {
        menu->addSeparator();
        menu->addAction(windowEntry_);
    }
    return menu;
}

bool PictureMenu::eventFilter(QObject *watched, QEvent *event) {
    if (watched != &picture_)
        return false;
    if (event->type() == QEvent::ToolTip) {
        const auto *help = static_cast<QHelpEvent *>(event);
        showReading(help->pos(), help->globalPos());
        // The event is consumed, so the widget's own tooltip handling does not follow.
        return true;
    }
    // Moves only update a tooltip that is already visible; the first one still waits for Qt's
    // usual delay. Returning false afterwards lets the picture receive the move as well.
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
    // Without a chart, or away from any generation, an old reading must not stay on screen.
    if (!generation) {
        QToolTip::hideText();
        return;
    }
    const std::string text = chartReadingText(shown_->scene(), shown_->kind, *generation,
                                              shown_->driftFree ? &*shown_->driftFree : nullptr);
    QToolTip::showText(globalPosition, qText(text), &picture_);
}

} // namespace zygora

#pragma once

#include "core/charts/chart_reading.h"
#include "core/charts/charts.h"
#include "desktop/export/chart_export.h"
#include "desktop/export/shown_chart.h"

#include <QList>
#include <QObject>

#include <functional>
#include <optional>

class QAction;
class QMenu;

namespace zygora {

class QtCanvas;

// The context menu of the picture and what it works on: the chart on screen, kept whenever a
// chart is drawn, and the switch for the run without drift. Copies, saves and prints the chart;
// hovering over the picture shows the values of the generation under the mouse.
class PictureMenu : public QObject {
    Q_OBJECT

public:
    // What the menu reads from the main window.
    struct Sources {
        std::function<bool()> resultsExist;
        std::function<QString()> startValueFile; // the run's start-value file, or empty
    };

    // Saved charts are named after the start-value file, or "Schaubild" while there is none.
    PictureMenu(QWidget &picture, QtCanvas &canvas, Sources sources, ExportFolder &folder,
                QWidget *window);
    ~PictureMenu() override;

    // Draws the chart on the picture's canvas (with the run without drift over it while that
    // is switched on) and keeps it as the chart on screen.
    void drawChart(ChartKind kind, const ChartScene &scene, const StartValues &startValues);
    // The picture shows no chart any more.
    void pictureCleared();
    const std::optional<ShownChart> &shownChart() const { return shown_; }

    // The checkable entry "Lauf ohne Gendrift zeigen": off at every start, never stored.
    // Choosing it should draw the chart on screen again, the allele chart where there is none.
    QAction *driftFreeRunEntry() const { return driftFreeRun_; }
    // An entry that opens a window of its own, placed last in the menu; none by default.
    void setWindowEntry(QAction *entry);
    // An entry of a group of their own before the window entry, after those added before it;
    // a submenu's action shows the submenu.
    void addGroupEntry(QAction *entry);

    // The menu as a right-click on the picture opens it, owned by `parent`.
    QMenu *createMenu(QWidget *parent);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The tooltip for a point of the picture: the reading there, or none.
    void showReading(QPoint position, QPoint globalPosition);

    QWidget &picture_;
    QtCanvas &canvas_;
    Sources sources_;
    QWidget *window_;
    ChartExport export_;
    QAction *driftFreeRun_;
    QAction *windowEntry_ = nullptr;
    QList<QAction *> groupEntries_;
    std::optional<ShownChart> shown_;
};

} // namespace zygora

// What screen readers learn of the main window beyond the visible texts: names for the
// picture buttons, the picture in words, the status panels as sentences.
#include "desktop/mainwindow/main_window.h"

#include "desktop/mainwindow/picture_box.h"
#include "desktop/widgets/accessible_description.h"
#include "desktop/widgets/qt_text.h"

#include <QLabel>
#include <QStatusBar>
#include <QToolButton>

void TForm1::nameControlsForScreenReaders() {
    Panel1->setAccessibleName(QStringLiteral("Symbolleiste"));
    for (QToolButton *button : {SpeedButton1, SpeedButton2, SpeedButton3, SpeedButton4,
                                SpeedButton5, SpeedButton6, SpeedButton7, SpeedButton8})
        button->setAccessibleName(button->toolTip());
    Image1->setAccessibleName(QStringLiteral("Schaubild"));
    statusBar()->setAccessibleName(QStringLiteral("Startwerte"));
}

void TForm1::describeStatusPanels() {
    const auto spoken = zygora::statusPanelSpokenTexts(runState_.startValues, runState_.mode);
    for (std::size_t i = 0; i < spoken.size(); ++i)
        statusPanels[i]->setAccessibleName(qText(spoken[i]));
}

void TForm1::describePicture(std::string_view description) {
    setAccessibleDescriptionAndNotify(*Image1, qText(description));
}

// Only a chart that was drawn is described; for a run that cannot be charted the picture
// keeps what it showed.
void TForm1::describeChart(zygora::ChartKind kind) {
    if (zygora::isChartableGenerationCount(runState_.startValues.generationCount))
        describePicture(zygora::chartDescription(runState_, kind));
}

// The commands of the main window: menu items, tool buttons, keys and mouse.
#include "core/charts/chart_frame.h"
#include "core/charts/charts.h"
#include "core/charts/picture_size.h"
#include "core/mainwindow/main_window_texts.h"
#include "core/simulation/generation_step.h"
#include "core/status/status_bar_summary.h"
#include "core/text/dialog_buttons.h"
#include "desktop/appearance/chart_style_dialog.h"
#include "desktop/export/picture_menu.h"
#include "desktop/info/info_dialog.h"
#include "desktop/mainwindow/main_window.h"
#include "desktop/mainwindow/picture_box.h"
#include "desktop/startvalues/start_value_dialog.h"
#include "desktop/tables/allele_table_window.h"
#include "desktop/tables/genotype_table_window.h"
#include "desktop/widgets/focus_frame.h"
#include "desktop/widgets/qt_text.h"

#include <QCloseEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

namespace {

// True only when the OK button was clicked; Enter picks it as the default, while Escape or closing
// the box counts as the "no" button and leaves the start values alone.
bool confirmStandardParameters(QWidget *parent) {
    QMessageBox box(QMessageBox::Question, qText(zygora::standardValuesTitle),
                    qText(zygora::standardValuesQuestion), QMessageBox::NoButton, parent);
    // Both buttons share one role so that they stand in this order.
    QPushButton *no = box.addButton(qText(zygora::standardValuesNo), QMessageBox::ActionRole);
    QPushButton *ok = box.addButton(qText(zygora::okButtonCaption), QMessageBox::ActionRole);
    box.setDefaultButton(ok);
    // With two buttons of the same role Qt cannot work out by itself which one Escape stands for,
    // so it is named here.
    box.setEscapeButton(no);
    box.exec();
    // For buttons added by hand the return value of exec() says nothing usable, so the clicked
    // button itself is compared.
    return box.clickedButton() == ok;
}

bool confirmEnding(QWidget *parent) {
    return QMessageBox::question(parent, qText(zygora::endingTitle), qText(zygora::endingQuestion),
                                 QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

} // namespace

// Refills the history from the current start values and draws nothing, so callers redraw
// afterwards. The drift switch is read from the start value dialog, not from the run state. The
// zygora:: prefix is needed: without it the name would find this method.
void TForm1::ComputeGenerations() {
    zygora::ComputeGenerations(runState_.startValues, dia_zygora1->driftSwitch(), driftDraws_,
                               runState_.history);
}

void TForm1::UpdateStatusBar() {
    const auto texts = zygora::statusBarTexts(runState_.startValues, runState_.mode);
    for (std::size_t i = 0; i < texts.size(); ++i)
        statusPanels[i]->setText(qText(texts[i]));
    // The spoken names come from the same values and mode as the visible texts, so both are
    // renewed together.
    describeStatusPanels();
}

// The enabled state set here is also what resultsExist() reads, so the chart methods draw nothing
// until this has run once. It does not compute: the caller must fill the history before it draws.
void TForm1::EnableResultCommands() {
    for (QAction *command : {Genotypfrequenzen1, Allelfrequenzen1, GrafikGenotypfrequenzen2,
                             GrafikAllelfrequenzen2, saveStartValuesCommand_})
        command->setEnabled(true);
    newCalculationCommand_->setEnabled(dia_zygora1->driftSwitch());
    ClearPicture();
}

void TForm1::SetDominantRecessive() {
    setMode(zygora::InheritanceMode::DominantRecessive);
}

void TForm1::SetIntermediate() {
    setMode(zygora::InheritanceMode::Intermediate);
}

// Sets both check marks itself, so they stay right when the mode is changed by something other
// than a click on the menu item. The history is left as it is and nothing is redrawn.
void TForm1::setMode(zygora::InheritanceMode mode) {
    runState_.mode = mode;
    Dominantrezessiv1->setChecked(mode == zygora::InheritanceMode::DominantRecessive);
    Intermedir1->setChecked(mode == zygora::InheritanceMode::Intermediate);
    UpdateStatusBar();
}

bool TForm1::resultsExist() const {
    return Genotypfrequenzen1->isEnabled();
}

// The canvas is fitted first so that the clearing covers the picture's present size. The
// description is replaced too, or screen readers would go on hearing about the chart that is gone.
void TForm1::ClearPicture() {
    fitCanvasToPicture();
    zygora::ClearPicture(canvas_, chartStyle_, Image1->width(), Image1->height());
    pictureMenu_->pictureCleared();
    Image1->update();
    describePicture(zygora::clearedPictureDescription);
}

zygora::ChartScene TForm1::chartScene() const {
    const QSize outer = outerSize();
    return {runState_.startValues.generationCount,
            runState_.history,
            runState_.mode,
            chartStyle_,
            Hilfslinien1->isChecked(),
            outer.width(),
            outer.height(),
            Image1->width(),
            Image1->height()};
}

// Does nothing before results exist, so the commands for mode, style and guide lines can call it
// without a check of their own.
void TForm1::GrafikAllelfrequenzen2Click() {
    if (!resultsExist())
        return;
    fitCanvasToPicture();
    pictureMenu_->drawChart(zygora::ChartKind::Allele, chartScene(), runState_.startValues);
    Image1->update();
    describeChart(zygora::ChartKind::Allele);
}

void TForm1::DrawGenotypeChart() {
    if (!resultsExist())
        return;
    fitCanvasToPicture();
    pictureMenu_->drawChart(zygora::ChartKind::Genotype, chartScene(), runState_.startValues);
    Image1->update();
    describeChart(zygora::ChartKind::Genotype);
}

void TForm1::GrafikGenotypfrequenzen2Click() {
    DrawGenotypeChart();
}

void TForm1::Eingabe1Click() {
    dia_zygora1->setModeCaptions(runState_.mode);
    dia_zygora1->exec();
    // The test is on the run state, not on how the dialog was left: once start values are set, the
    // steps below run after a cancelled dialog too. Their order matters, since the chart is drawn
    // only when the commands are enabled and should show the new history.
    if (!runState_.startValuesSet)
        return;
    UpdateStatusBar();
    EnableResultCommands();
    ComputeGenerations();
    GrafikAllelfrequenzen2Click();
}

void TForm1::SpeedButton8Click() {
    Label1->show();
    ComputeGenerations();
    // A running timer is not started again, because start() would begin its interval anew: with
    // presses at 0 s and 0.5 s the label goes at about 0.7 s, not 1.2 s.
    if (!Timer1->isActive())
        Timer1->start();
    GrafikAllelfrequenzen2Click();
}

void TForm1::Timer1Timer() {
    Label1->hide();
    // Stopping makes isActive() false, so the next new calculation can start the timer again.
    Timer1->stop();
}

void TForm1::StandardParameterClick() {
    if (!confirmStandardParameters(this))
        return;
    runState_.startValues = zygora::defaultStartValues(); // drift confirmed as allowed
    setWindowTitle(qText(zygora::standardValuesCaption));
    // The values no longer come from a file, so the remembered path is dropped.
    startValueFile_.clear();
    // Must come before ComputeGenerations(), which takes the switch from this dialog.
    dia_zygora1->setDriftSwitch(true);
    UpdateStatusBar();
    ComputeGenerations();
}

// Shows the existing history under the other mode; no new generations are computed, so a run with
// drift keeps its numbers.
void TForm1::Dominantrezessiv1Click() {
    SetDominantRecessive();
    GrafikAllelfrequenzen2Click();
}

void TForm1::Intermedir1Click() {
    SetIntermediate();
    GrafikAllelfrequenzen2Click();
}

void TForm1::Allelfrequenzen1Click() {
    const zygora::GenerationHistory &history = runState_.history;
    // The index is the generation number and the last one is included: a count of 50 gives rows 1
    // to 50 and reads entry 50. The rows go in before exec(), which returns only when the window
    // is closed.
    for (int g = 1; g <= runState_.startValues.generationCount; ++g)
        Tab1->AddLine(g, history.frequencyA[g]);
    Tab1->exec();
}

void TForm1::Genotypfrequenzen1Click() {
    const zygora::GenerationHistory &history = runState_.history;
    for (int g = 1; g <= runState_.startValues.generationCount; ++g)
        Tab2->AddLine(g, history.countAA[g], history.countAB[g], history.countBB[g]);
    Tab2->exec();
}

// Qt has already toggled the check mark of the item.
void TForm1::Symbolleiste1Click() {
    Panel1->setVisible(Symbolleiste1->isChecked());
}

// Qt has already toggled the check mark of the item; the frame reads it.
void TForm1::Hilfslinien1Click() {
    GrafikAllelfrequenzen2Click();
}

void TForm1::Schaubilder1Click() {
    Einstellungen->exec();
    GrafikAllelfrequenzen2Click(); // however the dialog was left
}

void TForm1::Info1Click() {
    dia_zygora2->exec();
}

void TForm1::Ende1Click() {
    endAtOnce();
}

// The flag has to be set first, because close() calls closeEvent() before it returns, and that is
// where the question is skipped.
void TForm1::endAtOnce() {
    endingAtOnce_ = true;
    close();
}

void TForm1::keyPressEvent(QKeyEvent *event) {
    switch (event->key()) {
    case Qt::Key_F2:
        StartwerteSpeichern1Click();
        break;
    case Qt::Key_F3:
        StartwerteLaden1Click();
        break;
    case Qt::Key_F5:
        ClearPicture();
        break;
    case Qt::Key_F9:
        // The key arrives here whether or not the command is enabled, so the condition from
        // EnableResultCommands() is tested again.
        if (dia_zygora1->driftSwitch())
            SpeedButton8Click();
        break;
    case Qt::Key_F10:
        Eingabe1Click();
        break;
    case Qt::Key_F11:
        StandardParameterClick();
        break;
    case Qt::Key_F4:
        // Only Alt alone counts; F4 with other modifiers or none is swallowed. Unlike Escape,
        // which goes through the question, this ends at once.
        if (event->modifiers() == Qt::AltModifier)
            endAtOnce();
        break;
    case Qt::Key_Escape:
        close();
        break;
    default:
        QMainWindow::keyPressEvent(event);
    }
}

void TForm1::closeEvent(QCloseEvent *event) {
    if (endingAtOnce_ || confirmEnding(this)) {
        event->accept();
        return;
    }
    // An ignored close event keeps the window open.
    event->ignore();
}

// The picture area follows the window; the surface grows or shrinks with it, so the
// redrawn chart is seen whole.
void TForm1::resizeEvent(QResizeEvent *event) {
    QMainWindow::resizeEvent(event);
    Image1->setVisible(true);
    const QSize outer = outerSize();
    const zygora::PictureSize picture = zygora::pictureSizeFor(outer.width(), outer.height());
    Image1->resize(picture.width, picture.height);
    // The frame is 4 pixels larger each way: a picture of 600 x 400 gets a frame of 604 x 404. The
    // picture is resized before the canvas is fitted, since the canvas takes its size from it.
    Panel2->resize(picture.width + 4, picture.height + 4);
    fitCanvasToPicture();
    DrawGenotypeChart();
}

// The drawing surface has the picture's size, in the device pixels of the window's screen.
void TForm1::fitCanvasToPicture() {
    const qreal ratio = Image1->devicePixelRatioF();
    // The ratio is compared as well as the size, because a move to a screen with another scale can
    // change it alone: 600 x 400 at ratio 2 needs 1200 x 800 device pixels.
    if (canvas_.size() != Image1->size() || canvas_.devicePixelRatio() != ratio)
        canvas_.resize(Image1->size(), ratio);
}

void TForm1::mouseDoubleClickEvent(QMouseEvent *event) {
    if (event->button() == Qt::LeftButton)
        Eingabe1Click();
}

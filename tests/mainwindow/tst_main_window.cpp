/*
 * Works the main window through keys, menu items, tool buttons and the mouse, and checks the
 * caption, status texts, picture and computed history that follow. init() opens the window before
 * each test, and form and ui are other names for members of that window. Dialogs are modal, so a
 * test first hands answerNextModal() a handler and then gives the command; in the other order
 * nobody would answer the dialog. Charts are judged by single pixels, often after
 * enterConstantRun(), whose allele frequencies stay at 0.5 and so give level curves at known rows.
 */
#include "desktop/mainwindow/main_window.h"
#include "desktop/startvalues/start_value_dialog.h"
#include "desktop/tables/allele_table_window.h"
#include "desktop/tables/genotype_table_window.h"
#include "main_window_driver.h"
#include "modal_answer.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QStatusBar>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

#include <memory>

using namespace zygora;

namespace {

// The curve colours of the default style. They are compared exactly, so a curve pixel must have
// the full colour and not a shade of it.
const QRgb blue = qRgb(0, 0, 255);
const QRgb red = qRgb(255, 0, 0);

// The order is that of statusPanels, which lets tests use the panel constants as indexes. The last
// text is the drift setting, "Ja" or "Nein".
QStringList statusTexts(const MainWindowUi &ui) {
    QStringList texts;
    for (const QLabel *panel : ui.statusPanels)
        texts << panel->text();
    return texts;
}

// The commands that need a finished run. They are a mixture of menu actions and tool buttons, with
// QObject as the common base. SpeedButton1 and SpeedButton3 are left out because they work from
// the start, SpeedButton8 because it depends on drift as well.
QList<QObject *> resultCommands(const MainWindowUi &ui) {
    return {ui.Allelfrequenzen1,
            ui.Genotypfrequenzen1,
            ui.GrafikAllelfrequenzen2,
            ui.GrafikGenotypfrequenzen2,
            ui.SpeedButton2,
            ui.SpeedButton4,
            ui.SpeedButton5,
            ui.SpeedButton6,
            ui.SpeedButton7};
}

// QAction and QWidget each have a property of this name, so one call serves both kinds without a
// cast.
bool enabled(QObject *command) {
    return command->property("enabled").toBool();
}

} // namespace

class MainWindowTest : public QObject {
    Q_OBJECT

private:
    ShownMainWindow window;
    // Refers to the pointer inside `window` and not to the form, so it stays right when open()
    // puts a new form there. `window` has to be declared before the two references.
    std::unique_ptr<TForm1> &form = window.form;
    std::unique_ptr<MainWindowUi> &ui = window.ui;

private slots:
    void init() { QVERIFY(window.open()); }
    void cleanup() { window.close(); }

    void startsWithTheDefaults() {
        QCOMPARE(form->windowTitle(), "  Zygora 1.06");
        QCOMPARE(form->frameGeometry().size(), QSize(792, 550));
        // The allele names are those of the dominant-recessive mode, which is the checked one at
        // start.
        QCOMPARE(statusTexts(*ui),
                 (QStringList{" Mutation ...", "A->a", "0.0 %", "a->A", "0.0 %",
                              "Rel. reprod. Fitness ...", "AA", "100 %", "Aa", "100 %", "aa",
                              "100 %", "Sel. Beginn", "1", "Gen.", "Gendrift", "Ja"}));
        for (QObject *command : resultCommands(*ui))
            QVERIFY2(!enabled(command), qPrintable(command->objectName()));
        // Drift is on, but there has been no run yet, and that is enough to keep this button
        // disabled.
        QVERIFY(!ui->SpeedButton8->isEnabled());
        QVERIFY(ui->SpeedButton1->isEnabled() && ui->SpeedButton3->isEnabled());
        QCOMPARE(ui->Image1->size(), QSize(713, 440));
        // Two pixels of frame on each side of the picture: 713 + 4 = 717 and 440 + 4 = 444.
        QCOMPARE(ui->Panel2->size(), QSize(717, 444));
        QCOMPARE(ui->Image1->mapTo(form->centralWidget(), QPoint(0, 0)), QPoint(34, 34));
        QVERIFY(ui->Dominantrezessiv1->isChecked() && !ui->Intermedir1->isChecked());
        QVERIFY(ui->Symbolleiste1->isChecked() && ui->Hilfslinien1->isChecked());
        QVERIFY(ui->Label1->isHidden());
        QCOMPARE(form->chartStyle(), ChartStyle{});
        QCOMPARE(form->runState().startValues, defaultStartValues());

        // The prompt stands at (300, 200); a click on the picture draws nothing yet.
        const QImage prompt = form->picture();
        QCOMPARE(prompt.pixel(299, 205), qRgb(255, 255, 255));
        bool inked = false;
        // Letter shapes depend on the font, so the test is content with one pixel that is not
        // white in the 100 x 14 field where the prompt begins. The pixel just left of it, checked
        // above, must be white.
        for (int x = 300; x < 400 && !inked; ++x)
            for (int y = 200; y < 214 && !inked; ++y)
                inked = prompt.pixel(x, y) != qRgb(255, 255, 255);
        QVERIFY(inked);
        // After a run the same click draws the allele chart; before one the prompt has to stay.
        QTest::mouseClick(ui->Image1, Qt::LeftButton);
        QCOMPARE(form->picture(), prompt);
    }

    void menuTreeHasItsCaptionsAndNames() {
        QStringList tree;
        for (QAction *menuAction : form->menuBar()->actions()) {
            tree << menuAction->menu()->objectName() + "=" + menuAction->text();
            // Items are indented by two blanks to tell them from menus. Separators appear with a
            // name and an empty caption, such as "N2=". The runs of blanks before the key names
            // belong to the captions and count in the comparison.
            for (QAction *item : menuAction->menu()->actions())
                tree << "  " + item->objectName() + "=" + item->text();
        }
        QCOMPARE(tree, (QStringList{
                           "Datei1=Datei",
                           "  StartwerteLaden1=Startwerte Laden ...        <F3>",
                           "  StartwerteSpeichern1=Startwerte Speichern ...  <F2>",
                           "  N2=",
                           "  Ende1=Ende                                <ESC>",
                           "Startwerte1=Startwerte",
                           "  Eingabe1=Eingabe ...    <F10>",
                           "Erbgang1=Erbgang",
                           "  Dominantrezessiv1=Dominant-rezessiv AA, Aa, aa",
                           "  Intermedir1=Intermediär AA, AB, BB",
                           "Tabellen1=Tabellen",
                           "  Allelfrequenzen1=Allelfrequenzen",
                           "  Genotypfrequenzen1=Genotypfrequenzen",
                           "Grafik1=Grafik",
                           "  GrafikAllelfrequenzen2=Allelfrequenzen",
                           "  GrafikGenotypfrequenzen2=Genotypfrequenzen",
                           "Einstellungen1=Einstellungen",
                           "  Schaubilder1=Schaubilder Farbe, Strichbreite ...",
                           "  N3=",
                           "  Laden1=Laden ...",
                           "  Speichern1=Speichern ...",
                           "  N4=",
                           "  Symbolleiste1=Symbolleiste",
                           "  Hilfslinien1=Hilfslinien",
                           "N1=?",
                           "  Info1=Info ...",
                       }));
    }

    void toolButtonsHaveTheirHintsAndPlaces() {
        const QStringList hints{"Startwerte laden",
                                "Startwerte speichern",
                                "Startwerte eingeben",
                                "Tabelle rel. Allelfrequenzen",
                                "Tabelle Genotypfrequenzen",
                                "Grafik rel. Allelfrequenzen",
                                "Grafik rel. Genotypfrequenzen",
                                "Neue Berechnung"};
        // The names count from 1, the list from 0. Buttons are 25 pixels wide but placed every 24,
        // so neighbours share one column: the first covers columns 0 to 24, the second starts at
        // 24.
        for (int i = 0; i < hints.size(); ++i) {
            const auto *button =
                ui->Panel1->findChild<QToolButton *>(QString("SpeedButton%1").arg(i + 1));
            QVERIFY(button);
            QCOMPARE(button->toolTip(), hints[i]);
            QCOMPARE(button->geometry(), QRect(24 * i, 0, 25, 25));
        }
    }

    void inputWithOkRunsAndDrawsTheAlleleChart() {
        enterConstantRun(*form);
        for (QObject *command : resultCommands(*ui))
            QVERIFY2(enabled(command), qPrintable(command->objectName()));
        // The constant run has drift off, and a new calculation would only repeat it, so this
        // button stays disabled while the result commands become enabled.
        QVERIFY(!ui->SpeedButton8->isEnabled());
        // With both alleles at 0.5, the heterozygotes are 2 x 0.5 x 0.5 = 0.5 of the 1000
        // individuals.
        QCOMPARE(form->runState().history.countAB[50], 500);
        // Both curves stand for 0.5, yet blue is found at row 191 and red at row 193: they lie
        // next to each other and neither hides the other.
        QCOMPARE(form->picture().pixel(300, 191), blue);
        QCOMPARE(form->picture().pixel(300, 193), red);
        QCOMPARE(statusTexts(*ui).last(), "Nein");
    }

    void inputWithCancelDoesNothing() {
        const QImage before = form->picture();
        answerNextModal([](QWidget *modal) { clickButton(modal, "Abbrechen"); });
        QTest::keyClick(form.get(), Qt::Key_F10);
        for (QObject *command : resultCommands(*ui))
            QVERIFY(!enabled(command));
        QCOMPARE(form->picture(), before);
        // The history is still zero. A computed run would have 0.5 here, which makes entry 0 a
        // sign of whether anything was calculated.
        QCOMPARE(form->runState().history.frequencyA[0], 0.0);
    }

    void driftOffStopsTheNewCalculation() {
        enterConstantRun(*form);
        const GenerationHistory before = form->runState().history;
        QTest::keyClick(form.get(), Qt::Key_F9);
        // The hidden notice is the telling check. Without drift a repeated calculation would give
        // the same frequencies, so the history alone could not show that the key was ignored.
        QVERIFY(ui->Label1->isHidden());
        QVERIFY(form->runState().history.frequencyA == before.frequencyA);
    }

    // The tick in the dialog and the confirmed start values are two things. After Cancel the
    // confirmed setting and the status bar still say drift, while F9 and the calculation itself go
    // by the tick that was removed.
    void cancelAfterUntickingDriftKeepsTheConfirmedSetting() {
        enterStartValues(*form); // drift on
        QVERIFY(ui->SpeedButton8->isEnabled());
        // The handler removes the tick and then leaves with Cancel, so the change is never
        // confirmed.
        answerNextModal([](QWidget *modal) {
            const StartValueDialogUi dialog(*modal);
            dialog.CheckBox1->setChecked(false);
            QTest::mouseClick(dialog.CancelBtn, Qt::LeftButton);
        });
        ui->Eingabe1->trigger();
        QVERIFY(form->runState().startValues.driftEnabled);
        QCOMPARE(statusTexts(*ui).last(), "Ja");

        const GenerationHistory before = form->runState().history;
        QTest::keyClick(form.get(), Qt::Key_F9); // the drift switch is off: nothing
        QVERIFY(form->runState().history.frequencyA == before.frequencyA);

        QVERIFY(ui->SpeedButton8->isEnabled()); // the button computes without drift
        QTest::mouseClick(ui->SpeedButton8, Qt::LeftButton);
        // Chance would move the frequencies away from 0.5. All 51 values, generations 0 to 50,
        // staying there shows that the calculation ran without drift.
        for (int g = 0; g <= 50; ++g)
            QCOMPARE(form->runState().history.frequencyA[g], 0.5);
    }

    void newCalculationShowsTheNoticeOnce() {
        enterStartValues(*form);
        QTest::mouseClick(ui->SpeedButton8, Qt::LeftButton);
        QVERIFY(ui->Label1->isVisible());
        QCOMPARE(ui->Label1->text(), "Neue Berechnung");
        QVERIFY(ui->Timer1->isActive());
        // Noted to find out whether the second calculation restarts the timer. After 100 ms of
        // waiting less time must remain; a restart would have set it back to the full interval.
        const int remaining = ui->Timer1->remainingTime();
        QTest::qWait(100);
        QTest::keyClick(form.get(), Qt::Key_F9);
        QVERIFY(ui->Timer1->remainingTime() < remaining); // not restarted
        // Waits in the event loop until the timer has hidden the notice, for 2 seconds at most.
        QTRY_VERIFY_WITH_TIMEOUT(ui->Label1->isHidden(), 2000);
        QVERIFY(!ui->Timer1->isActive());
    }

    // With drift on from the start, F9 calculates and shows its notice even though no start values
    // have been entered. The picture keeps the prompt, as there is no chart yet to redraw.
    void newCalculationBeforeAnyRunDrawsNothing() {
        const QImage before = form->picture();
        QTest::keyClick(form.get(), Qt::Key_F9);
        QVERIFY(ui->Label1->isVisible());
        QCOMPARE(form->runState().history.frequencyA[0], 0.5);
        QCOMPARE(form->picture(), before);
    }

    void standardParametersAskFirst() {
        QString title, text;
        QStringList buttons;
        bool okIsDefault = false;
        // The handler runs while keyClick() below is still waiting, so it can fill these local
        // variables by reference, and they are ready for the checks afterwards.
        answerNextModal([&](QWidget *modal) {
            auto *box = qobject_cast<QMessageBox *>(modal);
            title = box->windowTitle();
            text = box->text();
            for (QAbstractButton *button : box->buttons())
                buttons << button->text();
            // defaultButton() may be null, so it is tested before its text is read.
            okIsDefault = box->defaultButton() && box->defaultButton()->text() == "OK";
            // Esc leaves the box by its refusing button, although Enter would choose "OK".
            QTest::keyClick(box, Qt::Key_Escape);
        });
        QTest::keyClick(form.get(), Qt::Key_F11);
        QCOMPARE(title, "Bestätigung");
        QCOMPARE(text, "  Standardparameter einstellen ?");
        QCOMPARE(buttons, (QStringList{"&Nein", "OK"}));
        QVERIFY(okIsDefault);
        QCOMPARE(form->runState().history.frequencyA[0], 0.0); // Esc answered "&Nein"
    }

    void standardParametersComputeWithoutDrawing() {
        // Moves two settings away from their defaults, so that the comparison with
        // defaultStartValues() further down proves a reset.
        enterStartValues(*form, [](const StartValueDialogUi &d) {
            d.ScrollBar3->setValue(120);
            d.CheckBox1->setChecked(false);
        });
        // Stands in for a loaded file. The command has to remove the file name from the caption,
        // and the new caption comes without the "1.06" of the program's start.
        form->setWindowTitle("  Versuch.zgp  -  Zygora");
        const QImage before = form->picture();
        answerNextModal([](QWidget *modal) { clickButton(modal, "OK"); });
        QTest::keyClick(form.get(), Qt::Key_F11);
        QCOMPARE(form->runState().startValues, defaultStartValues());
        QCOMPARE(form->windowTitle(), "  Zygora");
        // The tick in the dialog is reset too. F9 goes by that tick, so resetting the start values
        // alone would leave the two apart.
        QVERIFY(StartValueDialogUi(*ui->dia_zygora1).CheckBox1->isChecked());
        QCOMPARE(statusTexts(*ui).last(), "Ja");
        QCOMPARE(form->picture(), before);
        // Drift is on again and the value depends on chance, so the test can ask only whether
        // something was calculated.
        QVERIFY(form->runState().history.frequencyA[1] != 0.0);
    }

    // The calculation takes place, but it does not count as a run: the tables and charts stay
    // locked until start values have been entered.
    void standardParametersBeforeAnyRunKeepCommandsDisabled() {
        answerNextModal([](QWidget *modal) { clickButton(modal, "OK"); });
        QTest::keyClick(form.get(), Qt::Key_F11);
        QVERIFY(form->runState().history.frequencyA[50] != 0.0);
        for (QObject *command : resultCommands(*ui))
            QVERIFY(!enabled(command));
    }

    void modeSwitchRelabelsWithoutRecomputing() {
        enterConstantRun(*form);
        const GenerationHistory before = form->runState().history;
        ui->Intermedir1->trigger();
        QVERIFY(ui->Intermedir1->isChecked() && !ui->Dominantrezessiv1->isChecked());
        const QStringList texts = statusTexts(*ui);
        QCOMPARE((QStringList{texts[panelMutationABName], texts[panelMutationBAName],
                              texts[panelFitnessAAName], texts[panelFitnessABName],
                              texts[panelFitnessBBName]}),
                 (QStringList{"A->B", "B->A", "AA", "AB", "BB"}));
        // The mode changes names on the screen and the picture is redrawn, but the numbers of the
        // last run remain the same.
        QVERIFY(form->runState().history.frequencyA == before.frequencyA);
        QCOMPARE(form->picture().pixel(300, 191), blue); // redrawn at once

        ui->Intermedir1->trigger(); // choosing the checked item keeps it
        QVERIFY(ui->Intermedir1->isChecked());
        ui->Dominantrezessiv1->trigger();
        QCOMPARE(statusTexts(*ui)[panelFitnessABName], "Aa");
    }

    // The checked mode wears the same check mark as "Hilfslinien", not a radio bullet.
    void modeItemsShowACheckMark() {
        // Gives the picture of an item's check mark. The item's parent must be its menu, since the
        // cast is used without a test.
        const auto checkMark = [](QAction *item) {
            QMenu *menu = qobject_cast<QMenu *>(item->parent());
            // popup() returns at once, unlike exec(), so the lambda can go on to take its picture
            // while the menu is open.
            menu->popup(QPoint(100, 100));
            std::ignore = QTest::qWaitForWindowExposed(menu);
            // The indicator's square at the item's left, away from the menu's frame.
            const QRect area = menu->actionGeometry(item);
            // Leaves out two pixels on every side: an item 24 pixels high gives a square of 20,
            // starting at (2, 2) inside the item.
            const int side = area.height() - 4;
            const QImage image =
                menu->grab(QRect(area.topLeft() + QPoint(2, 2), QSize(side, side))).toImage();
            // Closes the menu before the next call opens another one.
            menu->hide();
            return image;
        };
        QCOMPARE(checkMark(ui->Dominantrezessiv1), checkMark(ui->Hilfslinien1));
        ui->Intermedir1->trigger();
        QCOMPARE(checkMark(ui->Intermedir1), checkMark(ui->Hilfslinien1));
    }

    void gridAndToolBarSwitches() {
        enterConstantRun(*form);
        ui->GrafikAllelfrequenzen2->trigger(); // outlined with the curve's pen from now on
        const QImage withGrid = form->picture();
        ui->Hilfslinien1->trigger();
        QVERIFY(!ui->Hilfslinien1->isChecked());
        QVERIFY(form->picture() != withGrid);
        ui->Hilfslinien1->trigger();
        // Switching the lines off and on again has to give back the very same pixels, so nothing
        // of the picture without them may remain.
        QCOMPARE(form->picture(), withGrid);

        ui->Symbolleiste1->trigger();
        QVERIFY(!ui->Symbolleiste1->isChecked());
        QVERIFY(ui->Panel1->isHidden());
        ui->Symbolleiste1->trigger();
        QVERIFY(ui->Panel1->isVisible());
    }

    void pictureClicksChooseTheChart() {
        enterConstantRun(*form);
        QTest::mouseClick(ui->Image1, Qt::LeftButton);
        const QImage alleles = form->picture();
        // A simulated double click starts with an ordinary press and release, which by itself
        // chooses the allele chart. The genotype chart has to be what is left at the end.
        QTest::mouseDClick(ui->Image1, Qt::LeftButton);
        const QImage genotypes = form->picture();
        QVERIFY(genotypes != alleles);
        QCOMPARE(genotypes.pixel(300, 261), blue); // AA at row 262, width 2
        QTest::mouseClick(ui->Image1, Qt::LeftButton);
        QCOMPARE(form->picture(), alleles);
        QTest::keyClick(form.get(), Qt::Key_F5);
        // F5 empties the picture: the point that lies on the curve of A in the allele chart is
        // white.
        QCOMPARE(form->picture().pixel(300, 191), qRgb(255, 255, 255));
    }

    void doubleClickOutsideThePictureOpensTheInput() {
        bool opened = false;
        answerNextModal([&](QWidget *modal) {
            // The cast tells the input dialog from any other window that might have opened.
            opened = qobject_cast<Tdia_zygora1 *>(modal) != nullptr;
            clickButton(modal, "Abbrechen");
        });
        // The picture begins at column 34 of this widget, so column 10 is to the left of it and
        // the click reaches the window itself.
        QTest::mouseDClick(form->centralWidget(), Qt::LeftButton, {}, QPoint(10, 400));
        QVERIFY(opened);
    }

    // The picture does not grow by the same amount as the window: 8 pixels more in width give it
    // 7, and 50 more in height give it 40. For the curve of AA, 0.25 of 310 pixels is 77.5, taken
    // as 77; one row further up from the axis at 365 gives row 287.
    void resizeRedrawsTheGenotypeChart() {
        enterConstantRun(*form);
        // resize() sets the size without the window frame, so the frame's share is taken off to
        // get 800 x 600 on the outside.
        form->resize(QSize(800, 600) - (form->frameGeometry().size() - form->size()));
        QCOMPARE(ui->Image1->size(), QSize(720, 480));
        QCOMPARE(ui->Panel2->size(), QSize(724, 484));
        QCOMPARE(form->picture().size(), QSize(720, 480));
        // Genotype chart at 800 x 600: x axis at row 365, AA at p^2 = 0.25 of 310 pixels.
        QCOMPARE(form->picture().pixel(300, 365 - 77 - 1), blue);
    }

    void resizeBeforeAnyRunKeepsThePrompt() {
        const QImage prompt = form->picture();
        form->resize(form->size() + QSize(60, 40));
        QCOMPARE(form->picture().size(), ui->Image1->size());
        // The new surface may be larger, but its upper left part, which holds the prompt at (300,
        // 200), must look as before.
        QCOMPARE(form->picture().copy(0, 0, 400, 300), prompt.copy(0, 0, 400, 300));
    }

    void tablesListTheRunOnce() {
        enterConstantRun(*form);
        QStringList first, second;
        // Only prepares the answer to the next dialog, so it has to be called again before every
        // command. The list is filled by reference and must still exist when the dialog opens.
        auto readAndClose = [](QStringList &lines) {
            answerNextModal([&lines](QWidget *modal) {
                auto *list = modal->findChild<QListWidget *>("ListBox1");
                for (int row = 0; row < list->count(); ++row)
                    lines << list->item(row)->text();
                QTest::keyClick(modal, Qt::Key_Escape);
            });
        };
        readAndClose(first);
        ui->Allelfrequenzen1->trigger();
        readAndClose(second);
        QTest::mouseClick(ui->SpeedButton4, Qt::LeftButton);
        // One line for each of the generations 1 to 50; the starting generation 0 is not listed.
        QCOMPARE(first.size(), 50);
        // Opening the table again must not add to the earlier lines, which would make 100 of them.
        // The tool button has to lead to the same table as the menu item.
        QCOMPARE(second, first);
        QCOMPARE(first.first(), "   1        0.500        0.500");

        QStringList genotypes;
        readAndClose(genotypes);
        ui->Genotypfrequenzen1->trigger();
        QCOMPARE(genotypes.size(), 50);
        // The shares 0.25, 0.5 and 0.25 of 1000 individuals, still unchanged in the last
        // generation.
        QCOMPARE(genotypes.last(), "  50.            250            500            250");
    }

    void styleDialogRedrawsTheAlleleChartHoweverLeft_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QRgb>("curveA");
        // The colour is chosen in the dialog in both rows; Cancel has to discard it, so the curve
        // is drawn in the old blue.
        QTest::newRow("Abbrechen keeps the style") << "Abbrechen" << blue;
        QTest::newRow("OK writes the working copy") << "OK" << qRgb(0, 255, 0);
    }
    void styleDialogRedrawsTheAlleleChartHoweverLeft() {
        QFETCH(QString, button);
        QFETCH(QRgb, curveA);
        enterConstantRun(*form);
        // Shows the other chart first, so that finding the curve of A afterwards proves that
        // leaving the dialog has drawn the allele chart.
        ui->GrafikGenotypfrequenzen2->trigger();
        chooseCurveAColour(*form, QColor(0, 255, 0), button);
        QCOMPARE(form->picture().pixel(300, 191), curveA); // the allele chart again
    }

    void infoDialogOpensAndCloses() {
        QString title;
        answerNextModal([&title](QWidget *modal) {
            title = modal->windowTitle();
            QTest::keyClick(modal, Qt::Key_Escape);
        });
        ui->Info1->trigger();
        QCOMPARE(title, "Info");
        QVERIFY(!QApplication::activeModalWidget());
    }

    void closingAsksFirst() {
        QString title, text;
        QStringList buttons;
        answerNextModal([&](QWidget *modal) {
            auto *box = qobject_cast<QMessageBox *>(modal);
            title = box->windowTitle();
            text = box->text();
            for (QAbstractButton *button : box->buttons())
                buttons << button->text();
            // The refusal must leave the window open, which also allows the second half of the
            // test to close it.
            clickButton(box, "&Nein");
        });
        QTest::keyClick(form.get(), Qt::Key_Escape);
        QCOMPARE(title, "Zygora");
        QCOMPARE(text, "Soll das Programm beendet werden?  ");
        QVERIFY(buttons.contains("&Ja") && buttons.contains("&Nein"));
        QVERIFY(form->isVisible());

        // The second attempt goes through close() and not through the key, and it has to ask the
        // same question.
        answerNextModal([](QWidget *modal) { clickButton(modal, "&Ja"); });
        form->close();
        QVERIFY(!form->isVisible());
    }

    void endingAtOnceDoesNotAsk_data() {
        QTest::addColumn<bool>("altF4");
        QTest::newRow("Ende") << false;
        QTest::newRow("Alt+F4") << true;
    }
    // No answer is prepared here. If one of the two ways did ask, the test would be held up in the
    // question instead of reaching the checks.
    void endingAtOnceDoesNotAsk() {
        QFETCH(bool, altF4);
        if (altF4)
            QTest::keyClick(form.get(), Qt::Key_F4, Qt::AltModifier);
        else
            ui->Ende1->trigger();
        QVERIFY(!form->isVisible());
        QVERIFY(!QApplication::activeModalWidget());
    }

    void otherKeysDoNothing() {
        const QImage before = form->picture();
        // F4 is in the list because it ends the program only together with Alt. These keys must
        // open no dialog either, as there is no handler to close one.
        for (Qt::Key key : {Qt::Key_F1, Qt::Key_F4, Qt::Key_F6, Qt::Key_F12, Qt::Key_A})
            QTest::keyClick(form.get(), key);
        QVERIFY(form->isVisible());
        QCOMPARE(form->picture(), before);
    }
};

int main(int argc, char *argv[]) {
    return runWithGermanQt<MainWindowTest>(argc, argv);
}
#include "tst_main_window.moc"

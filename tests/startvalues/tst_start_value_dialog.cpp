/*
 * Works the start-value dialog as a user would, by moving bars, clicking labels and buttons and
 * pressing keys, then reads the labels, the bars and the run state. Each test opens a dialog on
 * its own RunState, whose values fill the controls when the dialog is shown. Moving a bar updates
 * labels and dependent bars but not the stored values; OK writes them all back and signals the
 * drift switch. Leaving in another way keeps them and clears startValuesSet.
 */
#include "desktop/startvalues/start_value_dialog.h"

#include "distinct_start_values.h"
#include "start_value_dialog_ui.h"

#include <QSignalSpy>
#include <QtTest>

using namespace zygora;

// A dialog on a run state of its own, opened as the main window opens it.
struct OpenDialog {
    // The order matters: the dialog is constructed with the state and the ui searches the dialog,
    // so each member needs the one above it, and destruction runs the other way round.
    RunState state;
    Tdia_zygora1 dialog{state, nullptr};
    StartValueDialogUi ui{dialog};

    explicit OpenDialog(const StartValues &values = defaultStartValues()) {
        // Set before show(), because showing is what fills the controls from the state; the dialog
        // itself was constructed earlier.
        state.startValues = values;
        dialog.show();
    }
};

class StartValueDialogTest : public QObject {
    Q_OBJECT

private slots:
    void firstOpeningShowsTheStandardValues() {
        OpenDialog open;
        const StartValueDialogUi &d = open.ui;
        QCOMPARE(open.dialog.windowTitle(), "Startwerte");
        const QStringList shown{d.Label3->text(),  d.Label5->text(),  d.Label7->text(),
                                d.Label9->text(),  d.Label11->text(), d.Label13->text(),
                                d.Label15->text(), d.Label17->text(), d.Label19->text(),
                                d.Label21->text()};
        // The extra parentheses keep the commas inside the braces from splitting the macro's
        // arguments.
        QCOMPARE(shown, (QStringList{"1000", "0.500", "0.500", "50", "0.0 %", "0.0 %", "100 %",
                                     "100 %", "100 %", "1 Gen."}));
        QCOMPARE(d.ScrollBar9->minimum(), 1);
        QCOMPARE(d.ScrollBar9->maximum(), 49);
        QVERIFY(d.CheckBox1->isChecked());
        QVERIFY(d.ScrollBar1->isEnabled());
        // Default button and initial focus together let the keyboard confirm an unchanged dialog
        // at once.
        QVERIFY(d.OKBtn->isDefault());
        QCOMPARE(open.dialog.focusWidget(), d.OKBtn);
    }

    void barRangesAndSteps_data() {
        QTest::addColumn<QString>("bar");
        QTest::addColumn<int>("minimum");
        QTest::addColumn<int>("maximum");
        QTest::addColumn<int>("largeStep");
        QTest::newRow("population") << "ScrollBar1" << 100 << 30000 << 25;
        QTest::newRow("frequency") << "ScrollBar2" << 0 << 100 << 1;
        QTest::newRow("generations") << "ScrollBar3" << 20 << 200 << 10;
        QTest::newRow("mutation A") << "ScrollBar4" << 0 << 100 << 10;
        QTest::newRow("fitness BB") << "ScrollBar8" << 0 << 100 << 10;
    }
    void barRangesAndSteps() {
        QFETCH(QString, bar);
        QFETCH(int, minimum);
        QFETCH(int, maximum);
        QFETCH(int, largeStep);
        OpenDialog open;
        const auto *scrollBar = open.dialog.findChild<QScrollBar *>(bar);
        // findChild gives null for a name it does not find; stopping here keeps the lines below
        // from using it.
        QVERIFY(scrollBar);
        QCOMPARE(scrollBar->minimum(), minimum);
        QCOMPARE(scrollBar->maximum(), maximum);
        QCOMPARE(scrollBar->singleStep(), 1);
        QCOMPARE(scrollBar->pageStep(), largeStep);
    }

    void selectionBarFollowsTheGenerationBar() {
        StartValues values = defaultStartValues();
        values.selectionStart = 40;
        OpenDialog open(values);
        const StartValueDialogUi &d = open.ui;
        QCOMPARE(d.Label21->text(), "40 Gen.");
        // With 20 generations the limit drops to 19 and pulls the start of 40 down with it. The
        // label now has the padded form, while the opening showed the stored number without
        // padding.
        d.ScrollBar3->setValue(20);
        QCOMPARE(d.ScrollBar9->maximum(), 19);
        QCOMPARE(d.ScrollBar9->value(), 19);
        QCOMPARE(d.Label21->text(), " 19 Gen.");
        d.ScrollBar3->setValue(120);
        QCOMPARE(d.ScrollBar9->maximum(), 119);
        // A higher limit does not bring the old 40 back.
        QCOMPARE(d.ScrollBar9->value(), 19);
        d.ScrollBar9->setValue(1);
        QCOMPARE(d.Label21->text(), "  1 Gen.");
    }

    void barsMoveWithTheKeyboard() {
        OpenDialog open;
        const StartValueDialogUi &d = open.ui;
        // Each key goes on from the position before: 50 + 1 by the arrow, + 10 by the page step,
        // then the maximum.
        d.ScrollBar3->setFocus();
        QTest::keyClick(d.ScrollBar3, Qt::Key_Right);
        QCOMPARE(d.Label9->text(), "51");
        QTest::keyClick(d.ScrollBar3, Qt::Key_PageUp);
        QCOMPARE(d.ScrollBar3->value(), 61);
        QTest::keyClick(d.ScrollBar3, Qt::Key_End);
        QCOMPARE(d.Label9->text(), "200");
    }

    void valueLabelShortcuts() {
        OpenDialog open;
        const StartValueDialogUi &d = open.ui;
        // Switching off and on again produces a change; checking a box that is already checked
        // would signal nothing. Afterwards ScrollBar1 stays disabled until the population moves.
        d.CheckBox1->setChecked(false);
        d.CheckBox1->setChecked(true);
        QVERIFY(!d.ScrollBar1->isEnabled());
        QTest::mouseClick(d.Label3, Qt::LeftButton);
        QCOMPARE(d.ScrollBar1->value(), 100);
        QCOMPARE(d.Label3->text(), "100");
        QVERIFY(d.ScrollBar1->isEnabled());

        d.CheckBox1->setChecked(false);
        d.CheckBox1->setChecked(true);
        QTest::mouseClick(d.Label3, Qt::LeftButton);
        QVERIFY(!d.ScrollBar1->isEnabled()); // already at 100: nothing moves

        QTest::mouseDClick(d.Label3, Qt::LeftButton);
        QCOMPARE(d.Label3->text(), "30000");
        QTest::mouseClick(d.Label9, Qt::LeftButton);
        QCOMPARE(d.ScrollBar3->value(), 50);
        QTest::mouseDClick(d.Label9, Qt::LeftButton);
        QCOMPARE(d.Label9->text(), "200");
        // The jump moves the generation bar itself, so the selection limit follows as it does when
        // that bar is moved directly.
        QCOMPARE(d.ScrollBar9->maximum(), 199);
    }

    void okWritesEveryValue() {
        OpenDialog open;
        const StartValueDialogUi &d = open.ui;
        // The spy has to exist before OK is clicked, since it records only signals sent from then
        // on.
        QSignalSpy drift(&open.dialog, &Tdia_zygora1::driftConfirmed);
        d.ScrollBar1->setValue(250);
        d.ScrollBar2->setValue(33);
        QCOMPARE(d.Label5->text(), "0.330");
        QCOMPARE(d.Label7->text(), "0.670");
        d.ScrollBar3->setValue(120);
        d.ScrollBar4->setValue(100);
        QCOMPARE(d.Label11->text(), "10.0 %");
        d.ScrollBar5->setValue(25);
        d.ScrollBar6->setValue(90);
        d.ScrollBar7->setValue(80);
        d.ScrollBar8->setValue(0);
        d.ScrollBar9->setValue(12);
        d.CheckBox1->setChecked(false);
        QTest::mouseClick(d.OKBtn, Qt::LeftButton);

        const StartValues &v = open.state.startValues;
        QCOMPARE(v.populationSize, 250);
        // Position 33 comes back as 33 / 100; the rates below come back in tenths, 100 as 10.0 and
        // 25 as 2.5.
        QCOMPARE(v.initialFrequency, 0.33);
        QCOMPARE(v.generationCount, 120);
        QCOMPARE(v.mutationAB, 10.0);
        QCOMPARE(v.mutationBA, 2.5);
        QCOMPARE(v.fitnessAA, 90);
        QCOMPARE(v.fitnessAB, 80);
        QCOMPARE(v.fitnessBB, 0);
        QCOMPARE(v.selectionStart, 12);
        QCOMPARE(v.driftEnabled, false);
        QVERIFY(open.state.startValuesSet);
        // The signal came once, and its argument is the state of the box at the time of OK.
        QCOMPARE(drift.count(), 1);
        QCOMPARE(drift.at(0).at(0).toBool(), false);
        QVERIFY(!open.dialog.isVisible());
    }

    void leavingWithoutOkChangesNothing_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("Abbrechen") << "cancel";
        QTest::newRow("Esc") << "escape";
        QTest::newRow("close box") << "close";
    }
    void leavingWithoutOkChangesNothing() {
        QFETCH(QString, how);
        OpenDialog open;
        const StartValueDialogUi &d = open.ui;
        open.state.startValuesSet = true; // as after an earlier OK
        // Four bars are moved so that there is something to throw away; the stored values must
        // still equal the defaults afterwards.
        for (QScrollBar *bar : {d.ScrollBar1, d.ScrollBar2, d.ScrollBar3, d.ScrollBar6})
            bar->setValue(bar->minimum());
        d.CheckBox1->setChecked(false);
        if (how == "cancel")
            QTest::mouseClick(d.CancelBtn, Qt::LeftButton);
        else if (how == "escape")
            QTest::keyClick(&open.dialog, Qt::Key_Escape);
        else
            open.dialog.close();
        QVERIFY(!open.dialog.isVisible());
        QVERIFY(!open.state.startValuesSet);
        QCOMPARE(open.state.startValues, defaultStartValues());

        // The same dialog is shown a second time: labels and bars are filled from the state again,
        // which drops the moved positions.
        open.dialog.show();
        QCOMPARE(d.Label3->text(), "1000");
        QCOMPARE(d.ScrollBar3->value(), 50);
        QVERIFY(!d.CheckBox1->isChecked()); // the drift switch keeps its state
    }

    void openingFillsEveryBarFromItsOwnValue() {
        OpenDialog open(distinctStartValues());
        const StartValueDialogUi &d = open.ui;
        // Nine different positions, so a bar filled from its neighbour's value shows. The rates
        // 1.2 and 3.4 stand at 12 and 34, the frequency 0.37 at 37.
        const QList<int> positions{
            d.ScrollBar1->value(), d.ScrollBar2->value(), d.ScrollBar3->value(),
            d.ScrollBar4->value(), d.ScrollBar5->value(), d.ScrollBar6->value(),
            d.ScrollBar7->value(), d.ScrollBar8->value(), d.ScrollBar9->value()};
        QCOMPARE(positions, (QList<int>{2345, 37, 120, 12, 34, 10, 20, 30, 15}));
        const QStringList shown{d.Label3->text(),  d.Label5->text(),  d.Label7->text(),
                                d.Label9->text(),  d.Label11->text(), d.Label13->text(),
                                d.Label15->text(), d.Label17->text(), d.Label19->text(),
                                d.Label21->text()};
        QCOMPARE(shown, (QStringList{"2345", "0.370", "0.630", "120", "1.2 %", "3.4 %", "10 %",
                                     "20 %", "30 %", "15 Gen."}));
    }

    void storedValuesOutsideTheBarsShowAsStored() {
        StartValues values = defaultStartValues();
        values.populationSize = 20;
        values.fitnessAA = 150;
        values.selectionStart = 5000;
        OpenDialog open(values);
        const StartValueDialogUi &d = open.ui;
        // Bars stop at their limits while labels show what is stored; the selection bar ends at 49
        // because the generation count is 50.
        QCOMPARE(d.ScrollBar1->value(), 100);
        QCOMPARE(d.Label3->text(), "20");
        QCOMPARE(d.ScrollBar6->value(), 100);
        QCOMPARE(d.Label15->text(), "150 %");
        QCOMPARE(d.ScrollBar9->value(), 49);
        QCOMPARE(d.Label21->text(), "5000 Gen.");
    }

    void captionsFollowTheMode() {
        OpenDialog open;
        const StartValueDialogUi &d = open.ui;
        open.dialog.setModeCaptions(InheritanceMode::Intermediate);
        QCOMPARE((QStringList{d.Label10->text(), d.Label12->text(), d.Label16->text(),
                              d.Label18->text(), d.Label24->text()}),
                 (QStringList{"Mutationsrate A -> B", "Mutationsrate B -> A",
                              "Rel. reproduktive Fitness AB", "Rel. reproduktive Fitness BB",
                              "intermediär"}));
        // The second call, on the same open dialog, shows that a mode replaces all five captions
        // of the one before.
        open.dialog.setModeCaptions(InheritanceMode::DominantRecessive);
        QCOMPARE((QStringList{d.Label10->text(), d.Label12->text(), d.Label16->text(),
                              d.Label18->text(), d.Label24->text()}),
                 (QStringList{"Mutationsrate A -> a", "Mutationsrate a -> A",
                              "Rel. reproduktive Fitness Aa", "Rel. reproduktive Fitness aa",
                              "dominant - rezessiv"}));
    }
};

// Widgets need a QApplication, which this macro creates before it runs the tests.
QTEST_MAIN(StartValueDialogTest)
#include "tst_start_value_dialog.moc"

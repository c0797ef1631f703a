// The guided experiments and the worksheet in the picture's menu.
#include "core/charts/chart_description.h"
#include "core/handout/guided_experiments.h"
#include "core/status/status_bar_summary.h"
#include "mainwindow/main_window_driver.h"
#include "right_click.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QtTest>

using namespace zygora;

namespace {

// What the window "Versuchsreihe" shows in its fields, as a lesson hands them out.
ExperimentSetup fieldsOf(const QWidget &window) {
    // Bottleneck and seed are filled in only when the window has them; otherwise they stay as in a
    // fresh ExperimentSetup, which is what makes the result comparable with a lesson's setup by
    // ==.
    ExperimentSetup shown;
    shown.model = child<QRadioButton>(&window, "ModelWrightFisher")->isChecked()
                      ? ExperimentModel::WrightFisher
                      : ExperimentModel::MainWindow;
    shown.populationCount = child<QSpinBox>(&window, "PopulationCount")->value();
    shown.generations = child<QSpinBox>(&window, "Generations")->value();
    shown.migration = child<QDoubleSpinBox>(&window, "Migration")->value();
    if (child<QCheckBox>(&window, "BottleneckOn")->isChecked())
        shown.bottleneck = Bottleneck{child<QSpinBox>(&window, "BottleneckFrom")->value(),
                                      child<QSpinBox>(&window, "BottleneckTo")->value(),
                                      child<QSpinBox>(&window, "BottleneckSize")->value()};
    const QString seed = child<QLineEdit>(&window, "Seed")->text();
    // An empty field means no seed. Converted anyway, it would give 0, which is a seed like any
    // other. The conversion covers the full 64 bits.
    if (!seed.isEmpty())
        shown.seed = seed.toULongLong();
    return shown;
}

} // namespace

class LessonMenuTest : public QObject {
    Q_OBJECT

private:
    // Shared by the tests, but opened anew by init() and closed by cleanup(), so no test sees what
    // another one loaded.
    ShownMainWindow window;

    QMenu *pictureMenu() { return rightClick(window.ui->Image1, QPoint(300, 200)); }

    // Chooses an entry of the picture's menu, in its submenu "Versuche" where it is one.
    void choose(const QString &name) {
        QMenu *menu = pictureMenu();
        QVERIFY(menu);
        // "Versuchsreihe1" begins like the experiments but stands in the menu itself. So
        // "Versuch5" is looked up in the submenu, "Versuchsreihe1" and "Arbeitsblatt1" directly.
        if (name.startsWith("Versuch") && name != "Versuchsreihe1")
            entryOf(entryOf(menu, "Versuche1")->menu(), name)->trigger();
        else
            entryOf(menu, name)->trigger();
        // Triggering an action from code does not close the menu that shows it.
        menu->close();
    }

private slots:
    // Qt Test calls this before each test function and before each data row, so every experiment
    // starts in a fresh window.
    void init() { QVERIFY(window.open()); }
    void cleanup() { window.close(); }

    // "Versuche" lists the experiments by their titles, in their order.
    void experimentsAreListedByTitle() {
        QMenu *menu = pictureMenu();
        QStringList titles;
        for (const QAction *entry : entryOf(menu, "Versuche1")->menu()->actions())
            titles << entry->text();
        // Closed before the comparison, so that a failure leaves no open menu behind.
        menu->close();
        QStringList expected;
        for (const GuidedExperiment &experiment : guidedExperiments())
            expected << QString::fromStdString(experiment.title);
        // Comparing whole lists also catches a missing, doubled or misplaced entry.
        QCOMPARE(titles, expected);
    }

    void experimentLoadsItsSetupAndShowsItsTask_data() {
        QTest::addColumn<int>("index");
        const auto experiments = guidedExperiments();
        for (std::size_t i = 0; i < experiments.size(); ++i)
            QTest::newRow(experiments[i].title.c_str()) << static_cast<int>(i);
    }
    void experimentLoadsItsSetupAndShowsItsTask() {
        QFETCH(int, index);
        // A copy of the experiment; setup below refers into it and stays valid for the whole test.
        const GuidedExperiment experiment = guidedExperiments().at(static_cast<std::size_t>(index));
        const LessonSetup &setup = experiment.setup;
        // The menu's names count from 1, the list from 0: index 0 is chosen as "Versuch1".
        choose(QString("Versuch%1").arg(index + 1));

        const auto texts = statusBarTexts(setup.values, setup.mode);
        for (std::size_t i = 0; i < texts.size(); ++i)
            QCOMPARE(window.ui->statusPanels[i]->text(), QString::fromStdString(texts[i]));
        QCOMPARE(window.form->runState().startValues, setup.values);
        // The switch in the start-value dialog has to follow the lesson too, not just the values
        // of the run.
        QCOMPARE(window.ui->dia_zygora1->driftSwitch(), setup.values.driftEnabled);
        QCOMPARE(window.ui->Image1->accessibleDescription(),
                 QString::fromStdString(chartDescription(window.form->runState(), setup.chart)));

        auto *task = child<QDialog>(window.form.get(), "Aufgabe");
        // The task must not block the main window: further down the picture's menu is used while
        // the task is still open.
        QVERIFY(task->isVisible() && !task->isModal());
        QCOMPARE(task->windowTitle(), QString::fromStdString(experiment.title));
        QCOMPARE(child<QLabel>(task, "Title")->text(), QString::fromStdString(experiment.title));
        const auto *text = child<QLabel>(task, "Task");
        QCOMPARE(text->text(), QString::fromStdString(setup.task));
        QCOMPARE(text->textFormat(), Qt::PlainText);
        const auto *lookFor = child<QLabel>(task, "LookFor");
        // What to look for stays hidden until the button is clicked, so the answer is not given
        // away with the task.
        QVERIFY(!lookFor->isVisible());
        auto *lookForButton = child<QPushButton>(task, "LookForButton");
        QCOMPARE(lookForButton->text(), "Worauf achten?");
        QTest::mouseClick(lookForButton, Qt::LeftButton);
        QVERIFY(lookFor->isVisible());
        QCOMPARE(lookFor->text(), QString::fromStdString(experiment.lookFor));
        QCOMPARE(lookFor->textFormat(), Qt::PlainText);

        // Only experiments that bring a setup for the window "Versuchsreihe" go on to the part
        // below.
        if (!setup.experiment)
            return;
        ExperimentSetup shown;
        // Set up before the menu entry is chosen, because the window is modal. The fields are read
        // while it is open, then it is closed, and the copy in shown is left for the comparison.
        answerNextModal([&shown](QWidget *experimentWindow) {
            shown = fieldsOf(*experimentWindow);
            child<QPushButton>(experimentWindow, "CloseButton")->click();
        });
        choose("Versuchsreihe1");
        // Compares every field exactly, so the spin boxes must hold the lesson's numbers without
        // clipping or rounding them.
        QVERIFY(shown == *setup.experiment);
    }

    // The next lesson's task replaces the last one's, with what to look for hidden again.
    void nextLessonReplacesTheTask() {
        choose("Versuch1");
        auto *task = child<QDialog>(window.form.get(), "Aufgabe");
        // Reveals the hint first; otherwise the last check would pass without anything having been
        // hidden again.
        QTest::mouseClick(child<QPushButton>(task, "LookForButton"), Qt::LeftButton);
        QTest::mouseClick(child<QPushButton>(task, "CloseButton"), Qt::LeftButton);
        QVERIFY(!task->isVisible());
        choose("Versuch5");
        // The same pointer is used after closing, so the window must be kept and shown again
        // rather than deleted and rebuilt.
        QVERIFY(task->isVisible());
        // Index 4 is the fifth experiment, chosen as "Versuch5" above.
        QCOMPARE(task->windowTitle(), QString::fromStdString(guidedExperiments().at(4).title));
        QVERIFY(!child<QLabel>(task, "LookFor")->isVisible());
    }

    void worksheetPrintsThroughThePrintDialog() {
        // Stays empty if no modal window appears, and the comparison then fails.
        QString seen;
        answerNextModal([&seen](QWidget *dialog) {
            seen = dialog->objectName();
            dialog->close();
        });
        choose("Arbeitsblatt1");
        QCOMPARE(seen, "PrintDialog");
    }
};

int main(int argc, char *argv[]) {
    return runWithGermanQt<LessonMenuTest>(argc, argv);
}
#include "tst_lesson_menu.moc"

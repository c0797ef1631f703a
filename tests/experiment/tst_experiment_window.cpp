/*
 * Works a real experiment window with simulated keys and clicks and compares what it shows with
 * what the engine computes for the same settings. The same seed typed into the window and given to
 * the engine must yield equal figures and, where pictures are checked, equal pixels. A run reports
 * back through the event loop, so a test starts it, waits until the start button is enabled again
 * and only then reads the results. A modal dialog holds up the call that opens it, so its answer
 * is arranged before the click that brings it up.
 */
#include "core/experiment/experiment_chart.h"
#include "core/experiment/experiment_export.h"
#include "core/experiment/experiment_run.h"
#include "core/experiment/experiment_texts.h"
#include "desktop/canvas/qt_canvas.h"
#include "desktop/experiment/experiment_task.h"
#include "desktop/experiment/experiment_window.h"
#include "file_test_support.h"
#include "mainwindow/main_window_driver.h"
#include "right_click.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QClipboard>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QtTest>

using namespace zygora;

namespace {

// In milliseconds. Waiting ends as soon as the condition holds, so the length of this limit costs
// time only in a test that fails.
constexpr int resultWait = 30000;

// The controls of an experiment window that tests work and read, found by their object names.
struct ExperimentUi {
    explicit ExperimentUi(QWidget &window) : window(window) {}

    QWidget &window; // declared first: the controls below are found in it

    // The controls are looked up while this struct is built, so the window must already have them.
    // The pointers own nothing and hold only as long as the window lives.
    QLabel *Summary = child<QLabel>(&window, "Summary");
    QSpinBox *PopulationCount = child<QSpinBox>(&window, "PopulationCount");
    QRadioButton *ModelMainWindow = child<QRadioButton>(&window, "ModelMainWindow");
    QRadioButton *ModelWrightFisher = child<QRadioButton>(&window, "ModelWrightFisher");
    QLineEdit *Seed = child<QLineEdit>(&window, "Seed");
    QPushButton *StartButton = button("StartButton");
    QPushButton *CancelButton = button("CancelButton");
    QPushButton *CopyButton = button("CopyButton");
    QPushButton *CsvButton = button("CsvButton");
    QPushButton *ChartButton = button("ChartButton");
    QProgressBar *Progress = child<QProgressBar>(&window, "Progress");
    QLabel *Chart = child<QLabel>(&window, "Chart");
    QLabel *Histogram = child<QLabel>(&window, "Histogram");
    QLabel *Heading = child<QLabel>(&window, "Heading");
    QLabel *TheoryNote = child<QLabel>(&window, "TheoryNote");

    // QImage compares as unequal when the pixel formats differ, so both sides of a chart
    // comparison are brought to RGB32 first.
    QImage chart() const { return Chart->pixmap().toImage().convertToFormat(QImage::Format_RGB32); }

    // Every figure of the results: observed and expected, row by row.
    std::array<ResultFigure, resultRowCount> figures() const {
        // Row i is read from the labels named Caption, Observed and Expected with i appended,
        // counted from 0: the third row comes from Caption2, Observed2 and Expected2. The
        // numbering must follow the row order of resultFigures, with which the tests compare this
        // array.
        std::array<ResultFigure, resultRowCount> shown;
        for (std::size_t i = 0; i < shown.size(); ++i)
            shown[i] = {text(QString("Caption%1").arg(i)), text(QString("Observed%1").arg(i)),
                        text(QString("Expected%1").arg(i))};
        return shown;
    }

    // Presses Return as a user does in the seed field and waits until the run is over.
    bool runAndWait() const {
        // The key press is handled before keyClick returns, so the start button must be disabled
        // by then. Without that check a run that never began would pass as finished, since the
        // button would still be enabled when the wait starts. The result is false if no run starts
        // or if it outlasts resultWait.
        QTest::keyClick(Seed, Qt::Key_Return);
        return !StartButton->isEnabled() &&
               QTest::qWaitFor([this] { return StartButton->isEnabled(); }, resultWait);
    }

private:
    QPushButton *button(const char *name) const { return child<QPushButton>(&window, name); }
    std::string text(const QString &name) const {
        return child<QLabel>(&window, name)->text().toStdString();
    }
};

// What the results area and the controls show, to be compared as a whole.
struct Shown {
    QString heading, note;
    std::array<ResultFigure, resultRowCount> figures;
    QImage chart, histogram;
    int progress, progressMaximum;
    // Each flag joins several controls: exportsEnabled needs all three export buttons,
    // settingsEnabled needs the listed fields enabled and the cancel button disabled. A false
    // value does not tell which control was the cause.
    bool exportsEnabled, settingsEnabled;

    // Copies texts, numbers and images out of the controls, so a snapshot keeps the old state
    // while the window goes on to another run.
    explicit Shown(const ExperimentUi &ui)
        : heading(ui.Heading->text()), note(ui.TheoryNote->text()), figures(ui.figures()),
          chart(ui.chart()), histogram(ui.Histogram->pixmap().toImage()),
          progress(ui.Progress->value()), progressMaximum(ui.Progress->maximum()),
          exportsEnabled(ui.CopyButton->isEnabled() && ui.CsvButton->isEnabled() &&
                         ui.ChartButton->isEnabled()),
          settingsEnabled(ui.StartButton->isEnabled() && ui.PopulationCount->isEnabled() &&
                          ui.Seed->isEnabled() && ui.ModelMainWindow->isEnabled() &&
                          !ui.CancelButton->isEnabled()) {}
    // The defaulted comparison takes in each member, the images pixel by pixel, and a member added
    // later joins it without further work.
    bool operator==(const Shown &) const = default;
};

// 40 individuals over 80 generations keep a run short. Tests rely on these numbers, as where the
// generations field is expected to start at 80.
StartValues smallRun() {
    StartValues values = defaultStartValues();
    values.populationSize = 40;
    values.generationCount = 80;
    return values;
}

// A window on its own, shown as the picture's menu shows it.
struct OpenExperimentWindow {
    // The order of these members matters: the folder is handed to the window's constructor and
    // must exist before it and outlive it, and ui looks up its controls in the finished window.
    ExportFolder folder;
    ExperimentWindow window;
    ExperimentUi ui{window};

    // Without a shared folder each window gets its own, so no test inherits the export folder of
    // another. A shared one must outlive this object; both branches name existing objects, so the
    // choice itself makes no copy.
    explicit OpenExperimentWindow(const StartValues &values = smallRun(),
                                  ExportFolder *sharedFolder = nullptr)
        : window(values, InheritanceMode::DominantRecessive, ChartStyle{},
                 sharedFolder ? *sharedFolder : folder, nullptr) {
        // show() returns at once and leaves the test free to work the window, where exec() would
        // wait for it to close. A window that never appears ends the program through qFatal,
        // because QVERIFY would only leave this constructor and let the test go on.
        window.show();
        // Shown and laid out: its wrapped texts have taken the heights they need.
        if (!QTest::qWaitForWindowExposed(&window))
            qFatal("the experiment window was not shown");
    }
};

// Runs the experiment directly in the calling thread, without window or task. Migration and
// bottleneck keep their defaults, so a test that sets them builds its own settings. The result is
// dereferenced at once, so the settings must be ones that yield a result.
ExperimentResult engineResult(const StartValues &values, int populations, ExperimentModel model,
                              std::uint64_t seed) {
    ExperimentSettings settings;
    settings.values = values;
    settings.populationCount = populations;
    settings.model = model;
    settings.seed = seed;
    return *runExperiment(settings);
}

// To be called before the click that opens the file dialog, since that click returns only after
// the dialog is answered. The path is captured by value because the answer runs after this
// function has returned.
void chooseFile(const QString &path) {
    answerNextModal([path](QWidget *dialog) { typeFileName(dialog, path); });
}

// The parts of the window whose text does not show whole at its present size, or that stand
// outside the window's scrolled content.
QStringList cutParts(const QWidget &window) {
    // Positions are measured in the scrolled content, not in the visible part of it, so something
    // merely scrolled out of view does not count as cut. An empty list means that everything fits.
    const QWidget &content = *child<QScrollArea>(&window, "Scroll")->widget();
    QStringList cut;
    for (const QWidget *part : content.findChildren<QWidget *>()) {
        // Hidden parts take no room, and a child that is a window of its own, such as a popup
        // menu, has no place in this content to be measured against.
        if (!part->isVisible() || part->window() != &window)
            continue;
        const QString name =
            part->objectName().isEmpty() ? part->metaObject()->className() : part->objectName();
        // The whole rectangle must lie inside: in a content 1000 px wide, a part at x = 900 with a
        // width of 120 px would end at 1020 and be reported.
        if (!content.rect().contains(QRect(part->mapTo(&content, QPoint()), part->size())))
            cut << name + " stands outside the window";
        const auto *label = qobject_cast<const QLabel *>(part);
        // Radio buttons and check boxes are QAbstractButtons too, so they are measured here along
        // with the push buttons. Only their width is compared.
        const auto *button = qobject_cast<const QAbstractButton *>(part);
        if (label && !label->text().isEmpty()) {
            // A wrapped text can take any width, so its needed width is set to 0 and the height it
            // takes at the present width decides: a label of 300 x 36 px whose text needs 54 px at
            // that width is reported. A text on one line must fit in both directions.
            const QSize needed = label->wordWrap() ? QSize(0, label->heightForWidth(label->width()))
                                                   : label->minimumSizeHint();
            if (needed.width() > label->width() || needed.height() > label->height())
                cut << QString("%1 \"%2\" needs %3 x %4 px")
                           .arg(name, label->text())
                           .arg(needed.width())
                           .arg(needed.height());
        } else if (button && button->sizeHint().width() > button->width()) {
            cut << QString("%1 \"%2\" needs %3 px")
                       .arg(name, button->text())
                       .arg(button->sizeHint().width());
        }
    }
    return cut;
}

// The size of the window's own texts, as the zoom sets it.
int textPixels(const ExperimentUi &ui) {
    // QFont gives -1 here for a font set in points, so the zoom test checks that the size is
    // positive before it calculates with it.
    return ui.Summary->font().pixelSize();
}

} // namespace

// Qt Test runs each private slot as a test of its own, apart from init and the slots ending in
// _data, which supply the rows for the slot of the same name. A failed QVERIFY or QCOMPARE returns
// from the function it stands in, which inside a lambda is only the lambda.
class ExperimentWindowTest : public QObject {
    Q_OBJECT

private slots:
    // Runs before each test and each data row. The texts compared below have a decimal point, as
    // in "p = 0.50", and the export test changes the default locale, which must not carry over to
    // the next test.
    void init() { QLocale::setDefault(QLocale::c()); }

    void opensFromThePictureMenuWithTheMainWindowsStartValues() {
        ShownMainWindow main;
        QVERIFY(main.open());
        TForm1 &form = *main.form;
        // Sets a mode other than the DominantRecessive that OpenExperimentWindow passes, so the
        // summary checked below shows that the mode comes from the main window.
        main.ui->Intermedir1->trigger();
        enterStartValues(form, [](const StartValueDialogUi &d) {
            d.ScrollBar1->setValue(2500);
            d.ScrollBar3->setValue(60);
        });
        // Read back from the form, so that the engine's run further down also uses the start
        // values that were not entered here.
        const StartValues values = form.runState().startValues;
        QCOMPARE(values.populationSize, 2500);
        const QImage picture = form.picture();

        // A right-click opens the menu and leaves the picture as it is.
        QMenu *menu = rightClick(main.ui->Image1, QPoint(200, 150));
        QVERIFY(menu);
        QCOMPARE(form.picture(), picture);

        // Set only at the end of the dialog's checks. It stays false if the window never opens or
        // if a check inside the lambda fails and leaves it early.
        bool worked = false;
        answerNextModal([&](QWidget *modal) {
            // A failed check returns from the lambda at once; without this guard the window would
            // stay open and the click that opened it would not return.
            const auto close = qScopeGuard([modal] { modal->close(); });
            QVERIFY(qobject_cast<ExperimentWindow *>(modal));
            QCOMPARE(modal->windowTitle(), "Versuchsreihe");
            const ExperimentUi ui(*modal);
            QCOMPARE(ui.Summary->text(), QString::fromStdString(startValueSummary(
                                             values, InheritanceMode::Intermediate)));
            // The literal text stands beside the computed one because a mistake in
            // startValueSummary itself would show up on both sides of the comparison above.
            QVERIFY(ui.Summary->text().startsWith("N = 2500, p = 0.50, 60 Generationen"));
            QCOMPARE(ui.PopulationCount->value(), 20);
            QCOMPARE(ui.PopulationCount->minimum(), 1);
            QCOMPARE(ui.PopulationCount->maximum(), 1000);
            QVERIFY(ui.ModelWrightFisher->isChecked());
            QVERIFY(ui.Seed->text().isEmpty());
            QVERIFY(!ui.CopyButton->isEnabled());

            // With the old 20 selected, the typed digits replace it instead of being added to it.
            ui.PopulationCount->selectAll();
            QTest::keyClicks(ui.PopulationCount, "30");
            // A click without a position goes to the middle of the widget, which in a radio button
            // wider than its text can lie outside the part that reacts.
            QTest::mouseClick(ui.ModelMainWindow, Qt::LeftButton, {},
                              QPoint(8, ui.ModelMainWindow->height() / 2)); // on its circle
            QVERIFY(ui.ModelMainWindow->isChecked());
            QTest::keyClicks(ui.Seed, "4711");
            QVERIFY(ui.runAndWait());

            const ExperimentResult expected =
                engineResult(values, 30, ExperimentModel::MainWindow, 4711);
            QCOMPARE(ui.Heading->text(),
                     "30 Populationen, Modell des Hauptfensters, 60 Generationen, Startwert des "
                     "Zufalls 4711");
            QVERIFY(ui.figures() == resultFigures(expected));
            // The progress bar counts finished populations, so a complete run of 30 ends at 30.
            QCOMPARE(ui.Progress->value(), 30);
            QVERIFY(ui.CopyButton->isEnabled());

            QTest::keyClick(modal, Qt::Key_Escape);
            QVERIFY(!modal->isVisible());
            worked = true;
        });
        // The checks above run during this click: it opens the window and returns once that is
        // closed, which is why worked can be tested right afterwards and the lambda may hold
        // references to local variables.
        QTest::mouseClick(menu, Qt::LeftButton, {},
                          menu->actionGeometry(entryOf(menu, "Versuchsreihe1")).center());
        QVERIFY(worked);
        QVERIFY(!QApplication::activeModalWidget());
        QCOMPARE(form.picture(), picture);
        main.close();
    }

    void sameSeedShowsTheSameRunAndChart() {
        OpenExperimentWindow first;
        QTest::keyClicks(first.ui.Seed, "12345");
        QVERIFY(first.ui.runAndWait());
        // The seed stays in its field, so the next run repeats this one and must leave every
        // compared value the same.
        const Shown once(first.ui);
        QVERIFY(first.ui.runAndWait());
        QVERIFY(Shown(first.ui) == once);

        // A fresh window has no earlier run to draw on, so equality here shows that the seed and
        // the settings alone decide the result.
        OpenExperimentWindow second;
        QTest::keyClicks(second.ui.Seed, "12345");
        QVERIFY(second.ui.runAndWait());
        QVERIFY(Shown(second.ui) == once);

        // The chart is the experiment chart of the engine's run for these settings.
        const ExperimentResult expected =
            engineResult(smallRun(), 20, ExperimentModel::WrightFisher, 12345);
        QVERIFY(once.figures == resultFigures(expected));
        // Drawn at the exact size of the chart label, because the images are compared pixel by
        // pixel and any scaling would make them differ.
        QtCanvas canvas(first.ui.Chart->size());
        drawExperimentChart(canvas, expected, ChartStyle{}, canvas.image().width(),
                            canvas.image().height());
        QCOMPARE(once.chart, canvas.image().convertToFormat(QImage::Format_RGB32));

        // The neighbouring seed must give other figures; otherwise a window that ignored its seed
        // would pass the checks above. The field is cleared first because typed digits are added
        // to what it holds.
        second.ui.Seed->clear();
        QTest::keyClicks(second.ui.Seed, "12346");
        QVERIFY(second.ui.runAndWait());
        QVERIFY(Shown(second.ui).figures != once.figures);
    }

    // Generations, migration and the bottleneck have fields of their own; the main window's
    // model has neither migration nor bottleneck and at most 300 generations.
    void islandsAndBottleneckComeFromTheirFields() {
        OpenExperimentWindow open;
        const ExperimentUi &ui = open.ui;
        auto *generations = child<QSpinBox>(&open.window, "Generations");
        auto *migration = child<QDoubleSpinBox>(&open.window, "Migration");
        auto *bottleneckOn = child<QCheckBox>(&open.window, "BottleneckOn");
        auto *from = child<QSpinBox>(&open.window, "BottleneckFrom");
        auto *to = child<QSpinBox>(&open.window, "BottleneckTo");
        auto *size = child<QSpinBox>(&open.window, "BottleneckSize");
        QCOMPARE(generations->value(), 80);
        QCOMPARE(generations->maximum(), 1000);
        QCOMPARE(migration->value(), 0.0);
        QCOMPARE(migration->maximum(), 0.5);
        QVERIFY(migration->isEnabled() && bottleneckOn->isEnabled() && !from->isEnabled());

        // The limit falls from 1000 to 300 and comes back with the other model. The switch back
        // must precede the typing below, since 500 generations are out of range for the main
        // window's model.
        ui.ModelMainWindow->setChecked(true);
        QCOMPARE(generations->maximum(), 300);
        QVERIFY(!migration->isEnabled() && !bottleneckOn->isEnabled());
        ui.ModelWrightFisher->setChecked(true);

        generations->selectAll();
        QTest::keyClicks(generations, "500");
        migration->selectAll();
        QTest::keyClicks(migration, "0.02");
        QTest::mouseClick(bottleneckOn, Qt::LeftButton, {}, QPoint(8, bottleneckOn->height() / 2));
        QVERIFY(from->isEnabled() && to->isEnabled() && size->isEnabled());
        // The first generation of the bottleneck becomes the least value allowed for its last one,
        // so it is set first: after 30 here, the end can be set to 40 but not to 29.
        from->setValue(30);
        QCOMPARE(to->minimum(), 30);
        to->setValue(40);
        size->setValue(4);
        QTest::keyClicks(ui.Seed, "99");
        QVERIFY(ui.runAndWait());

        // Built by hand because engineResult takes neither migration nor bottleneck. The number of
        // populations and the model keep their defaults, which must match the window's 20
        // populations and Wright-Fisher for the figures to agree.
        ExperimentSettings settings;
        settings.values = smallRun();
        settings.values.generationCount = 500;
        settings.seed = 99;
        settings.migration = 0.02;
        settings.bottleneck = Bottleneck{30, 40, 4};
        const ExperimentResult expected = *runExperiment(settings);
        QCOMPARE(ui.Heading->text(), "20 Populationen, Wright-Fisher, 500 Generationen, "
                                     "Migration m = 0.02, Engpass N = 4 in Generation 30 bis 40, "
                                     "Startwert des Zufalls 99");
        QVERIFY(ui.figures() == resultFigures(expected));
        QCOMPARE(QString::fromStdString(ui.figures()[rowFixationIndex].caption), "F_ST am Ende");
        QCOMPARE(ui.TheoryNote->text(), QString::fromStdString(theoryNote(expected)));
        QVERIFY(ui.TheoryNote->text().contains("N_e = "));
    }

    // Seeds of six digits at most, to be read out to a class: two runs share one about once in
    // a million, so a third run may be needed to see a new one.
    void withoutSeedEachRunIsNewAndNamesItsSeed() {
        OpenExperimentWindow open;
        QVERIFY(open.ui.runAndWait());
        const QString heading = open.ui.Heading->text();
        QVERIFY(open.ui.runAndWait());
        // The settings do not change between the runs, so equal headings mean that the same seed
        // was drawn twice.
        if (open.ui.Heading->text() == heading)
            QVERIFY(open.ui.runAndWait());
        QVERIFY(open.ui.Heading->text() != heading);
        // The heading ends with the seed, so its last word is the number: "... Zufalls 4711" gives
        // "4711".
        const QString seed = open.ui.Heading->text().section(' ', -1);
        // toULongLong gives 0 for a text that is not a number, so the lower bound of 1 rejects
        // such a text as well as a seed of 0.
        QVERIFY2(seed.size() <= 6 && seed.toULongLong() >= 1, qPrintable(seed));
        // The seed named in the heading must be the one that was used: typed in again, it has to
        // bring the same run back.
        QVERIFY(open.ui.figures() ==
                resultFigures(engineResult(smallRun(), 20, ExperimentModel::WrightFisher,
                                           seed.toULongLong())));
    }

    void cancelRightAfterStartLeavesTheWindowAsBefore_data() {
        QTest::addColumn<bool>("afterAResult");
        // In the first row the results area is still empty and must stay so; in the second an
        // earlier result is shown and must survive the cancelled run.
        QTest::newRow("before any result") << false;
        QTest::newRow("after a result") << true;
    }
    void cancelRightAfterStartLeavesTheWindowAsBefore() {
        QFETCH(bool, afterAResult);
        // 1000 populations of 30000 individuals over the most generations allowed take long enough
        // for the run to be still going when it is cancelled.
        StartValues large = defaultStartValues();
        large.populationSize = 30000;
        large.generationCount = maxGenerations;
        OpenExperimentWindow open(large);
        const ExperimentUi &ui = open.ui;
        if (afterAResult) {
            // Three populations are enough for an earlier result and keep the wait for it short at
            // this population size.
            ui.PopulationCount->setValue(3);
            QVERIFY(ui.runAndWait());
        }
        // Set before the snapshot, so that whatever this change alters on display already belongs
        // to the state compared later.
        ui.PopulationCount->setValue(1000);
        const Shown before(ui);

        QTest::mouseClick(ui.StartButton, Qt::LeftButton);
        QVERIFY(!ui.StartButton->isEnabled());
        QVERIFY(ui.CancelButton->isEnabled());
        QTest::mouseClick(ui.CancelButton, Qt::LeftButton);
        QTest::qWait(200); // whatever the run might still report has had its turn
        QVERIFY(Shown(ui) == before);
        // The cancelled run ends on its own and takes its task with it.
        QTRY_VERIFY_WITH_TIMEOUT(!QCoreApplication::instance()->findChild<ExperimentTask *>(),
                                 resultWait);

        // The window must be usable again after a cancelled run. The count differs from the 3 used
        // above, so the heading can only come from this new run.
        ui.PopulationCount->setValue(2);
        QVERIFY(ui.runAndWait());
        QVERIFY(ui.Heading->text().startsWith("2 Populationen"));
    }

    void escapeClosesTheWindow_data() {
        QTest::addColumn<bool>("running");
        QTest::newRow("idle") << false;
        QTest::newRow("while a run goes on") << true;
    }
    void escapeClosesTheWindow() {
        QFETCH(bool, running);
        // As large as in the cancel test, so that Escape arrives while the run is still going on.
        StartValues large = defaultStartValues();
        large.populationSize = 30000;
        large.generationCount = maxGenerations;
        OpenExperimentWindow open(large);
        QVERIFY(QTest::qWaitForWindowExposed(&open.window));
        if (running) {
            open.ui.PopulationCount->setValue(1000);
            QTest::mouseClick(open.ui.StartButton, Qt::LeftButton);
        }
        QTest::keyClick(&open.window, Qt::Key_Escape);
        QVERIFY(!open.window.isVisible());
        QCOMPARE(open.window.result(), int(QDialog::Rejected));
        // Closing during a run must also end it as far as the window is concerned, which the
        // enabled start button shows. In the idle row this check always holds.
        QVERIFY(open.ui.StartButton->isEnabled() || !running);
    }

    // Made as large as a projector's screen, the chart and the histogram grow with the window,
    // drawn anew at their size.
    void picturesGrowWithTheWindow() {
        OpenExperimentWindow open;
        QVERIFY(QTest::qWaitForWindowExposed(&open.window));
        QVERIFY(open.window.windowFlags() & Qt::WindowMaximizeButtonHint);
        QTest::keyClicks(open.ui.Seed, "2024");
        QVERIFY(open.ui.runAndWait());
        const QSize chartBefore = open.ui.Chart->size();
        const QSize histogramBefore = open.ui.Histogram->size();

        open.window.resize(1600, 1100);
        // The new layout needs turns of the event loop, so the first check repeats until it holds;
        // the ones after it can then read the sizes directly.
        QTRY_VERIFY(open.ui.Chart->width() > chartBefore.width() + 200);
        QVERIFY(open.ui.Chart->height() > chartBefore.height() + 200);
        QVERIFY(open.ui.Histogram->width() > histogramBefore.width());
        QVERIFY(open.ui.Histogram->height() > histogramBefore.height());

        const ExperimentResult expected =
            engineResult(smallRun(), 20, ExperimentModel::WrightFisher, 2024);
        // The expected picture is drawn at the new size, so an old pixmap that was only stretched
        // to fit would not match it.
        QtCanvas chart(open.ui.Chart->size());
        drawExperimentChart(chart, expected, ChartStyle{}, chart.image().width(),
                            chart.image().height());
        QCOMPARE(open.ui.chart(), chart.image().convertToFormat(QImage::Format_RGB32));
        QtCanvas histogram(open.ui.Histogram->size());
        drawFinalFrequencyHistogram(histogram, expected, ChartStyle{}, histogram.image().width(),
                                    histogram.image().height());
        QCOMPARE(open.ui.Histogram->pixmap().toImage().convertToFormat(QImage::Format_RGB32),
                 histogram.image().convertToFormat(QImage::Format_RGB32));
    }

    // Ctrl++ (or Ctrl+=) and Ctrl+- step the texts between 100 % and 250 %, Ctrl+0 sets them
    // back; the bold texts grow alike.
    void zoomKeysScaleTheTexts_data() {
        QTest::addColumn<QList<QKeyCombination>>("keys");
        QTest::addColumn<int>("percent");
        const QKeyCombination in(Qt::ControlModifier, Qt::Key_Plus);
        const QKeyCombination equal(Qt::ControlModifier, Qt::Key_Equal);
        const QKeyCombination out(Qt::ControlModifier, Qt::Key_Minus);
        const QKeyCombination reset(Qt::ControlModifier, Qt::Key_0);
        QTest::newRow("Ctrl++") << QList{in} << 125;
        QTest::newRow("Ctrl+=") << QList{equal} << 125;
        // Goes from 100 to 125, on to 150 and back to 125 %.
        QTest::newRow("twice larger, once smaller") << QList{in, equal, out} << 125;
        // Five steps already reach 250 %, so the last three of these eight must change nothing.
        QTest::newRow("no larger than 250 %") << QList<QKeyCombination>(8, in) << 250;
        // Goes from 100 to 125 and back to 100 %, where the second step down must have no effect.
        QTest::newRow("no smaller than 100 %") << QList{in, out, out} << 100;
        QTest::newRow("Ctrl+0 sets 100 %") << QList{in, in, in, reset} << 100;
    }
    void zoomKeysScaleTheTexts() {
        QFETCH(QList<QKeyCombination>, keys);
        QFETCH(int, percent);
        OpenExperimentWindow open;
        // Without an active window no widget has the focus, and focusWidget() below would give
        // null.
        open.window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&open.window));
        const int summary = textPixels(open.ui);
        const int heading = open.ui.Heading->font().pixelSize();
        QVERIFY(summary > 0 && heading > 0);
        // Sent to the widget that has the focus, as real keys are, so the zoom must also work
        // while a field is being edited.
        for (const QKeyCombination key : keys)
            QTest::keyClick(QApplication::focusWidget(), key.key(), key.keyboardModifiers());
        // The size is expected to come from the unzoomed one, not from the step before, so
        // rounding cannot add up: 13 px at 125 % is 16.25 and becomes 16, at 150 % it is 19.5 and
        // becomes 20.
        QCOMPARE(textPixels(open.ui), qRound(summary * percent / 100.0));
        QCOMPARE(open.ui.Heading->font().pixelSize(), qRound(heading * percent / 100.0));
        QVERIFY(open.ui.Heading->font().bold());
    }

    // On a screen of 1024 x 768 with a 40-pixel panel, less the window's title bar, every text
    // of the window shows whole, the results and the longest notes included. Zoomed, the window
    // scrolls and still cuts no text: up to 175 % there, up to 250 % on a projector of
    // 1920 x 1080.
    void everyTextFitsOnASmallScreen_data() {
        QTest::addColumn<bool>("mainWindowModel");
        QTest::addColumn<int>("zoomSteps");
        QTest::addColumn<QSize>("screen");
        // Leaves 698 px of height on the small screen and 1010 px on the projector, with 40 px off
        // for the panel and 30 px for the title bar.
        const QSize small(1024, 768 - 40 - 30), projector(1920, 1080 - 40 - 30);
        QTest::newRow("Wright-Fisher") << false << 0 << small;
        QTest::newRow("main window's model, nothing survives") << true << 0 << small;
        QTest::newRow("Wright-Fisher at 150 %") << false << 2 << small;
        QTest::newRow("main window's model at 250 %") << true << 5 << small;
        QTest::newRow("main window's model at 175 %") << true << 3 << small;
        QTest::newRow("main window's model at 250 % on a projector") << true << 5 << projector;
    }
    void everyTextFitsOnASmallScreen() {
        QFETCH(bool, mainWindowModel);
        QFETCH(int, zoomSteps);
        QFETCH(QSize, screen);
        StartValues values = smallRun();
        // With all three fitness values at 0 nothing survives, the case that the rows for the main
        // window's model are about.
        if (mainWindowModel)
            values.fitnessAA = values.fitnessAB = values.fitnessBB = 0;
        else
            values.fitnessBB = 80; // the longer note, with the chance of fixation by selection
        OpenExperimentWindow open(values);
        QVERIFY(QTest::qWaitForWindowExposed(&open.window));
        if (mainWindowModel)
            open.ui.ModelMainWindow->setChecked(true);
        QVERIFY(open.ui.runAndWait());
        QVERIFY(open.ui.TheoryNote->isVisible());

        for (int step = 0; step < zoomSteps; ++step)
            QTest::keyClick(&open.window, Qt::Key_Plus, Qt::ControlModifier);
        open.window.resize(screen);
        // A window does not shrink below its minimum size, so this fails if its contents demand
        // more room than the screen has.
        QCOMPARE(open.window.size(), screen);
        const auto *scroll = child<QScrollArea>(&open.window, "Scroll");
        // Scroll bars are allowed only when zoomed; at 100 % the whole window must fit without
        // them. The check repeats because the layout settles in the event loop.
        if (zoomSteps == 0)
            QTRY_VERIFY(!scroll->verticalScrollBar()->isVisible() &&
                        !scroll->horizontalScrollBar()->isVisible());
        const QStringList cut = cutParts(open.window);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join('\n')));
    }

    void seedFieldTakesOnlyASeed() {
        OpenExperimentWindow open;
        // The letter, the space and the minus sign are dropped as they are typed, and the digits
        // around them stay.
        QTest::keyClicks(open.ui.Seed, "12a 3-");
        QCOMPARE(open.ui.Seed->text(), "123");
        open.ui.Seed->clear();
        // This is 2^64 - 1, the largest value of the std::uint64_t that holds a seed.
        QTest::keyClicks(open.ui.Seed, "18446744073709551615");
        QCOMPARE(open.ui.Seed->text(), "18446744073709551615");
        // Taking off the last 5 and typing 6 would give a number ending in 616, which is too
        // large. The key is refused and the 19 remaining digits stay.
        QTest::keyClick(open.ui.Seed, Qt::Key_Backspace);
        QTest::keyClicks(open.ui.Seed, "6"); // one above the largest seed
        QCOMPARE(open.ui.Seed->text(), "1844674407370955161");
    }

    void exportsWriteTheShownRun_data() {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<char>("decimalSign");
        QTest::addColumn<char>("separator");
        // A German number has a decimal comma, so its columns are parted by a semicolon; with a
        // decimal point the comma is free to part them.
        QTest::newRow("German") << QLocale(QLocale::German, QLocale::Germany) << ',' << ';';
        QTest::newRow("English") << QLocale(QLocale::English, QLocale::UnitedStates) << '.' << ',';
    }
    void exportsWriteTheShownRun() {
        QFETCH(QLocale, locale);
        QFETCH(char, decimalSign);
        QFETCH(char, separator);
        // Set before the window is opened, so that all it builds and writes falls under this
        // locale. The init slot sets it back for the next row.
        QLocale::setDefault(locale);
        QTemporaryDir folder;
        OpenExperimentWindow open;
        QTest::keyClicks(open.ui.Seed, "99");
        QVERIFY(open.ui.runAndWait());
        const ExperimentResult result =
            engineResult(smallRun(), 20, ExperimentModel::WrightFisher, 99);

        // The clipboard takes tabs between columns whatever the locale, while the decimal sign
        // follows the locale in both the copy and the file.
        QTest::mouseClick(open.ui.CopyButton, Qt::LeftButton);
        QCOMPARE(QGuiApplication::clipboard()->text(),
                 QString::fromStdString(experimentTables(result, InheritanceMode::DominantRecessive,
                                                         {"\t", std::string(1, decimalSign), {}})));

        // The name is typed without an ending, and the file is then looked for as Reihe.csv, so
        // the ending has to be added on saving.
        chooseFile(folder.filePath("Reihe"));
        QTest::mouseClick(open.ui.CsvButton, Qt::LeftButton);
        QCOMPARE(fileBytes(folder.filePath("Reihe.csv")),
                 QByteArray::fromStdString(experimentTables(
                     result, InheritanceMode::DominantRecessive,
                     {std::string(1, separator), std::string(1, decimalSign), ",;\t"})));

        // The chart's menu saves what the chart shows, with the experiment as its caption.
        for (const char *entry : {"SaveChartPng", "SaveChartSvg", "SaveChartPdf"}) {
            // The same name serves all three formats, since each gets its own ending and none
            // overwrites another.
            chooseFile(folder.filePath("Bild"));
            QMenu *menu = rightClick(open.ui.Chart, QPoint(200, 200));
            QVERIFY(menu);
            entryOf(menu, entry)->trigger();
            // Triggering an entry from code does not close the menu as a click would, so it is
            // closed by hand.
            menu->close();
        }
        const QImage saved =
            QImage(folder.filePath("Bild.png"), "PNG").convertToFormat(QImage::Format_RGB32);
        const QImage chart = open.ui.chart();
        // The saved picture is taller than the chart because of the caption below it, so only its
        // upper part, the size of the chart, is compared.
        QCOMPARE(saved.copy(chart.rect()), chart);
        QVERIFY(saved.height() > chart.height());
        QVERIFY(fileBytes(folder.filePath("Bild.svg")).contains("Wright-Fisher"));
        QVERIFY(fileBytes(folder.filePath("Bild.pdf")).startsWith("%PDF"));
    }

    // The exports are named "Versuchsreihe", in the folder that the last export went to, also
    // where a dialog was used before in another folder and in a window opened later: "Speichern"
    // saves at once.
    void exportsSuggestTheirNameInTheLastFolder() {
        QTemporaryDir folder;
        const QDir first(folder.path());
        QVERIFY(first.mkdir("Bilder"));
        const QDir second(first.filePath("Bilder"));
        ExportFolder lastFolder;
        // The answer is passed in, as one save types a path and another only presses the save
        // button. It is arranged before the entry is triggered, because the dialog opens within
        // that call.
        const auto saveChart = [](const ExperimentUi &ui,
                                  const std::function<void(QWidget *)> &answer) {
            answerNextModal(answer);
            QMenu *menu = rightClick(ui.Chart, QPoint(200, 200));
            QVERIFY(menu);
            entryOf(menu, "SaveChartPng")->trigger();
            menu->close();
        };
        {
            OpenExperimentWindow open(smallRun(), &lastFolder);
            QVERIFY(open.ui.runAndWait());
            chooseFile(first.filePath("Reihe 1.csv"));
            QTest::mouseClick(open.ui.CsvButton, Qt::LeftButton);
            saveChart(open.ui, [&second](QWidget *dialog) {
                typeFileName(dialog, second.filePath("Reihe 1.png"));
            });
            // The table last went to the first folder, but the chart was saved to the second since
            // then. The suggested folder must therefore be the second, where Versuchsreihe.csv is
            // expected below.
            answerNextModal(pressSave);
            QTest::mouseClick(open.ui.CsvButton, Qt::LeftButton);
        }
        // The earlier window is gone by now, so the folder can only have come through the shared
        // lastFolder.
        OpenExperimentWindow later(smallRun(), &lastFolder);
        QVERIFY(later.ui.runAndWait());
        saveChart(later.ui, pressSave);
        // Only files are listed, so the subfolder "Bilder" does not appear. A second file here
        // would mean that an export had gone to the wrong folder.
        QCOMPARE(first.entryList(QDir::Files), QStringList{"Reihe 1.csv"});
        QCOMPARE(second.entryList(QDir::Files),
                 (QStringList{"Reihe 1.png", "Versuchsreihe.csv", "Versuchsreihe.png"}));
    }

    void chartEntriesWaitForAResult() {
        OpenExperimentWindow open;
        QMenu *menu = rightClick(open.ui.Chart, QPoint(200, 200));
        QVERIFY(menu);
        const QList<QAction *> entries = menu->actions();
        // Separators are left out of the check, because they are actions too and may count as
        // enabled.
        QVERIFY(std::none_of(entries.begin(), entries.end(), [](const QAction *entry) {
            return !entry->isSeparator() && entry->isEnabled();
        }));
        menu->close();
        QVERIFY(!open.ui.ChartButton->isEnabled());
        QVERIFY(open.ui.runAndWait());
        // The button opens its menu as a popup and the click returns while that is still open, so
        // the menu can be fetched as the active popup.
        QTest::mouseClick(open.ui.ChartButton, Qt::LeftButton);
        auto *buttonMenu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        QVERIFY(buttonMenu);
        QVERIFY(entryOf(buttonMenu, "PrintChart")->isEnabled());
        buttonMenu->close();
    }

    void failedSaveShowsTheErrorAndWritesNothing() {
        QTemporaryDir folder;
        OpenExperimentWindow open;
        QVERIFY(open.ui.runAndWait());
        // The folder "missing" is never created, so the file cannot be written there.
        const QString path = folder.filePath("missing/Reihe.csv");
        QString boxText;
        // The answer to the error box is arranged inside the answer to the file dialog and before
        // the name is typed, since typing it is what brings the box up. If no box comes, boxText
        // stays empty and the comparison below fails.
        answerNextModal([&](QWidget *dialog) {
            answerNextModal([&](QWidget *box) {
                boxText = qobject_cast<QMessageBox *>(box) ? static_cast<QMessageBox *>(box)->text()
                                                           : "no message box";
                box->close();
            });
            typeFileName(dialog, path);
        });
        QTest::mouseClick(open.ui.CsvButton, Qt::LeftButton);
        QCOMPARE(boxText, "Die Datei „Reihe.csv“ wurde nicht gespeichert: Ungültiger Dateiname.");
        QVERIFY(!QFile::exists(path));
        QVERIFY(open.window.isVisible());
    }
};

// The texts expected above are German, hence the German setup for the run. The include after this
// function brings in the meta-object code of the test class; since that class is defined in a
// source file, the program would not link without it.
int main(int argc, char *argv[]) {
    return runWithGermanQt<ExperimentWindowTest>(argc, argv, false);
}
#include "tst_experiment_window.moc"

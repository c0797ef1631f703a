/*
 * Lets the user set up an experiment, run it, look at its results and export them.
 * settingsFromControls reads the fields, StartClick hands the settings to an ExperimentTask, and
 * the task's signals lead to showProgress and showOutcome. task_ is set while a run is going and
 * result_ holds the last finished result; setRunning works out from them which controls are
 * usable, so both must be up to date before it is called. The create functions fill the control
 * pointers and must come before anything that uses them.
 */
#include "desktop/experiment/experiment_window.h"

#include "core/experiment/experiment_chart.h"
#include "core/experiment/experiment_export.h"
#include "core/experiment/experiment_window_texts.h"
#include "core/text/dialog_buttons.h"
#include "desktop/canvas/qt_canvas.h"
#include "desktop/experiment/experiment_task.h"
#include "desktop/experiment/fitted_picture.h"
#include "desktop/experiment/window_zoom.h"
#include "desktop/export/spreadsheet_format.h"
#include "desktop/widgets/accessible_description.h"
#include "desktop/widgets/button_pictures.h"
#include "desktop/widgets/dialog_look.h"
#include "desktop/widgets/frame_placement.h"
#include "desktop/widgets/qt_text.h"

#include <QCheckBox>
#include <QClipboard>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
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
#include <QVBoxLayout>
#include <QValidator>

namespace zygora {

namespace {

// The pictures' sizes as the window opens, and the least they shrink to.
const QSize chartSize(openingChartSize.width, openingChartSize.height);
const QSize smallestChart(400, 260);
const QSize histogramSize(openingHistogramSize.width, openingHistogramSize.height);
const QSize smallestHistogram(240, 100);
// Exports suggest this name, with their file type's suffix.
const QString suggestedFile = qText(experiment_window::suggestedFile);
const ExportFileType csvFile{QStringLiteral("SaveCsvDialog"), QStringLiteral("CSV-Dateien (*.csv)"),
                             QStringLiteral("csv")};

// Accepts the empty text (a new run each time) and the numbers a seed can take.
class SeedValidator : public QValidator {
public:
    using QValidator::QValidator;
    // Answers Invalid rather than Intermediate, so the field refuses a keystroke that would leave
    // something other than a seed. seedFromText decides here and also reads the field in
    // settingsFromControls, so both agree on what counts as a seed.
    State validate(QString &input, int &) const override {
        return input.isEmpty() || seedFromText(input.toStdString()) ? Acceptable : Invalid;
    }
};

// A label that wraps its text and asks for the height the text needs at the width it has,
// also as its texts grow with the zoom; layouts nested in group boxes would otherwise give it
// the height of its preferred width.
class WrappedLabel : public QLabel {
public:
    WrappedLabel(const QString &text, QWidget *parent) : QLabel(text, parent) { setWordWrap(true); }

protected:
    void resizeEvent(QResizeEvent *event) override {
        QLabel::resizeEvent(event);
        askForTextHeight();
    }
    void changeEvent(QEvent *event) override {
        QLabel::changeEvent(event);
        if (event->type() == QEvent::FontChange)
            askForTextHeight();
    }

private:
    // The height of a wrapped text follows from the label's width, so it is worked out afresh
    // after each resize and each change of font. As a minimum height it binds the layouts, which
    // may treat a preferred height as a mere wish.
    void askForTextHeight() { setMinimumHeight(heightForWidth(width())); }
};

QLabel *wrappedLabel(const QString &name, const QString &text, QWidget *parent) {
    auto *label = new WrappedLabel(text, parent);
    label->setObjectName(name);
    return label;
}

// A label that shows while it has a text and otherwise keeps its place hidden, so that screen
// readers do not come upon empty labels.
QLabel *figureLabel(const QString &name, QWidget *parent) {
    auto *label = new QLabel(parent);
    label->setObjectName(name);
    QSizePolicy keepsPlace = label->sizePolicy();
    keepsPlace.setRetainSizeWhenHidden(true);
    label->setSizePolicy(keepsPlace);
    label->hide();
    return label;
}

// Text and visibility change together, so a figure that a result does not have leaves a blank
// place and the rows below it stay where they are.
void showFigure(QLabel &label, const std::string &text) {
    label.setText(qText(text));
    label.setVisible(!text.empty());
}

QPushButton *addButton(const QString &name, const QString &caption, QWidget *parent) {
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(name);
    // In a dialog a push button is auto-default unless told otherwise, and would answer Enter
    // whenever it has the focus. Turning this off leaves Enter to StartButton, the default button.
    button->setAutoDefault(false);
    return button;
}

// The window's parts inside its scroll area: as high as they need at least for the width they
// get, so that a tall window gives its height to the pictures and a low one scrolls.
class ScrolledContent : public QWidget {
public:
    using QWidget::QWidget;
    int heightForWidth(int width) const override { return layout()->minimumHeightForWidth(width); }
};

// A cleared picture, with a prompt in the middle where one is given.
QImage emptyPicture(const ChartStyle &style, QSize size, std::string_view prompt = {}) {
    QtCanvas canvas(size);
    drawEmptyExperimentPicture(canvas, style, size.width(), size.height(), prompt);
    return canvas.image();
}

} // namespace

ExperimentWindow::ExperimentWindow(const StartValues &values, InheritanceMode mode,
                                   const ChartStyle &style, ExportFolder &folder, QWidget *parent)
    : QDialog(parent, Qt::Tool | Qt::WindowMaximizeButtonHint), values_(values), mode_(mode),
      style_(style), csvSaving_(this, folder, [] { return suggestedFile; }),
      chartExport_(
          this, folder, [] { return suggestedFile; }, [this] { return chartDocument(); }) {
    setObjectName("Versuchsreihe");
    setWindowTitle(qText(experiment_window::title));
    setFont(dialogFont("MS Sans Serif", 12));

    // Zoomed texts can ask for more room than a small screen has: the window then scrolls
    // rather than squeezing its parts into one another.
    auto *scroll = new QScrollArea(this);
    scroll->setObjectName("Scroll");
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->verticalScrollBar()->setAccessibleName("Bildlauf senkrecht");
    scroll->horizontalScrollBar()->setAccessibleName("Bildlauf waagerecht");
    auto *content = new ScrolledContent(scroll);
    // The parts are created as children of the window; adding them to this layout moves them under
    // content, and so into the scroll area.
    auto *layout = new QVBoxLayout(content);
    auto *summaryCaption = new QLabel(qText(experiment_window::summaryCaption), this);
    summaryCaption->setFont(dialogFont("MS Sans Serif", 12, true));
    layout->addWidget(summaryCaption);
    Summary = wrappedLabel("Summary", qText(startValueSummary(values, mode)), this);
    layout->addWidget(Summary);
    // The settings keep the size they ask for; a larger window gives its room to the results.
    auto *settingsRow = new QHBoxLayout;
    settingsRow->addLayout(createSettings());
    settingsRow->addStretch();
    layout->addLayout(settingsRow);
    layout->addLayout(createResults(), 1);
    scroll->setWidget(content);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(scroll);

    connect(StartButton, &QPushButton::clicked, this, &ExperimentWindow::StartClick);
    connect(CloseButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(CancelButton, &QPushButton::clicked, this, &ExperimentWindow::CancelClick);
    connect(CopyButton, &QPushButton::clicked, this, &ExperimentWindow::CopyClick);
    connect(CsvButton, &QPushButton::clicked, this, &ExperimentWindow::SaveCsvClick);
    connect(ChartButton, &QPushButton::clicked, this, &ExperimentWindow::ChartClick);
    // Needs the controls of both create functions. With neither a task nor a result it leaves the
    // fields usable and the cancel and export buttons disabled.
    setRunning(false);
    StartButton->setFocus();
    new WindowZoom(*this);
    // Opens as large as its contents ask; placing it keeps it on the screen.
    resize(content->sizeHint());
}

ExperimentWindow::~ExperimentWindow() = default;

void ExperimentWindow::fillFields(const ExperimentSetup &setup) {
    const bool wrightFisher = setup.model == ExperimentModel::WrightFisher;
    ModelWrightFisher->setChecked(wrightFisher);
    ModelMainWindow->setChecked(!wrightFisher);
    BottleneckOn->setChecked(setup.bottleneck.has_value());
    // Model and bottleneck switch are set by now, so this gives Generations the maximum of the new
    // model before its value is filled in. A spin box cuts a value to its present range, so a
    // count that fits only the new model would be lost if the value came first.
    showModelLimits();
    PopulationCount->setValue(setup.populationCount);
    Generations->setValue(setup.generations);
    Migration->setValue(setup.migration);
    if (const auto &bottleneck = setup.bottleneck) {
        // The start goes in before the end, because a change of BottleneckFrom sets the minimum of
        // BottleneckTo. With 100 still in the first field, an end of 60 filled in too early would
        // be raised to 100.
        BottleneckFrom->setValue(bottleneck->from);
        BottleneckTo->setValue(bottleneck->to);
        BottleneckSize->setValue(bottleneck->size);
    }
    // Without a seed the field is emptied, so that no number from an earlier setup stays behind.
    Seed->setText(setup.seed ? QString::number(*setup.seed) : QString());
}

// Builds the two groups of fields and returns them in a layout that has no parent yet; the
// constructor adds it to the window's layout, which then owns it. The fields start with suggested
// values that fillFields can replace.
QLayout *ExperimentWindow::createSettings() {
    auto *experiment = new QGroupBox(qText(experiment_window::experimentGroup), this);
    auto *grid = new QGridLayout(experiment);
    PopulationCount = new QSpinBox(experiment);
    PopulationCount->setObjectName("PopulationCount");
    // Here and in the other spin boxes the range comes before the value: a new QSpinBox runs from
    // 0 to 99 and would cut a larger value to 99.
    PopulationCount->setRange(1, maxPopulations);
    PopulationCount->setValue(suggestedPopulationCount);
    auto *countLabel = new QLabel(qText(experiment_window::populationCountLabel), experiment);
    countLabel->setBuddy(PopulationCount);
    grid->addWidget(countLabel, 0, 0);
    grid->addWidget(PopulationCount, 0, 1);
    Generations = new QSpinBox(experiment);
    Generations->setObjectName("Generations");
    // Starts with the limit for the Wright-Fisher model, which is the one checked below;
    // showModelLimits sets the limit anew whenever the model changes.
    Generations->setRange(1, maxWrightFisherGenerations);
    Generations->setValue(suggestedGenerations(values_));
    auto *generationsLabel = new QLabel(qText(experiment_window::generationsLabel), experiment);
    generationsLabel->setBuddy(Generations);
    grid->addWidget(generationsLabel, 1, 0);
    grid->addWidget(Generations, 1, 1);
    Seed = new QLineEdit(experiment);
    Seed->setObjectName("Seed");
    Seed->setValidator(new SeedValidator(Seed));
    Seed->setPlaceholderText(qText(experiment_window::seedPlaceholder));
    auto *seedLabel = new QLabel(qText(experiment_window::seedLabel), experiment);
    seedLabel->setBuddy(Seed);
    grid->addWidget(seedLabel, 2, 0);
    grid->addWidget(Seed, 2, 1);
    auto *seedHint = wrappedLabel("SeedHint", qText(experiment_window::seedHint), experiment);
    seedHint->setFixedWidth(260);
    grid->addWidget(seedHint, 3, 0, 1, 2);

    StartButton =
        new QPushButton(confirmPicture(), qText(experiment_window::startButton), experiment);
    StartButton->setObjectName("StartButton");
    StartButton->setDefault(true);
    CloseButton = addButton("CloseButton", qText(closeButtonCaption), experiment);
    CloseButton->setIcon(cancelPicture());
    grid->addWidget(StartButton, 4, 0);
    grid->addWidget(CloseButton, 4, 1);
    Progress = new QProgressBar(experiment);
    Progress->setObjectName("Progress");
    // A new progress bar stands before its first step. Setting 0 makes it a proper 0 of 100, the
    // state that StartClick remembers and a cancelled first run goes back to.
    Progress->setValue(0);
    CancelButton = addButton("CancelButton", qText(cancelButtonCaption), experiment);
    grid->addWidget(Progress, 5, 0);
    grid->addWidget(CancelButton, 5, 1);

    auto *model = new QGroupBox(qText(experiment_window::modelGroup), this);
    auto *models = new QVBoxLayout(model);
    ModelMainWindow = new QRadioButton(qText(experiment_window::mainWindowModel), model);
    ModelMainWindow->setObjectName("ModelMainWindow");
    ModelWrightFisher = new QRadioButton(qText(experiment_window::wrightFisherModel), model);
    ModelWrightFisher->setObjectName("ModelWrightFisher");
    ModelWrightFisher->setChecked(true);
    for (auto [button, text] :
         {std::pair{ModelMainWindow, experiment_window::mainWindowModelText},
          std::pair{ModelWrightFisher, experiment_window::wrightFisherText}}) {
        models->addWidget(button);
        auto *explanation = wrappedLabel(button->objectName() + "Text", qText(text), model);
        explanation->setMinimumWidth(590);
        explanation->setContentsMargins(20, 0, 0, 4);
        models->addWidget(explanation);
    }
    models->addLayout(createIslandsAndBottleneck(model));
    models->addStretch();
    // Listening to one button is enough: the two exclude each other, so a change of model toggles
    // this one either way. The connection waits until the migration and bottleneck fields exist,
    // as showModelLimits uses them.
    connect(ModelMainWindow, &QRadioButton::toggled, this, &ExperimentWindow::showModelLimits);

    auto *row = new QHBoxLayout;
    row->addWidget(experiment);
    row->addWidget(model);
    return row;
}

QLayout *ExperimentWindow::createIslandsAndBottleneck(QWidget *model) {
    auto *grid = new QGridLayout;
    grid->setContentsMargins(20, 0, 0, 0);
    Migration = new QDoubleSpinBox(model);
    Migration->setObjectName("Migration");
    Migration->setRange(0.0, largestMigrationRate);
    Migration->setDecimals(migrationDecimals);
    Migration->setSingleStep(migrationStep);
    Migration->setToolTip(qText(experiment_window::migrationHint));
    auto *migrationLabel = new QLabel(qText(experiment_window::migrationLabel), model);
    migrationLabel->setBuddy(Migration);
    grid->addWidget(migrationLabel, 0, 0);
    grid->addWidget(Migration, 0, 1);

    BottleneckOn = new QCheckBox(qText(experiment_window::bottleneckFromLabel), model);
    BottleneckOn->setObjectName("BottleneckOn");
    BottleneckFrom = new QSpinBox(model);
    BottleneckFrom->setObjectName("BottleneckFrom");
    BottleneckTo = new QSpinBox(model);
    BottleneckTo->setObjectName("BottleneckTo");
    for (QSpinBox *generation : {BottleneckFrom, BottleneckTo})
        generation->setRange(1, maxWrightFisherGenerations);
    BottleneckFrom->setValue(suggestedBottleneck.from);
    BottleneckTo->setValue(suggestedBottleneck.to);
    BottleneckSize = new QSpinBox(model);
    BottleneckSize->setObjectName("BottleneckSize");
    BottleneckSize->setRange(1, largestPopulationSize);
    BottleneckSize->setValue(suggestedBottleneck.size);
    BottleneckFrom->setAccessibleName(qText(experiment_window::bottleneckFromLabel));
    BottleneckTo->setAccessibleName(qText(experiment_window::bottleneckToLabel));
    auto *toLabel = new QLabel(qText(experiment_window::bottleneckToWord), model);
    toLabel->setBuddy(BottleneckTo);
    auto *sizeLabel = new QLabel(qText(experiment_window::bottleneckSizeLabel), model);
    sizeLabel->setBuddy(BottleneckSize);
    grid->addWidget(BottleneckOn, 1, 0);
    grid->addWidget(BottleneckFrom, 1, 1);
    grid->addWidget(toLabel, 1, 2);
    grid->addWidget(BottleneckTo, 1, 3);
    grid->addWidget(sizeLabel, 1, 4);
    grid->addWidget(BottleneckSize, 1, 5);
    // The empty last column takes the spare width, which keeps the fields together on the left.
    grid->setColumnStretch(6, 1);
    // Each change of the first generation becomes the lowest value of the last one: moving the
    // start to 70 lifts an end of 60 to 70. The other way round nothing is limited, so lowering
    // the end stops at the start and does not pull it along.
    connect(BottleneckFrom, &QSpinBox::valueChanged, BottleneckTo, &QSpinBox::setMinimum);
    connect(BottleneckOn, &QCheckBox::toggled, this, [this] { showModelLimits(); });
    return grid;
}

// Works out afresh what the chosen model and a run in progress allow, so it may be called at any
// time once the settings exist. Lowering the maximum of Generations also cuts a larger number
// already entered, and changing the model back does not restore it.
void ExperimentWindow::showModelLimits() {
    const bool wrightFisher = !ModelMainWindow->isChecked();
    Generations->setMaximum(largestGenerationCount(wrightFisher ? ExperimentModel::WrightFisher
                                                                : ExperimentModel::MainWindow));
    // Asks task_ itself, so whoever starts or ends a run must set or clear it before calling this.
    const bool editable = !task_;
    Migration->setEnabled(editable && wrightFisher);
    BottleneckOn->setEnabled(editable && wrightFisher);
    // The three number fields need all of it: no run going, the Wright-Fisher model and the
    // bottleneck switched on. Disabled fields keep their numbers, which are there again when the
    // switch goes back on.
    for (QSpinBox *field : {BottleneckFrom, BottleneckTo, BottleneckSize})
        field->setEnabled(editable && wrightFisher && BottleneckOn->isChecked());
}

QLayout *ExperimentWindow::createResults() {
    Chart = new FittedPicture(chartSize, smallestChart, this);
    Chart->setObjectName("Chart");
    Chart->setAccessibleName(qText(experiment_window::chartName));
    Chart->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(Chart, &QWidget::customContextMenuRequested, this,
            [this](QPoint at) { createChartMenu()->popup(Chart->mapToGlobal(at)); });
    // The picture is given as a function of its size, so it can be drawn anew for a size not known
    // yet. The function holds its own copy of the style and does not reach back into the window.
    Chart->setDrawing([style = style_](QSize size) {
        return emptyPicture(style, size, experiment_window::chartPrompt);
    });

    auto *column = new QVBoxLayout;
    Heading = wrappedLabel("Heading", qText(experiment_window::noResultHeading), this);
    Heading->setFont(dialogFont("MS Sans Serif", 12, true));
    Heading->setTextInteractionFlags(Qt::TextSelectableByMouse);
    column->addWidget(Heading);
    auto *figures = new QGridLayout;
    figures->addWidget(new QLabel(qText(experiment_window::observedColumn), this), 0, 1);
    figures->addWidget(new QLabel(qText(experiment_window::expectedColumn), this), 0, 2);
    for (std::size_t i = 0; i < figureRows.size(); ++i) {
        // Row 0 of the grid holds the column headings, so the entry with index 0 goes to row 1,
        // the next to row 2 and so on. The object names count from 0, as in "Caption0".
        const int row = static_cast<int>(i) + 1;
        FigureRow &labels = figureRows[i];
        labels = {figureLabel(QString("Caption%1").arg(i), this),
                  figureLabel(QString("Observed%1").arg(i), this),
                  figureLabel(QString("Expected%1").arg(i), this)};
        figures->addWidget(labels.caption, row, 0);
        figures->addWidget(labels.observed, row, 1);
        figures->addWidget(labels.expected, row, 2);
    }
    column->addLayout(figures);
    Histogram = new FittedPicture(histogramSize, smallestHistogram, this);
    Histogram->setObjectName("Histogram");
    Histogram->setAccessibleName(qText(experiment_window::histogramName));
    Histogram->setDrawing([style = style_](QSize size) { return emptyPicture(style, size); });
    column->addWidget(Histogram);

    auto *exports = new QHBoxLayout;
    CopyButton = addButton("CopyButton", qText(experiment_window::copyButton), this);
    CopyButton->setToolTip(qText(experiment_window::copyHint));
    CsvButton = addButton("CsvButton", qText(experiment_window::csvButton), this);
    CsvButton->setToolTip(qText(experiment_window::csvHint));
    ChartButton = addButton("ChartButton", qText(experiment_window::chartButton), this);
    ChartButton->setToolTip(qText(experiment_window::chartHint));
    for (QPushButton *button : {CopyButton, CsvButton, ChartButton})
        exports->addWidget(button);
    column->addLayout(exports);

    auto *chartColumn = new QVBoxLayout;
    chartColumn->addWidget(Chart);
    TheoryNote = figureLabel("TheoryNote", this);
    TheoryNote->setWordWrap(true);
    chartColumn->addWidget(TheoryNote);

    // The chart takes the larger share of a wider window.
    auto *row = new QHBoxLayout;
    row->addLayout(chartColumn, 2);
    row->addLayout(column, 1);
    return row;
}

void ExperimentWindow::showEvent(QShowEvent *event) {
    QDialog::showEvent(event);
    placeFrame(*this, {});
}

// The close button, Escape and the title bar all end here, since QDialog's reject calls done. A
// run is cancelled first, so no outcome arrives in a closed window; cancelling does not wait for
// the threads, and so closing is not held up.
void ExperimentWindow::done(int result) {
    if (task_)
        CancelClick();
    QDialog::done(result);
}

ExperimentSettings ExperimentWindow::settingsFromControls() const {
    ExperimentSettings settings;
    settings.values = values_;
    settings.populationCount = PopulationCount->value();
    settings.model =
        ModelMainWindow->isChecked() ? ExperimentModel::MainWindow : ExperimentModel::WrightFisher;
    settings.seed = seedFromText(Seed->text().toStdString());
    // The number of generations is part of the start values. Only the copy in settings is changed,
    // so values_ keeps the count the window was opened with.
    settings.values.generationCount = Generations->value();
    // For the other model, migration and bottleneck stay at the defaults of ExperimentSettings,
    // even though the disabled fields may still show numbers.
    if (settings.model == ExperimentModel::WrightFisher) {
        settings.migration = Migration->value();
        if (BottleneckOn->isChecked())
            settings.bottleneck =
                Bottleneck{BottleneckFrom->value(), BottleneckTo->value(), BottleneckSize->value()};
    }
    return settings;
}

// Checks the settings before touching anything, so a refused start leaves the progress bar, the
// shown result and the controls as they were.
void ExperimentWindow::StartClick() {
    const ExperimentSettings settings = settingsFromControls();
    if (!isRunnable(settings)) {
        QMessageBox::warning(this, qText(experiment_window::title),
                             qText(experiment_window::notRunnable));
        return;
    }
    // Kept for CancelClick. A bar that stood at 200 of 200 after the last run shows that again
    // when the new run is cancelled, matching the older result still on display.
    progressBeforeStart_ = Progress->value();
    progressMaximumBeforeStart_ = Progress->maximum();
    Progress->setRange(0, settings.populationCount);
    Progress->setValue(0);
    // The pictures are ordered in the size the widgets have now. Should the window be resized
    // during the run, showOutcome also hands over functions that can draw other sizes.
    task_ = std::make_unique<ExperimentTask>(
        settings, ExperimentPictureSetup{style_, Chart->size(), Histogram->size()});
    // The task is already running at this point, but no report is missed: its calls are queued to
    // this thread and wait until control is back in the event loop.
    connect(task_.get(), &ExperimentTask::progressed, this, &ExperimentWindow::showProgress);
    connect(task_.get(), &ExperimentTask::finished, this, &ExperimentWindow::showOutcome);
    setRunning(true);
}

// Gives up the run and returns to the state before it. result_ is left alone, so the earlier
// result stays visible and can be exported again.
void ExperimentWindow::CancelClick() {
    if (task_)
        task_.release()->abandon();
    // The range goes first, because a progress bar ignores a value outside its range.
    Progress->setRange(0, progressMaximumBeforeStart_);
    Progress->setValue(progressBeforeStart_);
    setRunning(false);
    StartButton->setFocus();
}

// The argument must agree with task_, which showModelLimits consults on its own. Focus moves here
// only when a run starts; on the way back the callers give it to StartButton, which is enabled
// again by then.
void ExperimentWindow::setRunning(bool running) {
    for (QWidget *control : std::initializer_list<QWidget *>{
             PopulationCount, Generations, ModelMainWindow, ModelWrightFisher, Seed, StartButton})
        control->setEnabled(!running);
    showModelLimits();
    CancelButton->setEnabled(running);
    // Exports need a finished result and are locked during a run, even if an earlier result is
    // still on display.
    for (QPushButton *button : {CopyButton, CsvButton, ChartButton})
        button->setEnabled(!running && result_);
    // StartButton usually had the focus and has just been disabled, so the focus goes to the one
    // button that is useful now.
    if (running)
        CancelButton->setFocus();
}

void ExperimentWindow::showProgress(int finished, int total) {
    Progress->setRange(0, total);
    Progress->setValue(finished);
}

void ExperimentWindow::showOutcome(const ExperimentOutcome &outcome) {
    task_.release()->deleteLater(); // its threads have ended; it is still reporting
    // Shares ownership of the result, which thus outlives the task. The drawing functions below
    // hold shares of their own, so each keeps drawing the result it was made for, whatever result_
    // points to later.
    result_ = outcome.result;
    const ExperimentResult &shown = *result_;
    // Hands over two things: the picture the task has already drawn, and a function for drawing it
    // in another size. The slow first drawing therefore does not happen in the window's thread.
    Chart->setDrawing([result = result_, style = style_](
                          QSize size) { return experimentChartPicture(*result, style, size); },
                      outcome.chart);
    Histogram->setDrawing([result = result_, style = style_](
                              QSize size) { return finalFrequencyPicture(*result, style, size); },
                          outcome.histogram);
    Heading->setText(qText(experimentHeading(shown)));
    setAccessibleDescriptionAndNotify(*Chart, qText(experimentChartDescription(shown)));
    setAccessibleDescriptionAndNotify(*Histogram, qText(finalFrequencyHistogramDescription(shown)));
    const auto figures = resultFigures(shown);
    // Each figure is written to the label row of the same index, so resultFigures must not return
    // more entries than figureRows has.
    for (std::size_t i = 0; i < figures.size(); ++i) {
        showFigure(*figureRows[i].caption, figures[i].caption);
        showFigure(*figureRows[i].observed, figures[i].observed);
        showFigure(*figureRows[i].expected, figures[i].expected);
    }
    showFigure(*TheoryNote, theoryNote(shown));
    setRunning(false);
    StartButton->setFocus();
}

// Needs a finished result; setRunning enables CopyButton only when there is one. The format
// follows the default locale, as it does for the file in SaveCsvClick.
void ExperimentWindow::CopyClick() {
    QGuiApplication::clipboard()->setText(
        qText(experimentTables(*result_, mode_, clipboardFormat(QLocale()))));
}

void ExperimentWindow::SaveCsvClick() {
    if (!result_)
        return;
    // The function that makes the file's content holds the result, mode and format by value. A run
    // that finishes before it is called does not change what is saved.
    csvSaving_.save(csvFile, [result = result_, mode = mode_, format = csvFormat(QLocale())] {
        return QByteArray::fromStdString(experimentTables(*result, mode, format));
    });
}

void ExperimentWindow::ChartClick() {
    // The point (0, height) is the button's lower left corner, so the menu opens right below it.
    // popup returns at once, so the menu must outlive this call.
    createChartMenu()->popup(ChartButton->mapToGlobal(QPoint(0, ChartButton->height())));
}

QMenu *ExperimentWindow::createChartMenu() {
    auto *menu = new QMenu(this);
    menu->setObjectName("ChartMenu");
    // A new menu is made for each request and deletes itself on closing; otherwise used menus
    // would pile up as children of the window until it is destroyed.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    chartExport_.addEntries(menu);
    return menu;
}

// Gives the chart export what it works on, or nothing before the first finished run. The document
// carries the bitmap as shown and a function that draws the same chart on any canvas. That
// function uses the bitmap's width and height, so both forms have the same proportions, and it
// keeps its own share of the result.
std::optional<ChartDocument> ExperimentWindow::chartDocument() const {
    if (!result_)
        return std::nullopt;
    const QImage &picture = Chart->picture();
    return ChartDocument{picture, style_, experimentCaptionPhrases(*result_, mode_),
                         [result = result_, style = style_, size = picture.size()](Canvas &canvas) {
                             drawExperimentChart(canvas, *result, style, size.width(),
                                                 size.height());
                         }};
}

} // namespace zygora

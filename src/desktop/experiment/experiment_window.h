#pragma once

#include "core/appearance/chart_style.h"
#include "core/experiment/experiment_result.h"
#include "core/experiment/experiment_texts.h"
#include "core/handout/setup_link.h"
#include "core/simulation/run_state.h"
#include "desktop/export/chart_export.h"
#include "desktop/export/export_saving.h"

#include <QDialog>

#include <array>
#include <memory>
#include <optional>

class QCheckBox;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QMenu;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QSpinBox;

namespace zygora {

class ExperimentTask;
class FittedPicture;
struct ExperimentOutcome;

// The window "Versuchsreihe": many populations from the main window's start values at once,
// their curves in one chart beside the counts of fixed, lost and mixed populations and what
// theory expects. The experiment runs off the user-interface thread and can be cancelled. The
// window can be made as large as a projector's screen: its pictures grow with it, and its texts
// with the zoom keys Ctrl++, Ctrl+- and Ctrl+0.
class ExperimentWindow : public QDialog {
    Q_OBJECT

public:
    // Exports are saved as "Versuchsreihe" with their type's suffix, in the folder of `folder`.
    ExperimentWindow(const StartValues &values, InheritanceMode mode, const ChartStyle &style,
                     ExportFolder &folder, QWidget *parent);
    ~ExperimentWindow() override;

    // Sets the fields as a lesson hands them out.
    void fillFields(const ExperimentSetup &setup);

public slots:
    // Cancels a running experiment before the window closes.
    void done(int result) override;

protected:
    void showEvent(QShowEvent *event) override;

private slots:
    void StartClick();
    void CancelClick();
    void CopyClick();
    void SaveCsvClick();
    void ChartClick();

private:
    QLayout *createSettings();
    // Migration and the bottleneck, which only the Wright-Fisher model has.
    QLayout *createIslandsAndBottleneck(QWidget *model);
    // The generations the model allows; migration and bottleneck only for Wright-Fisher, and
    // nothing while an experiment runs.
    void showModelLimits();
    QLayout *createResults();
    void setRunning(bool running);
    void showProgress(int finished, int total);
    void showOutcome(const ExperimentOutcome &outcome);
    ExperimentSettings settingsFromControls() const;
    // The shown chart as it leaves the program, with the experiment and its start values as its
    // caption; none before the first result.
    std::optional<ChartDocument> chartDocument() const;
    // The chart's copy, save and print entries, in a menu of their own that closes for good.
    QMenu *createChartMenu();

    QLabel *Summary;
    QSpinBox *PopulationCount, *Generations;
    QDoubleSpinBox *Migration;
    QCheckBox *BottleneckOn;
    QSpinBox *BottleneckFrom, *BottleneckTo, *BottleneckSize;
    QRadioButton *ModelMainWindow, *ModelWrightFisher;
    QLineEdit *Seed;
    QPushButton *StartButton, *CloseButton, *CancelButton;
    QProgressBar *Progress;
    FittedPicture *Chart, *Histogram;
    QLabel *Heading, *TheoryNote;
    struct FigureRow {
        QLabel *caption, *observed, *expected;
    };
    std::array<FigureRow, resultRowCount> figureRows{};
    QPushButton *CopyButton, *CsvButton, *ChartButton;

    StartValues values_;
    InheritanceMode mode_;
    ChartStyle style_;
    std::shared_ptr<const ExperimentResult> result_;
    ExportSaving csvSaving_;
    ChartExport chartExport_;
    std::unique_ptr<ExperimentTask> task_;
    int progressBeforeStart_ = 0;
    int progressMaximumBeforeStart_ = 0;
};

} // namespace zygora

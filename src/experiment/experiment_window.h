#pragma once

#include "appearance/chart_style.h"
#include "experiment/experiment_result.h"
#include "experiment/experiment_texts.h"
#include "simulation/run_state.h"

#include <QDialog>
#include <QImage>

#include <array>
#include <memory>

class ExperimentTask;
struct ExperimentOutcome;
class QFileDialog;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QSpinBox;

// The window "Versuchsreihe": many populations from the main window's start values at once,
// their curves in one chart beside the counts of fixed, lost and mixed populations and what
// theory expects. The experiment runs off the user-interface thread and can be cancelled.
class ExperimentWindow : public QDialog {
    Q_OBJECT

public:
    ExperimentWindow(const zygora::StartValues &values, zygora::InheritanceMode mode,
                     const zygora::ChartStyle &style, QWidget *parent);
    ~ExperimentWindow() override;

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
    void SavePngClick();

private:
    QLayout *createSettings();
    QLayout *createResults();
    void setRunning(bool running);
    void showProgress(int finished, int total);
    void showOutcome(const ExperimentOutcome &outcome);
    zygora::ExperimentSettings settingsFromControls() const;

    QLabel *Summary;
    QSpinBox *PopulationCount;
    QRadioButton *ModelMainWindow, *ModelWrightFisher;
    QLineEdit *Seed;
    QPushButton *StartButton, *CloseButton, *CancelButton;
    QProgressBar *Progress;
    QLabel *Chart, *Histogram, *Heading, *TheoryNote;
    struct FigureRow {
        QLabel *caption, *observed, *expected;
    };
    std::array<FigureRow, zygora::resultRowCount> figureRows{};
    QPushButton *CopyButton, *CsvButton, *PngButton;
    QFileDialog *csvDialog = nullptr;
    QFileDialog *pngDialog = nullptr;

    zygora::StartValues values_;
    zygora::ChartStyle style_;
    std::shared_ptr<const zygora::ExperimentResult> result_;
    QImage chartPicture_; // what the chart shows
    std::unique_ptr<ExperimentTask> task_;
    int progressBeforeStart_ = 0;
    int progressMaximumBeforeStart_ = 0;
};

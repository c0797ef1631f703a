#pragma once

#include "core/appearance/chart_style.h"
#include "core/experiment/experiment_result.h"
#include "core/experiment/experiment_settings.h"

#include <QImage>
#include <QObject>
#include <QSize>

#include <atomic>
#include <memory>
#include <optional>
#include <thread>

namespace zygora {

// How the pictures of a finished experiment are drawn.
struct ExperimentPictureSetup {
    ChartStyle style;
    QSize chartSize;
    QSize histogramSize;
};

// A finished experiment with its chart and its histogram of final frequencies.
struct ExperimentOutcome {
    std::shared_ptr<const ExperimentResult> result;
    QImage chart;
    QImage histogram;
};

// The experiment's chart, and its histogram of final frequencies, as pictures of `size`.
QImage experimentChartPicture(const ExperimentResult &result, const ChartStyle &style, QSize size);
QImage finalFrequencyPicture(const ExperimentResult &result, const ChartStyle &style, QSize size);

// One experiment run, and its pictures drawn, on threads of its own (drawing a thousand curves
// takes a while too), reporting back in the thread that created the task. Destroying the task
// cancels a run still going and waits for its threads; nothing is reported after that.
class ExperimentTask : public QObject {
    Q_OBJECT

public:
    // Starts at once; `settings` must be runnable.
    ExperimentTask(const ExperimentSettings &settings, const ExperimentPictureSetup &pictures);
    ~ExperimentTask() override;

    // Cancels the run without waiting for it: the task reports nothing more, belongs to the
    // application from now on and deletes itself once its threads have ended.
    void abandon();

signals:
    void progressed(int finished, int total);
    // The run is over and its threads have ended.
    void finished(const ExperimentOutcome &outcome);

private:
    // In the task's thread, once the run's threads are over: the outcome, unless cancelled.
    void end(const std::optional<ExperimentOutcome> &outcome);

    std::atomic<bool> cancel_{false};
    bool abandoned_ = false;
    std::jthread thread_;
};

} // namespace zygora

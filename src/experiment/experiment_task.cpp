/*
 * Runs an experiment and draws its two pictures on a worker thread, then delivers the outcome by a
 * queued call to the task's own thread. Progress goes the same way. Destruction sets the cancel
 * flag that the run polls and waits for the worker, which uses members of the task until it ends.
 */
#include "experiment/experiment_task.h"

#include "canvas/qt_canvas.h"
#include "experiment/experiment_chart.h"
#include "experiment/experiment_run.h"

#include <QMetaObject>

namespace zygora {

namespace {

ExperimentOutcome drawnOutcome(ExperimentResult result, const ExperimentPictureSetup &setup) {
    // The result moves into shared ownership first; both drawings read it there, and copies of the
    // outcome share it.
    ExperimentOutcome outcome{std::make_shared<const ExperimentResult>(std::move(result)), {}, {}};
    QtCanvas chart(setup.chartSize);
    drawExperimentChart(chart, *outcome.result, setup.style, setup.chartSize.width(),
                        setup.chartSize.height());
    outcome.chart = chart.image();
    QtCanvas histogram(setup.histogramSize);
    drawFinalFrequencyHistogram(histogram, *outcome.result, setup.style,
                                setup.histogramSize.width(), setup.histogramSize.height());
    outcome.histogram = histogram.image();
    return outcome;
}

} // namespace

ExperimentTask::ExperimentTask(const ExperimentSettings &settings,
                               const ExperimentPictureSetup &pictures) {
    // Reports are queued to this object, so they run in its thread; those still queued when it
    // is destroyed are dropped with it.
    const auto progress = [this](int finished, int total) {
        QMetaObject::invokeMethod(
            this, [this, finished, total] { emit progressed(finished, total); },
            Qt::QueuedConnection);
    };
    thread_ = std::jthread([this, settings, pictures, progress] {
        auto result = runExperiment(settings, {availableThreads(), &cancel_, progress});
        if (!result)
            return;
        const ExperimentOutcome outcome = drawnOutcome(*std::move(result), pictures);
        // A cancel during the drawing still suppresses the outcome.
        if (cancel_)
            return;
        QMetaObject::invokeMethod(
            this,
            [this, outcome] {
                // Queuing this call was the worker's last act, so the join is short, and the
                // destructor then finds nothing to join.
                thread_.join();
                emit finished(outcome);
            },
            Qt::QueuedConnection);
    });
}

ExperimentTask::~ExperimentTask() {
    cancel_ = true;
    if (thread_.joinable())
        thread_.join();
}

} // namespace zygora

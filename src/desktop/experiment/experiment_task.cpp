/*
 * Runs an experiment on a worker thread, draws its pictures there as well, and brings progress and
 * outcome back to the task's own thread as queued calls. The constructor starts the worker, whose
 * last step is to queue end; end joins it and then reports, stays silent or deletes an abandoned
 * task. Both threads use cancel_, which is therefore atomic, while abandoned_ belongs to the
 * task's thread.
 */
#include "desktop/experiment/experiment_task.h"

#include "core/experiment/experiment_chart.h"
#include "core/experiment/experiment_run.h"
#include "desktop/canvas/qt_canvas.h"

#include <QCoreApplication>
#include <QMetaObject>

namespace zygora {

namespace {

ExperimentOutcome drawnOutcome(ExperimentResult result, const ExperimentPictureSetup &setup) {
    auto shared = std::make_shared<const ExperimentResult>(std::move(result));
    return {shared, experimentChartPicture(*shared, setup.style, setup.chartSize),
            finalFrequencyPicture(*shared, setup.style, setup.histogramSize)};
}

} // namespace

QImage experimentChartPicture(const ExperimentResult &result, const ChartStyle &style, QSize size) {
    QtCanvas canvas(size);
    drawExperimentChart(canvas, result, style, size.width(), size.height());
    return canvas.image();
}

QImage finalFrequencyPicture(const ExperimentResult &result, const ChartStyle &style, QSize size) {
    QtCanvas canvas(size);
    drawFinalFrequencyHistogram(canvas, result, style, size.width(), size.height());
    return canvas.image();
}

ExperimentTask::ExperimentTask(const ExperimentSettings &settings,
                               const ExperimentPictureSetup &pictures) {
    // Reports are queued to this object, so they run in its thread; those still queued when it
    // is destroyed are dropped with it.
    const auto progress = [this](int finished, int total) {
        QMetaObject::invokeMethod(
            this, [this, finished, total] { emit progressed(finished, total); },
            Qt::QueuedConnection);
    };
    // The worker takes copies of settings and pictures, because the constructor's references may
    // end long before the run does.
    thread_ = std::jthread([this, settings, pictures, progress] {
        std::optional<ExperimentOutcome> outcome;
        if (auto result = runExperiment(settings, {availableThreads(), &cancel_, progress}))
            outcome = drawnOutcome(*std::move(result), pictures);
        QMetaObject::invokeMethod(
            this, [this, outcome = std::move(outcome)] { end(outcome); }, Qt::QueuedConnection);
    });
}

void ExperimentTask::end(const std::optional<ExperimentOutcome> &outcome) {
    // The wait is short: queuing this call was the last thing the worker had to do.
    thread_.join();
    if (abandoned_) {
        deleteLater();
        return;
    }
    if (outcome && !cancel_)
        emit finished(*outcome);
}

void ExperimentTask::abandon() {
    cancel_ = true;
    abandoned_ = true;
    // Cuts off the listeners, so reports still queued reach nobody. The queued call of end is no
    // connection and still runs, which is how the task gets deleted.
    disconnect();
    setParent(QCoreApplication::instance());
}

ExperimentTask::~ExperimentTask() {
    // Set before joining, since otherwise the destructor would sit through the rest of the run.
    cancel_ = true;
    if (thread_.joinable())
        thread_.join();
}

} // namespace zygora

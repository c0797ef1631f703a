#include "desktop/experiment/experiment_task.h"

#include "core/experiment/experiment_chart.h"
#include "core/experiment/experiment_run.h"
#include "desktop/canvas/qt_canvas.h"

#include <QCoreApplication>
#include <QMetaObject>

namespace zygora {

namespace {

ExperimentOutcome drawnOutcome(ExperimentResult result, const ExperimentPictureSetup &setup) {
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
        std::optional<ExperimentOutcome> outcome;
        if (auto result = runExperiment(settings, {availableThreads(), &cancel_, progress}))
            outcome = drawnOutcome(*std::move(result), pictures);
        QMetaObject::invokeMethod(
            this, [this, outcome = std::move(outcome)] { end(outcome); }, Qt::QueuedConnection);
    });
}

void ExperimentTask::end(const std::optional<ExperimentOutcome> &outcome) {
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
    disconnect();
    setParent(QCoreApplication::instance());
}

ExperimentTask::~ExperimentTask() {
    cancel_ = true;
    if (thread_.joinable())
        thread_.join();
}

} // namespace zygora

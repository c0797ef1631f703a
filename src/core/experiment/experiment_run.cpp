#include "core/experiment/experiment_run.h"

#include "core/experiment/population_models.h"
#include "core/experiment/population_random.h"

#include <algorithm>
#include <cstddef>
#include <span>
#include <stdexcept>
#include <thread>
#include <utility>
#include <vector>

namespace zygora {
namespace {

constexpr int populationsPerTask = wrightFisherLanes;

// Populations first .. first + count - 1; their curves one after the other in `curves`.
void simulatePopulations(const ExperimentSettings &settings, const WrightFisherProcess &process,
                         std::uint64_t seed, int first, int count, std::span<double> curves) {
    if (settings.model == ExperimentModel::WrightFisher) {
        simulateWrightFisherPopulations(process, seed, first, count, curves);
        return;
    }
    const std::size_t length = curves.size() / static_cast<std::size_t>(count);
    for (int i = 0; i < count; ++i) {
        PopulationRandom random(seed, first + i);
        simulateMainWindowPopulation(
            settings.values, [&random] { return random.digit(); },
            curves.subspan(static_cast<std::size_t>(i) * length, length));
    }
}

// Threads that help with a run, joined when it ends. Only started where more than one thread
// is asked for: a browser runs the whole experiment in its one worker thread.
class HelperThreads {
public:
    HelperThreads() = default;
    HelperThreads(const HelperThreads &) = delete;
    HelperThreads &operator=(const HelperThreads &) = delete;
    ~HelperThreads() {
        for (std::thread &thread : threads_)
            thread.join();
    }

    template <typename Work> void start(Work work) { threads_.emplace_back(std::move(work)); }

private:
    std::vector<std::thread> threads_;
};

// The islands exchange migrants every generation, so they go on together in the calling thread.
// Progress counts the generations done as the same share of the populations.
bool runIslands(const ExperimentSettings &settings, const WrightFisherProcess &process,
                std::span<double> frequencies, const ExperimentControl &control) {
    const int total = settings.populationCount;
    const int last = process.lastGeneration();
    int reported = 0;
    const bool finished = simulateIslands(
        process, settings.migration, *settings.seed, total, frequencies, [&](int generation) {
            if (control.cancel && control.cancel->load())
                return false;
            const int done = static_cast<int>(std::int64_t{total} * generation / last);
            if (control.progress && done > reported)
                control.progress(reported = done, total);
            return true;
        });
    if (finished && control.progress && reported < total)
        control.progress(total, total);
    return finished;
}

} // namespace

int availableThreads() {
    return std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
}

namespace {

// The populations' curves; where `expectation` is given it is computed too, beside the
// populations where a second thread is allowed, else after them.
std::optional<ExperimentCurves> simulate(ExperimentSettings settings,
                                         const ExperimentControl &control,
                                         std::optional<ExperimentExpectation> *expectation) {
    if (!isRunnable(settings))
        throw std::invalid_argument("experiment settings out of range");
    if (!settings.seed)
        settings.seed = freshSeed();
    const std::uint64_t seed = *settings.seed;
    const int total = settings.populationCount;
    const auto length = static_cast<std::size_t>(lastGeneration(settings)) + 1;
    std::vector<double> frequencies(static_cast<std::size_t>(total) * length);
    const WrightFisherProcess process = wrightFisherProcess(settings);

    const auto cancelled = [&] { return control.cancel && control.cancel->load(); };
    if (settings.migration > 0.0) {
        if (!runIslands(settings, process, frequencies, control))
            return std::nullopt;
        return ExperimentCurves{std::move(settings), std::move(frequencies)};
    }
    std::atomic<int> next{0};
    std::atomic<int> finished{0};
    // Takes the next few populations not yet taken; false when none is left or the run is
    // cancelled.
    const auto simulateNext = [&] {
        if (cancelled())
            return false;
        const int first = next.fetch_add(populationsPerTask);
        if (first >= total)
            return false;
        const int count = std::min(populationsPerTask, total - first);
        const auto start = static_cast<std::size_t>(first) * length;
        simulatePopulations(
            settings, process, seed, first, count,
            std::span(frequencies).subspan(start, static_cast<std::size_t>(count) * length));
        finished.fetch_add(count);
        return true;
    };

    int reported = 0;
    // The expectation can take as long as hundreds of populations; where a second thread is
    // allowed, one helper computes it beside them first and then helps with them.
    const bool expectationBeside = expectation && control.threadCount > 1;
    {
        const auto simulateRest = [&] {
            while (simulateNext()) {
            }
        };
        // Declared after what its threads use, so that they are joined before it goes.
        HelperThreads helpers;
        if (expectationBeside)
            helpers.start([&] {
                *expectation = experimentExpectation(settings);
                simulateRest();
            });
        const int tasks = (total + populationsPerTask - 1) / populationsPerTask;
        for (int t = expectationBeside ? 2 : 1; t < std::min(control.threadCount, tasks); ++t)
            helpers.start(simulateRest);
        while (simulateNext())
            if (const int done = finished.load(); control.progress && done > reported)
                control.progress(reported = done, total);
    }
    if (cancelled())
        return std::nullopt;
    if (control.progress && reported < total)
        control.progress(total, total);
    if (expectation && !expectationBeside)
        *expectation = experimentExpectation(settings);
    return ExperimentCurves{std::move(settings), std::move(frequencies)};
}

} // namespace

std::optional<ExperimentCurves> simulateExperiment(ExperimentSettings settings,
                                                   const ExperimentControl &control) {
    return simulate(std::move(settings), control, nullptr);
}

std::optional<ExperimentResult> runExperiment(ExperimentSettings settings,
                                              const ExperimentControl &control) {
    std::optional<ExperimentExpectation> expectation;
    std::optional<ExperimentCurves> curves = simulate(std::move(settings), control, &expectation);
    if (!curves)
        return std::nullopt;
    return summarizeExperiment(curves->settings, std::move(curves->frequencies),
                               std::move(expectation));
}

} // namespace zygora

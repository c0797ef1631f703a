/*
 * Runs the populations of an experiment side by side and hands their curves to
 * summarizeExperiment. The calling thread and its helpers take population numbers from one shared
 * counter and write each curve into its own row of a flat array, so the curves need no lock.
 * Progress is reported from the calling thread alone.
 */
#include "experiment/experiment_run.h"

#include "experiment/population_models.h"

#include <algorithm>
#include <cstddef>
#include <span>
#include <stdexcept>
#include <thread>
#include <vector>

namespace zygora {
namespace {

void simulatePopulation(const ExperimentSettings &settings, int population,
                        std::span<double> curve) {
    // Seeded by experiment and population number, not by thread, so a curve does not depend on
    // which thread computes it.
    PopulationRandom random(settings.seed, population);
    if (settings.model == ExperimentModel::WrightFisher) {
        simulateWrightFisherPopulation(settings.values, random, curve);
        return;
    }
    simulateMainWindowPopulation(
        settings.values, [&random] { return random.digit(); }, curve);
}

} // namespace

int availableThreads() {
    // hardware_concurrency may return 0 when the number is unknown.
    return std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
}

std::optional<ExperimentResult> runExperiment(const ExperimentSettings &settings,
                                              const ExperimentControl &control) {
    if (!isRunnable(settings))
        throw std::invalid_argument("experiment settings out of range");
    const int total = settings.populationCount;
    // Generation 0 counts too: a last generation of 100 gives rows of 101 values, and population 2
    // starts at index 202.
    const auto length = static_cast<std::size_t>(lastGeneration(settings)) + 1;
    std::vector<double> frequencies(static_cast<std::size_t>(total) * length);

    const auto cancelled = [&] { return control.cancel && control.cancel->load(); };
    std::atomic<int> next{0};
    std::atomic<int> finished{0};
    // Takes the next population not yet taken; false when none is left or the run is cancelled.
    const auto simulateNext = [&] {
        if (cancelled())
            return false;
        const int population = next.fetch_add(1);
        if (population >= total)
            return false;
        simulatePopulation(
            settings, population,
            std::span(frequencies).subspan(static_cast<std::size_t>(population) * length, length));
        finished.fetch_add(1);
        return true;
    };

    int reported = 0;
    {
        // Leaving the block joins the helpers, so no thread still writes when the array is moved
        // on.
        std::vector<std::jthread> helpers;
        for (int t = 1; t < std::min(control.threadCount, total); ++t)
            helpers.emplace_back([&] {
                while (simulateNext()) {
                }
            });
        while (simulateNext())
            if (const int done = finished.load(); control.progress && done > reported)
                control.progress(reported = done, total);
    }
    if (cancelled())
        return std::nullopt;
    // Helpers may finish the last populations after the caller's last report.
    if (control.progress && reported < total)
        control.progress(total, total);
    return summarizeExperiment(settings, std::move(frequencies));
}

} // namespace zygora

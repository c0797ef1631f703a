#pragma once

#include "core/experiment/experiment_result.h"
#include "core/experiment/experiment_settings.h"

#include <atomic>
#include <functional>
#include <optional>
#include <vector>

namespace zygora {

// How a run is carried out; nothing here changes its result.
struct ExperimentControl {
    // Threads that share the populations and the expectation, the calling one included.
    int threadCount = 1;
    // Looked at before each group of a few populations; once set, the run ends without a
    // result.
    const std::atomic<bool> *cancel = nullptr;
    // Called in the calling thread, each time the number of finished populations it sees has
    // grown, with that number and the population count; last with both equal.
    std::function<void(int finished, int total)> progress;
};

// The number of threads this machine runs at once (at least 1).
int availableThreads();

// Runs every population of the experiment and sums up the result. Population i draws only
// from PopulationRandom(seed, i), so a seed gives the same result with any number of threads,
// on every machine. Without a seed it takes a fresh one; the result's settings name the seed
// used. Empty when cancelled. Throws std::invalid_argument for settings that are not runnable.
std::optional<ExperimentResult> runExperiment(ExperimentSettings settings,
                                              const ExperimentControl &control = {});

// The curves of every population, without the expectation: for a caller that computes it at the
// same time elsewhere and sums up with summarizeExperiment. The settings name the seed used.
struct ExperimentCurves {
    ExperimentSettings settings;
    std::vector<double> frequencies; // laid out as in ExperimentResult
};

std::optional<ExperimentCurves> simulateExperiment(ExperimentSettings settings,
                                                   const ExperimentControl &control = {});

} // namespace zygora

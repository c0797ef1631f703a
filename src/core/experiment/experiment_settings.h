#pragma once

#include "core/simulation/run_state.h"

#include <algorithm>
#include <cstdint>
#include <optional>

namespace zygora {

// How each population of an experiment passes from one generation to the next.
enum class ExperimentModel {
    // The main window's generation step with drift on: each population draws its own digits.
    MainWindow,
    // Mutation and selection as in the main window give the expected frequency among the
    // gametes; the 2N gene copies of the next generation are drawn binomially from it.
    WrightFisher,
};

inline constexpr int maxPopulations = 1000;
// The Wright-Fisher model runs longer than the main window: its generations are cheap.
inline constexpr int maxWrightFisherGenerations = 1000;
// The largest N the start values offer, and so the largest bottleneck.
inline constexpr std::int32_t largestPopulationSize = 30000;
inline constexpr double largestMigrationRate = 0.5;

// From generation `from` to generation `to`, both included, the populations have `size`
// individuals instead of the start values' N.
struct Bottleneck {
    int from = 1;
    int to = 1;
    std::int32_t size = 10;
    bool operator==(const Bottleneck &) const = default;
};

// Everything that decides an experiment's result. Of the start values it uses the population
// size, the start frequency, the generation count (at most maxGenerations in the main window's
// model, maxWrightFisherGenerations in Wright-Fisher), the mutation rates, the fitness values and
// the selection start.
struct ExperimentSettings {
    StartValues values = defaultStartValues();
    int populationCount = 20;
    ExperimentModel model = ExperimentModel::WrightFisher;
    // The same seed gives the same result on every machine; none gives a new run each time.
    std::optional<std::uint64_t> seed;
    // Wright-Fisher only. The populations are islands: each generation, before drawing, a share
    // m of each island's gene copies comes from the common pool of all islands.
    double migration = 0.0;
    // Wright-Fisher only.
    std::optional<Bottleneck> bottleneck;
};

// 1 .. maxPopulations populations of at least one individual, a start frequency within 0 .. 1;
// migration up to largestMigrationRate and a bottleneck of at least one individual only in
// Wright-Fisher.
inline bool isRunnable(const ExperimentSettings &settings) {
    const double p = settings.values.initialFrequency;
    const bool wrightFisher = settings.model == ExperimentModel::WrightFisher;
    const bool migrationFits =
        settings.migration == 0.0 ||
        (wrightFisher && settings.migration > 0.0 && settings.migration <= largestMigrationRate);
    const Bottleneck *bottleneck = settings.bottleneck ? &*settings.bottleneck : nullptr;
    const bool bottleneckFits =
        !bottleneck || (wrightFisher && bottleneck->from >= 1 &&
                        bottleneck->from <= bottleneck->to && bottleneck->size >= 1);
    return settings.populationCount >= 1 && settings.populationCount <= maxPopulations &&
           settings.values.populationSize >= 1 && p >= 0.0 && p <= 1.0 && migrationFits &&
           bottleneckFits;
}

// Whether the genotypes differ in fitness at all; with equal fitness selection changes nothing.
inline bool fitnessDiffers(const StartValues &values) {
    return values.fitnessAA != values.fitnessAB || values.fitnessAB != values.fitnessBB;
}

// Whether F_ST is followed beside the island model's expectation: among Wright-Fisher islands
// with migration, and among at least two populations without it, which drift apart towards 1.
inline bool followsFixationIndex(const ExperimentSettings &settings) {
    return settings.model == ExperimentModel::WrightFisher &&
           (settings.migration > 0.0 || settings.populationCount >= 2);
}

// The most generations the model runs.
inline int largestGenerationCount(ExperimentModel model) {
    return model == ExperimentModel::MainWindow ? maxGenerations : maxWrightFisherGenerations;
}

// The last generation computed: the generation count within 0 .. the model's largest count.
inline int lastGeneration(const ExperimentSettings &settings) {
    return std::clamp(settings.values.generationCount, 0, largestGenerationCount(settings.model));
}

} // namespace zygora

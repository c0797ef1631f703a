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

// Everything that decides an experiment's result. Of the start values it uses the population
// size, the start frequency, the generation count (at most maxGenerations, as in the main
// window), the mutation rates, the fitness values and the selection start.
struct ExperimentSettings {
    StartValues values = defaultStartValues();
    int populationCount = 20;
    ExperimentModel model = ExperimentModel::WrightFisher;
    // The same seed gives the same result on every machine; none gives a new run each time.
    std::optional<std::uint64_t> seed;
};

// 1 .. maxPopulations populations of at least one individual, a start frequency within 0 .. 1.
inline bool isRunnable(const ExperimentSettings &settings) {
    const double p = settings.values.initialFrequency;
    return settings.populationCount >= 1 && settings.populationCount <= maxPopulations &&
           settings.values.populationSize >= 1 && p >= 0.0 && p <= 1.0;
}

// Whether the genotypes differ in fitness at all; with equal fitness selection changes nothing.
inline bool fitnessDiffers(const StartValues &values) {
    return values.fitnessAA != values.fitnessAB || values.fitnessAB != values.fitnessBB;
}

// The last generation computed: the generation count within 0 .. maxGenerations.
inline int lastGeneration(const ExperimentSettings &settings) {
    return std::clamp(settings.values.generationCount, 0, maxGenerations);
}

} // namespace zygora

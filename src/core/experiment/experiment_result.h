#pragma once

#include "core/experiment/experiment_expectation.h"
#include "core/experiment/experiment_settings.h"
#include "core/experiment/island_expectation.h"

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <utility>
#include <vector>

namespace zygora {

// Where a population stands. In the Wright-Fisher model an allele is fixed or lost at p = 1 or
// p = 0; in the main window's model already where its drift stops acting (p >= 0.9999 or
// p <= 0.0001), since from there on drift never moves it again.
enum class PopulationOutcome { Mixed, Fixed, Lost };

PopulationOutcome outcomeOf(double p, ExperimentModel model);

// The populations in one generation.
struct GenerationSummary {
    double meanFrequency = 0.0;
    double meanHeterozygosity = 0.0; // mean of 2pq
    int fixedCount = 0;
    int lostCount = 0;
    int mixedCount = 0;
    bool operator==(const GenerationSummary &) const = default;
};

// Wright's F_ST among the populations of one generation: Var(p) / (p̄ (1 - p̄)), the variance
// taken over the populations. Var(p) = p̄ (1 - p̄) - mean(2pq)/2, so this is 1 - H_S/H_T with
// H_S the mean 2pq and H_T = 2 p̄ (1 - p̄). None where p̄ is 0 or 1.
std::optional<double> fixationIndex(const GenerationSummary &generation);

// One population at the last generation.
struct PopulationEnd {
    double finalFrequency = 0.0;
    PopulationOutcome outcome = PopulationOutcome::Mixed;
    // The generation from which the population stays fixed or lost to the end; none if mixed.
    std::optional<int> absorbedSince;
    bool operator==(const PopulationEnd &) const = default;
};

// Over the populations that end fixed (or lost): the generation of fixation (or loss).
struct AbsorptionTimes {
    double mean = 0.0;
    int earliest = 0;
    int latest = 0;
    bool operator==(const AbsorptionTimes &) const = default;
};

inline constexpr int frequencyClassCount = 10;

struct ExperimentResult {
    ExperimentSettings settings; // with the seed that was used
    int lastGeneration = 0;
    // Frequency of A, population after population, generations 0 .. lastGeneration each.
    std::vector<double> frequencies;
    std::vector<GenerationSummary> generations; // 0 .. lastGeneration
    std::vector<PopulationEnd> populations;
    std::optional<AbsorptionTimes> fixationTimes; // none when no population ends fixed
    std::optional<AbsorptionTimes> lossTimes;     // none when no population ends lost
    // Final frequencies in the classes [0, 0.1), [0.1, 0.2), ..., [0.9, 1].
    std::array<int, frequencyClassCount> finalFrequencyClasses{};
    // Wright-Fisher without migration only: with migration the populations depend on one another.
    std::optional<ExperimentExpectation> expectation;
    std::optional<IslandExpectation> islands; // where followsFixationIndex() says so

    std::span<const double> curve(int population) const {
        const auto length = static_cast<std::size_t>(lastGeneration) + 1;
        return std::span(frequencies)
            .subspan(static_cast<std::size_t>(population) * length, length);
    }
    const GenerationSummary &finalGeneration() const { return generations.back(); }
};

// The class 0 .. 9 of a final frequency: the largest i with p >= i/10.
int frequencyClass(double p);

// Every figure of the result from the frequency curves (layout as in ExperimentResult), with
// `expectation` as the settings' experimentExpectation, computed beforehand.
ExperimentResult summarizeExperiment(const ExperimentSettings &settings,
                                     std::vector<double> frequencies,
                                     std::optional<ExperimentExpectation> expectation);

// The same, computing the expectation.
inline ExperimentResult summarizeExperiment(const ExperimentSettings &settings,
                                            std::vector<double> frequencies) {
    return summarizeExperiment(settings, std::move(frequencies), experimentExpectation(settings));
}

} // namespace zygora

/*
 * Condenses the curves of all populations into one result: means and counts for each generation,
 * the end of each population, the classes of the final frequencies and the absorption times.
 * summarizeExperiment makes a single pass over the curves, then derives the times from the list of
 * ends it has built. outcomeBounds supplies the thresholds both to that pass and to outcomeOf, so
 * counts and ends follow the same rule.
 */
#include "core/experiment/experiment_result.h"

#include "core/simulation/frequency_change.h"

#include <algorithm>
#include <utility>

namespace zygora {
namespace {

// Ends at generations 12, 30 and 18 give earliest 12, latest 30 and mean 20. Empty where no
// population ended in `outcome`.
std::optional<AbsorptionTimes> absorptionTimes(const std::vector<PopulationEnd> &populations,
                                               PopulationOutcome outcome) {
    std::optional<AbsorptionTimes> times;
    long long sum = 0;
    int count = 0;
    for (const PopulationEnd &end : populations) {
        if (end.outcome != outcome)
            continue;
        // endOf sets absorbedSince for Fixed and Lost only, so this must not be called with Mixed.
        const int since = *end.absorbedSince;
        if (!times)
            times = AbsorptionTimes{0.0, since, since};
        times->earliest = std::min(times->earliest, since);
        times->latest = std::max(times->latest, since);
        sum += since;
        ++count;
    }
    // A set `times` means at least one match, so `count` is not 0 here.
    if (times)
        times->mean = static_cast<double>(sum) / count;
    return times;
}

// In the main window's model drift stops at its bounds; Wright-Fisher only at 0 and 1.
struct OutcomeBounds {
    // Both bounds are inclusive: a value exactly on one counts as absorbed.
    double fixedFrom;
    double lostUpTo;
};

OutcomeBounds outcomeBounds(ExperimentModel model) {
    if (model == ExperimentModel::MainWindow)
        return {driftUpperBound, driftLowerBound};
    return {1.0, 0.0};
}

// Walks back from the last value to the start of the final unbroken stretch, so an earlier visit
// to the bound does not count: in Wright-Fisher 0.5, 1, 0.9, 1, 1 gives 3, not 1. The curve must
// not be empty.
PopulationEnd endOf(std::span<const double> curve, ExperimentModel model) {
    PopulationEnd end{curve.back(), outcomeOf(curve.back(), model), std::nullopt};
    if (end.outcome == PopulationOutcome::Mixed)
        return end;
    int since = static_cast<int>(curve.size()) - 1;
    while (since > 0 && outcomeOf(curve[static_cast<std::size_t>(since) - 1], model) == end.outcome)
        --since;
    end.absorbedSince = since;
    return end;
}

} // namespace

PopulationOutcome outcomeOf(double p, ExperimentModel model) {
    const OutcomeBounds bounds = outcomeBounds(model);
    if (p >= bounds.fixedFrom)
        return PopulationOutcome::Fixed;
    if (p <= bounds.lostUpTo)
        return PopulationOutcome::Lost;
    return PopulationOutcome::Mixed;
}

// Populations at 0.2 and 0.8 have mean p 0.5 and mean 2pq 0.32, so the index is 1 - 0.32 / 0.5 =
// 0.36. Empty where the mean is 0 or 1, which would divide by zero.
std::optional<double> fixationIndex(const GenerationSummary &generation) {
    const double p = generation.meanFrequency;
    const double total = 2.0 * p * (1.0 - p);
    if (total <= 0.0)
        return std::nullopt;
    // Rounding can carry the quotient slightly past 1, hence the clamp.
    return std::clamp(1.0 - generation.meanHeterozygosity / total, 0.0, 1.0);
}

// Starts at the top class, which has no upper limit, so p = 1 falls into it. Comparing with i /
// 10.0 keeps 0.3 in class 3, as 3 / 10.0 is the same double.
int frequencyClass(double p) {
    int i = frequencyClassCount - 1;
    while (i > 0 && p < i / 10.0)
        --i;
    return i;
}

// `frequencies` must hold lastGeneration + 1 values for each population, and the population count
// must be at least 1 because the means divide by it.
ExperimentResult summarizeExperiment(const ExperimentSettings &settings,
                                     std::vector<double> frequencies,
                                     std::optional<ExperimentExpectation> expectation) {
    ExperimentResult result;
    result.settings = settings;
    result.lastGeneration = lastGeneration(settings);
    result.frequencies = std::move(frequencies);
    const auto length = static_cast<std::size_t>(result.lastGeneration) + 1;
    const OutcomeBounds bounds = outcomeBounds(settings.model);

    // Sums over the populations, generation by generation, without branches.
    std::vector<double> frequencySums(length), heterozygositySums(length);
    std::vector<int> fixedCounts(length), lostCounts(length);
    result.populations.reserve(static_cast<std::size_t>(settings.populationCount));
    for (int population = 0; population < settings.populationCount; ++population) {
        const std::span<const double> curve = result.curve(population);
        for (std::size_t g = 0; g < length; ++g) {
            const double p = curve[g];
            frequencySums[g] += p;
            heterozygositySums[g] += 2.0 * p * (1.0 - p);
            // The comparison adds 0 or 1 in place of a branch.
            fixedCounts[g] += static_cast<int>(p >= bounds.fixedFrom);
            lostCounts[g] += static_cast<int>(p <= bounds.lostUpTo);
        }
        result.populations.push_back(endOf(curve, settings.model));
        ++result.finalFrequencyClasses[static_cast<std::size_t>(frequencyClass(curve.back()))];
    }
    result.generations.reserve(length);
    // No value can be both fixed and lost, so the mixed count is what remains.
    for (std::size_t g = 0; g < length; ++g)
        result.generations.push_back({frequencySums[g] / settings.populationCount,
                                      heterozygositySums[g] / settings.populationCount,
                                      fixedCounts[g], lostCounts[g],
                                      settings.populationCount - fixedCounts[g] - lostCounts[g]});
    result.fixationTimes = absorptionTimes(result.populations, PopulationOutcome::Fixed);
    result.lossTimes = absorptionTimes(result.populations, PopulationOutcome::Lost);
    result.expectation = std::move(expectation);
    if (followsFixationIndex(settings))
        result.islands = islandExpectation(wrightFisherProcess(settings), settings.migration);
    return result;
}

} // namespace zygora

/*
 * Works out what the Wright-Fisher model predicts for an experiment: the course over the
 * generations and, where it is defined, the share of populations in which A is fixed in the end.
 * experimentExpectation turns settings into a process, and wrightFisherExpectation chooses the
 * lattice and follows the chain once. With selection, EventualFixation picks up the distribution
 * of frequencies during that same pass.
 */
#include "core/experiment/experiment_expectation.h"

#include "core/experiment/fixation_theory.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace zygora {
namespace {

// Shares below this are left out of the eventual fixation.
constexpr double negligibleShare = 1e-20;

// A coefficient is the loss against fitness 1: 0.2 gives 0.8, and a negative one gives more than
// 1.
GenotypeFitness fitnessOf(const SelectionCoefficients &s) {
    return {1.0 - s.sAA, 1.0 - s.sAB, 1.0 - s.sBB};
}

bool withMutation(const WrightFisherProcess &process) {
    return process.mutationAB != 0.0 || process.mutationBA != 0.0;
}

// The mean chance of eventual fixation over the populations of generation `generation`, from
// whose next generation on selection acts.
struct EventualFixation {
    int generation;
    double populationSize;
    GenotypeFitness fitness;
    std::optional<double> chance;

    // Averages the chance of fixation over the lattice's frequencies, each weighted by the share
    // of populations standing there.
    void take(const FrequencyLattice &lattice, std::span<const double> shares) {
        std::vector<double> frequencies, weights;
        for (std::size_t i = 0; i < shares.size(); ++i)
            if (shares[i] > negligibleShare) {
                frequencies.push_back(lattice.frequency(i));
                weights.push_back(shares[i]);
            }
        chance = meanFixationProbability(frequencies, weights, populationSize, fitness);
    }
};

} // namespace

ExperimentExpectation wrightFisherExpectation(const WrightFisherProcess &process) {
    const int last = process.lastGeneration();
    // std::all_of, not std::ranges::all_of: em++'s standard library has no ranges algorithms.
    const bool small = std::all_of(process.populationSizes.begin(), process.populationSizes.end(),
                                   [](std::int32_t n) { return n <= largestExactPopulation; });
    const LatticeKind kind = small ? LatticeKind::Exact : LatticeKind::Coarse;
    ExperimentExpectation expectation;
    expectation.approximate = !small;
    // Must come before the case without selection, which would otherwise report the initial
    // frequency as the eventual fixation.
    if (withMutation(process)) {
        expectation.course = wrightFisherCourse(process, kind);
        return expectation;
    }
    // Selection first acts on the gametes of generation `start` + 1.
    const int start = std::max(0, process.selectionStart);
    // Without selection drift leaves the mean p unchanged, so the initial frequency is the answer.
    // With selection starting at or after the last generation, only the course is given.
    if (!process.selective || start >= last) {
        expectation.course = wrightFisherCourse(process, kind);
        if (!process.selective)
            expectation.eventualFixation = process.initialFrequency;
        return expectation;
    }
    // The last generation's population size stands for all the time to come, so sizes that differ
    // earlier act only through the course.
    EventualFixation eventual{start, static_cast<double>(process.populationSizes.back()),
                              fitnessOf(process.selection), std::nullopt};
    // In generation 0 all populations share one frequency, so the mean is taken over a single
    // value of weight 1.
    if (start == 0) {
        const double p0 = process.initialFrequency;
        const double one = 1.0;
        eventual.chance =
            meanFixationProbability({&p0, 1}, {&one, 1}, eventual.populationSize, eventual.fitness);
    }
    expectation.course =
        wrightFisherCourse(process, kind,
                           [&eventual](int generation, const FrequencyLattice &lattice,
                                       std::span<const double> shares) {
                               if (generation == eventual.generation)
                                   eventual.take(lattice, shares);
                           });
    // A chance that was not taken or is not a number leaves the eventual fixation empty.
    if (eventual.chance && !std::isnan(*eventual.chance))
        expectation.eventualFixation = eventual.chance;
    return expectation;
}

std::optional<ExperimentExpectation> experimentExpectation(const ExperimentSettings &settings) {
    if (settings.model != ExperimentModel::WrightFisher || settings.migration > 0.0)
        return std::nullopt;
    return wrightFisherExpectation(wrightFisherProcess(settings));
}

} // namespace zygora

#pragma once

#include "core/simulation/frequency_change.h"
#include "core/simulation/run_state.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace zygora {

// The Wright-Fisher model of an experiment: generation t holds 2 N_t gene copies, drawn
// binomially from the frequency of A among the gametes of generation t - 1. Generation 0 is the
// start frequency itself.
struct WrightFisherProcess {
    double initialFrequency = 0.0;
    double mutationAB = 0.0; // share of A turned into the other allele per generation
    double mutationBA = 0.0; // share of the other allele turned into A per generation
    SelectionCoefficients selection{0.0, 0.0, 0.0};
    bool selective = false; // whether the fitness values differ at all
    std::int32_t selectionStart = 0;
    // N of the generations 0 .. G, so G + 1 entries, each at least 1.
    std::vector<std::int32_t> populationSizes;

    int lastGeneration() const { return static_cast<int>(populationSizes.size()) - 1; }

    std::int64_t geneCopies(int generation) const {
        return 2 * std::int64_t{populationSizes[static_cast<std::size_t>(generation)]};
    }

    // Whether selection changes the gametes from which `generation` is drawn.
    bool selectionActsIn(int generation) const {
        return selective && selectionActs(generation, selectionStart);
    }

    // The frequency of A among the gametes of a generation at frequency p, from which
    // `generation` is drawn: mutation, then selection if it acts in that generation.
    double gameteFrequency(double p, int generation) const {
        const double mutated = afterMutation(p, mutationAB, mutationBA);
        return selectionActsIn(generation) ? afterSelection(mutated, selection) : mutated;
    }
};

// The model of the start values over the generations 0 .. lastGeneration, all of the start
// values' population size.
WrightFisherProcess wrightFisherProcess(const StartValues &values, int lastGeneration);

struct ExperimentSettings;

// The model of an experiment's start values and generations, with its bottleneck.
WrightFisherProcess wrightFisherProcess(const ExperimentSettings &settings);

// The harmonic mean of the population sizes of generations 1 .. G, which decides how fast drift
// takes away heterozygosity: the effective population size N_e. The size of generation 0 for a
// process without generations.
double harmonicMeanPopulationSize(const WrightFisherProcess &process);

} // namespace zygora

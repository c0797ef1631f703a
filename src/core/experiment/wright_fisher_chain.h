#pragma once

#include "core/experiment/frequency_lattice.h"
#include "core/experiment/wright_fisher_process.h"

#include <functional>
#include <optional>
#include <span>
#include <vector>

namespace zygora {

// One generation as infinitely many populations with the same start values show it on average.
// Fixed and lost mean p = 1 and p = 0 in that generation, as for the observed counts; with
// mutation a population can leave them again.
struct ExpectedGeneration {
    double fixed = 0.0;
    double lost = 0.0;
    double mixed = 0.0;
    double meanFrequency = 0.0;
    double meanHeterozygosity = 0.0; // mean of 2pq
    bool operator==(const ExpectedGeneration &) const = default;
};

struct ExpectedCourse {
    std::vector<ExpectedGeneration> generations; // 0 .. G
    // Over the populations fixed (lost) in generation G: the mean generation from which they
    // stay fixed (lost) up to G, as the observed absorption times count it. Without mutation that
    // is the generation of fixation (loss); with mutation a population can leave p = 1 and come
    // back, and only its last arrival counts. None where no population is fixed (lost) in G.
    std::optional<double> meanFixationGeneration;
    std::optional<double> meanLossGeneration;
    bool operator==(const ExpectedCourse &) const = default;
};

// Shown each generation 1 .. G of the chain: its lattice and the share of populations at each
// point.
using ChainObserver =
    std::function<void(int generation, const FrequencyLattice &, std::span<const double> shares)>;

// The Markov chain of the process over the numbers of gene copies of A, generation after
// generation: from each count the binomial draw of the next generation's 2N copies at the
// gametes' frequency, the draw's chances below 1e-17 of its most likely count left out. On the
// exact lattice this is the Wright-Fisher model itself, on the coarse one an approximation.
ExpectedCourse wrightFisherCourse(const WrightFisherProcess &process, LatticeKind kind,
                                  const ChainObserver &observe = {});

} // namespace zygora

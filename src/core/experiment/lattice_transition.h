#pragma once

#include "core/experiment/frequency_lattice.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

namespace zygora {

// Chances of consecutive points of a lattice (or of consecutive counts), from `first` on; the
// points outside have none.
struct LatticeBand {
    std::size_t first = 0;
    std::vector<double> chances;
};

// Chances below this share of the largest are left out of a binomial band.
inline constexpr double bandCutoff = 1e-17;

// The chances of the counts 0 .. trials of a binomial draw: from the most likely count outward,
// each from its neighbour by the ratio of binomial terms, up to where they fall below bandCutoff
// of the largest; then scaled to sum to 1. As in the program's draw, a probability <= 0 (or no
// number) gives 0 for certain and one >= 1 gives `trials`.
LatticeBand binomialBand(std::int64_t trials, double probability);

// The binomial draw of `to.geneCopies` copies at `probability`, carried onto the points of `to`.
// On the exact lattice it is the binomial band itself. On a coarse lattice the chances of p = 0
// and p = 1 stay exact, and each count in between is shared between the two points around it
// so that the mean stays; as that sharing widens the spread, the counts in between are first
// drawn together towards their mean just so far that their variance stays too. A draw of a
// standard deviation above 128 copies, far from p = 0 and p = 1, is taken there as the normal
// distribution of the diffusion, with the binomial's mean and variance.
LatticeBand latticeBand(double probability, const FrequencyLattice &to);

// One generation's step of the chain: from each point of one lattice, with the parents'
// frequency of A there, to the points of the next.
class LatticeTransition {
public:
    // `drawProbability` gives the probability of the binomial draw for the parents' frequency.
    LatticeTransition(FrequencyLattice from, FrequencyLattice to,
                      std::function<double(double)> drawProbability);

    // Adds to `to` (one share per point of the next lattice) what the shares `from` (one per
    // point of this lattice) pass on. Points with a negligible share pass nothing on.
    void carry(std::span<const double> from, std::span<double> to);

private:
    struct Row {
        std::size_t first = 0;
        std::size_t offset = 0;
        std::size_t size = 0;
    };
    // Made when a point first passes a share on.
    const Row &row(std::size_t point);

    FrequencyLattice from_;
    FrequencyLattice to_;
    std::function<double(double)> drawProbability_;
    std::vector<Row> rows_;
    std::vector<bool> made_;
    std::vector<double> chances_; // the rows one after the other
};

} // namespace zygora

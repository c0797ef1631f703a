#include "core/experiment/frequency_lattice.h"

#include <algorithm>
#include <cmath>

namespace zygora {
namespace {

// The step of the coarse lattice, in binomial standard deviations sqrt(2N x (1 - x)).
constexpr double coarseStep = 0.25;
// Steps are at least this share of 2N, which bounds the lattice for populations far larger than
// the program's; their drift is then so small that the spacing alone decides the error.
constexpr double mostSteps = 16384.0;

std::int64_t coarseStepAt(std::int64_t count, std::int64_t geneCopies) {
    if (count < exactEdgeWidth)
        return 1;
    const auto c = static_cast<double>(count);
    const double spread =
        std::sqrt(c * (static_cast<double>(geneCopies) - c) / static_cast<double>(geneCopies));
    const double step = std::max(coarseStep * spread, static_cast<double>(geneCopies) / mostSteps);
    return std::max<std::int64_t>(1, static_cast<std::int64_t>(step));
}

} // namespace

FrequencyLattice frequencyLattice(std::int64_t geneCopies, LatticeKind kind) {
    FrequencyLattice lattice{geneCopies, {}};
    if (kind == LatticeKind::Exact) {
        lattice.counts.resize(static_cast<std::size_t>(geneCopies) + 1);
        for (std::size_t i = 0; i < lattice.counts.size(); ++i)
            lattice.counts[i] = static_cast<std::int64_t>(i);
        return lattice;
    }
    // The lower half up to N, then its mirror image.
    const std::int64_t middle = geneCopies / 2;
    for (std::int64_t count = 0; count < middle; count += coarseStepAt(count, geneCopies))
        lattice.counts.push_back(count);
    const std::size_t lowerHalf = lattice.counts.size();
    lattice.counts.push_back(middle);
    for (std::size_t i = lowerHalf; i-- > 0;)
        lattice.counts.push_back(geneCopies - lattice.counts[i]);
    return lattice;
}

} // namespace zygora

#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace zygora {

// Which numbers of gene copies a chain over the frequencies of A follows.
enum class LatticeKind {
    // Every count 0 .. 2N: the chain is the Wright-Fisher model itself.
    Exact,
    // Every count near 0 and near 2N, where populations are lost or fixed, and in between steps
    // of a quarter of the binomial spread, yet none shorter than 2N / 16384: an
    // approximation for large populations.
    Coarse,
};

// The counts of gene copies of A that one generation's chain follows, 0 and 2N among them.
struct FrequencyLattice {
    std::int64_t geneCopies = 0;
    std::vector<std::int64_t> counts; // ascending from 0 to geneCopies

    bool exact() const { return counts.size() == static_cast<std::size_t>(geneCopies) + 1; }
    double frequency(std::size_t i) const {
        return static_cast<double>(counts[i]) / static_cast<double>(geneCopies);
    }
};

// The coarse lattice is symmetric about N and holds every count within this distance of 0 and
// of 2N, so that the chances of reaching p = 0 and p = 1 stay those of the model.
inline constexpr std::int64_t exactEdgeWidth = 128;

FrequencyLattice frequencyLattice(std::int64_t geneCopies, LatticeKind kind);

} // namespace zygora

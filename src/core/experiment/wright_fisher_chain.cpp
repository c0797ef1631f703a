#include "core/experiment/wright_fisher_chain.h"

#include "core/experiment/lattice_transition.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>

namespace zygora {
namespace {

ExpectedGeneration startGeneration(double p) {
    const bool fixed = p >= 1.0;
    const bool lost = p <= 0.0;
    return {fixed ? 1.0 : 0.0, lost ? 1.0 : 0.0, fixed || lost ? 0.0 : 1.0, p, 2.0 * p * (1.0 - p)};
}

ExpectedGeneration generationOf(const FrequencyLattice &lattice, std::span<const double> shares) {
    ExpectedGeneration generation{shares.back(), shares.front(), 0.0, 0.0, 0.0};
    for (std::size_t i = 0; i < shares.size(); ++i) {
        const double p = lattice.frequency(i);
        if (i > 0 && i + 1 < shares.size())
            generation.mixed += shares[i];
        generation.meanFrequency += shares[i] * p;
        generation.meanHeterozygosity += shares[i] * 2.0 * p * (1.0 - p);
    }
    return generation;
}

// The chances that a population fixed (lost) in generation t - 1 is so in t too: that the draw
// of generation t gives all (no) copies, with the draw's rules for probabilities at 0 and 1.
double stayFixedChance(const WrightFisherProcess &process, int t) {
    const double y = process.gameteFrequency(1.0, t);
    if (!(y > 0.0))
        return 0.0;
    return y < 1.0 ? std::pow(y, static_cast<double>(process.geneCopies(t))) : 1.0;
}

double stayLostChance(const WrightFisherProcess &process, int t) {
    const double y = process.gameteFrequency(0.0, t);
    if (!(y > 0.0))
        return 1.0;
    return y < 1.0 ? std::pow(1.0 - y, static_cast<double>(process.geneCopies(t))) : 0.0;
}

// The mean of the generation from which populations at an end in the last generation have been
// there without a break. shares[t]: the share at that end in generation t; stay[t]: the chance
// of staying there from generation t - 1 to t.
std::optional<double> meanArrival(const std::vector<double> &shares,
                                  const std::vector<double> &stay) {
    double weighted = 0.0;
    double total = 0.0;
    double keptToTheEnd = 1.0;
    for (std::size_t t = shares.size(); t-- > 0;) {
        const double arrived =
            t == 0 ? shares[0] : std::max(0.0, shares[t] - shares[t - 1] * stay[t]);
        weighted += static_cast<double>(t) * arrived * keptToTheEnd;
        total += arrived * keptToTheEnd;
        if (t > 0)
            keptToTheEnd *= stay[t];
    }
    if (!(total > 0.0))
        return std::nullopt;
    return weighted / total;
}

// What decides a generation's step; generations with the same key share their transition.
struct StepKey {
    std::int64_t fromCopies;
    std::int64_t toCopies;
    bool selecting;
    bool operator==(const StepKey &) const = default;
};

} // namespace

ExpectedCourse wrightFisherCourse(const WrightFisherProcess &process, LatticeKind kind,
                                  const ChainObserver &observe) {
    const int last = process.lastGeneration();
    const auto length = static_cast<std::size_t>(last) + 1;
    ExpectedCourse course;
    course.generations.reserve(length);
    course.generations.push_back(startGeneration(process.initialFrequency));
    std::vector<double> fixed{course.generations[0].fixed}, lost{course.generations[0].lost};
    std::vector<double> stayFixed(length, 1.0), stayLost(length, 1.0);

    FrequencyLattice lattice;
    std::vector<double> shares;
    std::optional<LatticeTransition> transition;
    std::optional<StepKey> transitionKey;
    for (int t = 1; t <= last; ++t) {
        FrequencyLattice next = t > 1 && process.geneCopies(t) == lattice.geneCopies
                                    ? lattice
                                    : frequencyLattice(process.geneCopies(t), kind);
        std::vector<double> nextShares(next.counts.size(), 0.0);
        if (t == 1) {
            // Generation 0 is the start frequency, which need not be a point of any lattice.
            const LatticeBand band =
                latticeBand(process.gameteFrequency(process.initialFrequency, 1), next);
            std::copy(band.chances.begin(), band.chances.end(),
                      nextShares.begin() + static_cast<std::ptrdiff_t>(band.first));
        } else {
            const StepKey key{lattice.geneCopies, next.geneCopies, process.selectionActsIn(t)};
            if (transitionKey != key) {
                transition.emplace(lattice, next, [&process, t](double p) {
                    return process.gameteFrequency(p, t);
                });
                transitionKey = key;
            }
            transition->carry(shares, nextShares);
        }
        lattice = std::move(next);
        shares = std::move(nextShares);
        if (observe)
            observe(t, lattice, shares);
        course.generations.push_back(generationOf(lattice, shares));
        fixed.push_back(shares.back());
        lost.push_back(shares.front());
        const auto g = static_cast<std::size_t>(t);
        stayFixed[g] = stayFixedChance(process, t);
        stayLost[g] = stayLostChance(process, t);
    }
    course.meanFixationGeneration = meanArrival(fixed, stayFixed);
    course.meanLossGeneration = meanArrival(lost, stayLost);
    return course;
}

} // namespace zygora

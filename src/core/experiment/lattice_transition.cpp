#include "core/experiment/lattice_transition.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace zygora {
namespace {

// Shares of a population below this pass nothing on; all of them together stay far below what
// any figure shows.
constexpr double negligibleShare = 1e-25;

// Rounds of drawing the counts together; the spread added by sharing them out hardly changes
// from one round to the next.
constexpr int shrinkRounds = 3;

// On a coarse lattice a draw whose standard deviation exceeds this many copies is taken as the
// normal distribution of the diffusion, sampled this many times per standard deviation: its
// skew is below 1/128 there, and the work per draw stays the same for any population size.
constexpr double normalFromSpread = 128.0;
constexpr double samplesPerSpread = 64.0;

double asDouble(std::int64_t count) {
    return static_cast<double>(count);
}

// Chances of the counts first, first + stride, first + 2 stride, ...
struct CountSamples {
    std::int64_t first = 0;
    std::int64_t stride = 1;
    std::vector<double> chances;

    std::int64_t count(std::size_t i) const {
        return first + static_cast<std::int64_t>(i) * stride;
    }
    std::int64_t last() const { return count(chances.size() - 1); }
};

// The normal distribution with the binomial's mean and variance (`spread` squared), at counts a
// 64th of its standard deviation apart, cut where below bandCutoff of its peak, scaled to sum
// to 1.
CountSamples normalSamples(std::int64_t trials, double probability, double spread) {
    const double mean = asDouble(trials) * probability;
    const double halfWidth = std::sqrt(-2.0 * std::log(bandCutoff)) * spread;
    const auto lowest = static_cast<std::int64_t>(std::ceil(std::max(0.0, mean - halfWidth)));
    const auto highest =
        static_cast<std::int64_t>(std::floor(std::min(asDouble(trials), mean + halfWidth)));
    CountSamples samples{
        lowest,
        std::max<std::int64_t>(1, static_cast<std::int64_t>(spread / samplesPerSpread)),
        {}};
    double total = 0.0;
    for (std::int64_t count = lowest; count <= highest; count += samples.stride) {
        const double z = (asDouble(count) - mean) / spread;
        samples.chances.push_back(std::exp(-0.5 * z * z));
        total += samples.chances.back();
    }
    for (double &chance : samples.chances)
        chance /= total;
    return samples;
}

// The counts 1 .. 2N - 1 among the samples, each at `position` = mean + shrink * (count - mean)
// on `lattice`, with the lattice point at or below it: `visit(chance, lower point, position)`.
template <typename Visit>
void walkInterior(const std::vector<double> &counts, const std::vector<double> &chances,
                  double mean, double shrink, const FrequencyLattice &lattice, Visit visit) {
    const std::vector<std::int64_t> &points = lattice.counts;
    std::size_t lower = 0;
    for (std::size_t i = 0; i < counts.size(); ++i) {
        // Within the samples' range, which rounding might otherwise leave by an ulp.
        const double position =
            std::clamp(mean + shrink * (counts[i] - mean), counts.front(), counts.back());
        if (i == 0)
            lower = static_cast<std::size_t>(
                std::upper_bound(points.begin(), points.end(), position,
                                 [](double x, std::int64_t point) { return x < asDouble(point); }) -
                points.begin() - 1);
        while (asDouble(points[lower + 1]) <= position)
            ++lower;
        visit(chances[i], lower, position);
    }
}

LatticeBand coarseBand(const CountSamples &samples, const FrequencyLattice &lattice) {
    const std::int64_t copies = lattice.geneCopies;
    const std::vector<std::int64_t> &points = lattice.counts;
    // Every position lies within the samples' range, so the band lies within these points.
    const auto firstPoint = static_cast<std::size_t>(
        std::upper_bound(points.begin(), points.end(), samples.first) - points.begin() - 1);
    const auto lastPoint = static_cast<std::size_t>(
        std::lower_bound(points.begin(), points.end(), samples.last()) - points.begin());
    LatticeBand band{firstPoint, std::vector<double>(lastPoint - firstPoint + 1)};

    std::vector<double> counts, chances;
    for (std::size_t i = 0; i < samples.chances.size(); ++i) {
        const std::int64_t count = samples.count(i);
        if (count == 0)
            band.chances.front() += samples.chances[i];
        else if (count == copies)
            band.chances.back() += samples.chances[i];
        else {
            counts.push_back(asDouble(count));
            chances.push_back(samples.chances[i]);
        }
    }
    if (counts.empty())
        return band;
    double weight = 0.0;
    double sum = 0.0;
    for (std::size_t i = 0; i < counts.size(); ++i) {
        weight += chances[i];
        sum += chances[i] * counts[i];
    }
    const double mean = sum / weight;
    double squares = 0.0;
    for (std::size_t i = 0; i < counts.size(); ++i)
        squares += chances[i] * (counts[i] - mean) * (counts[i] - mean);
    const double variance = squares / weight;

    double shrink = 1.0;
    for (int round = 0; round < shrinkRounds && variance > 0.0; ++round) {
        double added = 0.0;
        walkInterior(counts, chances, mean, shrink, lattice,
                     [&](double chance, std::size_t lower, double position) {
                         added += chance * (position - asDouble(points[lower])) *
                                  (asDouble(points[lower + 1]) - position);
                     });
        shrink = std::sqrt(std::max(0.0, 1.0 - added / weight / variance));
    }
    walkInterior(counts, chances, mean, shrink, lattice,
                 [&](double chance, std::size_t lower, double position) {
                     const double below = asDouble(points[lower]);
                     if (position == below) { // on a point, which may be the band's last
                         band.chances[lower - firstPoint] += chance;
                         return;
                     }
                     const double above = asDouble(points[lower + 1]);
                     const double toLower = chance * (above - position) / (above - below);
                     band.chances[lower - firstPoint] += toLower;
                     band.chances[lower + 1 - firstPoint] += chance - toLower;
                 });
    return band;
}

} // namespace

LatticeBand binomialBand(std::int64_t trials, double probability) {
    if (!(probability > 0.0))
        return {0, {1.0}};
    if (!(probability < 1.0))
        return {static_cast<std::size_t>(trials), {1.0}};
    const double odds = probability / (1.0 - probability);
    const std::int64_t mode = std::min(
        trials, static_cast<std::int64_t>(std::floor((asDouble(trials) + 1.0) * probability)));

    std::vector<double> below; // mode - 1, mode - 2, ...
    double chance = 1.0;
    for (std::int64_t k = mode; k > 0; --k) {
        chance *= asDouble(k) / (asDouble(trials - k + 1) * odds);
        if (chance < bandCutoff)
            break;
        below.push_back(chance);
    }
    LatticeBand band{static_cast<std::size_t>(mode) - below.size(), {}};
    band.chances.assign(below.rbegin(), below.rend());
    chance = 1.0;
    band.chances.push_back(chance);
    for (std::int64_t k = mode; k < trials; ++k) {
        chance *= asDouble(trials - k) * odds / asDouble(k + 1);
        if (chance < bandCutoff)
            break;
        band.chances.push_back(chance);
    }
    double total = 0.0;
    for (const double c : band.chances)
        total += c;
    for (double &c : band.chances)
        c /= total;
    return band;
}

LatticeBand latticeBand(double probability, const FrequencyLattice &to) {
    const std::int64_t copies = to.geneCopies;
    const double spread = std::sqrt(asDouble(copies) * probability * (1.0 - probability));
    if (!to.exact() && spread > normalFromSpread)
        return coarseBand(normalSamples(copies, probability, spread), to);
    LatticeBand counts = binomialBand(copies, probability);
    if (to.exact())
        return counts;
    return coarseBand({static_cast<std::int64_t>(counts.first), 1, std::move(counts.chances)}, to);
}

LatticeTransition::LatticeTransition(FrequencyLattice from, FrequencyLattice to,
                                     std::function<double(double)> drawProbability)
    : from_(std::move(from)), to_(std::move(to)), drawProbability_(std::move(drawProbability)),
      rows_(from_.counts.size()), made_(from_.counts.size(), false) {}

const LatticeTransition::Row &LatticeTransition::row(std::size_t point) {
    if (made_[point])
        return rows_[point];
    const LatticeBand band = latticeBand(drawProbability_(from_.frequency(point)), to_);
    rows_[point] = {band.first, chances_.size(), band.chances.size()};
    chances_.insert(chances_.end(), band.chances.begin(), band.chances.end());
    made_[point] = true;
    return rows_[point];
}

void LatticeTransition::carry(std::span<const double> from, std::span<double> to) {
    for (std::size_t point = 0; point < from.size(); ++point) {
        const double share = from[point];
        if (!(share > negligibleShare))
            continue;
        const Row &r = row(point);
        const double *chances = chances_.data() + r.offset;
        double *target = to.data() + r.first;
        for (std::size_t k = 0; k < r.size; ++k)
            target[k] += share * chances[k];
    }
}

} // namespace zygora

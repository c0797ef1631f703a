/*
 * Fills caller-provided spans with allele frequency curves by three routes: the main window's
 * generation step, a few independent Wright-Fisher populations side by side, and islands joined by
 * migration. The two Wright-Fisher routes divide the span's size by the number of populations to
 * get the curve length, and write the start frequency as generation 0. From there each generation
 * turns the previous frequency into a gamete frequency, draws the gene copies binomially and
 * divides by their number.
 */
#include "core/experiment/population_models.h"

#include "core/experiment/binomial_draw.h"
#include "core/experiment/wright_fisher_process.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <utility>
#include <vector>

namespace zygora {
namespace {

// The streams of populations first, first + 1, ...
template <std::size_t... lane>
std::array<PopulationRandom, sizeof...(lane)> streamsFrom(std::uint64_t seed, int first,
                                                          std::index_sequence<lane...>) {
    return {PopulationRandom(seed, first + static_cast<int>(lane))...};
}

} // namespace

void simulateMainWindowPopulation(const StartValues &values, const DrawSource &draw,
                                  std::span<double> curve) {
    GenerationHistory history;
    ComputeGenerations(values, true, draw, history);
    // The step works on a whole history, of which only the first curve.size() entries are kept, so
    // the span must not be longer than frequencyA.
    std::copy_n(history.frequencyA.begin(), curve.size(), curve.begin());
}

void simulateWrightFisherPopulations(const WrightFisherProcess &process, std::uint64_t seed,
                                     int first, int count, std::span<double> curves) {
    const auto lanes = static_cast<std::size_t>(count);
    // count must be at least 1. Eight values for two populations give a length of 4, so population
    // 1 starts at index 4.
    const std::size_t length = curves.size() / lanes;

    // All lanes get a stream even when count is smaller; the loops below touch only the first
    // count of them.
    auto randoms = streamsFrom(seed, first, std::make_index_sequence<wrightFisherLanes>{});
    std::array<double, wrightFisherLanes> p{};
    for (std::size_t lane = 0; lane < lanes; ++lane) {
        p[lane] = process.initialFrequency;
        curves[lane * length] = p[lane];
    }
    for (std::size_t g = 1; g < length; ++g) {
        const int generation = static_cast<int>(g);
        const std::int64_t geneCopies = process.geneCopies(generation);
        const auto copies = static_cast<double>(geneCopies);
        for (std::size_t lane = 0; lane < lanes; ++lane) {
            const double expected = process.gameteFrequency(p[lane], generation);
            p[lane] =
                static_cast<double>(drawBinomial(geneCopies, expected, randoms[lane])) / copies;
            curves[lane * length + g] = p[lane];
        }
    }
}

bool simulateIslands(const WrightFisherProcess &process, double migration, std::uint64_t seed,
                     int count, std::span<double> curves, const IslandsCarryOn &carryOn) {
    const auto islands = static_cast<std::size_t>(count);
    const std::size_t length = curves.size() / islands;
    std::vector<PopulationRandom> randoms;
    randoms.reserve(islands);
    for (int island = 0; island < count; ++island)
        randoms.emplace_back(seed, island);
    for (std::size_t i = 0; i < islands; ++i)
        curves[i * length] = process.initialFrequency;
    for (std::size_t g = 1; g < length; ++g) {
        // The mean comes from generation g - 1 before any island is written for g, so all islands
        // mix with the same pool. With migration 0.1, frequencies 0.2 and 0.6 have the mean 0.4
        // and become 0.22 and 0.58.
        double sum = 0.0;
        for (std::size_t i = 0; i < islands; ++i)
            sum += curves[i * length + g - 1];
        const double mean = sum / static_cast<double>(islands);
        const int generation = static_cast<int>(g);
        const std::int64_t geneCopies = process.geneCopies(generation);
        for (std::size_t i = 0; i < islands; ++i) {
            const double p = curves[i * length + g - 1];
            // Rounding could carry the weighted mean slightly past 0 or 1; the clamp keeps it a
            // frequency.
            const double migrated = std::clamp((1.0 - migration) * p + migration * mean, 0.0, 1.0);
            const double expected = process.gameteFrequency(migrated, generation);
            curves[i * length + g] =
                static_cast<double>(drawBinomial(geneCopies, expected, randoms[i])) /
                static_cast<double>(geneCopies);
        }
        // Asked once all islands have their value for this generation, so a stop leaves the curves
        // complete up to here and later entries untouched. A false after the last generation
        // counts as a stop too.
        if (!carryOn(generation))
            return false;
    }
    return true;
}

} // namespace zygora

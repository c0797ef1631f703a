#include "core/experiment/population_models.h"

#include "core/experiment/binomial_draw.h"
#include "core/experiment/wright_fisher_process.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <utility>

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
    std::copy_n(history.frequencyA.begin(), curve.size(), curve.begin());
}

void simulateWrightFisherPopulations(const StartValues &values, std::uint64_t seed, int first,
                                     int count, std::span<double> curves) {
    const auto lanes = static_cast<std::size_t>(count);
    const std::size_t length = curves.size() / lanes;
    const WrightFisherProcess process = wrightFisherProcess(values, static_cast<int>(length) - 1);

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

} // namespace zygora

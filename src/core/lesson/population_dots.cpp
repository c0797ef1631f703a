/*
 * Turns one generation's three genotype counts into a list of dots, drawing a random sample when
 * the individuals outnumber the dots allowed. The counts are cleaned and summed first, since the
 * sum decides between showing everyone and sampling. Either way the result is three counts again,
 * which are then spread into runs of equal dots.
 */
#include "core/lesson/population_dots.h"

#include "core/experiment/population_random.h"

#include <algorithm>
#include <cmath>

namespace zygora {
namespace {

using GenotypeCounts = std::array<std::int64_t, 3>;

std::int64_t total(const GenotypeCounts &counts) {
    return counts[0] + counts[1] + counts[2];
}

// `sampleSize` individuals drawn one by one without replacement from `counts`, counted by
// genotype.
GenotypeCounts drawnWithoutReplacement(GenotypeCounts counts, std::int64_t sampleSize,
                                       std::uint64_t seed) {
    // The generator is made afresh from the seed on each call, so equal counts and seed repeat the
    // same sample.
    PopulationRandom random(seed, 0);
    GenotypeCounts drawn{};
    for (std::int64_t remaining = total(counts); sampleSize > 0; --sampleSize, --remaining) {
        // The product rounds up to `remaining` itself only for the largest draws.
        auto individual = std::min(static_cast<std::int64_t>(std::floor(
                                       random.uniform() * static_cast<double>(remaining))),
                                   remaining - 1);
        std::size_t genotype = 0;
        // Finds the genotype by walking through the groups: with counts 3, 5, 2, individual 6
        // passes the first three, becomes 3 and falls in AB. It stays below the total, so the walk
        // ends within the array.
        while (individual >= counts[genotype])
            individual -= counts[genotype++];
        // Keeps the sum of the counts equal to `remaining` for the next draw.
        --counts[genotype];
        ++drawn[genotype];
    }
    return drawn;
}

} // namespace

PopulationDots populationDots(const GenerationHistory &history, std::int32_t generation,
                              std::uint64_t seed) {
    if (generation < 0 || generation > maxGenerations)
        return {};
    const auto at = static_cast<std::size_t>(generation);
    // A negative count becomes 0, as it would turn into a huge insert length below.
    const auto individuals = [](std::int32_t count) { return std::max<std::int64_t>(count, 0); };
    const GenotypeCounts counts{individuals(history.countAA[at]), individuals(history.countAB[at]),
                                individuals(history.countBB[at])};
    PopulationDots dots;
    dots.size = total(counts);
    // Exactly 400 individuals are still all shown; 401 give a sample.
    dots.sampled = dots.size > mostPopulationDots;
    const GenotypeCounts shown =
        dots.sampled ? drawnWithoutReplacement(counts, mostPopulationDots, seed) : counts;
    for (std::size_t genotype = 0; genotype < shown.size(); ++genotype)
        dots.genotypes.insert(dots.genotypes.end(), static_cast<std::size_t>(shown[genotype]),
                              static_cast<DotGenotype>(genotype));
    return dots;
}

std::string populationDotsCaption(std::int64_t size, bool sampled) {
    if (!sampled)
        return "Jeder Punkt ist ein Individuum.";
    return std::to_string(mostPopulationDots) + " zufällig gewählte von " + std::to_string(size) +
           " Individuen.";
}

std::array<DotLegendEntry, 3> dotLegend(InheritanceMode mode, const ChartStyle &style) {
    const GenotypeLabels labels = genotypeLabels(mode);
    return {{{bareLabel(labels.labelAA), style.colorAA},
             {bareLabel(labels.labelAB), style.colorAB},
             {bareLabel(labels.labelBB), style.colorBB}}};
}

} // namespace zygora

/*
 * Turns start values into the parameters of the Wright-Fisher model, with one population size per
 * generation, and averages those sizes harmonically. The overload for experiment settings builds
 * on the one for start values and then overwrites the sizes within the bottleneck.
 */
#include "core/experiment/wright_fisher_process.h"

#include "core/experiment/experiment_settings.h"

#include <algorithm>
#include <span>

namespace zygora {

WrightFisherProcess wrightFisherProcess(const StartValues &values, int lastGeneration) {
    WrightFisherProcess process;
    process.initialFrequency = values.initialFrequency;
    // The start values hold percentages, the process shares: 5 becomes 0.05.
    process.mutationAB = values.mutationAB / 100.0;
    process.mutationBA = values.mutationBA / 100.0;
    process.selection = selectionCoefficients(values);
    process.selective = fitnessDiffers(values);
    process.selectionStart = values.selectionStart;
    process.populationSizes.assign(static_cast<std::size_t>(lastGeneration) + 1,
                                   values.populationSize);
    return process;
}

WrightFisherProcess wrightFisherProcess(const ExperimentSettings &settings) {
    WrightFisherProcess process = wrightFisherProcess(settings.values, lastGeneration(settings));
    // Both ends are inclusive. A bottleneck reaching past the last generation is cut there, and
    // one starting later changes nothing.
    if (const auto &bottleneck = settings.bottleneck)
        for (int g = bottleneck->from; g <= std::min(bottleneck->to, process.lastGeneration()); ++g)
            process.populationSizes[static_cast<std::size_t>(g)] = bottleneck->size;
    return process;
}

double harmonicMeanPopulationSize(const WrightFisherProcess &process) {
    const std::span<const std::int32_t> sizes(process.populationSizes);
    // Without this case the division below would be 0 / 0.
    if (sizes.size() == 1)
        return sizes.front();
    // Generation 0 is left out because nothing is drawn for it. Sizes 1000, 100 and 1000 give 3 /
    // 0.012 = 250.
    double reciprocals = 0.0;
    for (const std::int32_t n : sizes.subspan(1))
        reciprocals += 1.0 / n;
    return static_cast<double>(sizes.size() - 1) / reciprocals;
}

} // namespace zygora

#include "core/experiment/wright_fisher_process.h"

#include "core/experiment/experiment_settings.h"

namespace zygora {

WrightFisherProcess wrightFisherProcess(const StartValues &values, int lastGeneration) {
    WrightFisherProcess process;
    process.initialFrequency = values.initialFrequency;
    process.mutationAB = values.mutationAB / 100.0;
    process.mutationBA = values.mutationBA / 100.0;
    process.selection = selectionCoefficients(values);
    process.selective = fitnessDiffers(values);
    process.selectionStart = values.selectionStart;
    process.populationSizes.assign(static_cast<std::size_t>(lastGeneration) + 1,
                                   values.populationSize);
    return process;
}

} // namespace zygora

/*
 * Computes one population's curve by either of two models. One runs the main window's generation
 * step and copies out its frequencies; the other turns each frequency into an expected one and
 * draws the next generation's gene copies from it.
 */
#include "experiment/population_models.h"

#include "experiment/binomial_draw.h"
#include "simulation/frequency_change.h"

#include <algorithm>
#include <cstdint>

namespace zygora {

void simulateMainWindowPopulation(const StartValues &values, const DrawSource &draw,
                                  std::span<double> curve) {
    GenerationHistory history;
    ComputeGenerations(values, true, draw, history);
    std::copy_n(history.frequencyA.begin(), curve.size(), curve.begin());
}

void simulateWrightFisherPopulation(const StartValues &values, PopulationRandom &random,
                                    std::span<double> curve) {
    // Widened before doubling, so that 2N cannot overflow 32 bits.
    const std::int64_t geneCopies = 2 * std::int64_t{values.populationSize};
    const double copies = static_cast<double>(geneCopies);
    const double u = values.mutationAB / 100.0;
    const double v = values.mutationBA / 100.0;
    const SelectionCoefficients selection = selectionCoefficients(values);
    double p = values.initialFrequency;
    curve[0] = p;
    for (std::size_t g = 1; g < curve.size(); ++g) {
        double expected = afterMutation(p, u, v);
        if (selectionActs(static_cast<int>(g), values.selectionStart))
            expected = afterSelection(expected, selection);
        // With 50 individuals, 37 copies drawn out of 100 give 0.37.
        p = static_cast<double>(drawBinomial(geneCopies, expected, random)) / copies;
        curve[g] = p;
    }
}

} // namespace zygora

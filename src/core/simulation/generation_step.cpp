/*
 * Computes a run generation by generation: each frequency comes from the one before it through
 * drift, mutation and, once it has begun, selection. The genotype counts are derived from the
 * stored frequency and do not feed back into the next generation. The caller supplies the draws; a
 * drift-free run uses the same loop with a source that returns 0.
 */
#include "core/simulation/generation_step.h"
#include "core/simulation/frequency_change.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace zygora {
namespace {

constexpr double driftNumerator = 30.0;
// Draws 0 .. 4 lower the frequency, 5 .. 9 raise it: drift has no direction.
constexpr int largestLoweringDraw = 4;

// lrint follows the current rounding mode, by default half to even: 2.5 gives 2, 3.5 gives 4.
std::int32_t roundToEven(double value) {
    return static_cast<std::int32_t>(std::lrint(value));
}

// Each count is rounded on its own, so the sum can miss the population: p = 0.5 with 101
// individuals gives 25, 50 and 25.
void storeGenotypeCounts(GenerationHistory &history, std::size_t g, double population) {
    const double p = history.frequencyA[g];
    history.countAA[g] = roundToEven(p * p * population);
    history.countAB[g] = roundToEven(2.0 * p * (1.0 - p) * population);
    history.countBB[g] = roundToEven((1.0 - p) * (1.0 - p) * population);
}

} // namespace

void ComputeGenerations(const StartValues &values, bool driftSwitch, const DrawSource &draw,
                        GenerationHistory &history) {
    // A population below 1 cannot drift and holds no individuals.
    const bool populated = values.populationSize > 0;
    const double population = populated ? values.populationSize : 0.0;
    // For 1000 individuals k is 0.97 and driftScale 0.03; at p = 0.5 a draw of 9 then moves the
    // frequency by 0.0135.
    const double k = populated ? 1.0 - driftNumerator / population : 1.0;
    const double driftScale = 1.0 - k;
    const double u = values.mutationAB / 100.0;
    const double v = values.mutationBA / 100.0;
    const int lastGeneration = std::min(values.generationCount, maxGenerations);
    const SelectionCoefficients selection = selectionCoefficients(values);

    history.frequencyA[0] = values.initialFrequency;
    storeGenotypeCounts(history, 0, population);

    for (int g = 1; g <= lastGeneration; ++g) {
        const auto slot = static_cast<std::size_t>(g);
        const double previous = history.frequencyA[slot - 1];
        double drift = 0.0;
        if (driftSwitch && previous > driftLowerBound && previous < driftUpperBound)
            drift = draw() * (driftScale * previous * 0.1);
        // This draw is taken even when drift is 0, so a generation uses one draw or two. Repeating
        // a seeded run depends on keeping the size draw before the direction draw.
        double frequency = draw() <= largestLoweringDraw ? previous - drift : previous + drift;
        // Small populations can overshoot: with 10 individuals driftScale is 3, and a draw of 9 at
        // p = 0.5 moves by 1.35.
        frequency = clampToShare(frequency);
        frequency = afterMutation(frequency, u, v);
        if (selectionActs(g, values.selectionStart))
            frequency = afterSelection(frequency, selection);
        history.frequencyA[slot] = frequency;
        storeGenotypeCounts(history, slot, population);
    }
}

GenerationHistory driftFreeRun(const StartValues &startValues) {
    // Without drift the draws decide nothing, so none is taken from the program's generator.
    const DrawSource noDraws = [] { return 0; };
    GenerationHistory history;
    ComputeGenerations(startValues, false, noDraws, history);
    return history;
}

} // namespace zygora

/*
 * Computes the frequency of A and the three genotype counts generation by generation. Each
 * frequency comes from the one before through drift, mutation and, past its start, selection, in
 * that order. Chance enters only through the digits of the draw source, so the same digits and
 * start values give the same history.
 */
#include "simulation/generation_step.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace zygora {
namespace {

constexpr double driftLowerBound = 0.0001;
constexpr double driftUpperBound = 0.9999;
constexpr double driftNumerator = 30.0;
constexpr int largestLoweringDraw = 5;

std::int32_t roundToEven(double value) {
    // Under the default rounding mode halves go to the even number: 2.5 gives 2, 3.5 gives 4.
    return static_cast<std::int32_t>(std::lrint(value));
}

void storeGenotypeCounts(GenerationHistory &history, std::size_t g, double population) {
    // The frequency must be stored before this call. Each count is rounded alone: p = 0.5 among 10
    // gives 2, 5 and 2, which add up to 9.
    const double p = history.frequencyA[g];
    history.countAA[g] = roundToEven(p * p * population);
    history.countAB[g] = roundToEven(2.0 * p * (1.0 - p) * population);
    history.countBB[g] = roundToEven((1.0 - p) * (1.0 - p) * population);
}

// Selection coefficient 1 - fitness/100; the difference is formed without overflow.
double selectionCoefficient(std::int32_t fitness) {
    return static_cast<double>(100 - static_cast<std::int64_t>(fitness)) / 100.0;
}

double clampToShare(double frequency) {
    return std::clamp(frequency, 0.0, 1.0);
}

struct SelectionCoefficients {
    double sAA;
    double sAB;
    double sBB;
};

// Frequency of A among the survivors. Where the mean fitness is 0 nobody survives and the
// quotient has no value: the frequency that mutation gave stays.
double afterSelection(double p, const SelectionCoefficients &s) {
    const auto [sAA, sAB, sBB] = s;
    const double q = 1.0 - p;
    // With p = 0.5, sBB = 1 and the others 0, the mean fitness is 0.75 and the result 0.5 / 0.75,
    // about 0.667.
    const double meanFitness = 1.0 - p * p * sAA - 2.0 * p * q * sAB - q * q * sBB;
    if (!(meanFitness > 0.0))
        return p;
    const double survivorsA = p * q * (1.0 - sAB) + p * p * (1.0 - sAA);
    // A share in exact arithmetic; rounding may carry it an ulp outside 0 .. 1.
    return clampToShare(survivorsA / meanFitness);
}

} // namespace

void ComputeGenerations(const StartValues &values, bool driftSwitch, const DrawSource &draw,
                        GenerationHistory &history) {
    // A population below 1 cannot drift and holds no individuals.
    const bool populated = values.populationSize > 0;
    const double population = populated ? values.populationSize : 0.0;
    const double k = populated ? 1.0 - driftNumerator / population : 1.0;
    const double driftScale = 1.0 - k;
    const double u = values.mutationAB / 100.0;
    const double v = values.mutationBA / 100.0;
    const int lastGeneration = std::min(values.generationCount, maxGenerations);
    const SelectionCoefficients selection{selectionCoefficient(values.fitnessAA),
                                          selectionCoefficient(values.fitnessAB),
                                          selectionCoefficient(values.fitnessBB)};

    history.frequencyA[0] = values.initialFrequency;
    storeGenotypeCounts(history, 0, population);

    for (int g = 1; g <= lastGeneration; ++g) {
        const auto slot = static_cast<std::size_t>(g);
        const double previous = history.frequencyA[slot - 1];
        double drift = 0.0;
        // At or beyond the bounds there is no drift. Between them, population 100, frequency 0.5
        // and digit 9 give 9 * 0.3 * 0.5 * 0.1 = 0.135.
        if (driftSwitch && previous > driftLowerBound && previous < driftUpperBound)
            drift = draw() * (driftScale * previous * 0.1);
        // This digit is taken even without drift, so a generation uses one digit or two.
        double frequency = draw() <= largestLoweringDraw ? previous - drift : previous + drift;
        // Small populations can overshoot: 10 individuals make driftScale 3, and digit 9 at 0.5
        // gives a step of 1.35.
        frequency = clampToShare(frequency);
        // A loses the share u and gains v of the rest: 0.5 with u = 0.01 and v = 0.02 becomes
        // 0.505.
        frequency = (1.0 - u - v) * frequency + v;
        // With selectionStart 5, generation 6 is the first under selection.
        if (g > values.selectionStart)
            frequency = afterSelection(frequency, selection);
        history.frequencyA[slot] = frequency;
        storeGenotypeCounts(history, slot, population);
    }
}

} // namespace zygora

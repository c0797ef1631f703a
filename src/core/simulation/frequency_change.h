#pragma once

#include "core/simulation/run_state.h"

#include <algorithm>
#include <cstdint>

namespace zygora {

// Drift acts only on frequencies strictly between these bounds.
inline constexpr double driftLowerBound = 0.0001;
inline constexpr double driftUpperBound = 0.9999;

inline double clampToShare(double frequency) {
    return std::clamp(frequency, 0.0, 1.0);
}

// Allele A is lost at rate u and gained from the other allele at rate v (fractions).
inline double afterMutation(double p, double u, double v) {
    return (1.0 - u - v) * p + v;
}

struct SelectionCoefficients {
    double sAA;
    double sAB;
    double sBB;
};

// Selection coefficient 1 - fitness/100; the difference is formed without overflow.
inline double selectionCoefficient(std::int32_t fitness) {
    return static_cast<double>(100 - static_cast<std::int64_t>(fitness)) / 100.0;
}

inline SelectionCoefficients selectionCoefficients(const StartValues &values) {
    return {selectionCoefficient(values.fitnessAA), selectionCoefficient(values.fitnessAB),
            selectionCoefficient(values.fitnessBB)};
}

// Selection acts from the generation after its start on.
inline bool selectionActs(int generation, std::int32_t selectionStart) {
    return generation > selectionStart;
}

// Frequency of A among the survivors. Where the mean fitness is 0 nobody survives and the
// quotient has no value: the frequency stays.
inline double afterSelection(double p, const SelectionCoefficients &s) {
    const auto [sAA, sAB, sBB] = s;
    const double q = 1.0 - p;
    const double meanFitness = 1.0 - p * p * sAA - 2.0 * p * q * sAB - q * q * sBB;
    if (!(meanFitness > 0.0))
        return p;
    const double survivorsA = p * q * (1.0 - sAB) + p * p * (1.0 - sAA);
    // A share in exact arithmetic; rounding may carry it an ulp outside 0 .. 1.
    return clampToShare(survivorsA / meanFitness);
}

} // namespace zygora

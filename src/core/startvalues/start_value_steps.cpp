/*
 * Converts the start frequency and the mutation rates to whole steps and back. Rounding happens
 * only on the way to steps.
 */
#include "core/startvalues/start_value_steps.h"

#include <cmath>

namespace zygora {

std::int32_t frequencySteps(double frequency) {
    return static_cast<std::int32_t>(std::lrint(frequency * frequencyStepsPerUnit));
}

double frequencyFromSteps(std::int32_t steps) {
    // The divisor is a double, so the quotient keeps its fraction: 37 steps give 0.37.
    return steps / frequencyStepsPerUnit;
}

std::int32_t mutationSteps(double percent) {
    return static_cast<std::int32_t>(std::lrint(percent * mutationStepsPerPercent));
}

double mutationFromSteps(std::int32_t steps) {
    return steps / mutationStepsPerPercent;
}

} // namespace zygora

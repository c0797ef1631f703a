#pragma once

#include <cstdint>

namespace zygora {

// The start frequency and the mutation rates in whole steps, as the dialog's bars and the
// start-value file keep them: the frequency in hundredths, a rate in tenths of a percent.
inline constexpr double frequencyStepsPerUnit = 100.0;
inline constexpr double mutationStepsPerPercent = 10.0;

std::int32_t frequencySteps(double frequency);
double frequencyFromSteps(std::int32_t steps);
std::int32_t mutationSteps(double percent);
double mutationFromSteps(std::int32_t steps);

} // namespace zygora

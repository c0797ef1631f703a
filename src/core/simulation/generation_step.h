#pragma once

#include "core/simulation/run_state.h"

#include <functional>

namespace zygora {

// Supplies the random draws of a run: each call returns an integer 0 .. 9.
using DrawSource = std::function<int()>;

// Computes a whole run from generation 0 to generationCount (at most maxGenerations) into
// `history`: drift (only while `driftSwitch` is on), mutation, selection, Hardy-Weinberg counts.
// Entries above the generation count keep what they held.
void ComputeGenerations(const StartValues &values, bool driftSwitch, const DrawSource &draw,
                        GenerationHistory &history);

// The run that the start values give with drift switched off: mutation and selection only.
GenerationHistory driftFreeRun(const StartValues &startValues);

} // namespace zygora

#pragma once

#include "experiment/population_random.h"
#include "simulation/generation_step.h"

#include <span>

namespace zygora {

// Each fills `curve` with the frequency of A of one population in generations
// 0 .. curve.size() - 1, which must be the start values' generation count within
// 0 .. maxGenerations, plus one.

// The main window's ComputeGenerations with drift on, taking its digits from `draw`.
void simulateMainWindowPopulation(const StartValues &values, const DrawSource &draw,
                                  std::span<double> curve);

// Mutation, then selection (from the generation after its start), give the expected frequency
// among the gametes; the next generation's 2N gene copies are drawn binomially from it.
void simulateWrightFisherPopulation(const StartValues &values, PopulationRandom &random,
                                    std::span<double> curve);

} // namespace zygora

#pragma once

#include "core/experiment/population_random.h"
#include "core/experiment/wright_fisher_process.h"
#include "core/simulation/generation_step.h"

#include <functional>
#include <span>

namespace zygora {

// A curve holds the frequency of A of one population in generations 0 .. G, G the start
// values' generation count within 0 .. maxGenerations.

// The main window's ComputeGenerations with drift on, taking its digits from `draw`.
void simulateMainWindowPopulation(const StartValues &values, const DrawSource &draw,
                                  std::span<double> curve);

inline constexpr int wrightFisherLanes = 4;

// Mutation, then selection (from the generation after its start, where the fitness values
// differ), give the expected frequency among the gametes; the next generation's 2N gene copies are
// drawn binomially from it. Populations first .. first + count - 1 (count at most
// wrightFisherLanes) go side by side, generation after generation, so that the processor overlaps
// their draws, which do not wait for one another; each draws from PopulationRandom(seed, its index)
// exactly as if alone. `curves` holds their curves one after the other.
void simulateWrightFisherPopulations(const WrightFisherProcess &process, std::uint64_t seed,
                                     int first, int count, std::span<double> curves);

// Called after each generation of the islands with its number; false stops them.
using IslandsCarryOn = std::function<bool(int generation)>;

// Wright-Fisher populations as islands that exchange migrants: each generation, before drawing,
// island i's frequency becomes p_i' = (1 - m) p_i + m p̄ (the island model, p̄ the mean over all
// islands), and mutation and selection act on p_i'. All islands go on together, generation after
// generation; island i draws from PopulationRandom(seed, i). `curves` holds the curves of
// islands 0 .. count - 1 one after the other. False when `carryOn` stopped them.
bool simulateIslands(const WrightFisherProcess &process, double migration, std::uint64_t seed,
                     int count, std::span<double> curves, const IslandsCarryOn &carryOn);

} // namespace zygora

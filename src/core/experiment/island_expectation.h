#pragma once

#include "core/experiment/wright_fisher_process.h"

#include <vector>

namespace zygora {

// What the island model expects of Wright's F_ST among islands that exchange a share m of their
// gene copies each generation before drawing. Drift alone decides it: mutation and selection
// are left out.
struct IslandExpectation {
    // Generations 0 .. G, from F_0 = 0 by F_t = 1/(2N_t) + (1 - 1/(2N_t)) (1 - m)^2 F_{t-1}.
    std::vector<double> fixationIndex;
    // The island model's equilibrium 1/(1 + 4Nm), N the start values' population size.
    double equilibrium = 0.0;
    bool operator==(const IslandExpectation &) const = default;
};

IslandExpectation islandExpectation(const WrightFisherProcess &process, double migration);

} // namespace zygora

/*
 * Iterates the expected fixation index from zero, with each generation's own number of gene
 * copies, and adds the equilibrium.
 */
#include "core/experiment/island_expectation.h"

namespace zygora {

IslandExpectation islandExpectation(const WrightFisherProcess &process, double migration) {
    IslandExpectation expectation;
    // The chance that neither of two gene copies was replaced by migration: m = 0.1 gives 0.9 *
    // 0.9 = 0.81.
    const double staying = (1.0 - migration) * (1.0 - migration);
    double f = 0.0;
    expectation.fixationIndex.push_back(f);
    for (int generation = 1; generation <= process.lastGeneration(); ++generation) {
        const double copies = static_cast<double>(process.geneCopies(generation));
        f = 1.0 / copies + (1.0 - 1.0 / copies) * staying * f;
        expectation.fixationIndex.push_back(f);
    }
    // Needs at least one population size. N = 10 and m = 0.025 give 1 / (1 + 1) = 0.5.
    const double n = process.populationSizes.front();
    expectation.equilibrium = 1.0 / (1.0 + 4.0 * n * migration);
    return expectation;
}

} // namespace zygora

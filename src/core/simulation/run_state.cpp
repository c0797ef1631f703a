/*
 * Supplies the start values that a new RunState begins with and the bracketed genotype texts of
 * each inheritance mode.
 */
#include "core/simulation/run_state.h"

namespace zygora {

StartValues defaultStartValues() {
    StartValues values;
    values.populationSize = 1000;
    values.initialFrequency = 0.5;
    values.generationCount = 50;
    values.mutationAB = 0.0;
    values.mutationBA = 0.0;
    // Fitness 100 means a selection coefficient of 0; with both mutation rates at 0, drift alone
    // changes the frequency under these defaults.
    values.fitnessAA = 100;
    values.fitnessAB = 100;
    values.fitnessBB = 100;
    values.selectionStart = 1;
    values.driftEnabled = true;
    return values;
}

GenotypeLabels genotypeLabels(InheritanceMode mode) {
    if (mode == InheritanceMode::Intermediate)
        return {"(AA)", "(AB)", "(BB)", "(B)"};
    return {"(AA)", "(Aa)", "(aa)", "(a)"};
}

} // namespace zygora

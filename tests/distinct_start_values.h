#pragma once

#include "core/simulation/run_state.h"

// Start values on the dialog's grid, every one different, so that a value read into the place
// of another shows.
inline zygora::StartValues distinctStartValues() {
    zygora::StartValues values;
    values.populationSize = 2345;
    values.initialFrequency = 0.37;
    values.generationCount = 120;
    values.mutationAB = 1.2;
    values.mutationBA = 3.4;
    values.fitnessAA = 10;
    values.fitnessAB = 20;
    values.fitnessBB = 30;
    values.selectionStart = 15;
    return values;
}

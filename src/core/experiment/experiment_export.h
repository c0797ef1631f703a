#pragma once

#include "core/experiment/experiment_result.h"
#include "core/simulation/run_state.h"
#include "core/text/spreadsheet_format.h"

#include <string>

namespace zygora {

// For a spreadsheet in `format`, lines ending in "\n": first what was run with its seed and the
// start values (named as in `mode`), a text cell each, so that the file tells how to repeat the
// run; then, each after an empty line, two tables with a heading line: per generation the mean p,
// the mean 2pq and the numbers fixed and lost; per population its p at the end, whether it ended
// fixed, lost or mixed, and the generation from which it stayed fixed or lost (empty while mixed).
// Frequencies are rounded to `spreadsheetDecimals` places, the numbers of populations and
// generations are whole.
std::string experimentTables(const ExperimentResult &result, InheritanceMode mode,
                             const SpreadsheetFormat &format);

} // namespace zygora

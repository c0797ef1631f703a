#pragma once

#include "core/experiment/experiment_result.h"
#include "core/text/spreadsheet_format.h"

#include <string>

namespace zygora {

// Two tables for a spreadsheet in `format`, each with a heading line, lines ending in "\n", an
// empty line between them: per generation the mean p, the mean 2pq and the numbers fixed and lost;
// per population its p at the end, whether it ended fixed, lost or mixed, and the generation from
// which it stayed fixed or lost (empty while mixed). Frequencies are rounded to
// `spreadsheetDecimals` places, the numbers of populations and generations are whole.
std::string experimentTables(const ExperimentResult &result, const SpreadsheetFormat &format);

} // namespace zygora

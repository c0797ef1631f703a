#pragma once

#include "core/experiment/experiment_result.h"

#include <string>

namespace zygora {

// How the tables write numbers and separate fields: a spreadsheet set to German wants "0,25"
// and ";", one set to English "0.25" and ",", and pasted text a tab between the fields.
struct TableFormat {
    char decimalSign = '.';
    char separator = ',';
};

// Two tables, each with a heading line, lines ending in "\n", an empty line between them:
// per generation the mean p, the mean 2pq and the numbers fixed and lost; per population its
// p at the end, whether it ended fixed, lost or mixed, and the generation from which it stayed
// fixed or lost (empty while mixed). Numbers are written with the fewest digits that read back
// as the same double.
std::string experimentTables(const ExperimentResult &result, TableFormat format);

} // namespace zygora

#pragma once

#include "core/simulation/run_state.h"
#include "core/text/delimited_text.h"
#include "core/text/spreadsheet_format.h"

#include <string>
#include <string_view>

namespace zygora {

enum class TableKind { Allele, Genotype };

// How frequencies are written into table cells.
struct NumberStyle {
    std::string_view decimalSign = ".";
    int decimals = 3; // digits after the decimal sign
};

// A table of a run, cell by cell: a header row that names each column's quantity
// ("Generation", then "p" and "q", or "Anzahl AA" and so on with the genotypes named as in
// `mode`), then one row for each generation from 0 to the last. Frequencies follow `numbers`;
// generations and genotype counts are whole numbers.
TableCells tableCells(TableKind kind, const GenerationHistory &history, int generationCount,
                      InheritanceMode mode, const NumberStyle &numbers);

// The run's table for a spreadsheet in `format`: the cells of `tableCells`, every frequency
// rounded to `spreadsheetDecimals` places.
std::string spreadsheetText(TableKind kind, const GenerationHistory &history, int generationCount,
                            InheritanceMode mode, const SpreadsheetFormat &format);

} // namespace zygora

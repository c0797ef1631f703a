#pragma once

#include "core/simulation/run_state.h"
#include "core/text/spreadsheet_format.h"

#include <string>
#include <string_view>
#include <vector>

namespace zygora {

enum class TableKind { Allele, Genotype };

// How numbers are written into table cells.
struct NumberStyle {
    static constexpr int exact = -1;

    std::string_view decimalSign = ".";
    // Digits after the decimal sign, or `exact`: as many as it takes to read the same double
    // back, never in exponent form.
    int decimals = exact;
};

using TableCells = std::vector<std::vector<std::string>>;

// A table of a run, cell by cell: a header row ("Generation", then "p" and "q", or the three
// genotypes named as in `mode`), then one row for each generation from 0 to the last.
// Frequencies follow `numbers`; generations and genotype counts are whole numbers.
TableCells tableCells(TableKind kind, const GenerationHistory &history, int generationCount,
                      InheritanceMode mode, const NumberStyle &numbers);

// The cells as lines of text, each ended by a line feed, the cells separated by `separator`.
// A cell holding the separator, a double quote or a line break is put in double quotes, with
// its quotes doubled.
std::string delimitedText(const TableCells &cells, std::string_view separator);

// The run's table for a spreadsheet in `format`: the cells of `tableCells`, every frequency with
// as many digits as it takes to read the same double back.
std::string spreadsheetText(TableKind kind, const GenerationHistory &history, int generationCount,
                            InheritanceMode mode, const SpreadsheetFormat &format);

} // namespace zygora

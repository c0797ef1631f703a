/*
 * Turns a run's history into rows of text cells and, for spreadsheets, into one delimited text.
 * The header comes first, then one row per generation; the spreadsheet route builds the same cells
 * with its own decimal sign and precision before joining them. Header and rows branch separately
 * on the table kind, so a column changed in one must be changed in the other.
 */
#include "core/export/table_text.h"

#include "core/text/number_text.h"

#include <algorithm>
#include <cstddef>
#include <string_view>

namespace zygora {

namespace {

// "Anzahl Aa": the number of individuals of a genotype.
std::string countName(std::string_view label) {
    std::string name = "Anzahl ";
    name += bareLabel(label);
    return name;
}

std::vector<std::string> headerRow(TableKind kind, InheritanceMode mode) {
    if (kind == TableKind::Allele)
        return {"Generation", "p", "q"};
    const GenotypeLabels labels = genotypeLabels(mode);
    return {"Generation", countName(labels.labelAA), countName(labels.labelAB),
            countName(labels.labelBB)};
}

std::vector<std::string> generationRow(TableKind kind, const GenerationHistory &history,
                                       std::size_t generation, const NumberStyle &numbers) {
    std::vector<std::string> row{std::to_string(generation)};
    if (kind == TableKind::Allele) {
        const double p = history.frequencyA[generation];
        row.push_back(fixedText(p, numbers.decimals, numbers.decimalSign));
        // q is formed from the unrounded p and then rounded by itself: at three decimals, p =
        // 0.12345 gives 0.123 and 0.877.
        row.push_back(fixedText(1.0 - p, numbers.decimals, numbers.decimalSign));
        return row;
    }
    // The order AA, AB, BB must match the header's.
    for (const auto *counts : {&history.countAA, &history.countAB, &history.countBB})
        row.push_back(std::to_string((*counts)[generation]));
    return row;
}

} // namespace

TableCells tableCells(TableKind kind, const GenerationHistory &history, int generationCount,
                      InheritanceMode mode, const NumberStyle &numbers) {
    // Keeps the index within 0 .. maxGenerations. A negative count still yields the header and the
    // row of generation 0.
    const int last = std::clamp(generationCount, 0, maxGenerations);
    TableCells cells{headerRow(kind, mode)};
    for (int generation = 0; generation <= last; ++generation)
        cells.push_back(
            generationRow(kind, history, static_cast<std::size_t>(generation), numbers));
    return cells;
}

std::string spreadsheetText(TableKind kind, const GenerationHistory &history, int generationCount,
                            InheritanceMode mode, const SpreadsheetFormat &format) {
    // The style's members are set by position: decimal sign first, then decimals.
    return delimitedText(
        tableCells(kind, history, generationCount, mode, {format.decimalSign, spreadsheetDecimals}),
        format);
}

} // namespace zygora

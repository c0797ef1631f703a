#include "core/export/table_text.h"

#include "core/text/number_text.h"

#include <algorithm>
#include <cstddef>

namespace zygora {

namespace {

std::string numberText(double value, const NumberStyle &numbers) {
    return numbers.decimals == NumberStyle::exact
               ? shortestFixedText(value, numbers.decimalSign)
               : fixedText(value, numbers.decimals, numbers.decimalSign);
}

// "h(AA)": the relative frequency of a genotype, as the chart's legend names it.
std::string frequencyName(std::string_view label) {
    std::string name = "h";
    name += label;
    return name;
}

std::vector<std::string> headerRow(TableKind kind, InheritanceMode mode) {
    if (kind == TableKind::Allele)
        return {"Generation", "p", "q"};
    const GenotypeLabels labels = genotypeLabels(mode);
    return {"Generation", frequencyName(labels.labelAA), frequencyName(labels.labelAB),
            frequencyName(labels.labelBB)};
}

std::vector<std::string> generationRow(TableKind kind, const GenerationHistory &history,
                                       std::size_t generation, const NumberStyle &numbers) {
    std::vector<std::string> row{std::to_string(generation)};
    if (kind == TableKind::Allele) {
        const double p = history.frequencyA[generation];
        row.push_back(numberText(p, numbers));
        row.push_back(numberText(1.0 - p, numbers));
        return row;
    }
    for (const auto *counts : {&history.countAA, &history.countAB, &history.countBB})
        row.push_back(std::to_string((*counts)[generation]));
    return row;
}

bool needsQuotes(std::string_view cell, std::string_view separator) {
    return (!separator.empty() && cell.find(separator) != std::string_view::npos) ||
           cell.find_first_of("\"\r\n") != std::string_view::npos;
}

std::string quoted(std::string_view cell) {
    std::string text = "\"";
    for (const char c : cell) {
        if (c == '"')
            text += '"';
        text += c;
    }
    return text + '"';
}

} // namespace

TableCells tableCells(TableKind kind, const GenerationHistory &history, int generationCount,
                      InheritanceMode mode, const NumberStyle &numbers) {
    const int last = std::clamp(generationCount, 0, maxGenerations);
    TableCells cells{headerRow(kind, mode)};
    for (int generation = 0; generation <= last; ++generation)
        cells.push_back(
            generationRow(kind, history, static_cast<std::size_t>(generation), numbers));
    return cells;
}

std::string delimitedText(const TableCells &cells, std::string_view separator) {
    std::string text;
    for (const std::vector<std::string> &row : cells) {
        std::string_view gap;
        for (const std::string &cell : row) {
            text += gap;
            text += needsQuotes(cell, separator) ? quoted(cell) : cell;
            gap = separator;
        }
        text += '\n';
    }
    return text;
}

std::string spreadsheetText(TableKind kind, const GenerationHistory &history, int generationCount,
                            InheritanceMode mode, const SpreadsheetFormat &format) {
    return delimitedText(
        tableCells(kind, history, generationCount, mode, {format.decimalSign, NumberStyle::exact}),
        format.separator);
}

} // namespace zygora

/*
 * Writes an experiment's result as text for a spreadsheet: a heading block, a table by generation
 * and a table by population. experimentTables has the two tables built as cells, already formatted
 * with the decimal sign of the format, and joins the blocks after delimitedText has turned each
 * into lines.
 */
#include "core/experiment/experiment_export.h"

#include "core/experiment/experiment_texts.h"
#include "core/text/delimited_text.h"
#include "core/text/number_text.h"

#include <string_view>

namespace zygora {
namespace {

// Mixed leaves the switch for the common return at the end, so every path returns a text.
std::string outcomeText(PopulationOutcome outcome) {
    switch (outcome) {
    case PopulationOutcome::Fixed:
        return "fixiert";
    case PopulationOutcome::Lost:
        return "verloren";
    case PopulationOutcome::Mixed:
        break;
    }
    return "gemischt";
}

// Islands add their F_ST, empty where every population has the same allele.
TableCells generationTable(const ExperimentResult &result, std::string_view decimalSign) {
    const bool islands = result.islands.has_value();
    TableCells cells{
        {"Generation", "Mittleres p", "Mittleres 2pq", "Anzahl fixiert", "Anzahl verloren"}};
    // The column is added to the heading here and to each row below under the same condition,
    // which keeps all rows equally long.
    if (islands)
        cells.front().push_back("F_ST");
    // The index is the generation's number, so the table starts with generation 0, the start
    // values.
    for (std::size_t g = 0; g < result.generations.size(); ++g) {
        const GenerationSummary &summary = result.generations[g];
        cells.push_back({std::to_string(g),
                         fixedText(summary.meanFrequency, spreadsheetDecimals, decimalSign),
                         fixedText(summary.meanHeterozygosity, spreadsheetDecimals, decimalSign),
                         std::to_string(summary.fixedCount), std::to_string(summary.lostCount)});
        if (!islands)
            continue;
        const auto f = fixationIndex(summary);
        // An empty cell rather than 0, so that a missing F_ST is not read as a measured one; the
        // chart draws 0 there instead.
        cells.back().push_back(f ? fixedText(*f, spreadsheetDecimals, decimalSign) : "");
    }
    return cells;
}

TableCells populationTable(const ExperimentResult &result, std::string_view decimalSign) {
    TableCells cells{{"Population", "p am Ende", "Ausgang", "Fixiert oder verloren ab Generation"}};
    for (std::size_t i = 0; i < result.populations.size(); ++i) {
        const PopulationEnd &end = result.populations[i];
        // Populations are numbered from 1 here, while the result counts them from 0.
        cells.push_back({std::to_string(i + 1),
                         fixedText(end.finalFrequency, spreadsheetDecimals, decimalSign),
                         outcomeText(end.outcome),
                         end.absorbedSince ? std::to_string(*end.absorbedSince) : std::string()});
    }
    return cells;
}

} // namespace

std::string experimentTables(const ExperimentResult &result, InheritanceMode mode,
                             const SpreadsheetFormat &format) {
    const TableCells whatWasRun{{"Versuchsreihe: " + experimentHeading(result)},
                                {"Startwerte: " + startValueSummary(result.settings.values, mode)}};
    // Each block already ends its last line, so the single line break added between two blocks
    // makes an empty line.
    return delimitedText(whatWasRun, format) + '\n' +
           delimitedText(generationTable(result, format.decimalSign), format) + '\n' +
           delimitedText(populationTable(result, format.decimalSign), format);
}

} // namespace zygora

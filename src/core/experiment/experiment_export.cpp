#include "core/experiment/experiment_export.h"

#include "core/text/number_text.h"

#include <initializer_list>
#include <string_view>

namespace zygora {
namespace {

std::string_view outcomeText(PopulationOutcome outcome) {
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

void appendLine(std::string &text, std::initializer_list<std::string_view> fields,
                std::string_view separator) {
    bool first = true;
    for (const std::string_view field : fields) {
        if (!first)
            text += separator;
        text += field;
        first = false;
    }
    text += '\n';
}

} // namespace

std::string experimentTables(const ExperimentResult &result, const SpreadsheetFormat &format) {
    const std::string_view separator = format.separator;
    std::string text;
    appendLine(text, {"Generation", "Mittleres p", "Mittleres 2pq", "Fixiert", "Verloren"},
               separator);
    for (std::size_t g = 0; g < result.generations.size(); ++g) {
        const GenerationSummary &summary = result.generations[g];
        appendLine(text,
                   {std::to_string(g), shortestFixedText(summary.meanFrequency, format.decimalSign),
                    shortestFixedText(summary.meanHeterozygosity, format.decimalSign),
                    std::to_string(summary.fixedCount), std::to_string(summary.lostCount)},
                   separator);
    }
    text += '\n';
    appendLine(text, {"Population", "p am Ende", "Ausgang", "Fixiert oder verloren ab Generation"},
               separator);
    for (std::size_t i = 0; i < result.populations.size(); ++i) {
        const PopulationEnd &end = result.populations[i];
        appendLine(text,
                   {std::to_string(i + 1),
                    shortestFixedText(end.finalFrequency, format.decimalSign),
                    outcomeText(end.outcome),
                    end.absorbedSince ? std::to_string(*end.absorbedSince) : std::string()},
                   separator);
    }
    return text;
}

} // namespace zygora

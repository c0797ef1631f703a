/*
 * Builds a chart's caption in two steps: the start values become short phrases, then the phrases
 * are packed into lines. The packing leaves the question of width to the caller's predicate, so it
 * needs no knowledge of fonts.
 */
#include "core/export/chart_caption.h"

#include "core/startvalues/start_value_texts.h"
#include "core/status/status_bar_summary.h"
#include "core/text/number_text.h"

#include <utility>

namespace zygora {

// Names, rates and fitness values as the status bar shows them.
std::vector<std::string> startValuePhrases(const StartValues &values, InheritanceMode mode) {
    // Taking these texts from the status bar's panels keeps the caption's wording the same as the
    // bar's; only N, p and the generation count are formatted here.
    const auto bar = statusBarTexts(values, mode);
    const auto named = [&bar](StatusPanelId name, StatusPanelId value) {
        return bar[name] + " " + bar[value];
    };
    return {
        "N = " + std::to_string(values.populationSize),
        "p = " + fixedText(values.initialFrequency, 3),
        std::to_string(values.generationCount) + " Generationen",
        "Mutation " + named(panelMutationABName, panelMutationABRate) + ", " +
            named(panelMutationBAName, panelMutationBARate),
        "Fitness " + named(panelFitnessAAName, panelFitnessAAValue) + ", " +
            named(panelFitnessABName, panelFitnessABValue) + ", " +
            named(panelFitnessBBName, panelFitnessBBValue),
        "Selektion ab Generation " + bar[panelSelectionStartValue],
        "Gendrift: " + bar[panelDriftValue],
        "Erbgang: " + std::string(startValueCaptions(mode).modeName),
    };
}

std::vector<std::string> captionLines(const std::vector<std::string> &phrases,
                                      const std::function<bool(std::string_view)> &fits) {
    std::vector<std::string> lines;
    for (const std::string &phrase : phrases) {
        // The first phrase opens a line without asking `fits`, so no phrase is dropped for being
        // too wide.
        if (!lines.empty()) {
            // Only the last line is ever extended, which keeps the phrases in order. If `fits`
            // allows ten characters, "aaaa", "bbb" and "cc" become "aaaa; bbb" and "cc".
            std::string longer = lines.back() + "; " + phrase;
            if (fits(longer)) {
                lines.back() = std::move(longer);
                continue;
            }
        }
        lines.push_back(phrase);
    }
    return lines;
}

} // namespace zygora

/*
 * Builds the status bar's texts from the start values and the inheritance mode. Each panel first
 * gets its fixed text, then those that depend on the run are overwritten, so the order matters.
 */
#include "mainwindow/status_bar_summary.h"

#include "common/number_text.h"

namespace zygora {

std::array<std::string, statusPanelCount> statusBarTexts(const StartValues &values,
                                                         InheritanceMode mode) {
    std::array<std::string, statusPanelCount> texts;
    for (std::size_t i = 0; i < statusPanels.size(); ++i)
        texts[i] = statusPanels[i].fixedText;

    // Intermediate inheritance writes the alleles as A and B, any other mode as A and a; AA reads
    // the same in both.
    const bool intermediate = mode == InheritanceMode::Intermediate;
    texts[panelDriftValue] = values.driftEnabled ? "Ja" : "Nein";
    texts[panelMutationABName] = intermediate ? "A->B" : "A->a";
    texts[panelMutationBAName] = intermediate ? "B->A" : "a->A";
    texts[panelFitnessAAName] = "AA";
    texts[panelFitnessABName] = intermediate ? "AB" : "Aa";
    texts[panelFitnessBBName] = intermediate ? "BB" : "aa";
    texts[panelMutationABRate] = rateText(values.mutationAB);
    texts[panelMutationBARate] = rateText(values.mutationBA);
    texts[panelFitnessAAValue] = percentText(values.fitnessAA);
    texts[panelFitnessABValue] = percentText(values.fitnessAB);
    texts[panelFitnessBBValue] = percentText(values.fitnessBB);
    texts[panelSelectionStartValue] = std::to_string(values.selectionStart);
    return texts;
}

} // namespace zygora

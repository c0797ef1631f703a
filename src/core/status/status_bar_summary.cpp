/*
 * Builds the strings for the status bar's panels, once as shown and once as spoken. Both functions
 * return an array indexed by StatusPanelId. The shown texts start from the fixed captions in
 * statusPanels and get the start values written into the places left empty; the spoken texts start
 * from a copy of the shown ones, so a change to a shown value reaches the screen reader too.
 * Nothing is kept between calls.
 */
#include "core/status/status_bar_summary.h"

#include "core/text/number_text.h"

namespace zygora {
namespace {

// "A->a" as it is said: "A nach a".
std::string arrowInWords(const std::string &shown) {
    std::string words = shown;
    // Only the first arrow is replaced, and a text without one comes back unchanged.
    if (const std::size_t arrow = words.find("->"); arrow != std::string::npos)
        words.replace(arrow, 2, " nach ");
    return words;
}

} // namespace

std::array<std::string, statusPanelCount> statusBarTexts(const StartValues &values,
                                                         InheritanceMode mode) {
    std::array<std::string, statusPanelCount> texts;
    // statusPanels and the enum must keep the same order, as the index alone ties a caption to its
    // panel. Each panel whose fixed text is empty gets its text below.
    for (std::size_t i = 0; i < statusPanels.size(); ++i)
        texts[i] = statusPanels[i].fixedText;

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

std::array<std::string, statusPanelCount> statusPanelSpokenTexts(const StartValues &values,
                                                                 InheritanceMode mode) {
    const auto shown = statusBarTexts(values, mode);
    std::array<std::string, statusPanelCount> spoken = shown;
    spoken[panelMutationCaption] = "Mutation";
    spoken[panelFitnessCaption] = "Relative reproduktive Fitness";
    spoken[panelSelectionStartCaption] = "Selektionsbeginn";
    spoken[panelGenerationCaption] = "Generation";
    // The names are put into words before the rates, which are built from them: "A->a" with a rate
    // of 0.5 becomes "Mutationsrate A nach a: 0.5 %".
    spoken[panelMutationABName] = arrowInWords(shown[panelMutationABName]);
    spoken[panelMutationBAName] = arrowInWords(shown[panelMutationBAName]);
    spoken[panelMutationABRate] =
        "Mutationsrate " + spoken[panelMutationABName] + ": " + shown[panelMutationABRate];
    spoken[panelMutationBARate] =
        "Mutationsrate " + spoken[panelMutationBAName] + ": " + shown[panelMutationBARate];
    spoken[panelFitnessAAValue] =
        "Fitness " + shown[panelFitnessAAName] + ": " + shown[panelFitnessAAValue];
    spoken[panelFitnessABValue] =
        "Fitness " + shown[panelFitnessABName] + ": " + shown[panelFitnessABValue];
    spoken[panelFitnessBBValue] =
        "Fitness " + shown[panelFitnessBBName] + ": " + shown[panelFitnessBBValue];
    spoken[panelSelectionStartValue] = "Selektion ab Generation " + shown[panelSelectionStartValue];
    spoken[panelDriftValue] = "Gendrift: " + shown[panelDriftValue];
    return spoken;
}

} // namespace zygora

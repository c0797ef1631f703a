#include "mainwindow/status_bar_summary.h"

#include "common/number_text.h"

namespace zygora {
namespace {

std::string percentText(std::string number) { return number + " %"; }

} // namespace

std::array<std::string, statusPanelCount> statusBarTexts(const StartValues &values,
                                                         InheritanceMode mode) {
    std::array<std::string, statusPanelCount> texts;
    for (std::size_t i = 0; i < statusPanels.size(); ++i)
        texts[i] = statusPanels[i].fixedText;

    const bool intermediate = mode == InheritanceMode::Intermediate;
    texts[16] = values.driftEnabled ? "Ja" : "Nein";
    texts[1] = intermediate ? "A->B" : "A->a";
    texts[3] = intermediate ? "B->A" : "a->A";
    texts[6] = "AA";
    texts[8] = intermediate ? "AB" : "Aa";
    texts[10] = intermediate ? "BB" : "aa";
    texts[2] = percentText(fixedText(values.mutationAB, 1));
    texts[4] = percentText(fixedText(values.mutationBA, 1));
    texts[7] = percentText(std::to_string(values.fitnessAA));
    texts[9] = percentText(std::to_string(values.fitnessAB));
    texts[11] = percentText(std::to_string(values.fitnessBB));
    texts[13] = std::to_string(values.selectionStart);
    return texts;
}

} // namespace zygora

#include "mainwindow/status_bar_summary.h"

#include "common/number_text.h"

namespace zygora {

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
    texts[2] = rateText(values.mutationAB);
    texts[4] = rateText(values.mutationBA);
    texts[7] = percentText(values.fitnessAA);
    texts[9] = percentText(values.fitnessAB);
    texts[11] = percentText(values.fitnessBB);
    texts[13] = std::to_string(values.selectionStart);
    return texts;
}

} // namespace zygora

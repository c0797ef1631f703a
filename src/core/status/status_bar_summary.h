#pragma once

#include "core/simulation/run_state.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace zygora {

// The panels of the status bar, left to right: fixed captions, the names of the alleles and
// genotypes in the current mode, and the start values.
enum StatusPanelId : std::size_t {
    panelMutationCaption,
    panelMutationABName,
    panelMutationABRate,
    panelMutationBAName,
    panelMutationBARate,
    panelFitnessCaption,
    panelFitnessAAName,
    panelFitnessAAValue,
    panelFitnessABName,
    panelFitnessABValue,
    panelFitnessBBName,
    panelFitnessBBValue,
    panelSelectionStartCaption,
    panelSelectionStartValue,
    panelGenerationCaption,
    panelDriftCaption,
    panelDriftValue,
    statusPanelCount
};

// Fixed look of one status-bar panel.
struct StatusPanel {
    int width;
    bool raised;
    std::string_view fixedText;
    bool centred;
};

inline constexpr std::array<StatusPanel, statusPanelCount> statusPanels{{
    {65, true, " Mutation ...", false},
    {35, false, "", false},
    {40, false, "", false},
    {35, false, "", false},
    {40, false, "", false},
    {115, true, "Rel. reprod. Fitness ...", false},
    {27, false, "", false},
    {40, false, "", false},
    {27, false, "", false},
    {40, false, "", false},
    {27, false, "", false},
    {40, false, "", false},
    {60, true, "Sel. Beginn", false},
    {35, false, "", false},
    {40, true, "Gen.", false},
    {50, true, "Gendrift", true},
    {50, false, "", false},
}};

// The texts of all panels: the fixed captions and the summary of the start values.
std::array<std::string, statusPanelCount> statusBarTexts(const StartValues &values,
                                                         InheritanceMode mode);

// What a screen reader says for each panel: the captions written out, the arrows as words
// ("A nach a"), and each value with what it is the value of ("Fitness Aa: 100 %").
std::array<std::string, statusPanelCount> statusPanelSpokenTexts(const StartValues &values,
                                                                 InheritanceMode mode);

} // namespace zygora

#include "core/lesson/status_values.h"

#include "core/lesson/term_explanations.h"
#include "core/startvalues/start_value_texts.h"
#include "core/status/status_bar_summary.h"

#include <utility>

namespace zygora {
namespace {

// "A->a" as the page writes it: "A→a".
std::string withArrow(const std::string &shown) {
    std::string text = shown;
    if (const std::size_t arrow = text.find("->"); arrow != std::string::npos)
        text.replace(arrow, 2, "→");
    return text;
}

// A value that has a bar in the start-value dialog: as its label shows it when the dialog opens.
StatusValue barValue(std::string name, StartValueBar bar, const StartValues &values) {
    return {std::move(name), openingValueTexts(bar, values).front(), termOfBar(bar)};
}

} // namespace

std::vector<StatusValue> statusValues(const StartValues &values, InheritanceMode mode) {
    const auto shown = statusBarTexts(values, mode);
    // A value the status bar shows, under its panel's name there.
    const auto panelValue = [&shown](std::string_view what, StatusPanelId name, StatusPanelId value,
                                     StartValueBar bar) {
        return StatusValue{std::string(what) + ' ' + withArrow(shown[name]), shown[value],
                           termOfBar(bar)};
    };
    return {
        barValue("Populationsgröße N", StartValueBar::Population, values),
        barValue("p(A) am Anfang", StartValueBar::Frequency, values),
        barValue("Generationen", StartValueBar::Generations, values),
        {"Gendrift", shown[panelDriftValue], "drift"},
        panelValue("Mutation", panelMutationABName, panelMutationABRate, StartValueBar::MutationAB),
        panelValue("Mutation", panelMutationBAName, panelMutationBARate, StartValueBar::MutationBA),
        panelValue("Fitness", panelFitnessAAName, panelFitnessAAValue, StartValueBar::FitnessAA),
        panelValue("Fitness", panelFitnessABName, panelFitnessABValue, StartValueBar::FitnessAB),
        panelValue("Fitness", panelFitnessBBName, panelFitnessBBValue, StartValueBar::FitnessBB),
        {"Selektion ab Generation", shown[panelSelectionStartValue],
         termOfBar(StartValueBar::SelectionStart)},
    };
}

} // namespace zygora

#pragma once

#include "core/startvalues/start_value_texts.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace zygora {

// The words of the page's control panel beside the chart, its run that unfolds generation by
// generation, and the picture of the population as dots.
namespace lesson {

inline constexpr std::string_view panelTitle = startValueDialogTitle;
inline constexpr std::string_view rerollButton = "Neu würfeln";
inline constexpr std::string_view playButton = "Abspielen";
inline constexpr std::string_view pauseButton = "Anhalten";
inline constexpr std::string_view stepButton = "Ein Schritt";
inline constexpr std::string_view restartButton = "Von vorn";
inline constexpr std::string_view speedLabel = "Tempo";
inline constexpr std::string_view speedUnit = "Generationen pro Sekunde";
inline constexpr std::string_view flowTitle = "Ablauf";
inline constexpr std::string_view explainButton = "Erklärung";
inline constexpr std::string_view explanationClose = "Schließen";
inline constexpr std::string_view dotsTitle = "Die Population";
inline constexpr std::string_view decreaseButton = "weniger";
inline constexpr std::string_view increaseButton = "mehr";
inline constexpr std::string_view modelInfoButton = "Erklärung des Modells";
inline constexpr std::string_view mutationFold = "Mutation";
inline constexpr std::string_view selectionFold = "Selektion";

} // namespace lesson

// How far the run has unfolded: "Generation 12 von 50".
std::string shownGeneration(std::int32_t generation, std::int32_t generationCount);

// The Ablauf's speed as a screen reader says it: "10 Generationen pro Sekunde".
std::string flowSpeedText(std::int32_t generationsPerSecond);

// The accessible name of the "?" beside a term: "Erklärung: Populationsgröße N".
std::string explainButtonName(std::string_view termTitle);

} // namespace zygora

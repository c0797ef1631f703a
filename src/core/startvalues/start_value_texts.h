#pragma once

#include "core/simulation/run_state.h"
#include "core/startvalues/start_value_bars.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zygora {

// The start-value dialog's fixed texts.
inline constexpr std::string_view startValueDialogTitle = "Startwerte";
inline constexpr std::string_view driftSwitchCaption = "Gendrift zulassen";
inline constexpr std::string_view frequencyQCaption = "q =";
inline constexpr std::string_view frequencyPCaption = "p =";
inline constexpr std::string_view inheritanceCaption = "Erbgang";

// Captions of the start-value dialog that follow the inheritance mode.
struct StartValueCaptions {
    std::string_view mutationAB; // Label10
    std::string_view mutationBA; // Label12
    std::string_view fitnessAB;  // Label16
    std::string_view fitnessBB;  // Label18
    std::string_view modeName;   // Label24
};

StartValueCaptions startValueCaptions(InheritanceMode mode);

// The caption in front of a bar, in the given mode.
std::string_view barCaption(StartValueBar bar, InheritanceMode mode);

// The texts beside a bar: its value label, or for the frequency bar p and then q = 1 - p.
// Once the bar has moved they show its position ...
std::vector<std::string> movedValueTexts(StartValueBar bar, std::int32_t position);
// ... and when the dialog opens, the stored value as it is, also where the bar had to stop at
// an end of its range. The selection start is right-aligned in three characters only once its
// bar has moved: "  1 Gen." then, "1 Gen." at the opening.
std::vector<std::string> openingValueTexts(StartValueBar bar, const StartValues &values);

// A bar's value as a screen reader says it, from the texts beside the bar: "1000", "0.0 %",
// "1 Gen." (without the alignment), "p = 0.330, q = 0.670".
std::string spokenValueText(StartValueBar bar, const std::vector<std::string> &valueTexts);

} // namespace zygora

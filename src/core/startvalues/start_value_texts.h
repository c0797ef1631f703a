#pragma once

#include "core/simulation/run_state.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace zygora {

// Captions of the start-value dialog that follow the inheritance mode.
struct StartValueCaptions {
    std::string_view mutationAB; // Label10
    std::string_view mutationBA; // Label12
    std::string_view fitnessAB;  // Label16
    std::string_view fitnessBB;  // Label18
    std::string_view modeName;   // Label24
};

StartValueCaptions startValueCaptions(InheritanceMode mode);

// The selection start as the dialog shows it: plain when filled from the run state,
// right-aligned in three characters once the bar has moved.
std::string selectionStartText(std::int32_t generation);
std::string movedSelectionStartText(std::int32_t generation);

} // namespace zygora

#pragma once

#include "core/simulation/run_state.h"

#include <string>
#include <string_view>
#include <vector>

namespace zygora {

// One start value as the page's status line names it: what it is, its value as text, and the
// term that explains it.
struct StatusValue {
    std::string name;
    std::string value;
    std::string_view term;
};

// The start values of a run, one each: population size, start frequency, generations, drift,
// both mutation rates, the three fitness values and the selection start. The values read as
// the status bar shows them, the others as the start-value dialog's labels.
std::vector<StatusValue> statusValues(const StartValues &values, InheritanceMode mode);

} // namespace zygora

#pragma once

#include "core/simulation/run_state.h"

#include <optional>
#include <string>

namespace zygora {

// A start value the run cannot work with: its name, its value as text and what is allowed.
struct UnsafeStartValue {
    std::string name;
    std::string value;
    std::string allowed;
};

// The first unsafe value in the order of the start-value file. Population, fitness and
// selection start beyond the dialog's ranges are safe and pass, as does the drift setting.
std::optional<UnsafeStartValue> firstUnsafeStartValue(const StartValues &values,
                                                      InheritanceMode mode);

} // namespace zygora

#pragma once

#include "core/startvalues/start_value_bars.h"

#include <span>
#include <string_view>

namespace zygora {

// A term of population genetics or of this program, explained for pupils: `term` is the key the
// page asks for, `title` the term as it is shown, `text` a few short sentences.
struct TermExplanation {
    std::string_view term;
    std::string_view title;
    std::string_view text;
};

// Every explained term, the start values first, then the ideas behind the charts, then the
// words of the Versuchsreihe.
std::span<const TermExplanation> termExplanations();

// The term that explains what a start-value bar sets.
std::string_view termOfBar(StartValueBar bar);

} // namespace zygora

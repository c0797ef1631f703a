#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zygora {

// A text of a dialog under the name the page knows it by.
struct NamedText {
    std::string_view name;
    std::string text;
};

// The chart style dialog's texts that belong to no one row: title, heading, the names of the
// width steps, "OK" and "Abbrechen".
std::vector<NamedText> styleDialogTexts();

// The Info dialog's texts, from the title down to "OK".
std::vector<NamedText> infoDialogTexts();

} // namespace zygora

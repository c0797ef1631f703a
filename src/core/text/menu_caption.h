#pragma once

#include <string>
#include <string_view>

namespace zygora {

// A menu caption that names its key after blanks, "Ende                                <ESC>":
// its words and the key, as a screen reader says them.
struct MenuCaptionParts {
    std::string words; // "Ende": the caption's words, single blanks between them
    std::string key;   // "Esc", or empty for a caption without a key
};

MenuCaptionParts menuCaptionParts(std::string_view caption);

// The words and the key of a caption in one: "Ende, Esc"; the words alone without a key.
std::string spokenMenuCaption(std::string_view caption);

} // namespace zygora

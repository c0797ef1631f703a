#include "core/text/menu_caption.h"

#include <algorithm>
#include <cctype>

namespace zygora {
namespace {

// The words of a text with one blank between them, none at the ends.
std::string singleSpaced(std::string_view text) {
    std::string words;
    bool blank = false;
    for (char c : text) {
        if (c == ' ') {
            blank = !words.empty();
            continue;
        }
        if (blank)
            words += ' ';
        words += c;
        blank = false;
    }
    return words;
}

// A key name as it is written on a keyboard: "ESC" becomes "Esc", "F10" stays.
std::string keyName(std::string_view written) {
    std::string name(written);
    const bool letters =
        std::all_of(name.begin(), name.end(), [](unsigned char c) { return std::isalpha(c) != 0; });
    if (letters)
        std::transform(name.begin() + 1, name.end(), name.begin() + 1,
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return name;
}

} // namespace

MenuCaptionParts menuCaptionParts(std::string_view caption) {
    const std::size_t open = caption.rfind('<');
    const bool namesKey =
        caption.ends_with('>') && open != std::string_view::npos && open + 2 < caption.size();
    if (!namesKey)
        return {singleSpaced(caption), {}};
    return {singleSpaced(caption.substr(0, open)),
            keyName(caption.substr(open + 1, caption.size() - open - 2))};
}

std::string spokenMenuCaption(std::string_view caption) {
    const MenuCaptionParts parts = menuCaptionParts(caption);
    return parts.key.empty() ? parts.words : parts.words + ", " + parts.key;
}

} // namespace zygora

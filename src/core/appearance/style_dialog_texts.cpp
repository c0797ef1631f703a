/*
 * Derives the spoken names of the style dialog's controls from the row captions, so they follow
 * the inheritance mode.
 */
#include "core/appearance/style_dialog_texts.h"

#include "core/appearance/style_rows.h"

namespace zygora {

namespace {

constexpr std::string_view colourPrefix = "Farbe ";

// The caption without its trailing blanks ("Achsen       " is "Achsen").
std::string trimmedCaption(int row, InheritanceMode mode) {
    std::string caption = styleRowCaption(row, mode);
    // For a caption of blanks only, npos + 1 wraps to 0 and the whole text is erased.
    caption.erase(caption.find_last_not_of(' ') + 1);
    return caption;
}

} // namespace

std::string stylePreviewName(int row, InheritanceMode mode) {
    return "Vorschau " + trimmedCaption(row, mode);
}

std::string styleWidthName(int row, InheritanceMode mode) {
    std::string subject = trimmedCaption(row, mode);
    // Captions without the prefix stay whole.
    if (subject.starts_with(colourPrefix))
        subject.erase(0, colourPrefix.size());
    return "Strichstärke " + subject;
}

} // namespace zygora

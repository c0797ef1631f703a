#pragma once

#include "core/simulation/run_state.h"

#include <string>
#include <string_view>

namespace zygora {

inline constexpr std::string_view styleDialogTitle = "Einstellungen";
inline constexpr std::string_view styleDialogHeading = "Farbe und Strichstärke auswählen";

// What a screen reader calls the two buttons that step a width.
inline constexpr std::string_view widthUpName = "Erhöhen";
inline constexpr std::string_view widthDownName = "Verringern";

// What a screen reader calls the preview of a row (0 to 7), "Vorschau Farbe h(A)", and the
// width of a curve row (0 to 4), "Strichstärke h(A)": named after the row's caption.
std::string stylePreviewName(int row, InheritanceMode mode);
std::string styleWidthName(int row, InheritanceMode mode);

} // namespace zygora

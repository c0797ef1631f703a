#pragma once

#include <string_view>

namespace zygora {

// The captions of the buttons that confirm a dialog, cancel it or the work it does, and close a
// window.
inline constexpr std::string_view okButtonCaption = "OK";
inline constexpr std::string_view cancelButtonCaption = "Abbrechen";
inline constexpr std::string_view closeButtonCaption = "Schließen";

} // namespace zygora

#pragma once

#include <string_view>

namespace zygora {

// The captions of the buttons that confirm or cancel a dialog.
inline constexpr std::string_view okButtonCaption = "OK";
inline constexpr std::string_view cancelButtonCaption = "Abbrechen";

} // namespace zygora

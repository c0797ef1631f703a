#pragma once

#include "core/canvas/color.h"

#include <optional>
#include <string>
#include <string_view>

namespace zygora {

// A colour as the web writes it, "#rrggbb" in lower case.
std::string hexColorText(Color color);

// The colour of "#rrggbb" (either case); nothing for any other text.
std::optional<Color> colorFromHexText(std::string_view text);

} // namespace zygora

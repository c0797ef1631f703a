#pragma once

#include "core/canvas/color.h"

#include <string>

namespace zygora {

// A colour as a screen reader says it: the name of one of the sixteen basic colours ("Blau",
// "Dunkelrot"), or its red, green and blue parts, "Rot 200, Grün 30, Blau 30".
std::string colorInWords(Color color);

} // namespace zygora

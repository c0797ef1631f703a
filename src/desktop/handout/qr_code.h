#pragma once

#include "core/canvas/qr_symbol.h"

#include <optional>
#include <string>

namespace zygora {

// The QR code of `text` with medium error correction, raised where the symbol's size allows;
// low error correction for a text too long for medium, none for a text too long for any QR code.
std::optional<QrSymbol> qrSymbolOf(const std::string &text);

} // namespace zygora

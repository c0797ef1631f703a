/*
 * Encodes a text as a QR code and copies its modules into a QrSymbol, so that callers need no type
 * of the qrcodegen library.
 */
#include "desktop/handout/qr_code.h"

#include <qrcodegen/qrcodegen.hpp>

namespace zygora {

namespace {

QrSymbol symbolOf(const qrcodegen::QrCode &code) {
    QrSymbol symbol;
    symbol.size = code.getSize();
    symbol.dark.reserve(static_cast<std::size_t>(symbol.size * symbol.size));
    // Rows come one after another: with a size of 21, the module at x = 3, y = 2 has index 2 * 21
    // + 3 = 45.
    for (int y = 0; y < symbol.size; ++y)
        for (int x = 0; x < symbol.size; ++x)
            symbol.dark.push_back(code.getModule(x, y) ? 1 : 0);
    return symbol;
}

} // namespace

std::optional<QrSymbol> qrSymbolOf(const std::string &text) {
    using Ecc = qrcodegen::QrCode::Ecc;
    // Low correction leaves more room for data, so it is tried only after medium has thrown
    // data_too_long.
    for (const Ecc correction : {Ecc::MEDIUM, Ecc::LOW}) {
        try {
            return symbolOf(qrcodegen::QrCode::encodeText(text.c_str(), correction));
        } catch (const qrcodegen::data_too_long &) {
        }
    }
    return std::nullopt;
}

} // namespace zygora

/*
 * Converts between a Color, which holds red in its lowest byte, and hex text, which names red
 * first, so both directions walk the channels from bit 0 upwards.
 */
#include "core/canvas/color_text.h"

namespace zygora {

namespace {

constexpr std::string_view hexDigits = "0123456789abcdef";

std::optional<Color> hexDigitValue(char digit) {
    // Upper case is folded first because hexDigits holds only lower case letters.
    const char lower = digit >= 'A' && digit <= 'F' ? static_cast<char>(digit - 'A' + 'a') : digit;
    const std::size_t value = hexDigits.find(lower);
    if (value == std::string_view::npos)
        return std::nullopt;
    return static_cast<Color>(value);
}

} // namespace

std::string hexColorText(Color color) {
    std::string text = "#";
    // Shifts 0, 8 and 16 give red, green and blue: 0x000000FF becomes "#ff0000". The highest byte
    // is dropped.
    for (int shift = 0; shift <= 16; shift += 8) {
        const Color channel = (color >> shift) & 0xFF;
        text += hexDigits[channel >> 4];
        text += hexDigits[channel & 0xF];
    }
    return text;
}

std::optional<Color> colorFromHexText(std::string_view text) {
    if (text.size() != 7 || text.front() != '#')
        return std::nullopt;
    Color color = 0;
    // With the length fixed at 7, i takes 1, 3 and 5, so i + 1 stays inside the text.
    for (std::size_t i = 1; i < text.size(); i += 2) {
        const auto high = hexDigitValue(text[i]);
        const auto low = hexDigitValue(text[i + 1]);
        if (!high || !low)
            return std::nullopt;
        const auto shift = static_cast<int>(4 * (i - 1)); // red, green, blue from bit 0 on
        color |= (*high << 4 | *low) << shift;
    }
    return color;
}

} // namespace zygora

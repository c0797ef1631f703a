/*
 * Holds the strict readers and the encoder that set-up links are built on. Bytes, code points and
 * numbers are each checked in full, and input that does not fit gives an empty optional instead of
 * a partial result. The number readers do not depend on the locale, so a link means the same on
 * every machine.
 */
#include "core/handout/link_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace zygora {
namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

bool isUnreserved(char c) {
    return isDigit(c) || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '-' || c == '.' ||
           c == '_' || c == '~';
}

std::optional<int> hexValue(char c) {
    if (isDigit(c))
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return std::nullopt;
}

bool isDigits(std::string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), isDigit);
}

// The bits a continuation byte 10xxxxxx carries; nothing for another byte.
std::optional<char32_t> continuationBits(unsigned char byte) {
    // The top two bits must be 10; the other six are the payload.
    if ((byte & 0xC0) != 0x80)
        return std::nullopt;
    return static_cast<char32_t>(byte & 0x3F);
}

} // namespace

std::string percentEncoded(std::string_view text) {
    static constexpr char hexDigits[] = "0123456789ABCDEF";
    std::string encoded;
    for (const char c : text) {
        if (isUnreserved(c)) {
            encoded += c;
            continue;
        }
        // Where char is signed, a byte above 0x7F would be negative and the shift would give a
        // negative index. An "ä" in UTF-8 is C3 A4 and becomes "%C3%A4".
        const auto byte = static_cast<unsigned char>(c);
        encoded += '%';
        encoded += hexDigits[byte >> 4];
        encoded += hexDigits[byte & 0x0F];
    }
    return encoded;
}

std::optional<std::string> percentDecoded(std::string_view text) {
    std::string decoded;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            decoded += text[i];
            continue;
        }
        // Both digits must lie inside the text: "%41" has its last one at index 2 of 3, while "%4"
        // ends too early.
        if (i + 2 >= text.size())
            return std::nullopt;
        const auto high = hexValue(text[i + 1]);
        const auto low = hexValue(text[i + 2]);
        if (!high || !low)
            return std::nullopt;
        decoded += static_cast<char>(*high * 16 + *low);
        // Skips the two digits; the loop's own step skips the "%".
        i += 2;
    }
    return decoded;
}

std::optional<std::u32string> codePoints(std::string_view utf8) {
    std::u32string points;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        std::size_t length = 0;
        char32_t point = 0;
        // The least code point that needs this many bytes. Anything below it is an overlong form,
        // such as C0 80 for 0.
        char32_t smallest = 0;
        if (lead < 0x80) {
            length = 1;
            point = lead;
        } else if ((lead & 0xE0) == 0xC0) {
            length = 2;
            point = lead & 0x1Fu;
            smallest = 0x80;
        } else if ((lead & 0xF0) == 0xE0) {
            length = 3;
            point = lead & 0x0Fu;
            smallest = 0x800;
        } else if ((lead & 0xF8) == 0xF0) {
            length = 4;
            point = lead & 0x07u;
            smallest = 0x10000;
        } else {
            return std::nullopt;
        }
        // Tested before the loop below, which would otherwise read past the end of a cut-off
        // sequence.
        if (i + length > utf8.size())
            return std::nullopt;
        for (std::size_t k = 1; k < length; ++k) {
            const auto bits = continuationBits(static_cast<unsigned char>(utf8[i + k]));
            if (!bits)
                return std::nullopt;
            // Each further byte adds six bits: E2 82 AC starts with 2, goes on to 0x82 and ends at
            // 0x20AC, the euro sign.
            point = (point << 6) | *bits;
        }
        const bool surrogate = point >= 0xD800 && point <= 0xDFFF;
        if (point < smallest || surrogate || point > 0x10FFFF)
            return std::nullopt;
        points += point;
        i += length;
    }
    return points;
}

std::optional<std::int32_t> wholeNumberOf(std::string_view text) {
    const std::string_view digits = text.starts_with('-') ? text.substr(1) : text;
    if (!isDigits(digits))
        return std::nullopt;
    std::int32_t number = 0;
    // The sign is parsed along with the digits, so -2147483648 is accepted although its magnitude
    // alone would not fit; 2147483648 is reported as out of range.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return number;
}

std::optional<double> decimalNumberOf(std::string_view text) {
    const bool negative = text.starts_with('-');
    const std::string_view magnitude = negative ? text.substr(1) : text;
    const std::size_t point = magnitude.find('.');
    const std::string_view whole = magnitude.substr(0, point);
    const std::string_view fraction =
        point == std::string_view::npos ? std::string_view() : magnitude.substr(point + 1);
    // A point needs digits on both sides, which rules out ".5" and "5."; without a point the
    // fraction may be missing.
    if (!isDigits(whole) || (point != std::string_view::npos && !isDigits(fraction)))
        return std::nullopt;
    // Digits and an exponent, so that strtod reads it alike in every locale.
    const std::string exact =
        std::string(whole) + std::string(fraction) + "e-" + std::to_string(fraction.size());
    // For "0.25" the string is "025e-2". The number is rounded just once, here, so the result is
    // the nearest double. A number that is too large comes back as infinity and is refused below.
    const double value = std::strtod(exact.c_str(), nullptr);
    if (!std::isfinite(value))
        return std::nullopt;
    return negative ? -value : value;
}

} // namespace zygora

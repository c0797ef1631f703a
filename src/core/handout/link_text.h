#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zygora {

// Text in a link: every byte but letters, digits and "-._~" as %XX.
std::string percentEncoded(std::string_view text);

// The bytes behind %XX; nothing where a "%" is not followed by two hex digits.
std::optional<std::string> percentDecoded(std::string_view text);

// The code points of well-formed UTF-8 (no overlong forms, no surrogates); nothing otherwise.
std::optional<std::u32string> codePoints(std::string_view utf8);

// A whole number "-12" or "300" in the range of int32; nothing for anything else ("+1", "1.0",
// " 1", "0x10").
std::optional<std::int32_t> wholeNumberOf(std::string_view text);

// A decimal "0.25" or "-3" read exactly as the nearest double; nothing for anything else
// ("1e3", ".5", "5.", "inf", "0,5"), nor for a number beyond the doubles.
std::optional<double> decimalNumberOf(std::string_view text);

} // namespace zygora

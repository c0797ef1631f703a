#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace zygora {

// These texts take no decimal sign from the locale: they write `decimalSign`, a point unless told
// otherwise. Their digits are those std::to_chars writes in fixed format, for every double; em++'s
// standard library has no std::to_chars for doubles.

// `value` rounded to `decimals` places, a tie to the even digit: 0.25 to 3 places is "0.250",
// 0.125 to 2 places "0.12".
std::string fixedText(double value, int decimals, std::string_view decimalSign = ".");

// The shortest text without exponent that reads back as `value`: "0.1", "0.30000000000000004",
// "-2.5". Whole numbers keep every digit, 1e23 as "99999999999999991611392"; negative zero is
// "-0", infinities and NaN "inf", "-inf", "nan" and "-nan".
std::string shortestFixedText(double value, std::string_view decimalSign = ".");

// A rate in percent with one decimal, then " %": "0.0 %", "10.0 %".
std::string rateText(double percent);

// A whole percentage, then " %": "100 %".
std::string percentText(std::int32_t percent);

} // namespace zygora

#pragma once

#include <cstdint>
#include <string>

namespace zygora {

// A number with a fixed count of decimals and always a decimal point, whatever the locale.
std::string fixedText(double value, int decimals);

// A rate in percent with one decimal, then " %": "0.0 %", "10.0 %".
std::string rateText(double percent);

// A whole percentage, then " %": "100 %".
std::string percentText(std::int32_t percent);

} // namespace zygora

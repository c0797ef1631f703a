#pragma once

#include <string>

namespace zygora {

// A number with a fixed count of decimals and always a decimal point, whatever the locale.
std::string fixedText(double value, int decimals);

} // namespace zygora

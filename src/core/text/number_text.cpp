#include "core/text/number_text.h"

#include <array>
#include <charconv>

namespace zygora {

std::string fixedText(double value, int decimals) {
    std::array<char, 400> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                      std::chars_format::fixed, decimals);
    return {buffer.data(), result.ptr};
}

std::string rateText(double percent) {
    return fixedText(percent, 1) + " %";
}

std::string percentText(std::int32_t percent) {
    return std::to_string(percent) + " %";
}

} // namespace zygora

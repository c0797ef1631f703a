#include "core/text/number_text.h"

#include <cctype>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <cstdlib>

namespace zygora {

namespace {

// printf's text of `value` at `precision`. Its decimal point is the C locale's, which Qt sets
// from the environment: "0,5" under a German one.
std::string printed(const char *format, int precision, double value) {
    const int length = std::snprintf(nullptr, 0, format, precision, value);
    std::string text(static_cast<std::size_t>(length), '\0');
    std::snprintf(text.data(), text.size() + 1, format, precision, value);
    return text;
}

// A positive number d.ddd × 10^exponent, as its significant digits "dddd" and the exponent.
struct Decimal {
    std::string digits;
    int exponent = 0;
};

// `magnitude` rounded to `count` significant digits.
Decimal rounded(double magnitude, int count) {
    const std::string text = printed("%.*e", count - 1, magnitude);
    const std::size_t exponentMark = text.find('e');
    Decimal decimal;
    for (std::size_t i = 0; i < exponentMark; ++i)
        if (std::isdigit(static_cast<unsigned char>(text[i])))
            decimal.digits += text[i];
    decimal.exponent = std::stoi(text.substr(exponentMark + 1));
    return decimal;
}

// The decimal with its last digit one higher.
Decimal nextUp(Decimal decimal) {
    std::size_t last = decimal.digits.size();
    while (last > 0 && decimal.digits[last - 1] == '9')
        decimal.digits[--last] = '0';
    if (last > 0) {
        ++decimal.digits[last - 1];
    } else {
        decimal.digits.insert(0, 1, '1');
        decimal.digits.pop_back();
        ++decimal.exponent;
    }
    return decimal;
}

// Written as whole digits and an exponent, so that strtod reads it alike in every locale.
bool readsBackAs(const Decimal &decimal, double magnitude) {
    const int digitCount = static_cast<int>(decimal.digits.size());
    const std::string text =
        decimal.digits + 'e' + std::to_string(decimal.exponent - digitCount + 1);
    return std::strtod(text.c_str(), nullptr) == magnitude;
}

// The fewest significant digits that read back as `magnitude`, and of those the nearest.
Decimal shortestDecimal(double magnitude) {
    for (int count = 1;; ++count) {
        const Decimal nearest = rounded(magnitude, count);
        if (readsBackAs(nearest, magnitude))
            return nearest;
        // Above a power of two the doubles lie twice as far apart as below it: the nearest
        // decimal below may miss while the next one above still reads back.
        const Decimal above = nextUp(nearest);
        if (readsBackAs(above, magnitude))
            return above;
    }
}

// The digits of a number that is not whole, with the decimal sign in its place.
std::string fixedForm(const Decimal &decimal, std::string_view decimalSign) {
    const int wholeDigits = decimal.exponent + 1;
    std::string text;
    if (wholeDigits <= 0) {
        text = "0";
        text += decimalSign;
        text.append(static_cast<std::size_t>(-wholeDigits), '0');
        text += decimal.digits;
    } else {
        const auto split = static_cast<std::size_t>(wholeDigits);
        text = decimal.digits.substr(0, split);
        text += decimalSign;
        text += decimal.digits.substr(split);
    }
    return text;
}

} // namespace

std::string fixedText(double value, int decimals, std::string_view decimalSign) {
    std::string text = printed("%.*f", decimals, value);
    if (decimals > 0 && std::isfinite(value)) {
        const std::size_t point = text.find_first_not_of("0123456789", text[0] == '-' ? 1 : 0);
        text.replace(point, text.size() - static_cast<std::size_t>(decimals) - point, decimalSign);
    }
    return text;
}

std::string shortestFixedText(double value, std::string_view decimalSign) {
    if (!std::isfinite(value) || value == std::trunc(value))
        return fixedText(value, 0);
    const std::string text = fixedForm(shortestDecimal(std::fabs(value)), decimalSign);
    return std::signbit(value) ? '-' + text : text;
}

std::string rateText(double percent) {
    return fixedText(percent, 1) + " %";
}

std::string percentText(std::int32_t percent) {
    return std::to_string(percent) + " %";
}

} // namespace zygora

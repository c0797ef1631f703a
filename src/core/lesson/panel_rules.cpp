#include "core/lesson/panel_rules.h"

#include "core/startvalues/start_value_texts.h"
#include "core/text/number_text.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace zygora {
namespace {

constexpr BarRange populationRange = barRange(StartValueBar::Population);

constexpr std::array<std::int32_t, 4> populationJumps{100, 1000, 10000, 30000};
constexpr std::array<std::int32_t, 4> generationJumps{20, 50, 100, 200};

// How many decimals of the field's number make one step of the bar: the frequency counts in
// hundredths, a mutation rate in tenths of a percent, the others in whole numbers.
int gridDecimals(StartValueBar bar) {
    switch (bar) {
    case StartValueBar::Frequency:
        return 2;
    case StartValueBar::MutationAB:
    case StartValueBar::MutationBA:
        return 1;
    default:
        return 0;
    }
}

// The range of a bar; the selection start's ends below the generation bar's position.
BarRange entryRange(StartValueBar bar, std::int32_t generationPosition) {
    BarRange range = barRange(bar);
    if (bar == StartValueBar::SelectionStart) {
        const BarRange generations = barRange(StartValueBar::Generations);
        range.maximum = selectionStartMaximum(
            std::clamp(generationPosition, generations.minimum, generations.maximum));
    }
    return range;
}

// The largest population over the smallest: the whole scale's factor.
constexpr double scaleFactor =
    static_cast<double>(populationRange.maximum) / static_cast<double>(populationRange.minimum);

// `value` to two significant digits, half to even.
std::int32_t twoSignificantDigits(double value) {
    double unit = 1.0;
    while (value >= 100.0 * unit)
        unit *= 10.0;
    return static_cast<std::int32_t>(static_cast<double>(std::lrint(value / unit)) * unit);
}

bool isDigits(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::string_view withoutBlanks(std::string_view text) {
    constexpr std::string_view blanks = " \t";
    const std::size_t first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

// A typed number counted in units of 10^-decimals, rounded half to even; nothing for text that
// is not a number of digits with at most one decimal point or comma, or for more than nine
// digits before it (far beyond every bar).
std::optional<std::int64_t> countedInUnits(std::string_view typed, int decimals) {
    const std::string_view text = withoutBlanks(typed);
    const std::size_t sign = text.find_first_of(".,");
    std::string_view whole = text.substr(0, sign);
    const std::string_view fraction =
        sign == std::string_view::npos ? std::string_view{} : text.substr(sign + 1);
    if (!isDigits(whole) || !isDigits(fraction) || whole.size() + fraction.size() == 0)
        return std::nullopt;
    whole.remove_prefix(std::min(whole.find_first_not_of('0'), whole.size()));
    constexpr std::size_t mostWholeDigits = 9;
    if (whole.size() > mostWholeDigits)
        return std::nullopt;

    std::int64_t units = 0;
    for (const char digit : whole)
        units = units * 10 + (digit - '0');
    for (int i = 0; i < decimals; ++i) {
        const auto at = static_cast<std::size_t>(i);
        units = units * 10 + (at < fraction.size() ? fraction[at] - '0' : 0);
    }
    const std::string_view rest =
        fraction.substr(std::min(fraction.size(), static_cast<std::size_t>(decimals)));
    if (rest.empty() || rest.front() < '5')
        return units;
    const bool aboveHalf =
        rest.front() > '5' || rest.find_first_not_of('0', 1) != std::string_view::npos;
    if (aboveHalf || units % 2 != 0)
        ++units;
    return units;
}

// A value label's number without its unit.
std::string fieldNumber(const std::string &label) {
    const std::string_view shown = withoutBlanks(label);
    return std::string(shown.substr(0, shown.find(' ')));
}

// A bar position as the field's number: "0" and "1" for the frequency's ends, "10" for the
// largest mutation rate.
std::string rangeEndText(std::int32_t position, int decimals) {
    return shortestFixedText(position / std::pow(10.0, decimals));
}

} // namespace

std::int32_t populationFromSlider(std::int32_t position) {
    const std::int32_t onScale = std::clamp(position, 0, populationSliderSteps);
    const double size = populationRange.minimum *
                        std::pow(scaleFactor, static_cast<double>(onScale) / populationSliderSteps);
    return std::clamp(twoSignificantDigits(size), populationRange.minimum, populationRange.maximum);
}

std::int32_t populationAfterStep(std::int32_t sliderPosition, std::int32_t direction) {
    constexpr std::int32_t step = populationSliderSteps / 100;
    const std::int32_t start = std::clamp(sliderPosition, 0, populationSliderSteps);
    const std::int32_t size = populationFromSlider(start);
    if (direction == 0)
        return size;
    // Near 100 two steps can round to the same size: a press still moves on to the next one.
    const std::int32_t move = direction < 0 ? -step : step;
    for (std::int32_t position = start + move;; position += move) {
        const std::int32_t onScale = std::clamp(position, 0, populationSliderSteps);
        const std::int32_t stepped = populationFromSlider(onScale);
        if (stepped != size || onScale != position)
            return stepped;
    }
}

std::int32_t sliderOfPopulation(std::int32_t populationSize) {
    const double size =
        std::clamp(populationSize, populationRange.minimum, populationRange.maximum);
    const double position =
        populationSliderSteps * std::log(size / populationRange.minimum) / std::log(scaleFactor);
    return std::clamp(static_cast<std::int32_t>(std::lrint(position)), 0, populationSliderSteps);
}

std::span<const std::int32_t> barJumps(StartValueBar bar) {
    if (bar == StartValueBar::Population)
        return populationJumps;
    if (bar == StartValueBar::Generations)
        return generationJumps;
    return {};
}

std::string barFieldText(StartValueBar bar, std::int32_t position) {
    return fieldNumber(movedValueTexts(bar, position).front());
}

std::string barFieldUnit(StartValueBar bar) {
    const std::string label = movedValueTexts(bar, barRange(bar).minimum).front();
    const std::string_view shown = withoutBlanks(label);
    const std::size_t blank = shown.find(' ');
    return blank == std::string_view::npos ? std::string()
                                           : std::string(withoutBlanks(shown.substr(blank)));
}

std::array<std::string, startValueBarCount> valueFieldTexts(const StartValues &values) {
    std::array<std::string, startValueBarCount> texts;
    for (std::size_t i = 0; i < startValueBarCount; ++i)
        texts[i] = fieldNumber(openingValueTexts(startValueBars[i], values).front());
    return texts;
}

std::optional<std::int32_t> barPositionFromText(StartValueBar bar, std::string_view text,
                                                std::int32_t generationPosition) {
    const auto units = countedInUnits(text, gridDecimals(bar));
    const BarRange range = entryRange(bar, generationPosition);
    if (!units || *units < range.minimum || *units > range.maximum)
        return std::nullopt;
    return static_cast<std::int32_t>(*units);
}

std::string barEntryHint(StartValueBar bar, std::int32_t generationPosition) {
    const BarRange range = entryRange(bar, generationPosition);
    const int decimals = gridDecimals(bar);
    return "Bitte eine Zahl von " + rangeEndText(range.minimum, decimals) + " bis " +
           rangeEndText(range.maximum, decimals) + " eingeben.";
}

} // namespace zygora

#pragma once

#include "core/startvalues/start_value_bars.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace zygora {

// The population slider of the page's panel runs on a logarithmic scale, so that 100, 1000 and
// 10000 lie equally far apart: position 0 is the smallest population, the last position the
// largest.
inline constexpr std::int32_t populationSliderSteps = 1000;

// The population size at a slider position, rounded to two significant digits so that it reads
// easily (110, 2300, 17000), and always within the population bar's range.
std::int32_t populationFromSlider(std::int32_t position);

// The population one step of "−" (direction −1) or "+" (+1) from a slider position: a hundredth
// of the scale, or as many as it takes to show another size, within the scale's ends.
std::int32_t populationAfterStep(std::int32_t sliderPosition, std::int32_t direction);

// The Ablauf plays 1 to 60 generations per second, 10 at first.
struct FlowSpeeds {
    std::int32_t slowest;
    std::int32_t fastest;
    std::int32_t first;
};
inline constexpr FlowSpeeds flowSpeeds{1, 60, 10};

// The slider position nearest to a population size; sizes beyond the bar's ends give its ends.
std::int32_t sliderOfPopulation(std::int32_t populationSize);

// The positions offered as jumps beside a bar (none for most bars).
std::span<const std::int32_t> barJumps(StartValueBar bar);

// The number a bar's entry field shows for a position: the value label's number without its
// unit ("0.350", "0.5", "85", "500", "12").
std::string barFieldText(StartValueBar bar, std::int32_t position);

// The unit after a bar's field ("%" for rates and fitness values, none for the others).
std::string barFieldUnit(StartValueBar bar);

// The numbers the fields show for these values, in the order of startValueBars: each value as it
// is, even one outside its bar's range, as the dialog's value labels show a loaded file's values.
std::array<std::string, startValueBarCount> valueFieldTexts(const StartValues &values);

// The position for a typed number in the field's unit: a decimal point or comma, blanks around
// it allowed; rounded half to even onto the bar's grid. Nothing for other text or a number
// outside the bar's range. The selection start's range ends below the generation position.
std::optional<std::int32_t>
barPositionFromText(StartValueBar bar, std::string_view text,
                    std::int32_t generationPosition = barRange(StartValueBar::Generations).maximum);

// What the panel says when it refuses a typed number: the bar's range in the field's unit.
std::string
barEntryHint(StartValueBar bar,
             std::int32_t generationPosition = barRange(StartValueBar::Generations).maximum);

} // namespace zygora

#pragma once

#include "core/simulation/run_state.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

namespace zygora {

// The nine bars of the start-value dialog, top to bottom.
enum class StartValueBar {
    Population,
    Frequency,
    Generations,
    MutationAB,
    MutationBA,
    FitnessAA,
    FitnessAB,
    FitnessBB,
    SelectionStart,
};

inline constexpr std::size_t startValueBarCount = 9;

inline constexpr std::array<StartValueBar, startValueBarCount> startValueBars{
    StartValueBar::Population, StartValueBar::Frequency,  StartValueBar::Generations,
    StartValueBar::MutationAB, StartValueBar::MutationBA, StartValueBar::FitnessAA,
    StartValueBar::FitnessAB,  StartValueBar::FitnessBB,  StartValueBar::SelectionStart,
};

// A bar's range and steps: the small step for the arrow keys, the large one for the page keys.
struct BarRange {
    std::int32_t minimum;
    std::int32_t maximum;
    std::int32_t smallStep;
    std::int32_t largeStep;
};

// Selection can begin in generation 1 up to the last generation but one.
constexpr std::int32_t selectionStartMaximum(std::int32_t generationPosition) {
    return generationPosition - 1;
}

// The range of a bar; the selection bar's maximum follows the generation bar
// (selectionStartMaximum), here as it is with the generation bar at its minimum.
constexpr BarRange barRange(StartValueBar bar) {
    switch (bar) {
    case StartValueBar::Population:
        return {100, 30000, 1, 25};
    case StartValueBar::Frequency:
        return {0, 100, 1, 1};
    case StartValueBar::Generations:
        return {20, 200, 1, 10};
    case StartValueBar::SelectionStart:
        return {1, selectionStartMaximum(barRange(StartValueBar::Generations).minimum), 1, 10};
    default: // the mutation rates and the fitness values
        return {0, 100, 1, 10};
    }
}

// Where a click and a double-click on a bar's value label put the bar.
struct LabelJumps {
    std::int32_t click;
    std::int32_t doubleClick;
};

// The population's value label jumps to the ends of its bar, the generations' to 50 or the end.
constexpr std::optional<LabelJumps> labelJumps(StartValueBar bar) {
    if (bar == StartValueBar::Population)
        return LabelJumps{barRange(bar).minimum, barRange(bar).maximum};
    if (bar == StartValueBar::Generations)
        return LabelJumps{50, barRange(bar).maximum};
    return std::nullopt;
}

// The drift box disables the population bar when it becomes checked and enables it when it
// becomes unchecked; moving the bar from the dialog's code enables it too.
constexpr bool populationBarEnabledAfterDriftToggle(bool driftChecked) {
    return !driftChecked;
}

// The positions of the nine bars, in the order of startValueBars.
using BarPositions = std::array<std::int32_t, startValueBarCount>;

// Where the bars stand when the dialog opens on these values: each value on its bar's grid,
// rounded half to even, and kept within its bar's range; the selection start below the
// generation bar's position.
BarPositions openingBarPositions(const StartValues &values);

// The start values that OK writes from the bars, with the drift box as the confirmed drift.
StartValues startValuesFromBars(const BarPositions &positions, bool driftSwitch);

// The start values with one bar moved to `position` (kept within the bar's range) and every
// other value as it was, even one outside its bar's range; fewer generations pull the selection
// start down below the last generation, as the dialog's generation bar does.
StartValues startValuesWithBar(StartValues values, StartValueBar bar, std::int32_t position);

} // namespace zygora

/*
 * Converts start values to the integer positions of the dialog's bars and back, and applies a
 * single bar move to a set of start values. Opening clamps each value to its bar, while reading
 * the bars back takes the positions as they are. The frequency and the mutation rates pass through
 * the step conversions. The selection start is bounded by the generation count, so a change to one
 * has to consider the other.
 */
#include "core/startvalues/start_value_bars.h"

#include "core/startvalues/start_value_steps.h"

#include <algorithm>

namespace zygora {

namespace {

// The enumerators count from 0 in the order of startValueBars, so the cast gives the bar's slot in
// BarPositions.
constexpr std::size_t index(StartValueBar bar) {
    return static_cast<std::size_t>(bar);
}

// Not for the selection bar: its range here ends at 19, the limit for the minimum of 20
// generations, and would cut off later starts.
std::int32_t limited(StartValueBar bar, std::int32_t position) {
    const BarRange range = barRange(bar);
    return std::clamp(position, range.minimum, range.maximum);
}

} // namespace

BarPositions openingBarPositions(const StartValues &values) {
    BarPositions positions{};
    const auto put = [&positions](StartValueBar bar, std::int32_t position) {
        positions[index(bar)] = limited(bar, position);
    };
    put(StartValueBar::Population, values.populationSize);
    put(StartValueBar::Frequency, frequencySteps(values.initialFrequency));
    put(StartValueBar::Generations, values.generationCount);
    put(StartValueBar::MutationAB, mutationSteps(values.mutationAB));
    put(StartValueBar::MutationBA, mutationSteps(values.mutationBA));
    put(StartValueBar::FitnessAA, values.fitnessAA);
    put(StartValueBar::FitnessAB, values.fitnessAB);
    put(StartValueBar::FitnessBB, values.fitnessBB);
    // Reads the generation position stored above, so it must come after that put. With 50
    // generations a start of 80 becomes 49. The stored position is at least 20, which keeps this
    // maximum above the minimum of 1.
    const std::int32_t selectionMaximum =
        selectionStartMaximum(positions[index(StartValueBar::Generations)]);
    positions[index(StartValueBar::SelectionStart)] = std::clamp(
        values.selectionStart, barRange(StartValueBar::SelectionStart).minimum, selectionMaximum);
    return positions;
}

StartValues startValuesFromBars(const BarPositions &positions, bool driftSwitch) {
    const auto at = [&positions](StartValueBar bar) { return positions[index(bar)]; };
    StartValues values;
    values.populationSize = at(StartValueBar::Population);
    values.initialFrequency = frequencyFromSteps(at(StartValueBar::Frequency));
    values.generationCount = at(StartValueBar::Generations);
    values.mutationAB = mutationFromSteps(at(StartValueBar::MutationAB));
    values.mutationBA = mutationFromSteps(at(StartValueBar::MutationBA));
    values.fitnessAA = at(StartValueBar::FitnessAA);
    values.fitnessAB = at(StartValueBar::FitnessAB);
    values.fitnessBB = at(StartValueBar::FitnessBB);
    values.selectionStart = at(StartValueBar::SelectionStart);
    values.driftEnabled = driftSwitch;
    return values;
}

StartValues startValuesWithBar(StartValues values, StartValueBar bar, std::int32_t position) {
    // The selection bar's range follows the generation count, not the bar's range at its minimum.
    if (bar != StartValueBar::SelectionStart)
        position = limited(bar, position);
    switch (bar) {
    case StartValueBar::Population:
        values.populationSize = position;
        break;
    case StartValueBar::Frequency:
        values.initialFrequency = frequencyFromSteps(position);
        break;
    case StartValueBar::Generations:
        values.generationCount = position;
        // Only ever lowers the start: with a start of 49, a move to 30 generations gives 29, and
        // moving back to 50 leaves it at 29.
        values.selectionStart = std::min(values.selectionStart, selectionStartMaximum(position));
        break;
    case StartValueBar::MutationAB:
        values.mutationAB = mutationFromSteps(position);
        break;
    case StartValueBar::MutationBA:
        values.mutationBA = mutationFromSteps(position);
        break;
    case StartValueBar::FitnessAA:
        values.fitnessAA = position;
        break;
    case StartValueBar::FitnessAB:
        values.fitnessAB = position;
        break;
    case StartValueBar::FitnessBB:
        values.fitnessBB = position;
        break;
    case StartValueBar::SelectionStart:
        // The generation count may lie outside its bar's range. A count of 1 would give a maximum
        // of 0, below the minimum of 1, and std::clamp requires ordered bounds; the std::max
        // raises the upper bound to 1.
        values.selectionStart = std::clamp(
            position, barRange(bar).minimum,
            std::max(barRange(bar).minimum, selectionStartMaximum(values.generationCount)));
        break;
    }
    return values;
}

} // namespace zygora

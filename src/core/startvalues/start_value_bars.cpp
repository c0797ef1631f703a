#include "core/startvalues/start_value_bars.h"

#include "core/startvalues/start_value_steps.h"

#include <algorithm>

namespace zygora {

namespace {

constexpr std::size_t index(StartValueBar bar) {
    return static_cast<std::size_t>(bar);
}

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

} // namespace zygora

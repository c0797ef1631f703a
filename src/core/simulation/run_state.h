#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace zygora {

inline constexpr int maxGenerations = 300;

// The parameters of a run. Fitness and mutation rates are in percent.
struct StartValues {
    std::int32_t populationSize = 0;
    std::int32_t generationCount = 0;
    std::int32_t fitnessAA = 0;
    std::int32_t fitnessAB = 0;
    std::int32_t fitnessBB = 0;
    std::int32_t selectionStart = 0;
    double mutationAB = 0.0;
    double mutationBA = 0.0;
    double initialFrequency = 0.0;
    bool driftEnabled = false; // the confirmed drift setting, as the status bar shows it

    bool operator==(const StartValues &) const = default;
};

StartValues defaultStartValues();

// Results of the last run, indexed by generation 0 .. maxGenerations.
struct GenerationHistory {
    std::array<double, maxGenerations + 1> frequencyA{};
    std::array<std::int32_t, maxGenerations + 1> countAA{};
    std::array<std::int32_t, maxGenerations + 1> countAB{};
    std::array<std::int32_t, maxGenerations + 1> countBB{};
};

enum class InheritanceMode { DominantRecessive, Intermediate };

// Genotype texts of a mode; the charts put "h" in front of them.
struct GenotypeLabels {
    std::string_view labelAA;
    std::string_view labelAB;
    std::string_view labelBB;
    std::string_view labelB;
};

GenotypeLabels genotypeLabels(InheritanceMode mode);

// A label without its brackets: "Aa" for "(Aa)".
constexpr std::string_view bareLabel(std::string_view label) {
    return label.substr(1, label.size() - 2);
}

// The state that the whole program works on; the main window owns the one instance.
struct RunState {
    StartValues startValues = defaultStartValues();
    GenerationHistory history;
    InheritanceMode mode = InheritanceMode::DominantRecessive;
    bool startValuesSet = false; // the start-value dialog was left with OK
};

} // namespace zygora

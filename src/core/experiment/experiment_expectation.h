#pragma once

#include "core/experiment/experiment_settings.h"
#include "core/experiment/wright_fisher_chain.h"

#include <cstdint>
#include <optional>

namespace zygora {

// Up to this population size in every generation the expectation follows the exact chain over
// all 2N + 1 counts of gene copies; above it the coarse lattice's approximation. Over 300
// generations on one core the exact chain takes 45 to 120 ms at N = 1000 and 250 to 480 ms at
// N = 2000; the coarse lattice takes 40 to 100 ms at N = 30000 and stays within 1e-5 of the
// exact chain where both were compared.
inline constexpr std::int32_t largestExactPopulation = 1000;

// What the Wright-Fisher model expects of an experiment's populations.
struct ExperimentExpectation {
    ExpectedCourse course;
    bool approximate = false; // from the coarse lattice
    // The share of populations in which A is fixed in the end, were the generations to go on
    // for ever: without selection the mean p, otherwise Kimura's diffusion approximation taken
    // over the populations' frequencies in the generation before selection sets in. None with
    // mutation, which never lets A be fixed for good, nor where selection sets in only after
    // the last generation.
    std::optional<double> eventualFixation;
    bool operator==(const ExperimentExpectation &) const = default;
};

ExperimentExpectation wrightFisherExpectation(const WrightFisherProcess &process);

// The expectation of the Wright-Fisher model for the settings' start values and bottleneck; none
// for the main window's model and for islands with migration.
std::optional<ExperimentExpectation> experimentExpectation(const ExperimentSettings &settings);

} // namespace zygora

#include "core/experiment/experiment_expectation.h"

#include <benchmark/benchmark.h>

#include <cstdint>

namespace {

using namespace zygora;

enum Variant : std::int64_t { driftAlone, lateSelection, mutationBothWays };

// 300 generations from p = 0.5, where the populations spread over all frequencies soonest. Late
// selection sets in at generation 150 (a second transition, and the eventual fixation over the
// frequencies then); with mutation no population rests at p = 0 or 1.
WrightFisherProcess benchProcess(std::int32_t populationSize, std::int64_t variant) {
    StartValues values = defaultStartValues();
    values.populationSize = populationSize;
    values.generationCount = maxGenerations;
    if (variant == lateSelection) {
        values.fitnessBB = 90;
        values.selectionStart = 150;
    }
    if (variant == mutationBothWays) {
        values.mutationAB = 0.1;
        values.mutationBA = 0.1;
    }
    return wrightFisherProcess(values, maxGenerations);
}

// The exact chain up to largestExactPopulation, the coarse lattice above it.
void BM_Expectation(benchmark::State &state) {
    const WrightFisherProcess process =
        benchProcess(static_cast<std::int32_t>(state.range(0)), state.range(1));
    for (auto _ : state) {
        ExperimentExpectation expectation = wrightFisherExpectation(process);
        benchmark::DoNotOptimize(expectation);
    }
}
BENCHMARK(BM_Expectation)
    ->ArgsProduct({{largestExactPopulation, largestExactPopulation + 1, 30000},
                   {driftAlone, lateSelection, mutationBothWays}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace

/*
 * Times whole runs of ComputeGenerations over 200 and 300 generations, with drift on and mutation
 * and fitness values set. Generator and history outlive the iterations, so each run goes on with
 * the same generator and refills the same history.
 */
#include "core/simulation/drift_draws.h"
#include "core/simulation/generation_step.h"

#include <benchmark/benchmark.h>

namespace {

void BM_ComputeGenerationsWithDrift(benchmark::State &state) {
    zygora::StartValues values = zygora::defaultStartValues();
    values.generationCount = static_cast<int>(state.range(0));
    values.mutationAB = 0.5;
    values.fitnessBB = 90;
    zygora::DriftDraws generator;
    const zygora::DrawSource draw = std::ref(generator);
    zygora::GenerationHistory history;
    for (auto _ : state) {
        zygora::ComputeGenerations(values, true, draw, history);
        benchmark::DoNotOptimize(history);
    }
}
BENCHMARK(BM_ComputeGenerationsWithDrift)->Arg(200)->Arg(300)->Unit(benchmark::kMicrosecond);

} // namespace

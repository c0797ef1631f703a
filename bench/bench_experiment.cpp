#include "core/experiment/binomial_draw.h"
#include "core/experiment/experiment_run.h"
#include "core/experiment/population_models.h"
#include "core/experiment/population_random.h"
#include "core/simulation/generation_step.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace {

using namespace zygora;

constexpr int benchPopulationSize = 30000;
constexpr std::uint64_t benchSeed = 1;

// Drift alone from p = 0.5: every population stays mixed for all 300 generations, so every
// generation draws a binomial variate of 60000 gene copies.
ExperimentSettings benchSettings(ExperimentModel model, std::int64_t populations) {
    ExperimentSettings settings;
    settings.model = model;
    settings.populationCount = static_cast<int>(populations);
    settings.values.populationSize = benchPopulationSize;
    settings.values.initialFrequency = 0.5;
    settings.values.generationCount = maxGenerations;
    settings.seed = benchSeed;
    return settings;
}

void runBenchExperiment(benchmark::State &state, ExperimentModel model) {
    const ExperimentSettings settings = benchSettings(model, state.range(0));
    ExperimentControl control;
    control.threadCount = static_cast<int>(state.range(1));
    for (auto _ : state) {
        auto result = runExperiment(settings, control);
        benchmark::DoNotOptimize(result);
    }
}

void BM_WrightFisherExperiment(benchmark::State &state) {
    runBenchExperiment(state, ExperimentModel::WrightFisher);
}
BENCHMARK(BM_WrightFisherExperiment)
    ->Args({10, 1})
    ->Args({100, 1})
    ->Args({1000, 1})
    ->Args({1000, 2})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The populations of the experiment and their summary without the expectation, which a second
// thread computes beside them: the engine's own cost beside its binomial draws alone.
void BM_WrightFisherPopulations(benchmark::State &state) {
    const ExperimentSettings settings =
        benchSettings(ExperimentModel::WrightFisher, state.range(0));
    const WrightFisherProcess process = wrightFisherProcess(settings);
    const int count = settings.populationCount;
    const auto length = static_cast<std::size_t>(maxGenerations) + 1;
    std::vector<double> curves(static_cast<std::size_t>(count) * length);
    for (auto _ : state) {
        for (int first = 0; first < count; first += wrightFisherLanes) {
            const int lanes = std::min(wrightFisherLanes, count - first);
            simulateWrightFisherPopulations(
                process, benchSeed, first, lanes,
                std::span(curves).subspan(static_cast<std::size_t>(first) * length,
                                          static_cast<std::size_t>(lanes) * length));
        }
        auto result = summarizeExperiment(settings, curves, std::nullopt);
        benchmark::DoNotOptimize(result);
    }
}
BENCHMARK(BM_WrightFisherPopulations)->Arg(1000)->Unit(benchmark::kMillisecond)->UseRealTime();

// The floor of the Wright-Fisher experiment: the same binomial variates from the same streams,
// nothing else. Without mutation and selection each is drawn at the previous frequency, which
// one run of the experiment tells. Returns the sum of the variates.
std::int64_t drawAlone(const ExperimentResult &result, std::int64_t geneCopies) {
    std::int64_t copiesOfA = 0;
    for (int i = 0; i < result.settings.populationCount; ++i) {
        PopulationRandom random(benchSeed, i);
        const auto curve = result.curve(i);
        for (std::size_t g = 1; g < curve.size(); ++g)
            copiesOfA += drawBinomial(geneCopies, curve[g - 1], random);
    }
    return copiesOfA;
}

void BM_BinomialDrawsAlone(benchmark::State &state) {
    const auto result =
        runExperiment(benchSettings(ExperimentModel::WrightFisher, state.range(0))).value();
    constexpr std::int64_t geneCopies = 2 * benchPopulationSize;
    std::int64_t copiesOfA = 0;
    for (auto _ : state) {
        copiesOfA = drawAlone(result, geneCopies);
        benchmark::DoNotOptimize(copiesOfA);
    }
    std::int64_t inExperiment = 0;
    for (int i = 0; i < result.settings.populationCount; ++i)
        for (std::size_t g = 1; g < result.curve(i).size(); ++g)
            inExperiment += std::llround(result.curve(i)[g] * geneCopies);
    if (copiesOfA != inExperiment)
        state.SkipWithError("the floor drew other variates than the experiment");
}
BENCHMARK(BM_BinomialDrawsAlone)
    ->Arg(10)
    ->Arg(100)
    ->Arg(1000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void BM_MainWindowExperiment(benchmark::State &state) {
    runBenchExperiment(state, ExperimentModel::MainWindow);
}
BENCHMARK(BM_MainWindowExperiment)
    ->Args({1000, 1})
    ->Args({1000, 2})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The floor of the main window's model: its runs one after the other, from the same streams.
void BM_MainWindowRunsAlone(benchmark::State &state) {
    const ExperimentSettings settings = benchSettings(ExperimentModel::MainWindow, state.range(0));
    GenerationHistory history;
    for (auto _ : state) {
        for (int i = 0; i < settings.populationCount; ++i) {
            PopulationRandom random(benchSeed, i);
            ComputeGenerations(
                settings.values, true, [&random] { return random.digit(); }, history);
            benchmark::DoNotOptimize(history);
        }
    }
}
BENCHMARK(BM_MainWindowRunsAlone)->Arg(1000)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

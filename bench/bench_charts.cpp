/*
 * Times the drawing of the allele and genotype charts, each at two window sizes. Both benchmarks
 * pass their draw function as the template argument of BM_Chart, which computes the run and builds
 * the scene and the canvas before the timed loop. The loop then draws the same scene onto the same
 * canvas again and again.
 */
#include "bench_application.h"
#include "core/charts/charts.h"
#include "core/charts/picture_size.h"
#include "core/simulation/drift_draws.h"
#include "core/simulation/generation_step.h"
#include "desktop/canvas/qt_canvas.h"

#include <benchmark/benchmark.h>

namespace {

zygora::GenerationHistory driftingRun(int generations) {
    zygora::StartValues values = zygora::defaultStartValues();
    values.generationCount = generations;
    values.populationSize = 100;
    zygora::DriftDraws generator;
    zygora::GenerationHistory history;
    zygora::ComputeGenerations(values, true, std::ref(generator), history);
    return history;
}

// Window size as the arguments; the picture gets the size the main window gives it.
template <void (*Draw)(zygora::Canvas &, const zygora::ChartScene &)>
void BM_Chart(benchmark::State &state) {
    ensureApplication();
    const int windowWidth = static_cast<int>(state.range(0));
    const int windowHeight = static_cast<int>(state.range(1));
    const auto [pictureWidth, pictureHeight] = zygora::pictureSizeFor(windowWidth, windowHeight);
    const zygora::GenerationHistory history = driftingRun(200);
    const zygora::ChartStyle style;
    // The 200 repeats the length of the run above; change both together.
    const zygora::ChartScene scene{
        200,          history,      zygora::InheritanceMode::DominantRecessive,
        style,        true,         windowWidth,
        windowHeight, pictureWidth, pictureHeight};
    zygora::QtCanvas canvas(QSize(pictureWidth, pictureHeight));
    for (auto _ : state) {
        Draw(canvas, scene);
        // constBits() reads the pixels without the deep copy that bits() makes of a shared image.
        benchmark::DoNotOptimize(canvas.image().constBits());
    }
}

void BM_AlleleChart(benchmark::State &state) {
    BM_Chart<zygora::drawAlleleChart>(state);
}
void BM_GenotypeChart(benchmark::State &state) {
    BM_Chart<zygora::drawGenotypeChart>(state);
}

// The summary in bench_main.cpp looks its rows up by name and arguments, such as
// BM_AlleleChart/792/550; after a change here the row is left out without a message.
BENCHMARK(BM_AlleleChart)->Args({792, 550})->Args({1920, 1080})->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GenotypeChart)->Args({792, 550})->Args({1920, 1080})->Unit(benchmark::kMicrosecond);

} // namespace

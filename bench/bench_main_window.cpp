#include "bench_application.h"
#include "mainwindow/main_window.h"

#include <benchmark/benchmark.h>

namespace {

// A new calculation (F9) with its redraw of the allele chart, 200 generations with drift.
void BM_NewCalculationWithRedraw(benchmark::State &state) {
    ensureApplication();
    TForm1 form;
    form.runState.startValues.generationCount = 200;
    form.EnableResultCommands();
    for (auto _ : state)
        form.SpeedButton8Click();
}
BENCHMARK(BM_NewCalculationWithRedraw)->Unit(benchmark::kMicrosecond);

} // namespace

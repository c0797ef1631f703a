#include "mainwindow/main_window.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <string>
#include <vector>

namespace {

QApplication &application() {
    static int argc = 1;
    static char name[] = "zygora_benchmarks";
    static char *argv[] = {name, nullptr};
    static QApplication app(argc, argv);
    return app;
}

// A new calculation (F9) with its redraw of the allele chart, 200 generations with drift.
void BM_NewCalculationWithRedraw(benchmark::State &state) {
    application();
    TForm1 form;
    form.runState.startValues.generationCount = 200;
    form.EnableResultCommands();
    for (auto _ : state)
        form.SpeedButton8Click();
}
BENCHMARK(BM_NewCalculationWithRedraw)->Unit(benchmark::kMicrosecond);

long long monotonicNow() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

// Milliseconds from starting the probe to its first paint, median of several launches.
double medianStartup(const std::string &probeArguments) {
    std::vector<double> launches;
    for (int i = 0; i < 9; ++i) {
        const long long started = monotonicNow();
        FILE *probe = popen(("./zygora_startup_probe " + probeArguments).c_str(), "r");
        long long painted = 0;
        if (!probe || std::fscanf(probe, "%lld", &painted) != 1)
            return -1.0;
        pclose(probe);
        launches.push_back((painted - started) / 1e6);
    }
    std::nth_element(launches.begin(), launches.begin() + 4, launches.end());
    return launches[4];
}

void BM_StartupToFirstPaint(benchmark::State &state) {
    for (auto _ : state) {
        const double bare = medianStartup("bare");
        const double zygora = medianStartup("zygora");
        state.counters["bare_ms"] = bare;
        state.counters["zygora_ms"] = zygora;
        state.counters["ratio"] = zygora / bare;
    }
}
BENCHMARK(BM_StartupToFirstPaint)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

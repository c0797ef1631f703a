// Runs the benchmarks, then prints one summary table: each figure beside its reference, the
// bare Qt main window (start-up, memory) or one display frame of 16.7 ms (everything drawn or
// computed within a command).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <map>
#include <string>
#include <vector>

namespace {

constexpr double displayFrameMicroseconds = 1e6 / 60;

// Keeps the time per iteration of every benchmark while showing the usual output.
class CollectingReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run> &runs) override {
        for (const Run &run : runs)
            microseconds[run.benchmark_name()] =
                run.GetAdjustedRealTime() *
                benchmark::GetTimeUnitMultiplier(benchmark::kMicrosecond) /
                benchmark::GetTimeUnitMultiplier(run.time_unit);
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> microseconds;
};

long long monotonicNow() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

// One line of the probe's output for `window` ("zygora" or "bare") in `mode`.
long long probe(const std::string &window, const std::string &mode) {
    FILE *output =
        popen(("./zygora_startup_probe " + window + " " + mode + " 2>/dev/null").c_str(), "r");
    long long value = -1;
    if (output) {
        if (std::fscanf(output, "%lld", &value) != 1)
            value = -1;
        pclose(output);
    }
    return value;
}

double median(std::vector<double> values) {
    std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
    return values[values.size() / 2];
}

// Milliseconds from launch to the first paint, median of several launches, taking turns so
// that both windows see the same machine.
std::pair<double, double> startupMilliseconds(int launches) {
    std::vector<double> zygora, bare;
    for (int i = 0; i < launches; ++i)
        for (auto *side : {&zygora, &bare}) {
            const long long started = monotonicNow();
            const long long painted = probe(side == &zygora ? "zygora" : "bare", "paint");
            side->push_back((painted - started) / 1e6);
        }
    return {median(zygora), median(bare)};
}

void printRow(const char *measure, double value, double reference, const char *unit,
              const char *referenceName) {
    std::printf("%-44s %10.3f %-3s %10.3f %-3s %-22s %6.3f\n", measure, value, unit, reference,
                unit, referenceName, value / reference);
}

} // namespace

int main(int argc, char **argv) {
    benchmark::Initialize(&argc, argv);
    CollectingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);

    const auto [zygoraStartup, bareStartup] = startupMilliseconds(9);
    const double zygoraMemory = static_cast<double>(probe("zygora", "memory")) / 1024.0;
    const double bareMemory = static_cast<double>(probe("bare", "memory")) / 1024.0;

    std::printf("\n%-44s %14s %14s %-22s %6s\n", "measure", "Zygora", "reference", "", "ratio");
    const std::pair<const char *, const char *> computed[] = {
        {"run of 200 generations with drift", "BM_ComputeGenerationsWithDrift/200"},
        {"run of 300 generations with drift", "BM_ComputeGenerationsWithDrift/300"},
        {"allele chart, 792 x 550", "BM_AlleleChart/792/550"},
        {"allele chart, 1920 x 1080", "BM_AlleleChart/1920/1080"},
        {"genotype chart, 792 x 550", "BM_GenotypeChart/792/550"},
        {"genotype chart, 1920 x 1080", "BM_GenotypeChart/1920/1080"},
        {"new calculation (F9) with redraw", "BM_NewCalculationWithRedraw"},
        {"SVG export, 300 generations", "BM_ChartSvg"},
        {"PDF export, 300 generations", "BM_ChartPdf"},
        {"PNG export, 300 generations", "BM_ChartPng"},
        {"table copy, 300 lines", "BM_TableCopy"},
    };
    for (const auto &[measure, name] : computed)
        if (reporter.microseconds.count(name))
            printRow(measure, reporter.microseconds[name], displayFrameMicroseconds, "us",
                     "one display frame");
    printRow("start-up to first paint (median of 9)", zygoraStartup, bareStartup, "ms",
             "bare Qt main window");
    printRow("peak memory at rest", zygoraMemory, bareMemory, "MB", "bare Qt main window");
    benchmark::Shutdown();
    return 0;
}

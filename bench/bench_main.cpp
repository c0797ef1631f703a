// Runs the benchmarks, then prints one summary table: each figure beside its reference, the
// bare Qt main window (start-up, memory) or one display frame of 16.7 ms (everything drawn or
// computed within a command).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <map>
#include <string>
#include <tuple>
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

// The number that a probe program prints first, or -1.
long long probeOutput(const std::string &command) {
    FILE *output = popen((command + " 2>/dev/null").c_str(), "r");
    long long value = -1;
    if (output) {
        if (std::fscanf(output, "%lld", &value) != 1)
            value = -1;
        pclose(output);
    }
    return value;
}

// One line of the probe's output for `window` ("zygora" or "bare") in `mode`.
long long probe(const std::string &window, const std::string &mode) {
    return probeOutput("./zygora_startup_probe " + window + " " + mode);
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
    // The largest experiment's chart as a vector drawing: longer than this threshold, an export
    // is prepared in the background.
    constexpr double backgroundThresholdMilliseconds = 100.0;
    const std::pair<const char *, const char *> largeExports[] = {
        {"SVG export, chart of 1000 populations", "BM_ExperimentChartSvg"},
        {"PDF export, chart of 1000 populations", "BM_ExperimentChartPdf"},
    };
    for (const auto &[measure, name] : largeExports)
        if (reporter.microseconds.count(name))
            printRow(measure, reporter.microseconds[name] / 1000.0, backgroundThresholdMilliseconds,
                     "ms", "in the background from");
    printRow("start-up to first paint (median of 9)", zygoraStartup, bareStartup, "ms",
             "bare Qt main window");
    printRow("peak memory at rest", zygoraMemory, bareMemory, "MB", "bare Qt main window");

    // Experiments of N = 30000 over 300 generations, each beside its floor. With one thread the
    // experiment computes its expectation after the populations, with two beside them.
    const std::tuple<const char *, const char *, const char *, const char *> experiments[] = {
        {"Wright-Fisher, 10 populations", "BM_WrightFisherExperiment/10/1",
         "BM_BinomialDrawsAlone/10", "binomial draws alone"},
        {"Wright-Fisher, 100 populations", "BM_WrightFisherExperiment/100/1",
         "BM_BinomialDrawsAlone/100", "binomial draws alone"},
        {"Wright-Fisher, 1000 populations", "BM_WrightFisherExperiment/1000/1",
         "BM_BinomialDrawsAlone/1000", "binomial draws alone"},
        {"Wright-Fisher, 1000 populations, 2 threads", "BM_WrightFisherExperiment/1000/2",
         "BM_BinomialDrawsAlone/1000", "binomial draws alone"},
        {"Wright-Fisher, 1000 pop. without expectation", "BM_WrightFisherPopulations/1000",
         "BM_BinomialDrawsAlone/1000", "binomial draws alone"},
        {"main window's model, 1000 populations", "BM_MainWindowExperiment/1000/1",
         "BM_MainWindowRunsAlone/1000", "main-window runs alone"},
        {"main window's model, 1000 pop., 2 threads", "BM_MainWindowExperiment/1000/2",
         "BM_MainWindowRunsAlone/1000", "main-window runs alone"},
    };
    for (const auto &[measure, name, floorName, floorText] : experiments) {
        const std::string timed = std::string(name) + "/real_time";
        const std::string floor = std::string(floorName) + "/real_time";
        if (reporter.microseconds.count(timed) && reporter.microseconds.count(floor))
            printRow(measure, reporter.microseconds[timed] / 1000.0,
                     reporter.microseconds[floor] / 1000.0, "ms", floorText);
    }
    // What the Wright-Fisher model expects over 300 generations, the slowest of its variants:
    // the exact chain up to N = 1000, the coarse lattice above.
    constexpr double expectationBudgetMilliseconds = 200.0;
    for (const auto &[measure, size] :
         {std::pair{"expectation, exact chain, N = 1000", "1000"},
          std::pair{"expectation, coarse lattice, N = 30000", "30000"}}) {
        double slowest = 0.0;
        for (const char *variant : {"0", "1", "2"}) {
            const std::string name =
                std::string("BM_Expectation/") + size + "/" + variant + "/real_time";
            if (reporter.microseconds.count(name))
                slowest = std::max(slowest, reporter.microseconds[name] / 1000.0);
        }
        if (slowest > 0.0)
            printRow(measure, slowest, expectationBudgetMilliseconds, "ms", "budget");
    }
    const double experimentMemory =
        static_cast<double>(probeOutput("./zygora_experiment_probe")) / 1024.0;
    printRow("peak memory added by the largest experiment", experimentMemory, 10.0, "MB", "budget");
    benchmark::Shutdown();
    return 0;
}

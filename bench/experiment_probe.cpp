// Runs the largest experiment (1000 populations of N = 30000 over 300 generations, Wright-Fisher,
// two threads) in a fresh process and prints by how much it raised the peak resident memory
// (kB) above what the process held before, keeping the result until the end.
#include "core/experiment/experiment_run.h"

#include <cstdio>
#include <fstream>
#include <string>

namespace {

// A field of /proc/self/status in kB, or -1.
long long statusKilobytes(const std::string &field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with(field + ":"))
            return std::stoll(line.substr(field.size() + 1));
    return -1;
}

} // namespace

int main() {
    zygora::ExperimentSettings settings;
    settings.model = zygora::ExperimentModel::WrightFisher;
    settings.populationCount = zygora::maxPopulations;
    settings.values.populationSize = 30000;
    settings.values.generationCount = zygora::maxGenerations;
    settings.seed = 1;
    zygora::ExperimentControl control;
    control.threadCount = 2;

    const long long before = statusKilobytes("VmRSS");
    const auto result = zygora::runExperiment(settings, control);
    const long long peak = statusKilobytes("VmHWM");
    if (!result || before < 0 || peak < 0)
        return 1;
    std::printf("%lld\n", peak - before);
    return 0;
}

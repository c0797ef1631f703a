// A run from arbitrary start values and draws: no crash, no undefined behaviour, no write
// outside the history. Start values that a start-value file may bring (the decoder accepts
// them) must also give a frequency within 0..1 in every generation of the run.
//
// Input: 44 bytes of a start-value file, one byte for the drift switch, then the draws.

#include "core/simulation/generation_step.h"
#include "core/startvalues/start_value_file.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

using namespace zygora;

namespace {

// Arbitrary start values, taken straight from the bytes, including doubles that are not numbers.
StartValues rawStartValues(const std::uint8_t *data) {
    StartValues values;
    std::memcpy(&values.populationSize, data + 8, 4);
    std::memcpy(&values.generationCount, data + 12, 4);
    std::memcpy(&values.fitnessAA, data + 16, 4);
    std::memcpy(&values.fitnessAB, data + 20, 4);
    std::memcpy(&values.fitnessBB, data + 24, 4);
    std::memcpy(&values.selectionStart, data + 28, 4);
    std::memcpy(&values.mutationAB, data + 32, 4);
    std::memcpy(&values.initialFrequency, data + 36, 8);
    return values;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    constexpr std::size_t header = startValueFileSize + 1;
    if (size < header)
        return 0;
    const bool driftSwitch = data[startValueFileSize] & 1;
    const std::span<const std::uint8_t> draws(data + header, size - header);
    std::size_t next = 0;
    const DrawSource draw = [&] {
        const int value = draws.empty() ? 0 : draws[next % draws.size()] % 10;
        ++next;
        return value;
    };

    GenerationHistory history;
    ComputeGenerations(rawStartValues(data), driftSwitch, draw, history);

    const StartValueFileReading reading =
        decodeStartValueFile(std::span<const std::uint8_t>(data, startValueFileSize));
    const auto *content = std::get_if<StartValueFileContent>(&reading);
    if (!content)
        return 0;
    const StartValues &values = content->values;
    ComputeGenerations(values, driftSwitch, draw, history);
    for (int g = 0; g <= values.generationCount; ++g) {
        const double p = history.frequencyA[g];
        if (!std::isfinite(p) || p < 0.0 || p > 1.0)
            std::abort();
        const std::int64_t counted =
            std::int64_t{history.countAA[g]} + history.countAB[g] + history.countBB[g];
        if (std::llabs(counted - values.populationSize) > 2)
            std::abort();
    }
    return 0;
}

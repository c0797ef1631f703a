// Any bytes given to the start-value decoder: no crash, no undefined behaviour, and every
// file it accepts is written back as the same 44 bytes, with the mode record as 0 or 1.

#include "core/startvalues/start_value_file.h"

#include <algorithm>
#include <cstdlib>

using namespace zygora;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    const std::span<const std::uint8_t> bytes(data, size);
    const StartValueFileReading reading = decodeStartValueFile(bytes);
    if (const auto *refusal = std::get_if<StartValueFileRefusal>(&reading)) {
        if (refusal->message.empty())
            std::abort();
        return 0;
    }
    const auto &content = std::get<StartValueFileContent>(reading);
    if (size < startValueFileSize)
        std::abort();

    StartValueFileBytes expected{};
    std::copy_n(data, startValueFileSize, expected.begin());
    const bool modeRecordIsZero = std::all_of(expected.begin() + 4, expected.begin() + 8,
                                              [](std::uint8_t byte) { return byte == 0; });
    std::fill(expected.begin() + 4, expected.begin() + 8, 0);
    expected[4] = modeRecordIsZero ? 0 : 1;

    if (encodeStartValueFile(content.values, content.mode) != expected)
        std::abort();
    return 0;
}

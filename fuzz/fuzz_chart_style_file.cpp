// Any bytes given to the chart style decoder: no crash, no undefined behaviour, and every
// style it accepts is written back as the same first 52 bytes.

#include "core/appearance/chart_style_file.h"

#include <algorithm>
#include <cstdlib>

using namespace zygora;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    const auto style = decodeChartStyleFile(std::span<const std::uint8_t>(data, size));
    if (!style) {
        if (size >= chartStyleFileSize)
            std::abort();
        return 0;
    }
    const ChartStyleFileBytes encoded = encodeChartStyleFile(*style);
    if (size < chartStyleFileSize || !std::equal(encoded.begin(), encoded.end(), data))
        std::abort();
    return 0;
}

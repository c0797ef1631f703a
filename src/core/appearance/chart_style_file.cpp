/*
 * Converts a chart style to and from its fixed file layout. Encoding and decoding walk the same
 * two lists of member pointers, so the lists alone decide which field sits at which offset, and
 * both directions stay in step.
 */
#include "core/appearance/chart_style_file.h"

#include "core/files/file_name.h"
#include "core/files/little_endian.h"

namespace zygora {
namespace {

// The records in file order.
constexpr Color ChartStyle::*colorFields[] = {&ChartStyle::colorA,    &ChartStyle::colorB,
                                              &ChartStyle::colorAA,   &ChartStyle::colorAB,
                                              &ChartStyle::colorBB,   &ChartStyle::colorBackground,
                                              &ChartStyle::colorAxes, &ChartStyle::colorText};
// Changing the order here or in colorFields changes the meaning of existing files.
constexpr std::int32_t ChartStyle::*widthFields[] = {&ChartStyle::widthA, &ChartStyle::widthB,
                                                     &ChartStyle::widthAA, &ChartStyle::widthAB,
                                                     &ChartStyle::widthBB};
// Eight colours of 4 bytes put the first width at offset 32; widthAB, at index 3, is at 44.
constexpr std::size_t widthsOffset = std::size(colorFields) * 4;

// Stops the build when a field is added to a list without adjusting the file size.
static_assert(widthsOffset + std::size(widthFields) * 4 == chartStyleFileSize);

} // namespace

ChartStyleFileBytes encodeChartStyleFile(const ChartStyle &style) {
    ChartStyleFileBytes bytes{};
    for (std::size_t i = 0; i < std::size(colorFields); ++i)
        writeLittleEndian32(bytes, 4 * i, style.*colorFields[i]);
    for (std::size_t i = 0; i < std::size(widthFields); ++i)
        writeLittleEndianSigned32(bytes, widthsOffset + 4 * i, style.*widthFields[i]);
    return bytes;
}

std::optional<ChartStyle> decodeChartStyleFile(std::span<const std::uint8_t> bytes) {
    if (bytes.size() < chartStyleFileSize)
        return std::nullopt;
    ChartStyle style;
    for (std::size_t i = 0; i < std::size(colorFields); ++i)
        style.*colorFields[i] = readLittleEndian32(bytes, 4 * i);
    for (std::size_t i = 0; i < std::size(widthFields); ++i)
        style.*widthFields[i] = readLittleEndianSigned32(bytes, widthsOffset + 4 * i);
    return style;
}

bool isChartStyleFileName(std::string_view path) {
    const std::string_view name = fileNameOfPath(path);
    // Only the last dot counts: "a.cfg.bak" is refused, while a name of just ".cfg" is accepted.
    const std::size_t dot = name.find_last_of('.');
    return dot != std::string_view::npos && name.substr(dot) == ".cfg";
}

} // namespace zygora

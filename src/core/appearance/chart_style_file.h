#pragma once

#include "core/appearance/chart_style.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace zygora {

// A chart style file (".cfg"): the thirteen values of ChartStyle as little-endian 32-bit
// records, 52 bytes, without header or check value.
inline constexpr std::size_t chartStyleFileSize = 52;

using ChartStyleFileBytes = std::array<std::uint8_t, chartStyleFileSize>;

ChartStyleFileBytes encodeChartStyleFile(const ChartStyle &style);

// The style of the first 52 bytes, taken unchecked; nothing when the file is shorter.
std::optional<ChartStyle> decodeChartStyleFile(std::span<const std::uint8_t> bytes);

// Only files whose name ends in exactly ".cfg", in lower case, are loaded as chart styles.
bool isChartStyleFileName(std::string_view path);

} // namespace zygora

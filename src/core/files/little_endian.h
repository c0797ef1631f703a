/*
 * Reads and writes 32-bit numbers byte by byte with shifts, so the data needs no alignment; the
 * signed pair goes through the unsigned one.
 */
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace zygora {

// 32-bit records in little-endian byte order, whatever the host's order.

inline std::uint32_t readLittleEndian32(std::span<const std::uint8_t> bytes, std::size_t offset) {
    // The casts come before the shifts, since a bare uint8_t would be promoted to signed int and a
    // high top byte would reach its sign bit. The span checks nothing: offset + 4 may not exceed
    // its size.
    return static_cast<std::uint32_t>(bytes[offset]) |
           static_cast<std::uint32_t>(bytes[offset + 1]) << 8 |
           static_cast<std::uint32_t>(bytes[offset + 2]) << 16 |
           static_cast<std::uint32_t>(bytes[offset + 3]) << 24;
}

inline void writeLittleEndian32(std::span<std::uint8_t> bytes, std::size_t offset,
                                std::uint32_t value) {
    // 300 is 0x012C and goes out as 2C 01 00 00.
    for (std::size_t i = 0; i < 4; ++i)
        bytes[offset + i] = static_cast<std::uint8_t>(value >> (8 * i));
}

// Two's complement; the conversions are exact in C++20.
inline std::int32_t readLittleEndianSigned32(std::span<const std::uint8_t> bytes,
                                             std::size_t offset) {
    return static_cast<std::int32_t>(readLittleEndian32(bytes, offset));
}

inline void writeLittleEndianSigned32(std::span<std::uint8_t> bytes, std::size_t offset,
                                      std::int32_t value) {
    writeLittleEndian32(bytes, offset, static_cast<std::uint32_t>(value));
}

} // namespace zygora

#pragma once

#include "common/io_error_text.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <span>
#include <variant>
#include <vector>

namespace zygora {

// Reads at most `size` bytes from the start of a file, opening it once. A shorter file
// gives fewer bytes; whether that is enough is for the caller to judge.
std::variant<std::vector<std::uint8_t>, IoError> readFileStart(const QString &path, qint64 size);

// Replaces the file with `bytes`. An existing file is replaced only once every byte is
// written, so a failed save leaves it as it was.
std::optional<IoError> writeWholeFile(const QString &path, std::span<const std::uint8_t> bytes);

} // namespace zygora

#pragma once

#include "core/files/io_error_text.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <span>
#include <variant>
#include <vector>

namespace zygora {

// Reads at most `size` bytes from the start of a plain file, opening it once and never
// waiting: a pipe or a device is refused. A shorter file gives fewer bytes; whether that is
// enough is for the caller to judge.
std::variant<std::vector<std::uint8_t>, IoError> readFileStart(const QString &path, qint64 size);

// Makes `bytes` the content of the file, refusing anything but a plain file. A failed save
// leaves an existing file as it was: the new content takes its place only once it is
// complete and synced to the disk. A file with other names or another owner is written in
// place, so that it stays the same file.
std::optional<IoError> writeWholeFile(const QString &path, std::span<const std::uint8_t> bytes);

} // namespace zygora

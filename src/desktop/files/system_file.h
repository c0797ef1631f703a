#pragma once

#include "core/files/io_error_text.h"
#include "desktop/files/file_descriptor.h"

#include <cstdint>
#include <optional>
#include <span>
#include <variant>
#include <vector>

// Steps on files of the system, each giving its failure as the file commands report it.
namespace zygora {

// The failure that errno names now.
IoError lastSystemError();

// Refuses what is not a plain file: a folder as access denied, anything else (a pipe, a
// device, a socket) as not a regular file.
std::optional<IoError> checkPlainFile(int descriptor);

// Reads at most `size` bytes from the start of a plain file; fewer when it is shorter. The
// file is opened without blocking, so a pipe or a device is refused at once.
std::variant<std::vector<std::uint8_t>, IoError> readPlainFileStart(const char *path,
                                                                    std::size_t size);

// Makes `bytes` the whole content of the open file, syncs it to the disk and closes it. A
// write that stops part-way without a reason of its own counts as a full disk.
std::optional<IoError> writeWholeAndClose(FileDescriptor &file,
                                          std::span<const std::uint8_t> bytes);

} // namespace zygora

#pragma once

#include "core/files/io_error_text.h"
#include "desktop/files/file_descriptor.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <sys/types.h>
#include <variant>
#include <vector>

// Steps on files of the system, each giving its failure as the file commands report it.
namespace zygora {

// The failure that errno names now.
IoError lastSystemError();

// The folder that holds the file `path`: "." for a bare name.
std::string folderOfPath(const std::string &path);

// Syncs the folder's list of names, so that a file added, exchanged or removed there stays so;
// file systems that keep no such list to sync say so with EINVAL.
std::optional<IoError> syncFolder(const FileDescriptor &folder);
std::optional<IoError> syncFolderAt(const std::string &folder);

// Refuses what is not a plain file: a folder as access denied, anything else (a pipe, a
// device, a socket) as not a regular file.
std::optional<IoError> checkPlainFile(int descriptor);

// Reads at most `size` bytes from the start of a plain file; fewer when it is shorter. The
// file is opened without blocking, so a pipe or a device is refused at once.
std::variant<std::vector<std::uint8_t>, IoError> readPlainFileStart(const char *path,
                                                                    std::size_t size);

// Reads at most `size` bytes from where the open file stands; fewer at its end.
std::variant<std::vector<std::uint8_t>, IoError> readFrom(int descriptor, std::size_t size);

// Writes all of `bytes` at `offset` of the open file.
std::optional<IoError> writeAt(int descriptor, std::span<const std::uint8_t> bytes, off_t offset);

// Makes `bytes` the whole content of the open file and syncs it to the disk. A write that
// stops part-way without a reason of its own counts as a full disk.
std::optional<IoError> writeWholeAndSync(int descriptor, std::span<const std::uint8_t> bytes);

// As writeWholeAndSync(), then closes the file.
std::optional<IoError> writeWholeAndClose(FileDescriptor &file,
                                          std::span<const std::uint8_t> bytes);

} // namespace zygora

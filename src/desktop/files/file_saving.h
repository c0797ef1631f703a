#pragma once

#include "core/files/io_error_text.h"

#include <sys/stat.h>

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace zygora {

// The file a save writes, as found before the writing starts.
struct SaveTarget {
    SaveTarget(std::string file, std::optional<struct stat> found);

    std::string path;                    // symbolic links resolved
    std::string folder;                  // the folder that holds it
    std::string name;                    // without its folder
    std::optional<struct stat> existing; // the plain file it replaces; none for a new file

    // A new file in its place would lose something: other names of the file would keep the
    // old content, or the file would no longer belong to its owner.
    bool mustKeepItsPlace() const;
};

// Writes a complete, synced new file beside the target, unnamed until then, and puts it in
// the target's place in one step; any failure leaves the target as it was. Where the folder
// refuses the new file, an existing target is written in place instead.
std::optional<IoError> replaceFile(const SaveTarget &target, std::span<const std::uint8_t> bytes);

// Writes the existing target in place, after making room for every byte. The whole old
// content is first kept in a complete, synced copy (see OldContentBackup), noted in the save's
// record, and written back should the writing fail all the same; where it cannot be kept,
// nothing is written. Where even the writing back fails, the failure names the copy, which
// then stays, as does the record for the next start of the program.
std::optional<IoError> overwriteFile(const SaveTarget &target, std::span<const std::uint8_t> bytes);

} // namespace zygora

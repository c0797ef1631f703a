#pragma once

#include "core/files/io_error_text.h"
#include "desktop/files/file_descriptor.h"
#include "desktop/files/file_saving.h"
#include "desktop/files/save_record.h"

#include <optional>
#include <string>
#include <variant>

namespace zygora {

// Makes the whole content of the open file `to` that of `from`, both read and written from
// their start, and syncs it.
std::optional<IoError> copyContent(int from, int to);

// Whether two open files hold the same bytes.
std::variant<bool, IoError> haveSameContent(int first, int second);

// The old content of a file about to be written in place, kept in a complete, synced copy
// until the new content is safe: hidden beside the file, or where its folder takes no new file
// or has no room for one, in the folder of the save records. The copy has a name only once it
// is complete; the save's record names it and, from then on, its length. Unless removed or
// kept, the copy is gone again when the object goes out of scope.
class OldContentBackup {
public:
    static std::variant<OldContentBackup, IoError> make(int file, const SaveTarget &target,
                                                        SaveRecord &record);

    OldContentBackup(OldContentBackup &&other) noexcept;
    OldContentBackup &operator=(OldContentBackup &&) = delete;
    OldContentBackup(const OldContentBackup &) = delete;
    OldContentBackup &operator=(const OldContentBackup &) = delete;
    ~OldContentBackup();

    const std::string &path() const { return path_; }

    // Writes the old content back into the open file.
    std::optional<IoError> putBack(int file) const { return copyContent(file_.get(), file); }

    // Removes the copy once the new content is safe.
    std::optional<IoError> remove();

    // Leaves the copy where it is, for the user and the next start of the program.
    void keep() { path_.clear(); }

private:
    OldContentBackup(FileDescriptor file, std::string path);

    FileDescriptor file_;
    std::string path_;
};

// Whether `name` is the name of a copy of the old content of `targetName` beside it.
bool isBackupNameFor(const std::string &name, const std::string &targetName);

} // namespace zygora

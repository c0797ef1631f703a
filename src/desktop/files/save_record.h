#pragma once

#include "core/files/io_error_text.h"
#include "desktop/files/file_descriptor.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

namespace zygora {

// What the program notes of a save while it runs, so that the next start can undo what a crash
// or a kill left half done.
struct RecordedSave {
    std::string target;
    // The copy of the old content of a file written in place; empty for a save that puts a new
    // file in the target's place.
    std::string backup;
    // The backup's length, noted once the backup is complete and synced, before the target is
    // touched: without it, the save has changed nothing yet.
    std::optional<std::uint64_t> backupLength;

    bool operator==(const RecordedSave &) const = default;
};

std::vector<std::uint8_t> encodeRecordedSave(const RecordedSave &save);
// Nothing for a record that is not complete.
std::optional<RecordedSave> decodeRecordedSave(std::span<const std::uint8_t> bytes);

// The user's own folder for the records of saves in progress: "zygora" in $XDG_RUNTIME_DIR,
// else "zygora-<user id>" in the temp folder; made on first use, with mode 0700. A folder of
// that name that another user could change is refused.
std::variant<std::string, IoError> saveRecordFolder();

// The record of one save in progress, locked while it lives, so that no other start of the
// program takes the save for interrupted; removed when it goes out of scope.
class SaveRecord {
public:
    static std::variant<SaveRecord, IoError> begin();

    SaveRecord(SaveRecord &&other) noexcept;
    SaveRecord &operator=(SaveRecord &&) = delete;
    SaveRecord(const SaveRecord &) = delete;
    SaveRecord &operator=(const SaveRecord &) = delete;
    ~SaveRecord();

    // Notes the save anew, synced.
    std::optional<IoError> note(const RecordedSave &save);
    const std::string &folder() const { return folder_; }
    // Leaves the record for the next start to act on.
    void keep() { path_.clear(); }

private:
    SaveRecord(FileDescriptor file, std::string folder, std::string path);

    FileDescriptor file_;
    std::string folder_;
    std::string path_;
};

// Whether `name` in the folder of the records is a record.
bool isSaveRecordName(const std::string &name);

// Takes the lock of an open record or backup that a save in progress holds; false while
// another save holds it.
bool lockAgainstOtherSaves(int descriptor);

} // namespace zygora

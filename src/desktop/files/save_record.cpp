/*
 * Stores what a running save is doing in a small locked file, and reads such files back strictly.
 * A record is a run of zero-ended fields: the mark, the target, the backup and, once known, the
 * backup's length. begin() finds a private folder, creates a record under a random name there and
 * locks it; note() then rewrites the whole record through the same descriptor. The destructor
 * unlinks the record while the lock is still held, unless keep() or a move has emptied the path.
 */
#include "desktop/files/save_record.h"

#include "desktop/files/system_file.h"
#include "desktop/files/temporary_file.h"

#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <fcntl.h>
#include <string_view>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zygora {
namespace {

constexpr std::string_view recordMark = "zygora-save";
constexpr std::string_view recordPrefix = "save-";
constexpr int recordNameAttempts = 16;

// A path cannot contain a zero byte, so the fields need no escaping.
void appendField(std::vector<std::uint8_t> &bytes, std::string_view field) {
    bytes.insert(bytes.end(), field.begin(), field.end());
    bytes.push_back(0);
}

// The fields of a record, each ended by a zero byte; an unended last field is not yet written.
std::vector<std::string_view> fieldsOf(std::span<const std::uint8_t> bytes) {
    const std::string_view text(reinterpret_cast<const char *>(bytes.data()), bytes.size());
    std::vector<std::string_view> fields;
    for (std::size_t from = 0;;) {
        // A length cut off as "12" without its zero byte is dropped, which leaves three fields:
        // the record then reads as one whose backup is not complete.
        const std::size_t end = text.find('\0', from);
        if (end == std::string_view::npos)
            return fields;
        fields.push_back(text.substr(from, end - from));
        from = end + 1;
    }
}

std::optional<std::uint64_t> lengthIn(std::string_view field) {
    std::uint64_t length = 0;
    const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), length);
    // The number must fill the whole field: "12x" stops at the x and is refused, as are a sign and
    // a value beyond 64 bits.
    if (error != std::errc() || end != field.data() + field.size() || field.empty())
        return std::nullopt;
    return length;
}

// The folder made if need be and checked to be the user's alone.
std::variant<std::string, IoError> ownFolder(const std::string &folder) {
    // A folder that already exists is no failure here, but it has to pass the same checks as a new
    // one.
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST)
        return lastSystemError();
    struct stat status {};
    // lstat() does not follow a symbolic link, so a link under this name fails the folder test
    // below, wherever it leads.
    if (::lstat(folder.c_str(), &status) != 0)
        return lastSystemError();
    // Any permission for group or others refuses the folder: 0750 & 077 leaves 050, while 0700
    // leaves 0.
    if (!S_ISDIR(status.st_mode) || status.st_uid != ::geteuid() || (status.st_mode & 077) != 0)
        return IoError{IoErrorKind::AccessDenied, EACCES};
    return folder;
}

std::string tempFolder() {
    const char *folder = std::getenv("TMPDIR");
    return folder && *folder ? folder : "/tmp";
}

} // namespace

std::vector<std::uint8_t> encodeRecordedSave(const RecordedSave &save) {
    std::vector<std::uint8_t> bytes;
    appendField(bytes, recordMark);
    appendField(bytes, save.target);
    appendField(bytes, save.backup);
    if (save.backupLength)
        appendField(bytes, std::to_string(*save.backupLength));
    return bytes;
}

std::optional<RecordedSave> decodeRecordedSave(std::span<const std::uint8_t> bytes) {
    const auto fields = fieldsOf(bytes);
    // An empty backup is allowed, as a save that replaces the target has none; an empty target is
    // not.
    if (fields.size() < 3 || fields.size() > 4 || fields[0] != recordMark || fields[1].empty())
        return std::nullopt;
    RecordedSave save{std::string(fields[1]), std::string(fields[2]), std::nullopt};
    if (fields.size() == 4) {
        save.backupLength = lengthIn(fields[3]);
        if (!save.backupLength)
            return std::nullopt;
    }
    return save;
}

std::variant<std::string, IoError> saveRecordFolder() {
    // A runtime folder that is unset, empty or unusable is not reported; the temp folder is tried
    // instead, and only its failure reaches the caller.
    if (const char *runtime = std::getenv("XDG_RUNTIME_DIR"); runtime && *runtime) {
        auto folder = ownFolder(std::string(runtime) + "/zygora");
        if (std::holds_alternative<std::string>(folder))
            return folder;
    }
    // The user id keeps users who share one temp folder from meeting under the same name.
    return ownFolder(tempFolder() + "/zygora-" + std::to_string(::geteuid()));
}

std::variant<SaveRecord, IoError> SaveRecord::begin() {
    auto found = saveRecordFolder();
    if (const auto *failure = std::get_if<IoError>(&found))
        return *failure;
    const std::string &folder = std::get<std::string>(found);
    for (int attempt = 0; attempt < recordNameAttempts; ++attempt) {
        std::string path = folder + "/" + std::string(recordPrefix) + randomNameSuffix();
        // O_EXCL makes the open fail if the name is taken, so no other save's record is reused.
        // O_CLOEXEC keeps the descriptor, and with it the lock, out of programs started meanwhile.
        FileDescriptor file(
            ::open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
        if (!file.isOpen()) {
            if (errno == EEXIST)
                continue;
            return lastSystemError();
        }
        struct stat status {};
        // Another start can lock and unlink the file between the open and this lock, so the link
        // count is read only once the lock is held.
        if (::flock(file.get(), LOCK_EX) != 0 || ::fstat(file.get(), &status) != 0)
            return lastSystemError();
        // A start of the program found the record still empty and took it for left over.
        if (status.st_nlink == 0)
            continue;
        return SaveRecord(std::move(file), folder, std::move(path));
    }
    // Reached when each of the 16 names was taken or its file was removed before the lock.
    return ioErrorFromSystemError(EEXIST);
}

SaveRecord::SaveRecord(FileDescriptor file, std::string folder, std::string path)
    : file_(std::move(file)), folder_(std::move(folder)), path_(std::move(path)) {}

SaveRecord::SaveRecord(SaveRecord &&other) noexcept
    : file_(std::move(other.file_)), folder_(std::move(other.folder_)),
      path_(std::exchange(other.path_, {})) {}

SaveRecord::~SaveRecord() {
    if (!path_.empty()) // before the lock goes with the closing
        ::unlink(path_.c_str());
}

std::optional<IoError> SaveRecord::note(const RecordedSave &save) {
    return writeWholeAndSync(file_.get(), encodeRecordedSave(save));
}

bool isSaveRecordName(const std::string &name) {
    return isPrefixWithRandomSuffix(name, std::string(recordPrefix));
}

bool lockAgainstOtherSaves(int descriptor) {
    // LOCK_NB returns at once instead of waiting for the other save to end. Any failure of flock()
    // gives false, so a file that cannot be locked is treated as in use. A lock gained lasts until
    // the open file is closed.
    return ::flock(descriptor, LOCK_EX | LOCK_NB) == 0;
}

} // namespace zygora

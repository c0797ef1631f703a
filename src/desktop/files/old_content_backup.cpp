/*
 * Keeps a file's old bytes in a hidden, synced copy while the file is written in place, and copies
 * or compares such bytes when they are needed again. make() tries the target's own folder first
 * and the record's folder second; each try notes the save in the record twice, with the copy's
 * name before that name exists and with its length once the copy is on disk. Reads and writes go
 * by explicit offset, so the positions of the open files neither matter nor move. The resulting
 * object owns the copy's name and its locked descriptor, and an empty path means that it has
 * nothing to remove.
 */
#include "desktop/files/old_content_backup.h"

#include "desktop/files/system_file.h"
#include "desktop/files/temporary_file.h"

#include <cerrno>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zygora {
namespace {

constexpr std::size_t copiedAtOnce = 1 << 20;
constexpr int backupNameAttempts = 16;
// The longest target name whose backup name, "." + name + "~" + eight digits, the system takes.
constexpr std::size_t longestNameBacked = 245;
// Bounds the copy's name in the records' folder at 200 + 1 + 8 = 209 bytes, however long the
// target's name is.
constexpr std::size_t keptNameLength = 200;
constexpr mode_t backupMode = 0600; // the old content is for the user's eyes alone

std::string backupPrefixBeside(const std::string &targetName) {
    return "." + targetName + "~";
}

// Where the folder of the file will not or cannot hold the copy.
bool isRefusedOrFull(const IoError &error) {
    // A full disk is told by its kind, because writeAt() reports a write of zero bytes as DiskFull
    // with system error 0.
    return error.systemError == EACCES || error.systemError == EPERM ||
           error.systemError == EROFS || error.kind == IoErrorKind::DiskFull;
}

// Gives what a single pread() returns, at most 1 MiB; an empty vector means the end of the file.
// Callers must advance by the size returned, not by the size asked for.
std::variant<std::vector<std::uint8_t>, IoError> readAt(int descriptor, off_t offset) {
    std::vector<std::uint8_t> bytes(copiedAtOnce);
    for (;;) {
        const ssize_t read = ::pread(descriptor, bytes.data(), bytes.size(), offset);
        if (read >= 0) {
            bytes.resize(static_cast<std::size_t>(read));
            return bytes;
        }
        if (errno != EINTR)
            return lastSystemError();
    }
}

// Copies the file's content into a new file named `folder`/`name` once complete and synced,
// noting it in the record first, then its length.
std::variant<FileDescriptor, IoError> placeCopy(int file, const std::string &folder,
                                                const std::string &name, SaveRecord &record,
                                                RecordedSave &save) {
    // The name is noted before a file can bear it, so a crash right after the linking still leaves
    // a record that leads to the copy.
    save.backup = folder + "/" + name;
    // An earlier try may have set the length and then failed to note it; left in place, it would
    // declare this unfinished copy complete.
    save.backupLength.reset();
    if (auto failure = record.note(save))
        return *failure;
    auto created = TemporaryFile::create(folder, name, backupMode);
    if (const auto *failure = std::get_if<IoError>(&created))
        return *failure;
    auto &copy = std::get<TemporaryFile>(created);
    // Locked before linkAs() gives it its name, so another start that finds the copy there cannot
    // take its lock while this save runs.
    if (::flock(copy.file().get(), LOCK_EX) != 0)
        return lastSystemError();
    if (auto failure = copyContent(file, copy.file().get()))
        return *failure;
    if (auto failure = copy.linkAs(save.backup))
        return *failure;
    // The lock belongs to the open file, so moving the descriptor out keeps it held for as long as
    // the backup object lives.
    FileDescriptor named = std::move(copy.file());
    // The new name must be on disk before the length is noted, since the length declares the copy
    // usable. From here on each failure unlinks the name by hand, as no OldContentBackup owns it
    // yet.
    if (auto failure = syncFolderAt(folder)) {
        ::unlink(save.backup.c_str());
        return *failure;
    }
    struct stat status {};
    if (::fstat(named.get(), &status) != 0) {
        ::unlink(save.backup.c_str());
        return lastSystemError();
    }
    save.backupLength = static_cast<std::uint64_t>(status.st_size);
    if (auto failure = record.note(save)) {
        ::unlink(save.backup.c_str());
        return *failure;
    }
    return named;
}

// As placeCopy(), under a new random name each time the chosen one is taken.
std::variant<FileDescriptor, IoError> placeCopyUnderNewName(int file, const std::string &folder,
                                                            const std::string &prefix,
                                                            SaveRecord &record,
                                                            RecordedSave &save) {
    // Up to 16 names are tried, each with a fresh copy and a rewritten record. Only EEXIST leads
    // to another round; the sixteenth EEXIST and any other failure go to the caller.
    for (int attempt = 1;; ++attempt) {
        auto placed = placeCopy(file, folder, prefix + randomNameSuffix(), record, save);
        const auto *failure = std::get_if<IoError>(&placed);
        if (!failure || failure->systemError != EEXIST || attempt == backupNameAttempts)
            return placed;
    }
}

} // namespace

std::optional<IoError> copyContent(int from, int to) {
    off_t offset = 0;
    for (;;) {
        auto read = readAt(from, offset);
        if (const auto *failure = std::get_if<IoError>(&read))
            return *failure;
        const auto &bytes = std::get<std::vector<std::uint8_t>>(read);
        if (bytes.empty())
            break;
        if (auto failure = writeAt(to, bytes, offset))
            return failure;
        offset += static_cast<off_t>(bytes.size());
    }
    // The offset now equals the source's length, so truncating drops what a longer target still
    // holds: 10 bytes copied over a file of 25 leave 10.
    if (::ftruncate(to, offset) != 0 || ::fdatasync(to) != 0)
        return lastSystemError();
    return std::nullopt;
}

std::variant<bool, IoError> haveSameContent(int first, int second) {
    for (off_t offset = 0;;) {
        auto one = readAt(first, offset);
        if (const auto *failure = std::get_if<IoError>(&one))
            return *failure;
        auto other = readAt(second, offset);
        if (const auto *failure = std::get_if<IoError>(&other))
            return *failure;
        const auto &bytes = std::get<std::vector<std::uint8_t>>(one);
        // The vectors' sizes are compared too, so a file that merely begins with the other's bytes
        // counts as different.
        if (bytes != std::get<std::vector<std::uint8_t>>(other))
            return false;
        if (bytes.empty())
            return true;
        offset += static_cast<off_t>(bytes.size());
    }
}

std::variant<OldContentBackup, IoError> OldContentBackup::make(int file, const SaveTarget &target,
                                                               SaveRecord &record) {
    RecordedSave save{target.path, {}, std::nullopt};
    // This failure stands only when the name is too long for the first try, and then leads on to
    // the second.
    std::variant<FileDescriptor, IoError> placed = IoError{IoErrorKind::InvalidFileName, 0};
    if (target.name.size() <= longestNameBacked)
        placed = placeCopyUnderNewName(file, target.folder, backupPrefixBeside(target.name), record,
                                       save);
    // A refusing or full folder, or a name over 245 bytes, moves the copy to the records' folder;
    // other failures are returned as they are.
    if (const auto *failure = std::get_if<IoError>(&placed);
        failure && (target.name.size() > longestNameBacked || isRefusedOrFull(*failure)))
        placed = placeCopyUnderNewName(file, record.folder(),
                                       target.name.substr(0, keptNameLength) + "~", record, save);
    if (const auto *failure = std::get_if<IoError>(&placed))
        return *failure;
    return OldContentBackup(std::move(std::get<FileDescriptor>(placed)), save.backup);
}

OldContentBackup::OldContentBackup(FileDescriptor file, std::string path)
    : file_(std::move(file)), path_(std::move(path)) {}

// A moved-from string need not be empty, so the path is exchanged for an empty one; otherwise the
// destructor of `other` could delete the copy that this object now owns.
OldContentBackup::OldContentBackup(OldContentBackup &&other) noexcept
    : file_(std::move(other.file_)), path_(std::exchange(other.path_, {})) {}

OldContentBackup::~OldContentBackup() {
    if (!path_.empty())
        ::unlink(path_.c_str());
}

std::optional<IoError> OldContentBackup::remove() {
    // On failure the path stays set, so the destructor tries the removal once more.
    if (::unlink(path_.c_str()) != 0)
        return lastSystemError();
    // Should the removal not last, the next save of the file finds the copy and puts the old
    // content back before it writes: nothing is lost.
    syncFolderAt(folderOfPath(std::exchange(path_, {})));
    return std::nullopt;
}

bool isBackupNameFor(const std::string &name, const std::string &targetName) {
    // make() puts no copy beside a target with a longer name, so nothing found there can be one.
    return targetName.size() <= longestNameBacked &&
           isPrefixWithRandomSuffix(name, backupPrefixBeside(targetName));
}

} // namespace zygora

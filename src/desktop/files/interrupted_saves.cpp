#include "desktop/files/interrupted_saves.h"

#include "core/files/file_name.h"
#include "desktop/files/file_descriptor.h"
#include "desktop/files/file_saving.h"
#include "desktop/files/old_content_backup.h"
#include "desktop/files/save_record.h"
#include "desktop/files/system_file.h"
#include "desktop/files/temporary_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace zygora {
namespace {

constexpr std::size_t longestRecord = 16 << 10;

std::vector<std::string> namesIn(const std::string &folder) {
    const std::unique_ptr<DIR, int (*)(DIR *)> listing(::opendir(folder.c_str()), ::closedir);
    std::vector<std::string> names;
    if (!listing)
        return names;
    while (const dirent *entry = ::readdir(listing.get()))
        names.emplace_back(entry->d_name);
    return names;
}

void removeStaleTemporaryFilesOf(const std::string &path) {
    removeStaleTemporaryFiles(folderOfPath(path), std::string(fileNameOfPath(path)));
}

// Puts the content of the copy `backupPath` back into `target` where it differs, then removes
// the copy. Nothing where the copy is gone, belongs to another user or to a save still running.
std::optional<InterruptedSave> restore(const std::string &target, const std::string &backupPath,
                                       std::optional<std::uint64_t> length) {
    FileDescriptor backup(::open(backupPath.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
    struct stat status {};
    if (!backup.isOpen() || ::fstat(backup.get(), &status) != 0 || !S_ISREG(status.st_mode) ||
        status.st_uid != ::geteuid() || !lockAgainstOtherSaves(backup.get()))
        return std::nullopt;
    const auto damaged = [&](IoError error) {
        error.damagedFileBackup = backupPath;
        return InterruptedSave{target, error};
    };
    if (length && static_cast<std::uint64_t>(status.st_size) != *length)
        return damaged({IoErrorKind::ReadBeyondEnd, 0});
    FileDescriptor file(::open(target.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC));
    if (!file.isOpen())
        return damaged(lastSystemError());
    if (auto failure = checkPlainFile(file.get()))
        return damaged(*failure);
    const auto same = haveSameContent(backup.get(), file.get());
    if (const auto *failure = std::get_if<IoError>(&same))
        return damaged(*failure);
    const bool changed = !std::get<bool>(same);
    if (changed)
        if (auto failure = copyContent(backup.get(), file.get()))
            return damaged(*failure);
    ::unlink(backupPath.c_str());
    syncFolderAt(folderOfPath(backupPath));
    if (!changed)
        return std::nullopt;
    return InterruptedSave{target, std::nullopt};
}

std::optional<InterruptedSave> recover(const RecordedSave &save) {
    removeStaleTemporaryFilesOf(save.target);
    if (save.backup.empty())
        return std::nullopt;
    removeStaleTemporaryFilesOf(save.backup);
    if (!save.backupLength) { // the target is untouched; a copy may be complete all the same
        ::unlink(save.backup.c_str());
        return std::nullopt;
    }
    return restore(save.target, save.backup, save.backupLength);
}

// Acts on the record at `path` unless its save still runs; with `onlyTarget`, only on a
// record of a save of that file. The record is gone afterwards.
std::optional<InterruptedSave> recoverRecorded(const std::string &path,
                                               const std::string *onlyTarget) {
    FileDescriptor record(::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
    if (!record.isOpen() || !lockAgainstOtherSaves(record.get()))
        return std::nullopt;
    const auto read = readFrom(record.get(), longestRecord);
    const auto *bytes = std::get_if<std::vector<std::uint8_t>>(&read);
    const auto save = bytes ? decodeRecordedSave(*bytes) : std::nullopt;
    if (onlyTarget && (!save || save->target != *onlyTarget))
        return std::nullopt;
    auto interrupted = save ? recover(*save) : std::nullopt;
    // A copy that could not be put back stays named in the record for the next start to try
    // again, unless a new save of the file is about to make it old.
    if (!interrupted || !interrupted->damage || onlyTarget)
        ::unlink(path.c_str());
    return interrupted;
}

std::vector<std::string> recordPaths() {
    const auto folder = saveRecordFolder();
    std::vector<std::string> paths;
    if (const auto *found = std::get_if<std::string>(&folder))
        for (const std::string &name : namesIn(*found))
            if (isSaveRecordName(name))
                paths.push_back(*found + "/" + name);
    return paths;
}

} // namespace

std::vector<InterruptedSave> recoverInterruptedSaves() {
    std::vector<InterruptedSave> interrupted;
    for (const std::string &path : recordPaths())
        if (auto save = recoverRecorded(path, nullptr))
            interrupted.push_back(std::move(*save));
    return interrupted;
}

void recoverInterruptedSavesOf(const SaveTarget &target) {
    for (const std::string &path : recordPaths())
        recoverRecorded(path, &target.path);
    for (const std::string &name : namesIn(target.folder))
        if (isBackupNameFor(name, target.name))
            restore(target.path, target.folder + "/" + name, std::nullopt);
    removeStaleTemporaryFiles(target.folder, target.name);
}

} // namespace zygora

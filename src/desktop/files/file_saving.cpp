#include "desktop/files/file_saving.h"

#include "core/files/file_name.h"
#include "desktop/files/file_descriptor.h"
#include "desktop/files/old_content_backup.h"
#include "desktop/files/save_record.h"
#include "desktop/files/system_file.h"
#include "desktop/files/temporary_file.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace zygora {
namespace {

// Refusals that a file written in place may not meet: the folder takes no new file, or the
// new file cannot be given the old one's group.
bool isRefusedPermission(const IoError &error) {
    return error.systemError == EACCES || error.systemError == EPERM;
}

// The file system has no way to reserve room for a file or to exchange two names.
bool isUnsupported(int systemError) {
    return systemError == EOPNOTSUPP || systemError == ENOSYS || systemError == EINVAL;
}

std::optional<IoError> giveModeAndGroup(int descriptor, const struct stat &old) {
    struct stat status {};
    if (::fstat(descriptor, &status) != 0)
        return lastSystemError();
    if (status.st_gid != old.st_gid &&
        ::fchown(descriptor, static_cast<uid_t>(-1), old.st_gid) != 0)
        return lastSystemError();
    if (::fchmod(descriptor, old.st_mode & 07777) != 0)
        return lastSystemError();
    return std::nullopt;
}

// Puts a complete new file in the target's place. The old file stays under the new file's
// hidden name until commit(); a file system that cannot exchange two names replaces it at
// once. Unless committed, the target is as before when this goes out of scope.
class Exchange {
public:
    explicit Exchange(const SaveTarget &target) : target_(target) {}
    ~Exchange() { rollBack(); }
    Exchange(const Exchange &) = delete;
    Exchange &operator=(const Exchange &) = delete;

    // Gives the new file a name: the target's own for a new file, else a hidden one.
    std::optional<IoError> name(TemporaryFile &file) {
        if (!target_.existing) {
            if (auto failure = file.linkAs(target_.path))
                return failure;
            stage_ = Stage::Added;
            return std::nullopt;
        }
        auto hidden = file.linkBeside();
        if (const auto *failure = std::get_if<IoError>(&hidden))
            return *failure;
        path_ = std::get<std::string>(hidden);
        stage_ = Stage::Named;
        return std::nullopt;
    }

    std::optional<IoError> takePlace() {
        if (stage_ != Stage::Named)
            return std::nullopt;
        if (::renameat2(AT_FDCWD, path_.c_str(), AT_FDCWD, target_.path.c_str(), RENAME_EXCHANGE) ==
            0) {
            stage_ = Stage::Exchanged;
            return std::nullopt;
        }
        if (!isUnsupported(errno))
            return lastSystemError();
        if (::rename(path_.c_str(), target_.path.c_str()) != 0)
            return lastSystemError();
        stage_ = Stage::Committed;
        return std::nullopt;
    }

    // Removes the old file.
    std::optional<IoError> commit() {
        if (stage_ == Stage::Exchanged && ::unlink(path_.c_str()) != 0)
            return lastSystemError();
        stage_ = Stage::Committed;
        return std::nullopt;
    }

private:
    enum class Stage { None, Named, Exchanged, Added, Committed };

    void rollBack() {
        switch (stage_) {
        case Stage::Exchanged:
            ::renameat2(AT_FDCWD, path_.c_str(), AT_FDCWD, target_.path.c_str(), RENAME_EXCHANGE);
            [[fallthrough]];
        case Stage::Named:
            ::unlink(path_.c_str());
            break;
        case Stage::Added:
            ::unlink(target_.path.c_str());
            break;
        case Stage::None:
        case Stage::Committed:
            break;
        }
    }

    const SaveTarget &target_;
    std::string path_;
    Stage stage_ = Stage::None;
};

std::optional<IoError> inPlaceIfRefused(const SaveTarget &target,
                                        std::span<const std::uint8_t> bytes, const IoError &error) {
    if (target.existing && isRefusedPermission(error))
        return overwriteFile(target, bytes);
    return error;
}

} // namespace

SaveTarget::SaveTarget(std::string file, std::optional<struct stat> found)
    : path(std::move(file)), folder(folderOfPath(path)), name(fileNameOfPath(path)),
      existing(found) {}

bool SaveTarget::mustKeepItsPlace() const {
    return existing && (existing->st_nlink > 1 || existing->st_uid != ::geteuid());
}

std::optional<IoError> replaceFile(const SaveTarget &target, std::span<const std::uint8_t> bytes) {
    // A save without its record still leaves the target whole; only the hidden file a kill
    // may leave would wait for the next save of the target.
    auto record = SaveRecord::begin();
    if (auto *begun = std::get_if<SaveRecord>(&record))
        begun->note({target.path, {}, std::nullopt});
    FileDescriptor folder(::open(target.folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!folder.isOpen())
        return inPlaceIfRefused(target, bytes, lastSystemError());
    auto created = TemporaryFile::create(target.folder, target.name);
    if (const auto *failure = std::get_if<IoError>(&created))
        return inPlaceIfRefused(target, bytes, *failure);
    auto &file = std::get<TemporaryFile>(created);
    if (target.existing)
        if (auto failure = giveModeAndGroup(file.file().get(), *target.existing))
            return inPlaceIfRefused(target, bytes, *failure);
    if (auto failure = writeWholeAndSync(file.file().get(), bytes))
        return failure;
    Exchange exchange(target);
    if (auto failure = exchange.name(file))
        return failure;
    if (!file.file().close())
        return lastSystemError();
    if (auto failure = exchange.takePlace())
        return failure;
    if (auto failure = syncFolder(folder))
        return failure;
    if (!folder.close())
        return lastSystemError();
    return exchange.commit();
}

std::optional<IoError> overwriteFile(const SaveTarget &target,
                                     std::span<const std::uint8_t> bytes) {
    FileDescriptor file(::open(target.path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC));
    if (!file.isOpen())
        return lastSystemError();
    if (auto failure = checkPlainFile(file.get()))
        return failure;
    auto begun = SaveRecord::begin();
    if (const auto *failure = std::get_if<IoError>(&begun))
        return *failure;
    auto &record = std::get<SaveRecord>(begun);
    auto kept = OldContentBackup::make(file.get(), target, record);
    if (const auto *failure = std::get_if<IoError>(&kept))
        return *failure;
    auto &backup = std::get<OldContentBackup>(kept);
    // Room for every byte first, so that a full disk cannot stop the writing part-way.
    if (::fallocate(file.get(), FALLOC_FL_KEEP_SIZE, 0, static_cast<off_t>(bytes.size())) != 0 &&
        !isUnsupported(errno))
        return lastSystemError();
    auto failure = writeWholeAndSync(file.get(), bytes);
    if (!failure && !file.close())
        failure = lastSystemError();
    if (!failure)
        failure = backup.remove();
    if (!failure)
        return std::nullopt;
    if (!file.isOpen())
        file = FileDescriptor(::open(target.path.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC));
    if (file.isOpen() && !backup.putBack(file.get()))
        return failure;
    failure->damagedFileBackup = backup.path();
    backup.keep();
    record.keep();
    return failure;
}

} // namespace zygora

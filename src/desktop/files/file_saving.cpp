#include "desktop/files/file_saving.h"

#include "desktop/files/file_descriptor.h"
#include "desktop/files/system_file.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <random>
#include <unistd.h>

namespace zygora {
namespace {

constexpr mode_t newFileMode = 0666; // narrowed by the umask, as for every new file
constexpr std::size_t longestRestorableFile = 1 << 20;
constexpr int temporaryNameAttempts = 16;

// Refusals that a file written in place may not meet: the folder takes no new file, or the
// new file cannot be given the old one's group.
bool isRefusedPermission(const IoError &error) {
    return error.systemError == EACCES || error.systemError == EPERM;
}

// The file system has no way to reserve room for a file or to exchange two names.
bool isUnsupported(int systemError) {
    return systemError == EOPNOTSUPP || systemError == ENOSYS || systemError == EINVAL;
}

// A hidden name beside the target; at most 200 bytes of the target's name keep it within
// the longest file name.
std::string temporaryPathBeside(const SaveTarget &target) {
    std::random_device random;
    char suffix[16];
    std::snprintf(suffix, sizeof suffix, ".%08x", static_cast<unsigned>(random()));
    return target.folder + "/." + target.name.substr(0, 200) + suffix;
}

// Syncs the folder's list of names, so that the exchange of files lasts; file systems
// that keep no such list to sync say so with EINVAL.
std::optional<IoError> syncFolder(const FileDescriptor &folder) {
    if (::fsync(folder.get()) != 0 && errno != EINVAL)
        return lastSystemError();
    return std::nullopt;
}

// A new file beside the target that takes the target's place once it is complete. Unless
// committed, it is gone again when it goes out of scope, and the target is as before.
class Replacement {
public:
    explicit Replacement(const SaveTarget &target) : target_(target) {}
    ~Replacement() { rollBack(); }
    Replacement(const Replacement &) = delete;
    Replacement &operator=(const Replacement &) = delete;

    // Creates the new file, with the mode and group of the file it replaces.
    std::optional<IoError> create() {
        for (int attempt = 0; attempt < temporaryNameAttempts && !file_.isOpen(); ++attempt) {
            path_ = temporaryPathBeside(target_);
            file_ = FileDescriptor(::open(
                path_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, newFileMode));
            if (!file_.isOpen() && errno != EEXIST)
                return lastSystemError();
        }
        if (!file_.isOpen())
            return lastSystemError();
        stage_ = Stage::Created;
        if (!target_.existing)
            return std::nullopt;
        struct stat status {};
        if (::fstat(file_.get(), &status) != 0)
            return lastSystemError();
        if (status.st_gid != target_.existing->st_gid &&
            ::fchown(file_.get(), static_cast<uid_t>(-1), target_.existing->st_gid) != 0)
            return lastSystemError();
        if (::fchmod(file_.get(), target_.existing->st_mode & 07777) != 0)
            return lastSystemError();
        return std::nullopt;
    }

    std::optional<IoError> write(std::span<const std::uint8_t> bytes) {
        return writeWholeAndClose(file_, bytes);
    }

    // Puts the new file in the target's place. The old file stays under the new file's name
    // until commit(); a file system that cannot exchange two names replaces it at once.
    std::optional<IoError> takePlace() {
        if (target_.existing) {
            if (::renameat2(AT_FDCWD, path_.c_str(), AT_FDCWD, target_.path.c_str(),
                            RENAME_EXCHANGE) == 0) {
                stage_ = Stage::Exchanged;
                return std::nullopt;
            }
            if (!isUnsupported(errno))
                return lastSystemError();
        }
        if (::rename(path_.c_str(), target_.path.c_str()) != 0)
            return lastSystemError();
        stage_ = target_.existing ? Stage::Committed : Stage::Added;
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
    enum class Stage { None, Created, Exchanged, Added, Committed };

    void rollBack() {
        switch (stage_) {
        case Stage::Exchanged:
            ::renameat2(AT_FDCWD, path_.c_str(), AT_FDCWD, target_.path.c_str(), RENAME_EXCHANGE);
            [[fallthrough]];
        case Stage::Created:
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
    FileDescriptor file_{-1};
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
    : path(std::move(file)), existing(found) {
    const std::size_t slash = path.find_last_of('/');
    folder = slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
    name = slash == std::string::npos ? path : path.substr(slash + 1);
}

bool SaveTarget::mustKeepItsPlace() const {
    return existing && (existing->st_nlink > 1 || existing->st_uid != ::geteuid());
}

std::optional<IoError> replaceFile(const SaveTarget &target, std::span<const std::uint8_t> bytes) {
    FileDescriptor folder(::open(target.folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!folder.isOpen())
        return inPlaceIfRefused(target, bytes, lastSystemError());
    Replacement replacement(target);
    if (auto failure = replacement.create())
        return inPlaceIfRefused(target, bytes, *failure);
    if (auto failure = replacement.write(bytes))
        return failure;
    if (auto failure = replacement.takePlace())
        return failure;
    if (auto failure = syncFolder(folder))
        return failure;
    if (!folder.close())
        return lastSystemError();
    return replacement.commit();
}

std::optional<IoError> overwriteFile(const SaveTarget &target,
                                     std::span<const std::uint8_t> bytes) {
    const auto read = readPlainFileStart(target.path.c_str(), longestRestorableFile + 1);
    if (const auto *failure = std::get_if<IoError>(&read))
        return *failure;
    const auto &old = std::get<std::vector<std::uint8_t>>(read);

    FileDescriptor file(::open(target.path.c_str(), O_WRONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC));
    if (!file.isOpen())
        return lastSystemError();
    if (auto failure = checkPlainFile(file.get()))
        return failure;
    // Room for every byte first, so that a full disk cannot stop the writing part-way.
    if (::fallocate(file.get(), FALLOC_FL_KEEP_SIZE, 0, static_cast<off_t>(bytes.size())) != 0 &&
        !isUnsupported(errno))
        return lastSystemError();
    const auto failure = writeWholeAndClose(file, bytes);
    if (failure && old.size() <= longestRestorableFile) {
        FileDescriptor again(::open(target.path.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC));
        if (again.isOpen())
            writeWholeAndClose(again, old);
    }
    return failure;
}

} // namespace zygora

#include "desktop/files/file_saving.h"

#include "desktop/files/file_descriptor.h"
#include "desktop/files/system_file.h"
#include "desktop/files/temporary_file.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace zygora {
namespace {

// The old content of a file written in place is kept in memory up to this length, and beyond
// it in an unnamed copy beside the file.
constexpr std::size_t longestContentKeptInMemory = 8 << 20;
constexpr std::size_t copiedAtOnce = 1 << 20;

// Refusals that a file written in place may not meet: the folder takes no new file, or the
// new file cannot be given the old one's group.
bool isRefusedPermission(const IoError &error) {
    return error.systemError == EACCES || error.systemError == EPERM;
}

// The file system has no way to reserve room for a file or to exchange two names.
bool isUnsupported(int systemError) {
    return systemError == EOPNOTSUPP || systemError == ENOSYS || systemError == EINVAL;
}

// Syncs the folder's list of names, so that the exchange of files lasts; file systems
// that keep no such list to sync say so with EINVAL.
std::optional<IoError> syncFolder(const FileDescriptor &folder) {
    if (::fsync(folder.get()) != 0 && errno != EINVAL)
        return lastSystemError();
    return std::nullopt;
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

// The whole old content of a file written in place, kept where it can be put back should the
// writing fail.
class OldContent {
public:
    // Reads the open file from its start. Where the old content cannot be kept, nothing may be
    // written: the failure says why.
    static std::variant<OldContent, IoError> keep(int file, const SaveTarget &target) {
        auto head = readFrom(file, longestContentKeptInMemory + 1);
        if (const auto *failure = std::get_if<IoError>(&head))
            return *failure;
        OldContent old(std::move(std::get<std::vector<std::uint8_t>>(head)));
        if (old.bytes_.size() <= longestContentKeptInMemory)
            return old;
        if (auto failure = old.copy(file, target))
            return *failure;
        return old;
    }

    std::optional<IoError> putBack(int file) {
        if (!copy_)
            return writeWholeAndSync(file, bytes_);
        off_t offset = 0;
        for (;;) {
            bytes_.resize(copiedAtOnce);
            const ssize_t read = ::pread(copy_->file().get(), bytes_.data(), copiedAtOnce, offset);
            if (read < 0)
                return lastSystemError();
            if (read == 0)
                break;
            bytes_.resize(static_cast<std::size_t>(read));
            if (auto failure = writeAt(file, bytes_, offset))
                return failure;
            offset += read;
        }
        if (::ftruncate(file, offset) != 0 || ::fdatasync(file) != 0)
            return lastSystemError();
        return std::nullopt;
    }

private:
    explicit OldContent(std::vector<std::uint8_t> head) : bytes_(std::move(head)) {}

    // Copies the whole old content, the part read so far first, into a file without name.
    std::optional<IoError> copy(int file, const SaveTarget &target) {
        auto created = TemporaryFile::create(target.folder, target.name);
        if (const auto *failure = std::get_if<IoError>(&created))
            return *failure;
        copy_.emplace(std::move(std::get<TemporaryFile>(created)));
        off_t offset = 0;
        while (!bytes_.empty()) {
            if (auto failure = writeAt(copy_->file().get(), bytes_, offset))
                return failure;
            offset += static_cast<off_t>(bytes_.size());
            auto next = readFrom(file, copiedAtOnce);
            if (const auto *failure = std::get_if<IoError>(&next))
                return *failure;
            bytes_ = std::move(std::get<std::vector<std::uint8_t>>(next));
        }
        return std::nullopt;
    }

    std::vector<std::uint8_t> bytes_;
    std::optional<TemporaryFile> copy_;
};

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
    auto kept = OldContent::keep(file.get(), target);
    if (const auto *failure = std::get_if<IoError>(&kept))
        return *failure;
    auto &old = std::get<OldContent>(kept);
    // Room for every byte first, so that a full disk cannot stop the writing part-way.
    if (::fallocate(file.get(), FALLOC_FL_KEEP_SIZE, 0, static_cast<off_t>(bytes.size())) != 0 &&
        !isUnsupported(errno))
        return lastSystemError();
    auto failure = writeWholeAndSync(file.get(), bytes);
    if (!failure && file.close())
        return std::nullopt;
    if (!failure)
        failure = lastSystemError();
    if (!file.isOpen())
        file = FileDescriptor(::open(target.path.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC));
    if (file.isOpen())
        old.putBack(file.get());
    return failure;
}

} // namespace zygora

#include "desktop/files/binary_file.h"

#include "desktop/files/file_saving.h"
#include "desktop/files/interrupted_saves.h"
#include "desktop/files/system_file.h"
#include "desktop/files/system_file_name.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>

namespace zygora {
namespace {

constexpr int mostLinksFollowed = 40; // as the system follows them

// The path names something that cannot be opened as a file. Looked at after a failure, since
// a missing file and a missing folder give the same errno.
std::optional<IoError> pathFailure(const std::string &path) {
    struct stat status {};
    if (::stat(folderOfPath(path).c_str(), &status) != 0 || !S_ISDIR(status.st_mode))
        return IoError{IoErrorKind::InvalidFileName, 0};
    if (::stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode))
        return IoError{IoErrorKind::AccessDenied, 0};
    return std::nullopt;
}

std::string systemPath(const QString &path) {
    return systemFileName(path).toStdString();
}

// The file behind a chain of symbolic links, so that the save replaces it, not the link.
std::string resolvedPath(const std::string &path) {
    char resolved[PATH_MAX];
    if (::realpath(path.c_str(), resolved) == nullptr)
        return path;
    return resolved;
}

// The name at the end of a chain of symbolic links, whether or not a file has that name yet:
// a save through a link whose file is missing creates the file, as editors do, and keeps the
// link.
std::variant<std::string, IoError> endOfLinks(std::string path) {
    for (int followed = 0; followed <= mostLinksFollowed; ++followed) {
        struct stat status {};
        if (::lstat(path.c_str(), &status) != 0 || !S_ISLNK(status.st_mode))
            return path;
        std::string target(static_cast<std::size_t>(PATH_MAX), '\0');
        const ssize_t length = ::readlink(path.c_str(), target.data(), target.size());
        if (length < 0)
            return lastSystemError();
        target.resize(static_cast<std::size_t>(length));
        path = target.starts_with('/') ? target : folderOfPath(path) + "/" + target;
    }
    return ioErrorFromSystemError(ELOOP);
}

std::variant<SaveTarget, IoError> findSaveTarget(const std::string &given) {
    const auto followed = endOfLinks(given);
    if (const auto *failure = std::get_if<IoError>(&followed))
        return *failure;
    const std::string &file = std::get<std::string>(followed);
    struct stat status {};
    if (::stat(file.c_str(), &status) != 0) {
        const IoError failure = lastSystemError();
        if (auto refused = pathFailure(file))
            return *refused;
        if (failure.kind != IoErrorKind::FileNotFound)
            return failure;
        return SaveTarget(file, std::nullopt);
    }
    if (S_ISDIR(status.st_mode))
        return IoError{IoErrorKind::AccessDenied, EISDIR};
    if (!S_ISREG(status.st_mode))
        return IoError{IoErrorKind::NotARegularFile, 0};
    return SaveTarget(resolvedPath(file), status);
}

} // namespace

std::variant<std::vector<std::uint8_t>, IoError> readFileStart(const QString &path, qint64 size) {
    if (path.isEmpty())
        return IoError{IoErrorKind::InvalidFileName, 0};
    const std::string file = systemPath(path);
    auto read = readPlainFileStart(file.c_str(), static_cast<std::size_t>(size));
    if (std::holds_alternative<IoError>(read))
        if (auto failure = pathFailure(file))
            return *failure;
    return read;
}

std::optional<IoError> writeWholeFile(const QString &path, std::span<const std::uint8_t> bytes) {
    if (path.isEmpty())
        return IoError{IoErrorKind::InvalidFileName, 0};
    const auto found = findSaveTarget(systemPath(path));
    if (const auto *failure = std::get_if<IoError>(&found))
        return *failure;
    const auto &target = std::get<SaveTarget>(found);
    recoverInterruptedSavesOf(target);
    if (target.mustKeepItsPlace())
        return overwriteFile(target, bytes);
    return replaceFile(target, bytes);
}

} // namespace zygora

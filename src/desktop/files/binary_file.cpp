#include "desktop/files/binary_file.h"

#include "desktop/files/file_saving.h"
#include "desktop/files/system_file.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <sys/stat.h>

namespace zygora {
namespace {

// The path names something that cannot be opened as a file. Looked at after a failure, since
// a missing file and a missing folder give the same errno.
std::optional<IoError> pathFailure(const QString &path) {
    const QFileInfo info(path);
    if (!QFileInfo(info.absolutePath()).isDir())
        return IoError{IoErrorKind::InvalidFileName, 0};
    if (info.isDir())
        return IoError{IoErrorKind::AccessDenied, 0};
    return std::nullopt;
}

std::string systemPath(const QString &path) {
    return QFile::encodeName(path).toStdString();
}

// The file behind a chain of symbolic links, so that the save replaces it, not the link.
std::string resolvedPath(const std::string &path) {
    char resolved[PATH_MAX];
    if (::realpath(path.c_str(), resolved) == nullptr)
        return path;
    return resolved;
}

std::variant<SaveTarget, IoError> findSaveTarget(const QString &path) {
    const std::string given = systemPath(path);
    struct stat status {};
    if (::stat(given.c_str(), &status) != 0) {
        const IoError failure = lastSystemError();
        if (auto refused = pathFailure(path))
            return *refused;
        if (failure.kind != IoErrorKind::FileNotFound)
            return failure;
        return SaveTarget(given, std::nullopt);
    }
    if (S_ISDIR(status.st_mode))
        return IoError{IoErrorKind::AccessDenied, EISDIR};
    if (!S_ISREG(status.st_mode))
        return IoError{IoErrorKind::NotARegularFile, 0};
    return SaveTarget(resolvedPath(given), status);
}

} // namespace

std::variant<std::vector<std::uint8_t>, IoError> readFileStart(const QString &path, qint64 size) {
    if (path.isEmpty())
        return IoError{IoErrorKind::InvalidFileName, 0};
    auto read = readPlainFileStart(systemPath(path).c_str(), static_cast<std::size_t>(size));
    if (std::holds_alternative<IoError>(read))
        if (auto failure = pathFailure(path))
            return *failure;
    return read;
}

std::optional<IoError> writeWholeFile(const QString &path, std::span<const std::uint8_t> bytes) {
    if (path.isEmpty())
        return IoError{IoErrorKind::InvalidFileName, 0};
    const auto found = findSaveTarget(path);
    if (const auto *failure = std::get_if<IoError>(&found))
        return *failure;
    const auto &target = std::get<SaveTarget>(found);
    if (target.mustKeepItsPlace())
        return overwriteFile(target, bytes);
    return replaceFile(target, bytes);
}

} // namespace zygora

#include "common/binary_file.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>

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

IoError openFailure(const QString &path, int systemError) {
    if (auto failure = pathFailure(path))
        return *failure;
    return ioErrorFromSystemError(systemError);
}

// A write that stopped part-way without a reason of its own counts as a full disk.
IoError writeFailure(const QFileDevice &file, int systemError) {
    if (file.error() == QFileDevice::ResourceError || systemError == 0)
        return IoError{IoErrorKind::DiskFull, systemError};
    return ioErrorFromSystemError(systemError);
}

} // namespace

std::variant<std::vector<std::uint8_t>, IoError> readFileStart(const QString &path, qint64 size) {
    if (path.isEmpty())
        return IoError{IoErrorKind::InvalidFileName, 0};
    QFile file(path);
    errno = 0;
    if (!file.open(QIODevice::ReadOnly))
        return openFailure(path, errno);
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
    errno = 0;
    const qint64 count = file.read(reinterpret_cast<char *>(bytes.data()), size);
    if (count < 0)
        return openFailure(path, errno);
    bytes.resize(static_cast<std::size_t>(count));
    return bytes;
}

std::optional<IoError> writeWholeFile(const QString &path, std::span<const std::uint8_t> bytes) {
    if (path.isEmpty())
        return IoError{IoErrorKind::InvalidFileName, 0};
    // Unbuffered, so that a write stopping part-way shows here: commit() does not look at a
    // failure of the final flush and would put a cut-off file in place of the old one.
    QSaveFile file(path);
    errno = 0;
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return openFailure(path, errno);
    const auto size = static_cast<qint64>(bytes.size());
    errno = 0;
    if (file.write(reinterpret_cast<const char *>(bytes.data()), size) != size)
        return writeFailure(file, errno);
    errno = 0;
    if (!file.commit())
        return openFailure(path, errno);
    return std::nullopt;
}

} // namespace zygora

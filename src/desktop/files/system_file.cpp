/*
 * Carries out single steps on files and folders through system calls, going on after interrupted
 * or partial transfers and returning failures as IoError values. The functions that write a whole
 * file build on writeAt(), then cut the file to its new length and sync it; readPlainFileStart()
 * checks the opened file before reading from it. lastSystemError() depends on errno, so it has to
 * be called before anything else can change that.
 */
#include "desktop/files/system_file.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zygora {

std::variant<std::vector<std::uint8_t>, IoError> readFrom(int descriptor, std::size_t size) {
    std::vector<std::uint8_t> bytes(size);
    std::size_t count = 0;
    while (count < size) {
        const ssize_t read = ::read(descriptor, bytes.data() + count, size - count);
        // Zero means the end of the file: asked for 100 bytes of a file with 30 left, the loop
        // ends here and the buffer shrinks to 30.
        if (read == 0)
            break;
        if (read > 0) {
            count += static_cast<std::size_t>(read);
            continue;
        }
        if (errno == EINTR)
            continue;
        if (errno == EAGAIN || errno == EWOULDBLOCK) // it would wait for a writer
            return IoError{IoErrorKind::NotARegularFile, errno};
        return lastSystemError();
    }
    bytes.resize(count);
    return bytes;
}

std::optional<IoError> writeAt(int descriptor, std::span<const std::uint8_t> bytes, off_t offset) {
    std::size_t count = 0;
    while (count < bytes.size()) {
        // Goes on after a partial write: if 60 of 100 bytes for offset 50 are taken, the next call
        // writes the other 40 at offset 110.
        const ssize_t written = ::pwrite(descriptor, bytes.data() + count, bytes.size() - count,
                                         offset + static_cast<off_t>(count));
        if (written > 0) {
            count += static_cast<std::size_t>(written);
            continue;
        }
        // Such a result sets no errno, and trying again could loop without end.
        if (written == 0)
            return IoError{IoErrorKind::DiskFull, 0};
        if (errno != EINTR)
            return lastSystemError();
    }
    return std::nullopt;
}

IoError lastSystemError() {
    return ioErrorFromSystemError(errno);
}

std::string folderOfPath(const std::string &path) {
    const std::size_t slash = path.find_last_of('/');
    // "a" gives ".", "/a" gives "/" and "/x/y" gives "/x"; without the case for slash 0, "/a"
    // would give an empty name.
    return slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
}

std::optional<IoError> syncFolder(const FileDescriptor &folder) {
    if (::fsync(folder.get()) != 0 && errno != EINVAL)
        return lastSystemError();
    return std::nullopt;
}

std::optional<IoError> syncFolderAt(const std::string &folder) {
    FileDescriptor opened(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!opened.isOpen())
        return lastSystemError();
    if (auto failure = syncFolder(opened))
        return failure;
    if (!opened.close())
        return lastSystemError();
    return std::nullopt;
}

std::optional<IoError> checkPlainFile(int descriptor) {
    struct stat status {};
    if (::fstat(descriptor, &status) != 0)
        return lastSystemError();
    if (S_ISDIR(status.st_mode))
        return IoError{IoErrorKind::AccessDenied, EISDIR};
    if (!S_ISREG(status.st_mode))
        return IoError{IoErrorKind::NotARegularFile, 0};
    return std::nullopt;
}

std::variant<std::vector<std::uint8_t>, IoError> readPlainFileStart(const char *path,
                                                                    std::size_t size) {
    // O_NOCTTY keeps a terminal opened by this path from becoming the program's controlling
    // terminal.
    FileDescriptor file(::open(path, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!file.isOpen())
        return lastSystemError();
    // The check looks at the opened file, not at the path, so what is read is what was checked
    // even if the path is replaced meanwhile.
    if (auto failure = checkPlainFile(file.get()))
        return *failure;
    auto read = readFrom(file.get(), size);
    // A failed close is reported only after a successful read, so that it does not hide the read's
    // own failure.
    if (!file.close() && std::holds_alternative<std::vector<std::uint8_t>>(read))
        return lastSystemError();
    return read;
}

std::optional<IoError> writeWholeAndSync(int descriptor, std::span<const std::uint8_t> bytes) {
    if (auto failure = writeAt(descriptor, bytes, 0))
        return failure;
    // Truncated after the write, so a shorter content leaves no tail: 12 bytes over 20 leave 12.
    // fdatasync() also brings the changed length to disk.
    if (::ftruncate(descriptor, static_cast<off_t>(bytes.size())) != 0 ||
        ::fdatasync(descriptor) != 0)
        return lastSystemError();
    return std::nullopt;
}

std::optional<IoError> writeWholeAndClose(FileDescriptor &file,
                                          std::span<const std::uint8_t> bytes) {
    // After a failure here the file is still open and remains the caller's to close.
    if (auto failure = writeWholeAndSync(file.get(), bytes))
        return failure;
    // Some file systems report a failed write only at the close, so its result counts as part of
    // the write.
    if (!file.close())
        return lastSystemError();
    return std::nullopt;
}

} // namespace zygora

#pragma once

#include <string>

namespace zygora {

// The kinds of input and output failure the file commands report.
enum class IoErrorKind {
    FileNotFound,
    InvalidFileName,
    TooManyOpenFiles,
    AccessDenied,
    ReadBeyondEnd,
    DiskFull,
    NotARegularFile, // a pipe, a device or a socket: neither a plain file nor a folder
    Other,
};

struct IoError {
    IoError() = default;
    IoError(IoErrorKind failure, int systemErrorNumber)
        : kind(failure), systemError(systemErrorNumber) {}

    IoErrorKind kind = IoErrorKind::Other;
    int systemError = 0; // the system's error number, shown for IoErrorKind::Other
    // Set when a failed save could not put the file's old content back: where that content
    // is kept now. The file itself is then damaged.
    std::string damagedFileBackup;

    bool operator==(const IoError &) const = default;
};

// The failure that a system error number (errno) stands for.
IoError ioErrorFromSystemError(int systemError);

// The German text of the error box, full stop included, e.g. "Datei nicht gefunden.".
std::string ioErrorText(const IoError &error);

} // namespace zygora

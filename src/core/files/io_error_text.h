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
    IoErrorKind kind = IoErrorKind::Other;
    int systemError = 0; // the system's error number, shown for IoErrorKind::Other

    bool operator==(const IoError &) const = default;
};

// The failure that a system error number (errno) stands for.
IoError ioErrorFromSystemError(int systemError);

// The German text of the error box, full stop included, e.g. "Datei nicht gefunden.".
std::string ioErrorText(const IoError &error);

} // namespace zygora

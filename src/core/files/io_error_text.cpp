/*
 * Maps errno numbers to the program's own kinds of failure and each kind to a German sentence. The
 * number stays in the result because the sentence for an unlisted error shows it. No errno leads
 * to ReadBeyondEnd or NotARegularFile here, so whoever detects those two has to set the kind
 * directly.
 */
#include "core/files/io_error_text.h"

#include <cerrno>

namespace zygora {

IoError ioErrorFromSystemError(int systemError) {
    switch (systemError) {
    case ENOENT:
        return {IoErrorKind::FileNotFound, systemError};
    case ENOTDIR:
    case ENAMETOOLONG:
        return {IoErrorKind::InvalidFileName, systemError};
    case EMFILE:
    case ENFILE:
        return {IoErrorKind::TooManyOpenFiles, systemError};
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
        return {IoErrorKind::AccessDenied, systemError};
    case ENOSPC:
    case EFBIG: // the file may not grow: the record is written only in part
#ifdef EDQUOT
    // Not every platform defines EDQUOT; without the guard the switch would not compile there.
    case EDQUOT:
#endif
        return {IoErrorKind::DiskFull, systemError};
    default:
        return {IoErrorKind::Other, systemError};
    }
}

std::string ioErrorText(const IoError &error) {
    switch (error.kind) {
    case IoErrorKind::FileNotFound:
        return "Datei nicht gefunden.";
    case IoErrorKind::InvalidFileName:
        return "Ungültiger Dateiname.";
    case IoErrorKind::TooManyOpenFiles:
        return "Zu viele geöffnete Dateien.";
    case IoErrorKind::AccessDenied:
        return "Dateizugriff verweigert.";
    case IoErrorKind::ReadBeyondEnd:
        return "Versuch hinter dem Dateiende zu lesen.";
    case IoErrorKind::DiskFull:
        return "Zu wenig Speicherplatz.";
    case IoErrorKind::NotARegularFile:
        return "Keine gewöhnliche Datei.";
    case IoErrorKind::Other:
        break;
    }
    // Reached through the break under Other: with the number 5 the text is "E/A-Fehler 5."
    return "E/A-Fehler " + std::to_string(error.systemError) + ".";
}

} // namespace zygora

/*
 * Puts file errors into German sentences for the user. The system's error code is looked up first;
 * where it has no words here, the general text for the error stands in. An error that carries a
 * backup's name takes precedence over the usual wording and leads to the sentence about a damaged
 * file, which says where the old content lies.
 */
#include "core/files/file_failure_text.h"

#include <cerrno>

namespace zygora {
namespace {

// Words for the system's errors that the standard texts lump together or leave to a number.
std::string_view systemErrorWords(int systemError) {
    // These phrases follow a colon inside a longer sentence and carry no full stop, because the
    // callers add it.
    switch (systemError) {
    case EIO:
        return "Fehler beim Lesen oder Schreiben des Datenträgers";
    case ELOOP:
        return "Zu viele symbolische Verknüpfungen im Pfad";
    case ENAMETOOLONG:
        return "Der Name ist zu lang";
    case ENOTDIR:
        return "Ein Teil des Pfads ist kein Ordner";
    case EROFS:
        return "Der Datenträger ist schreibgeschützt";
    case EISDIR:
        return "Der Name gehört zu einem Ordner";
#ifdef EDQUOT
    // Not every platform defines this code, hence the guard; the same holds for EUCLEAN below.
    case EDQUOT:
        return "Der zugeteilte Speicherplatz ist aufgebraucht";
#endif
    case EFBIG:
        return "Die Datei wird zu groß für den Datenträger";
    case EBUSY:
    case ETXTBSY:
        return "Die Datei wird gerade benutzt";
    case EMLINK:
        return "Die Datei hat zu viele Namen";
    case EEXIST:
        return "Eine Datei dieses Namens ist schon vorhanden";
    case ENOMEM:
        return "Zu wenig Arbeitsspeicher";
    case EINTR:
        return "Der Vorgang wurde unterbrochen";
    // On Linux EWOULDBLOCK is the same number, so a case of its own beside this one would not
    // compile.
    case EAGAIN:
        return "Die Datei ist gerade nicht verfügbar";
    case EINVAL:
    case EOPNOTSUPP:
    case ENOSYS:
        return "Der Datenträger kann diesen Vorgang nicht ausführen";
    case EOVERFLOW:
        return "Die Datei ist zu groß";
    case ENODEV:
    case ENXIO:
        return "Das Gerät ist nicht vorhanden";
    case ESTALE:
        return "Die Datei auf dem Netzlaufwerk ist nicht mehr gültig";
    case ETIMEDOUT:
        return "Das Netzlaufwerk antwortet nicht";
    case ENOTCONN:
    case EHOSTDOWN:
    case EHOSTUNREACH:
    case ENETDOWN:
    case ENETUNREACH:
    case ECONNRESET:
        return "Das Netzlaufwerk ist nicht erreichbar";
    case ENOLCK:
        return "Die Datei kann nicht gesperrt werden";
#ifdef EUCLEAN
    case EUCLEAN:
        return "Das Dateisystem ist beschädigt";
#endif
    // The empty view tells failureWords to fall back on the general text.
    default:
        return {};
    }
}

// The participle completes "wurde nicht ..." in namedFailureText.
std::string_view deedWords(FileDeed deed) {
    return deed == FileDeed::Saving ? "gespeichert" : "geladen";
}

// The backup's name is the only sign of damage consulted here, so it must stay empty for errors
// that left the file whole.
bool leftTheFileDamaged(const IoError &error) {
    return !error.damagedFileBackup.empty();
}

std::string quoted(std::string_view name) {
    std::string text = "„";
    text += name;
    text += "“";
    return text;
}

} // namespace

std::string failureWords(const IoError &error) {
    if (const std::string_view words = systemErrorWords(error.systemError); !words.empty())
        return std::string(words);
    std::string text = ioErrorText(error);
    // Callers put their own punctuation after the words. This relies on ioErrorText giving a
    // non-empty text that ends in a one-byte full stop.
    text.pop_back(); // the full stop
    return text;
}

std::string namedBoxTitle(std::string_view title, std::string_view fileName) {
    std::string text(title);
    text += " – ";
    text += fileName;
    return text;
}

std::string namedFailureText(std::string_view fileName, FileDeed deed, const IoError &error) {
    // Checked first, since "wurde nicht gespeichert" alone would hide that the file is damaged and
    // where its old content is.
    if (leftTheFileDamaged(error))
        return damagedFileText(fileName, error);
    return "Die Datei " + quoted(fileName) + " wurde nicht " + std::string(deedWords(deed)) + ": " +
           failureWords(error) + ".";
}

std::string startValueFailureText(std::string_view fileName, FileDeed deed, const IoError &error) {
    // Errors of kind Other get the sentence with the file's name and the system's reason; the
    // remaining kinds keep their general text unless the file was damaged.
    if (error.kind == IoErrorKind::Other || leftTheFileDamaged(error))
        return namedFailureText(fileName, deed, error);
    return ioErrorText(error);
}

std::string standardFailureText(std::string_view fileName, const IoError &error) {
    // Unlike startValueFailureText, this gives the general text for kind Other too.
    if (leftTheFileDamaged(error))
        return damagedFileText(fileName, error);
    return ioErrorText(error);
}

// Expects a filled damagedFileBackup, which the callers here check beforehand; an empty one would
// leave bare quotation marks at the end.
std::string damagedFileText(std::string_view fileName, const IoError &error) {
    return "Die Datei " + quoted(fileName) + " ist beschädigt: " + failureWords(error) +
           ". Ihr alter Inhalt liegt in " + quoted(error.damagedFileBackup) + ".";
}

std::string interruptedSaveText(std::string_view fileName) {
    return "Die Datei " + quoted(fileName) +
           " wurde beim letzten Speichern unterbrochen; ihr alter Inhalt ist wiederhergestellt.";
}

} // namespace zygora

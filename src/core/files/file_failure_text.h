#pragma once

#include "core/files/io_error_text.h"

#include <string>
#include <string_view>

namespace zygora {

// The title of the box that reports a failed file command.
inline constexpr std::string_view fileErrorBoxTitle = "Zygora";

// What a file command was doing when it failed.
enum class FileDeed { Loading, Saving };

// The German words for what went wrong, without a full stop, e.g. "Zu wenig Speicherplatz" or
// "Der Datenträger ist schreibgeschützt". Every error the file layer can meet has words of
// its own; an unknown one is named by its number.
std::string failureWords(const IoError &error);

// The title of a box about one file: the box's own title and the file's name,
// "Zygora – Lauf.zgp".
std::string namedBoxTitle(std::string_view title, std::string_view fileName);

// A box text that names the file and says what happened to it:
// "Die Datei „Lauf.zgp“ wurde nicht gespeichert: Zu wenig Speicherplatz." Every text below
// gives damagedFileText() instead for a save that left the file damaged.
std::string namedFailureText(std::string_view fileName, FileDeed deed, const IoError &error);

// The error report of the start-value commands: the program's standard texts for the
// failures they name ("Datei nicht gefunden." and the like), the named text for the others.
std::string startValueFailureText(std::string_view fileName, FileDeed deed, const IoError &error);

// The program's standard text of the failure ("Datei nicht gefunden." and the like).
std::string standardFailureText(std::string_view fileName, const IoError &error);

// Of a file that a failed save left neither old nor new, and of where its old content is kept:
// "Die Datei „Lauf.zgp“ ist beschädigt: Fehler beim Lesen oder Schreiben des Datenträgers.
// Ihr alter Inhalt liegt in „/home/lea/.Lauf.zgp~1a2b3c4d“."
std::string damagedFileText(std::string_view fileName, const IoError &error);

// Of a file whose save the program could not finish, once the old content is back.
std::string interruptedSaveText(std::string_view fileName);

} // namespace zygora

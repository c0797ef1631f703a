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

// A box text that names the file and says what happened to it:
// "Die Datei „Lauf.zgp“ wurde nicht gespeichert: Zu wenig Speicherplatz."
std::string namedFailureText(std::string_view fileName, FileDeed deed, const IoError &error);

// The error report of the start-value commands: the program's standard texts for the
// failures they name ("Datei nicht gefunden." and the like), the named text for the others.
std::string startValueFailureText(std::string_view fileName, FileDeed deed, const IoError &error);

} // namespace zygora

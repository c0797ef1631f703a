/*
 * Appends to the cause what became of the file's old content and, for KeptBeside, where the user
 * can still find it.
 */
#include "core/files/save_failure.h"

namespace zygora {

std::string saveFailureText(std::string causeText, const SaveFailure &failure) {
    switch (failure.old) {
    case OldContent::Unchanged:
        // The file took no harm, so the cause stands alone.
        break;
    case OldContent::KeptBeside:
        causeText += "\n\nDie Datei ist unvollständig. Ihr bisheriger Inhalt ist erhalten in „" +
                     failure.keptIn + "“.";
        break;
    case OldContent::Lost:
        causeText += "\n\nDie Datei ist unvollständig. Ihr bisheriger Inhalt ließ sich nicht "
                     "wiederherstellen.";
        break;
    }
    return causeText;
}

} // namespace zygora

#pragma once

#include "core/files/io_error_text.h"

#include <optional>
#include <string>
#include <vector>

namespace zygora {

struct SaveTarget;

// A file whose save a crash or a kill interrupted after it had begun to change the file.
struct InterruptedSave {
    std::string target;
    // Why the old content could not be put back, with where it is kept; none once it is back.
    std::optional<IoError> damage;
};

// Undoes what the saves that the records tell of left half done: puts the old content of a file
// written in place back where it differs, and removes the hidden files left beside the targets,
// the copies of the old content and the records. Saves still running in another start of the
// program are left alone. The files that had been changed.
std::vector<InterruptedSave> recoverInterruptedSaves();

// The same for the saves of one file before it is saved again, silently, and for copies of its
// old content beside it whose record is gone: the folder of the records does not outlive a
// restart of the computer.
void recoverInterruptedSavesOf(const SaveTarget &target);

} // namespace zygora

#pragma once

#include "core/files/io_error_text.h"

#include <string>
#include <utility>

namespace zygora {

// What a failed save left of the file it was to replace.
enum class OldContent {
    Unchanged,  // the file is as it was before the save, or there was none
    KeptBeside, // the file is damaged; its old content is whole in another file
    Lost,       // the file is damaged and its old content is gone
};

struct SaveFailure {
    // A failure that left the old content as it was converts from its cause.
    SaveFailure(IoError why, OldContent left = OldContent::Unchanged, std::string keptFile = {})
        : cause(why), old(left), keptIn(std::move(keptFile)) {}

    IoError cause;
    OldContent old = OldContent::Unchanged;
    std::string keptIn; // the file that holds the old content, for OldContent::KeptBeside

    bool operator==(const SaveFailure &) const = default;
};

// The text of the error box: `causeText`, the command's words for the cause, followed by what
// became of the old content where the failure damaged the file.
std::string saveFailureText(std::string causeText, const SaveFailure &failure);

} // namespace zygora

#pragma once

#include "core/handout/guided_experiments.h"

#include <optional>
#include <string>
#include <string_view>

namespace zygora {

// Where a link printed by the program points: the page as the project publishes it. A pupil's
// tablet opens it from the QR code; the set-up follows after "#".
inline constexpr std::string_view defaultPageAddress =
    "https://zygora.github.io/zygora/zygora.html";

// The whole link to the set-up on the published page.
std::string pageLink(const LessonSetup &setup);

// Whether a program argument that names no file is meant as a set-up's link: it holds a "#", or
// it begins with a version key and its first entry ("v1&...").
bool looksLikeSetupLink(std::string_view argument);

// The lesson a run belongs to: the one loaded last, while the run's start values and mode are
// still its own; otherwise the run alone, as `chart` shows it, untitled and without a task,
// something to look for or a Versuchsreihe.
GuidedExperiment lessonInUse(const std::optional<GuidedExperiment> &loaded,
                             const StartValues &values, InheritanceMode mode, ChartKind chart);

// The entry that saves the worksheet as a file, beside the one that prints it.
inline constexpr std::string_view worksheetPdfEntry = "Arbeitsblatt als PDF speichern ...";

} // namespace zygora

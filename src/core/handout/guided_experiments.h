#pragma once

#include "core/handout/setup_link.h"

#include <string>
#include <string_view>
#include <vector>

namespace zygora {

// A guided experiment: a set-up that loads in one tap, the task for the pupils (also the
// set-up's task) and what to look for, which the faces keep hidden until asked.
struct GuidedExperiment {
    std::string title;
    LessonSetup setup;
    std::string lookFor;
};

// The eight experiments of a lesson, from drift to a bottleneck.
std::vector<GuidedExperiment> guidedExperiments();

// The words around the list of experiments and the hand-out.
namespace handout_texts {
inline constexpr std::string_view experimentsHeading = "Versuche";
inline constexpr std::string_view loadButton = "Laden";
inline constexpr std::string_view loadHint = "Lädt die Einstellung dieses Versuchs.";
inline constexpr std::string_view lookForButton = "Worauf achten?";
inline constexpr std::string_view taskHeading = "Aufgabe";
inline constexpr std::string_view worksheetTitle = "Arbeitsblatt";
inline constexpr std::string_view worksheetButton = "Arbeitsblatt drucken ...";
inline constexpr std::string_view linkButton = "Link kopieren";
inline constexpr std::string_view linkHint =
    "Kopiert den Link zu dieser Einstellung; der QR-Code führt zum selben Link.";
inline constexpr std::string_view qrCodeName = "QR-Code des Links zu dieser Einstellung";
inline constexpr std::string_view nameField = "Name:";
inline constexpr std::string_view dateField = "Datum:";
inline constexpr std::string_view setupHeading = "Einstellung";
inline constexpr std::string_view answersHeading = "Antworten";
inline constexpr std::string_view lessonMenu = "Unterricht";
inline constexpr std::string_view experimentsItem = "Versuche ...";
inline constexpr std::string_view linkItem = "Link teilen ...";
inline constexpr std::string_view linkTitle = "Link teilen";
inline constexpr std::string_view linkField = "Link zu dieser Einstellung";
inline constexpr std::string_view qrSvgButton = "QR-Code als SVG";
inline constexpr std::string_view qrPngButton = "QR-Code als PNG";
inline constexpr std::string_view qrFileName = "QR-Code";
inline constexpr std::string_view qrTooLong =
    "Der Link ist zu lang für einen QR-Code; er lässt sich nur kopieren.";
inline constexpr std::string_view closeButton = "Schließen";
} // namespace handout_texts

} // namespace zygora

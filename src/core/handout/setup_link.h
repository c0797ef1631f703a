#pragma once

#include "core/charts/chart_kind.h"
#include "core/experiment/experiment_settings.h"
#include "core/simulation/run_state.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace zygora {

// What the window "Versuchsreihe" lets a user set; the start values come from the lesson.
struct ExperimentSetup {
    ExperimentModel model = ExperimentModel::WrightFisher;
    int populationCount = 20;
    int generations = 50;                 // up to largestGenerationCount(model)
    double migration = 0.0;               // Wright-Fisher only
    std::optional<Bottleneck> bottleneck; // Wright-Fisher only
    std::optional<std::uint64_t> seed;    // none: a new experiment each time

    bool operator==(const ExperimentSetup &) const = default;
};

// A lesson's set-up as a teacher hands it to a class. Drift is values.driftEnabled.
struct LessonSetup {
    StartValues values = defaultStartValues();
    InheritanceMode mode = InheritanceMode::DominantRecessive;
    ChartKind chart = ChartKind::Allele;
    std::optional<ExperimentSetup> experiment;
    std::string task; // plain text, never markup

    bool operator==(const LessonSetup &) const = default;
};

// The settings of the lesson's Versuchsreihe; the lesson must have one.
ExperimentSettings experimentSettings(const LessonSetup &setup);

// The longest task in characters (code points), and the longest link the decoder reads.
inline constexpr std::size_t maxTaskLength = 500;
inline constexpr std::size_t maxSetupLinkLength = 8000;

// Why a task cannot travel in a link (too long, broken UTF-8, control characters); nothing for
// a good one.
std::optional<std::string> taskFault(std::string_view task);

// The part of the page's address after "#": "v1&N=100&p=0.5&..." with the keys in a fixed
// order, numbers as their shortest exact decimals and the task percent-encoded.
std::string setupLinkFragment(const LessonSetup &setup);

struct SetupLinkRefusal {
    std::string message; // German, for the user
};

using SetupLinkReading = std::variant<LessonSetup, SetupLinkRefusal>;

// Reads a fragment (with or without its "#") or a whole address. Either every value is taken
// or the link is refused as a whole: a value the start-value file would refuse, a Versuchsreihe
// its window could not run, an unknown or repeated key, a broken number or text.
SetupLinkReading decodeSetupLink(std::string_view text);

} // namespace zygora

#pragma once

#include "core/simulation/run_state.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace zygora {

// A start-value file (".zgp"): eleven little-endian 32-bit records, 44 bytes.
inline constexpr std::size_t startValueFileSize = 44;
inline constexpr std::uint32_t startValueFileMark = 0x012A0447;

using StartValueFileBytes = std::array<std::uint8_t, startValueFileSize>;

// What a start-value file holds: the start values without the drift setting, and the mode.
struct StartValueFileContent {
    StartValues values;
    InheritanceMode mode = InheritanceMode::DominantRecessive;

    // The stored values in place of `current`; the drift setting is not part of a file.
    StartValues appliedTo(const StartValues &current) const;

    bool operator==(const StartValueFileContent &) const = default;
};

enum class StartValueFileFault {
    Unreadable,  // an input or output failure, e.g. the file ends inside a record
    WrongMark,   // the first record is not the file mark
    UnsafeValue, // a value the run cannot work with
};

// Why a file was not loaded, with the German text of the box that says so.
struct StartValueFileRefusal {
    StartValueFileFault fault = StartValueFileFault::Unreadable;
    std::string message;
};

using StartValueFileReading = std::variant<StartValueFileContent, StartValueFileRefusal>;

// The box for a file with a wrong mark: its title, its text (blanks included) and its one
// button.
inline constexpr std::string_view wrongStartValueFileMarkTitle = "Fehler";
inline constexpr std::string_view wrongStartValueFileMarkText =
    "         Falsche Datei !                     ";
inline constexpr std::string_view wrongStartValueFileMarkButton = "&Abbrechen";

StartValueFileBytes encodeStartValueFile(const StartValues &values, InheritanceMode mode);

// Decodes the first 44 bytes; further bytes are ignored.
StartValueFileReading decodeStartValueFile(std::span<const std::uint8_t> bytes);

// The main window's caption after a file was saved or loaded: "  Versuch 1.zgp  -  Zygora".
std::string startValueFileCaption(std::string_view path);

} // namespace zygora

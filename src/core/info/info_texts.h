#pragma once

#include <chrono>
#include <string>
#include <string_view>

namespace zygora {

// The texts of the Info dialog, from the top down.
inline constexpr std::string_view infoDialogTitle = "Info";
inline constexpr std::string_view infoProductName = "Zygora";
inline constexpr std::string_view infoComments =
    "Simulation  evolutiver Vorgänge in einer Population";
inline constexpr std::string_view infoCopyright = "Copyright © 2006–2026 Zygora-Entwickler";
inline constexpr std::string_view infoDate = "Oktober 2006";
inline constexpr std::string_view infoDedication = "Gewidmet allen, die gern Neues lernen.";
inline constexpr std::string_view infoProgramIconName = "Programmsymbol von Zygora";

// The exact date, hidden behind a double-click on the dedication, and how long it then shows.
inline constexpr std::string_view infoHiddenDate = "24.10.2006";
inline constexpr std::chrono::milliseconds infoHiddenDateShown{500};

// "Version 1.06": the program's version as the dialog shows it.
std::string infoVersionLine();

} // namespace zygora

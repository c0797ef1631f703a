#pragma once

#include <string>
#include <string_view>

namespace zygora {

// The entries of the picture's menu.
inline constexpr std::string_view copyChartEntry = "Grafik kopieren";
inline constexpr std::string_view savePngChartEntry = "Grafik als PNG-Bild speichern ...";
inline constexpr std::string_view saveSvgChartEntry = "Grafik als SVG-Grafik speichern ...";
inline constexpr std::string_view savePdfChartEntry = "Grafik als PDF-Dokument speichern ...";
inline constexpr std::string_view printChartEntry = "Grafik drucken ...";
inline constexpr std::string_view driftFreeRunEntry = "Lauf ohne Gendrift zeigen";

// The entries of a table's menu.
inline constexpr std::string_view copyTableEntry = "Tabelle kopieren";
inline constexpr std::string_view saveCsvTableEntry = "Tabelle als CSV speichern ...";
inline constexpr std::string_view printTableEntry = "Tabelle drucken ...";

inline constexpr std::string_view printPreviewEntry = "Druckvorschau ...";

// Where no right click opens these menus, a button beside the picture and in each table opens
// them; these are the buttons' names.
inline constexpr std::string_view pictureMenuButtonName = "Menü der Grafik";
inline constexpr std::string_view tableMenuButtonName = "Menü der Tabelle";

// What a saved chart is named after while no start-value file names the run.
inline constexpr std::string_view chartFileFallbackName = "Schaubild";

// The name a file is offered under when saved from the run named `named` (a start-value file's
// name, or a bare name): its name up to the last dot, then `suffix`, so "Versuch 3.zgp" offers
// "Versuch 3.svg".
std::string exportFileName(std::string_view named, std::string_view suffix);

} // namespace zygora

#pragma once

#include <array>
#include <string>
#include <string_view>

namespace zygora {

// The main window's menu tree in order: each menu, then its items and separator lines, by their
// object names and captions. The blanks inside a caption align the key it names.
enum class MenuEntryKind { Menu, Item, CheckItem, Separator };

struct MenuEntry {
    std::string_view name;
    MenuEntryKind kind;
    std::string_view caption; // empty for a separator
};

inline constexpr std::array<MenuEntry, 26> mainMenuEntries{{
    {"Datei1", MenuEntryKind::Menu, "Datei"},
    {"StartwerteLaden1", MenuEntryKind::Item, "Startwerte Laden ...        <F3>"},
    {"StartwerteSpeichern1", MenuEntryKind::Item, "Startwerte Speichern ...  <F2>"},
    {"N2", MenuEntryKind::Separator, ""},
    {"Ende1", MenuEntryKind::Item, "Ende                                <ESC>"},
    {"Startwerte1", MenuEntryKind::Menu, "Startwerte"},
    {"Eingabe1", MenuEntryKind::Item, "Eingabe ...    <F10>"},
    {"Erbgang1", MenuEntryKind::Menu, "Erbgang"},
    {"Dominantrezessiv1", MenuEntryKind::CheckItem, "Dominant-rezessiv AA, Aa, aa"},
    {"Intermedir1", MenuEntryKind::CheckItem, "Intermediär AA, AB, BB"},
    {"Tabellen1", MenuEntryKind::Menu, "Tabellen"},
    {"Allelfrequenzen1", MenuEntryKind::Item, "Allelfrequenzen"},
    {"Genotypfrequenzen1", MenuEntryKind::Item, "Genotypfrequenzen"},
    {"Grafik1", MenuEntryKind::Menu, "Grafik"},
    {"GrafikAllelfrequenzen2", MenuEntryKind::Item, "Allelfrequenzen"},
    {"GrafikGenotypfrequenzen2", MenuEntryKind::Item, "Genotypfrequenzen"},
    {"Einstellungen1", MenuEntryKind::Menu, "Einstellungen"},
    {"Schaubilder1", MenuEntryKind::Item, "Schaubilder Farbe, Strichbreite ..."},
    {"N3", MenuEntryKind::Separator, ""},
    {"Laden1", MenuEntryKind::Item, "Laden ..."},
    {"Speichern1", MenuEntryKind::Item, "Speichern ..."},
    {"N4", MenuEntryKind::Separator, ""},
    {"Symbolleiste1", MenuEntryKind::CheckItem, "Symbolleiste"},
    {"Hilfslinien1", MenuEntryKind::CheckItem, "Hilfslinien"},
    {"N1", MenuEntryKind::Menu, "?"},
    {"Info1", MenuEntryKind::Item, "Info ..."},
}};

// The menu entry with this object name; throws std::out_of_range for a name the menu does not
// have.
const MenuEntry &mainMenuEntry(std::string_view name);

// The tool bar's buttons from left to right, by their object names and hints.
struct ToolButtonText {
    std::string_view name;
    std::string_view hint;
};

inline constexpr std::array<ToolButtonText, 8> toolButtonTexts{{
    {"SpeedButton1", "Startwerte laden"},
    {"SpeedButton2", "Startwerte speichern"},
    {"SpeedButton3", "Startwerte eingeben"},
    {"SpeedButton4", "Tabelle rel. Allelfrequenzen"},
    {"SpeedButton5", "Tabelle Genotypfrequenzen"},
    {"SpeedButton6", "Grafik rel. Allelfrequenzen"},
    {"SpeedButton7", "Grafik rel. Genotypfrequenzen"},
    {"SpeedButton8", "Neue Berechnung"},
}};

// The hint of the tool button with this object name; throws std::out_of_range for another name.
std::string_view toolButtonHint(std::string_view name);

// The window caption at start-up, "  Zygora 1.06", and after the standard start values.
std::string startCaption();
inline constexpr std::string_view standardValuesCaption = "  Zygora";

// The names a download of the start values and of the chart style gets before a file of its
// kind was opened or saved.
inline constexpr std::string_view startValueDownloadName = "Startwerte.zgp";
inline constexpr std::string_view chartStyleDownloadName = "Schaubilder.cfg";

// The notice of a new calculation, shown for this long.
inline constexpr std::string_view newCalculationNotice = "Neue Berechnung";
inline constexpr int newCalculationNoticeMilliseconds = 700;

// The button a page from a web server shows when a new version of it has arrived there.
inline constexpr std::string_view newVersionButton = "Neue Version – neu laden";

// What the empty picture asks for at start-up, and where.
inline constexpr std::string_view startPrompt = "Startwerte eingeben!";
inline constexpr int startPromptX = 300;
inline constexpr int startPromptY = 200;

// F11's question before the standard start values, and the question before the program ends.
// Where keys are few, the standard start values have a menu item of their own.
inline constexpr std::string_view standardValuesMenuCaption =
    "Standardparameter einstellen ...  <F11>";
inline constexpr std::string_view standardValuesTitle = "Bestätigung";
inline constexpr std::string_view standardValuesQuestion = "  Standardparameter einstellen ?";
inline constexpr std::string_view standardValuesNo = "&Nein";
inline constexpr std::string_view endingTitle = "Zygora";
inline constexpr std::string_view endingQuestion = "Soll das Programm beendet werden?  ";
inline constexpr std::string_view endingYes = "Ja";
inline constexpr std::string_view endingNo = "Nein";

} // namespace zygora

// The menus of the picture, the tables and the Versuchsreihe's chart for the page: their entries,
// the names their files are offered under, the chart's caption on paper and the tables as
// spreadsheet text.
#include "web_services.h"

#include "core/experiment/experiment_window_texts.h"
#include "core/export/chart_caption.h"
#include "core/export/export_texts.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <string>
#include <string_view>
#include <vector>

using emscripten::val;
using namespace zygora;

namespace {

val menuEntry(const char *name, const char *kind, std::string_view words = {}) {
    val entry = val::object();
    entry.set("name", std::string(name));
    entry.set("kind", std::string(kind));
    entry.set("words", std::string(words));
    return entry;
}

val entryList(const std::vector<val> &entries) {
    val list = val::array();
    for (const val &entry : entries)
        list.call<void>("push", entry);
    return list;
}

// The entries that save and print a chart, as far as a browser does them: it copies no picture
// to the clipboard, writes no PDF and has its own print preview.
std::vector<val> chartExportEntries() {
    return {menuEntry("SaveChartPng", "item", savePngChartEntry),
            menuEntry("SaveChartSvg", "item", saveSvgChartEntry), menuEntry("", "separator"),
            menuEntry("PrintChart", "item", printChartEntry)};
}

// The picture's menu: its chart's entries, the run without drift, the window of many
// populations.
val pictureMenuEntries() {
    std::vector<val> entries = chartExportEntries();
    entries.insert(entries.end(),
                   {menuEntry("", "separator"),
                    menuEntry("DriftFreeRun", "checkItem", driftFreeRunEntry),
                    menuEntry("", "separator"),
                    menuEntry("Versuchsreihe1", "item", experiment_window::openCaption)});
    return entryList(entries);
}

val tableMenuEntries() {
    return entryList({menuEntry("CopyTable", "item", copyTableEntry),
                      menuEntry("SaveTableCsv", "item", saveCsvTableEntry),
                      menuEntry("", "separator"),
                      menuEntry("PrintTable", "item", printTableEntry)});
}

val exportTexts() {
    val texts = val::object();
    texts.set("pictureMenuButton", std::string(pictureMenuButtonName));
    texts.set("tableMenuButton", std::string(tableMenuButtonName));
    texts.set("chartFileFallback", std::string(chartFileFallbackName));
    return texts;
}

// The start values as the caption beneath a printed chart states them.
std::string chartCaption(const StartValues &values, InheritanceMode mode) {
    return captionText(startValuePhrases(values, mode));
}

std::string fileNameFor(const std::string &named, const std::string &suffix) {
    return exportFileName(named, suffix);
}

} // namespace

EMSCRIPTEN_BINDINGS(export) {
    emscripten::enum_<TableKind>("TableKind")
        .value("Allele", TableKind::Allele)
        .value("Genotype", TableKind::Genotype);
    emscripten::function("pictureMenuEntries", &pictureMenuEntries);
    emscripten::function("tableMenuEntries", &tableMenuEntries);
    emscripten::function(
        "chartMenuEntries", +[] { return entryList(chartExportEntries()); });
    emscripten::function("exportTexts", &exportTexts);
    emscripten::function("chartCaption", &chartCaption);
    emscripten::function("tableCsvText", &tableCsvText);
    emscripten::function("tableClipboardText", &tableClipboardText);
    emscripten::function("exportFileName", &fileNameFor);
}

// The main window's words for the page: its menu tree, tool bar hints, notices, questions and
// captions, and the pictures it shows before a chart.
#include "chart_view_value.h"
#include "web_services.h"

#include "core/appearance/chart_style_file.h"
#include "core/charts/chart_description.h"
#include "core/files/file_failure_text.h"
#include "core/files/opened_file_kind.h"
#include "core/handout/guided_experiments.h"
#include "core/mainwindow/main_window_texts.h"
#include "core/startvalues/start_value_file.h"
#include "core/tables/table_lines.h"
#include "core/text/dialog_buttons.h"
#include "core/text/menu_caption.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <cstdint>
#include <string>
#include <string_view>

using emscripten::val;
using namespace zygora;

namespace {

std::string text(std::string_view words) {
    return std::string(words);
}

std::string_view kindName(MenuEntryKind kind) {
    switch (kind) {
    case MenuEntryKind::Menu:
        return "menu";
    case MenuEntryKind::Item:
        return "item";
    case MenuEntryKind::CheckItem:
        return "checkItem";
    case MenuEntryKind::Separator:
        return "separator";
    }
    return "item";
}

val menuEntry(std::string_view name, std::string_view kind, std::string_view caption) {
    const MenuCaptionParts parts = menuCaptionParts(caption);
    val item = val::object();
    item.set("name", text(name));
    item.set("kind", text(kind));
    item.set("caption", text(caption));
    item.set("words", parts.words);
    item.set("key", parts.key);
    item.set("spoken", spokenMenuCaption(caption));
    return item;
}

// The menu tree in order, each entry with its caption as the desktop shows it and as a screen
// reader says it: its words, its key, and both in one. Where keys are few, the standard start
// values follow "Eingabe ...".
val pageMenuEntries() {
    val entries = val::array();
    for (const MenuEntry &entry : mainMenuEntries) {
        entries.call<void>("push", menuEntry(entry.name, kindName(entry.kind), entry.caption));
        if (entry.name == "Eingabe1")
            entries.call<void>("push",
                               menuEntry("Standardparameter", "item", standardValuesMenuCaption));
    }
    return entries;
}

// The page's own menu after the desktop's: the hand-out of a lesson.
val lessonMenuEntries() {
    namespace words = handout_texts;
    val entries = val::array();
    entries.call<void>("push", menuEntry("Unterricht1", "menu", words::lessonMenu));
    entries.call<void>("push", menuEntry("Versuche1", "item", words::experimentsItem));
    entries.call<void>("push", menuEntry("LinkTeilen1", "item", words::linkItem));
    entries.call<void>("push", menuEntry("Arbeitsblatt1", "item", words::worksheetButton));
    return entries;
}

val toolButtons() {
    val buttons = val::array();
    for (const ToolButtonText &button : toolButtonTexts) {
        val item = val::object();
        item.set("name", text(button.name));
        item.set("hint", text(button.hint));
        buttons.call<void>("push", item);
    }
    return buttons;
}

val mainWindowTexts() {
    val texts = val::object();
    texts.set("startCaption", startCaption());
    texts.set("standardValuesCaption", text(standardValuesCaption));
    texts.set("newCalculationNotice", text(newCalculationNotice));
    texts.set("newCalculationNoticeMilliseconds", newCalculationNoticeMilliseconds);
    texts.set("newVersionButton", text(newVersionButton));
    texts.set("clearedPicture", text(clearedPictureDescription));
    texts.set("standardValuesTitle", text(standardValuesTitle));
    texts.set("standardValuesQuestion", text(standardValuesQuestion));
    texts.set("standardValuesNo", text(standardValuesNo));
    texts.set("ok", text(okButtonCaption));
    texts.set("endingTitle", text(endingTitle));
    texts.set("endingQuestion", text(endingQuestion));
    texts.set("endingYes", text(endingYes));
    texts.set("endingNo", text(endingNo));
    texts.set("wrongStartValueFileTitle", text(wrongStartValueFileMarkTitle));
    texts.set("wrongStartValueFile", text(wrongStartValueFileMarkText));
    texts.set("wrongStartValueFileButton", text(wrongStartValueFileMarkButton));
    texts.set("startValueDownloadName", text(startValueDownloadName));
    texts.set("chartStyleDownloadName", text(chartStyleDownloadName));
    texts.set("alleleTableTitle", text(alleleTableTitle));
    texts.set("genotypeTableTitle", text(genotypeTableTitle));
    texts.set("tableCloseButton", text(closeButtonCaption));
    texts.set("fileErrorTitle", text(fileErrorBoxTitle));
    return texts;
}

// What a file dropped onto the page is: "chartStyle" or "startValues", by its name or, where the
// name has no extension, by its first bytes, as the desktop opens a file named on its command
// line. Any other file goes to the start-value load, which takes any name.
std::string droppedFileKind(const std::string &name, const val &start) {
    OpenedFileKind kind = openedFileKind(name);
    if (!nameDecidesKind(name))
        kind =
            openedFileKindOfContent(emscripten::convertJSArrayToNumberVector<std::uint8_t>(start));
    return kind == OpenedFileKind::ChartStyle ? "chartStyle" : "startValues";
}

} // namespace

EMSCRIPTEN_BINDINGS(main_window) {
    using namespace emscripten;

    function("pageMenuEntries", &pageMenuEntries);
    function("lessonMenuEntries", &lessonMenuEntries);
    function("toolButtons", &toolButtons);
    function("mainWindowTexts", &mainWindowTexts);
    function(
        "clearedPictureSvg", +[](const val &view, const ChartStyle &style) {
            return clearedPictureSvg(chartViewFrom(view), style);
        });
    function(
        "startValueFileCaption",
        +[](const std::string &path) { return startValueFileCaption(path); });
    function("droppedFileKind", &droppedFileKind);
    // A file is read only as far as its load looks: a huge file costs no time or memory.
    constant("bytesToJudgeADroppedFile", static_cast<int>(bytesToJudgeAFileBy));
    constant("startValueFileLength", static_cast<int>(startValueFileSize));
    constant("chartStyleFileLength", static_cast<int>(chartStyleFileSize));
    function(
        "isChartStyleFileName",
        +[](const std::string &path) { return isChartStyleFileName(path); });
}

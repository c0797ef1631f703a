// The teacher's hand-out for the page: a set-up as a link and back, the guided experiments, their
// words, and the worksheet's page. A set-up is {values (start values), mode, chart, experiment:
// null or the Versuchsreihe's form, task}.
#include "experiment_form.h"

#include "core/canvas/qr_symbol.h"
#include "core/handout/guided_experiments.h"
#include "core/handout/setup_link.h"
#include "core/handout/worksheet.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

using emscripten::val;
using namespace zygora;

namespace {

// Reading a property that a JavaScript object lacks gives undefined, so the page may either omit
// an optional part or set it to null.
bool isAbsent(const val &value) {
    return value.isNull() || value.isUndefined();
}

// Reads the page's object into a LessonSetup. Values, mode and chart are required, while an absent
// experiment or task leaves the field as LessonSetup initialises it.
LessonSetup setupOf(const val &object) {
    LessonSetup setup;
    setup.values = object["values"].as<StartValues>();
    setup.mode = object["mode"].as<InheritanceMode>();
    setup.chart = object["chart"].as<ChartKind>();
    if (const val form = object["experiment"]; !isAbsent(form)) {
        // The start values must have been read by now, since settingsOf copies them. The form's
        // generation count replaces only the one in that copy: with 100 generations in the start
        // values and 50 in the form, setup.values keeps 100 and the experiment gets 50.
        const ExperimentSettings settings = settingsOf(setup.values, form);
        // Filled by position, so the order has to follow the fields of ExperimentSetup. The
        // generation count is the form's, taken from the settings' own copy of the start values.
        setup.experiment = ExperimentSetup{
            settings.model,     settings.populationCount, settings.values.generationCount,
            settings.migration, settings.bottleneck,      settings.seed};
    }
    if (const val task = object["task"]; !isAbsent(task))
        setup.task = task.as<std::string>();
    return setup;
}

// The reverse of setupOf, with the same keys, so the page can hand an object it got from here back
// to setupLinkFragment or worksheetLayout.
val setupObject(const LessonSetup &setup) {
    val object = val::object();
    object.set("values", setup.values);
    object.set("mode", setup.mode);
    object.set("chart", setup.chart);
    // A set-up stores only the experiment's own numbers, so experimentSettings first makes full
    // settings of them for formOf. That happens only if there is an experiment; otherwise the key
    // is set to null, which setupOf reads as absent.
    object.set("experiment", setup.experiment ? formOf(experimentSettings(setup)) : val::null());
    object.set("task", setup.task);
    return object;
}

std::string fragmentOf(const val &setup) {
    return setupLinkFragment(setupOf(setup));
}

// {ok: true, setup} or {ok: false, message}.
val decodedLink(const std::string &text) {
    const SetupLinkReading reading = decodeSetupLink(text);
    val result = val::object();
    // A refused link is an ordinary answer with a message for the page, not an exception. This
    // branch has to return before the set-up is fetched below, because std::get throws if the
    // reading holds the refusal.
    if (const auto *refusal = std::get_if<SetupLinkRefusal>(&reading)) {
        result.set("ok", false);
        result.set("message", refusal->message);
        return result;
    }
    result.set("ok", true);
    result.set("setup", setupObject(std::get<LessonSetup>(reading)));
    return result;
}

// The task's fault as the link would refuse it, or null.
val taskFaultOf(const std::string &task) {
    const auto fault = taskFault(task);
    // Both branches have to be a val for the conditional to have one type, hence the explicit
    // conversion of the fault.
    return fault ? val(*fault) : val::null();
}

val experimentList() {
    val list = val::array();
    for (const GuidedExperiment &experiment : guidedExperiments()) {
        val item = val::object();
        item.set("title", experiment.title);
        // The task appears twice, here and inside the set-up object. Both copies come from the
        // same field, so the page can show it without unpacking the set-up.
        item.set("task", experiment.setup.task);
        item.set("lookFor", experiment.lookFor);
        item.set("setup", setupObject(experiment.setup));
        list.call<void>("push", item);
    }
    return list;
}

val texts() {
    namespace words = handout_texts;
    val object = val::object();
    // As each text is copied into a std::string below, the page's object does not depend on the
    // views in this list.
    for (const auto &[name, text] :
         std::initializer_list<std::pair<const char *, std::string_view>>{
             {"experimentsHeading", words::experimentsHeading},
             {"loadButton", words::loadButton},
             {"loadHint", words::loadHint},
             {"lookForButton", words::lookForButton},
             {"taskHeading", words::taskHeading},
             {"worksheetTitle", words::worksheetTitle},
             {"worksheetButton", words::worksheetButton},
             {"linkButton", words::linkButton},
             {"linkHint", words::linkHint},
             {"qrCodeName", words::qrCodeName},
             {"nameField", words::nameField},
             {"dateField", words::dateField},
             {"setupHeading", words::setupHeading},
             {"answersHeading", words::answersHeading},
             {"linkTitle", words::linkTitle},
             {"linkField", words::linkField},
             {"qrSvgButton", words::qrSvgButton},
             {"qrPngButton", words::qrPngButton},
             {"qrFileName", words::qrFileName},
             {"qrTooLong", words::qrTooLong},
             {"closeButton", words::closeButton}})
        object.set(name, std::string(text));
    // The only entry that is a number and not a text. As an int it arrives as a plain JavaScript
    // number that can limit an input field.
    object.set("maxTaskLength", static_cast<int>(maxTaskLength));
    return object;
}

val rectObject(const PageRect &rect) {
    val object = val::object();
    object.set("x", rect.x);
    object.set("y", rect.y);
    object.set("width", rect.width);
    object.set("height", rect.height);
    return object;
}

// Serves both the lines of the fields and those for the answers, so the page can draw either with
// the same code. Without lines the page gets an empty array, not null.
val linesArray(const std::vector<WritingLine> &lines) {
    val array = val::array();
    for (const WritingLine &line : lines) {
        val object = val::object();
        object.set("x", line.x);
        object.set("y", line.y);
        object.set("width", line.width);
        array.call<void>("push", object);
    }
    return array;
}

// {pageWidth, pageHeight, texts: [{x, baseline, fontSize, bold, text}], fieldLines and
// answerLines: [{x, y, width}], qrCode and chart: {x, y, width, height}, chartShowsRun}.
val layoutOf(const val &setup, const std::string &link, const std::string &title) {
    // All positions are computed here, and the page only has to place what it is given. The link
    // is passed in and not derived from the set-up, so the caller must supply the one that belongs
    // to `setup`.
    const WorksheetLayout layout = worksheetLayout(setupOf(setup), link, title);
    val object = val::object();
    object.set("pageWidth", worksheetPageWidth);
    object.set("pageHeight", worksheetPageHeight);
    val placed = val::array();
    for (const PlacedText &text : layout.texts) {
        val item = val::object();
        item.set("x", text.x);
        item.set("baseline", text.baseline);
        item.set("fontSize", text.fontSize);
        item.set("bold", text.bold);
        item.set("text", text.text);
        placed.call<void>("push", item);
    }
    object.set("texts", placed);
    object.set("fieldLines", linesArray(layout.fieldLines));
    object.set("qrCode", rectObject(layout.qrCode));
    object.set("chart", rectObject(layout.chart));
    // Reduces the kind of chart to a yes or no. If WorksheetChart gained another value, the page
    // would see it as false.
    object.set("chartShowsRun", layout.chartContent == WorksheetChart::Run);
    object.set("answerLines", linesArray(layout.answerLines));
    return object;
}

// The SVG of a QR code whose `size` rows of modules an encoder gave, row by row, 1 for dark, in a
// Uint8Array.
std::string qrSvgOf(int size, const val &darkModules, int modulePixels) {
    // The array is copied into a vector of bytes. It has to hold size * size modules: for size 21
    // that is 441, and the module in row 2, column 3, counted from 0, is at 2 * 21 + 3 = 45.
    return qrSymbolSvg(
        QrSymbol{size, emscripten::convertJSArrayToNumberVector<std::uint8_t>(darkModules)},
        modulePixels);
}

} // namespace

// Several quoted names equal those of core functions, such as decodeSetupLink and worksheetLayout,
// but what is bound is the wrapper in this namespace. The wrappers exchange plain objects with the
// page, so binding the core function in their place would change what the page receives.
EMSCRIPTEN_BINDINGS(handout) {
    using namespace emscripten;

    function("setupLinkFragment", &fragmentOf);
    function("decodeSetupLink", &decodedLink);
    function("setupTaskFault", &taskFaultOf);
    function("guidedExperiments", &experimentList);
    function("handoutTexts", &texts);
    function("worksheetLayout", &layoutOf);
    function("qrSymbolSvg", &qrSvgOf);
}

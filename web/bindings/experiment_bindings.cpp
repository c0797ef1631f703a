// The window "Versuchsreihe" for the page: its words and field rules, the settings the page's form
// describes, and a run with everything the page shows of its result (texts, pictures, CSV).
#include "experiment_form.h"
#include "experiment_services.h"

#include "core/experiment/experiment_window_texts.h"
#include "core/text/dialog_buttons.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

using emscripten::val;
using namespace zygora;

namespace {

// Copies the text into a std::string, which embind hands over as a JavaScript string of its own,
// so the page keeps nothing that points into the module's memory.
void setText(val &object, const char *name, std::string_view text) {
    object.set(name, std::string(text));
}

// Builds the object from one table of pairs. The left side is the key under which the page finds a
// text, so renaming a key changes what the page has to read. The captions for closing and
// cancelling come from the shared dialog buttons instead of this window's own words.
val experimentTexts() {
    namespace words = experiment_window;
    val texts = val::object();
    // The list's type is spelled out because nested braces alone give the loop no type to deduce.
    // The list lives until the loop ends, so the views in it stay valid while setText copies them.
    for (const auto &[name, text] :
         std::initializer_list<std::pair<const char *, std::string_view>>{
             {"title", words::title},
             {"summaryCaption", words::summaryCaption},
             {"experimentGroup", words::experimentGroup},
             {"populationCountLabel", words::populationCountLabel},
             {"generationsLabel", words::generationsLabel},
             {"seedLabel", words::seedLabel},
             {"seedPlaceholder", words::seedPlaceholder},
             {"seedHint", words::seedHint},
             {"startButton", words::startButton},
             {"closeButton", closeButtonCaption},
             {"cancelButton", cancelButtonCaption},
             {"modelGroup", words::modelGroup},
             {"modelInfoMark", words::modelInfoMark},
             {"modelInfoButton", words::modelInfoButton},
             {"mainWindowModel", words::mainWindowModel},
             {"mainWindowModelText", words::mainWindowModelText},
             {"wrightFisherModel", words::wrightFisherModel},
             {"wrightFisherText", words::wrightFisherText},
             {"migrationLabel", words::migrationLabel},
             {"migrationHint", words::migrationHint},
             {"bottleneckFromLabel", words::bottleneckFromLabel},
             {"bottleneckToWord", words::bottleneckToWord},
             {"bottleneckToLabel", words::bottleneckToLabel},
             {"bottleneckSizeLabel", words::bottleneckSizeLabel},
             {"chartName", words::chartName},
             {"noResultHeading", words::noResultHeading},
             {"observedColumn", words::observedColumn},
             {"expectedColumn", words::expectedColumn},
             {"histogramName", words::histogramName},
             {"copyButton", words::copyButton},
             {"copyHint", words::copyHint},
             {"csvButton", words::csvButton},
             {"csvHint", words::csvHint},
             {"chartButton", words::chartButton},
             {"chartHint", words::chartHint},
             {"suggestedFile", words::suggestedFile},
             {"notRunnable", words::notRunnable}})
        setText(texts, name, text);
    return texts;
}

// The fields' ranges, steps and first values for start values `values`.
val experimentLimits(const StartValues &values) {
    val limits = val::object();
    limits.set("maxPopulations", maxPopulations);
    // The largest generation count depends on the model, so the page gets one limit for each of
    // the two and has to apply the one that fits the chosen model.
    limits.set("mainWindowGenerations", largestGenerationCount(ExperimentModel::MainWindow));
    limits.set("wrightFisherGenerations", largestGenerationCount(ExperimentModel::WrightFisher));
    limits.set("largestPopulationSize", largestPopulationSize);
    limits.set("largestMigrationRate", largestMigrationRate);
    limits.set("migrationDecimals", migrationDecimals);
    limits.set("migrationStep", migrationStep);
    // From here on the entries are first values for the fields instead of limits. Only the
    // generations are derived from `values`; the others are constants.
    limits.set("populationCount", suggestedPopulationCount);
    limits.set("generations", suggestedGenerations(values));
    limits.set("bottleneckFrom", suggestedBottleneck.from);
    limits.set("bottleneckTo", suggestedBottleneck.to);
    limits.set("bottleneckSize", suggestedBottleneck.size);
    return limits;
}

bool isSeedText(const std::string &text) {
    // An empty field is accepted because it means that no seed was given. Any other text has to be
    // one that seedFromText can read, the same function settingsOf uses.
    return text.empty() || seedFromText(text).has_value();
}

// Whether the form's settings can run: at least one generation, a seed as the desktop accepts
// it and runnable settings.
bool isRunnableForm(const StartValues &values, const val &form) {
    const ExperimentSettings settings = settingsOf(values, form);
    // The seed is checked on the form's text, because settingsOf turns an unreadable seed into no
    // seed and the settings would no longer show the mistake. The generation count is tested
    // first: a typed 2.5 has become -1 in settingsOf, so the form is refused here before the other
    // two checks run.
    return settings.values.generationCount >= 1 && isSeedText(form["seed"].as<std::string>()) &&
           isRunnable(settings);
}

// The control holds a reference to `progress`, not a copy, so it must not outlive the caller's
// val. Both callers use it as a temporary within a single call. Apart from the progress function
// the control keeps its defaults.
ExperimentControl progressControl(const val &progress) {
    ExperimentControl control;
    control.progress = [&progress](int finished, int total) { progress(finished, total); };
    return control;
}

// Both ways of running end here, the one in a single thread and the one in two workers, so the
// page gets an object with the same keys from either.
val reportValue(const ExperimentReport &shown) {
    val report = val::object();
    report.set("heading", shown.heading);
    val figures = val::array();
    // The index doubles as the ResultRow: the report's array has resultRowCount entries, and the
    // cast takes entry 0 for the row with value 0 and so on. If the order of the figures and that
    // of the enum drifted apart, rows would carry the wrong term.
    for (std::size_t index = 0; index < shown.figures.size(); ++index) {
        const ResultFigure &figure = shown.figures[index];
        val row = val::object();
        row.set("caption", figure.caption);
        row.set("observed", figure.observed);
        row.set("expected", figure.expected);
        row.set("term", std::string(resultRowTerm(static_cast<ResultRow>(index))));
        figures.call<void>("push", row);
    }
    report.set("figures", figures);
    report.set("theoryNote", shown.theoryNote);
    report.set("theoryNoteTerm", shown.theoryNoteTerm);
    report.set("chartDescription", shown.chartDescription);
    report.set("histogramDescription", shown.histogramDescription);
    report.set("chartSvg", shown.chartSvg);
    // The layers are pushed in the order in which the report holds them, and the page has to keep
    // that order when it puts the chart together.
    val layers = val::array();
    for (const std::string &layer : shown.chartLayers)
        layers.call<void>("push", layer);
    report.set("chartLayers", layers);
    report.set("histogramSvg", shown.histogramSvg);
    report.set("chartCaption", shown.chartCaption);
    // The CSV goes over as bytes, so it is not decoded into a JavaScript string on the way. The
    // memory view only points into the module's memory, and constructing a Uint8Array from it
    // makes the copy that outlives `shown`. The view's elements are signed chars, which the new
    // array wraps to unsigned: -61 becomes 195, the same byte.
    report.set("csv", val::global("Uint8Array")
                          .new_(emscripten::typed_memory_view(shown.csv.size(), shown.csv.data())));
    report.set("clipboardText", shown.clipboardText);
    return report;
}

// Runs the experiment in the calling thread, calling `progress(finished, total)` as populations
// finish, and returns what the window shows of the result, the chart's caption on paper, and its
// numbers as CSV file and clipboard text for a spreadsheet that writes numbers with `decimalSign`.
val runExperimentReport(const StartValues &values, InheritanceMode mode, const ChartStyle &style,
                        const val &form, const std::string &decimalSign, const val &progress) {
    // The form must have passed isRunnableForm, since experimentReport takes the run's result
    // without asking whether there is one. The temporary control lasts until the whole expression
    // is done, which covers all calls of `progress`.
    return reportValue(experimentReport(settingsOf(values, form), mode, style, decimalSign,
                                        progressControl(progress)));
}

// The same run in two parts at once, for two workers: the populations in one, calling
// `progress`, ...
ExperimentCurves runExperimentPopulations(const StartValues &values, const val &form,
                                          const val &progress) {
    // As in the run in one piece, value() requires that the simulation delivered its curves, so
    // the form has to be runnable. The curves stay in this worker's module memory; the page
    // receives only a handle to them.
    return simulateExperiment(settingsOf(values, form), progressControl(progress)).value();
}

// ... and the expectation in the other, as numbers (a Float64Array) to hand to the first, ...
val experimentExpectationNumbers(const StartValues &values, const val &form) {
    // The vector is local, so the page needs the copy made below. A Float64Array with its own
    // buffer can be posted to another worker, which a view into this module's memory could not
    // outlast.
    const std::vector<double> numbers =
        expectationNumbers(experimentExpectation(settingsOf(values, form)));
    return val::global("Float64Array")
        .new_(emscripten::typed_memory_view(numbers.size(), numbers.data()));
}

// ... which then reports the result as runExperimentReport does, taking over the curves.
val experimentPopulationsReport(ExperimentCurves &curves, const val &expectation,
                                InheritanceMode mode, const ChartStyle &style,
                                const std::string &decimalSign) {
    // Copies the numbers into this module's memory, where expectationOfNumbers rebuilds the
    // expectation. The numbers must come from the same start values and form as the curves,
    // because nothing here compares the two.
    const auto numbers = emscripten::convertJSArrayToNumberVector<double>(expectation);
    // Moving the frequencies out avoids a copy of all curves but empties the page's object, so a
    // set of curves can be reported only once.
    ExperimentResult result = summarizeExperiment(curves.settings, std::move(curves.frequencies),
                                                  expectationOfNumbers(numbers));
    return reportValue(experimentReport(result, mode, style, decimalSign));
}

} // namespace

// The quoted names are what the page calls, and some differ from the function behind them:
// isRunnableExperiment leads to isRunnableForm. Renaming a C++ function is harmless to the page,
// while changing a quoted name is not.
EMSCRIPTEN_BINDINGS(experiment) {
    using namespace emscripten;

    function("experimentTexts", &experimentTexts);
    function("experimentLimits", &experimentLimits);
    // The plus sign turns the lambda, which captures nothing, into a plain function pointer that
    // embind can take a signature from.
    function(
        "experimentStartValueSummary", +[](const StartValues &values, InheritanceMode mode) {
            return startValueSummary(values, mode);
        });
    function("isSeedText", &isSeedText);
    function("isRunnableExperiment", &isRunnableForm);
    function("emptyExperimentChartSvg", &emptyExperimentChartSvg);
    function("emptyExperimentHistogramSvg", &emptyExperimentHistogramSvg);
    function("runExperimentReport", &runExperimentReport);
    // Registered without constructor or members, so the page can only carry the object from
    // runExperimentPopulations to experimentPopulationsReport. As with each embind class instance,
    // the page has to call delete() on it to free the memory.
    class_<ExperimentCurves>("ExperimentCurves");
    function("runExperimentPopulations", &runExperimentPopulations);
    function("experimentExpectationNumbers", &experimentExpectationNumbers);
    function("experimentPopulationsReport", &experimentPopulationsReport);
}

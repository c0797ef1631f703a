// The core's services for the page, through Embind. Texts, table lines, pictures and file bytes
// all come from the core; these functions only hand them over in JavaScript's forms.
#include "chart_view_value.h"
#include "web_services.h"

#include "core/appearance/chart_style_file.h"
#include "core/charts/chart_description.h"
#include "core/simulation/drift_draws.h"
#include "core/simulation/generation_step.h"
#include "core/startvalues/start_value_file.h"
#include "core/status/status_bar_summary.h"
#include "core/tables/table_lines.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <cstdint>
#include <span>
#include <string>
#include <vector>

using emscripten::val;
using namespace zygora;

namespace {

// Takes any container that yields strings and copies them in order into a new JavaScript array, so
// the result doesn't depend on the container's lifetime.
template <typename Texts> val textArray(const Texts &texts) {
    val array = val::array();
    for (const std::string &text : texts)
        array.call<void>("push", text);
    return array;
}

template <typename Bytes> val byteArray(const Bytes &bytes) {
    // The memory view only points into the module's heap. Building a new Uint8Array from it copies
    // the bytes; the bare view would go stale once `bytes` is freed or the heap grows.
    return val::global("Uint8Array")
        .new_(emscripten::typed_memory_view(bytes.size(), bytes.data()));
}

// The way back from byteArray: the content is copied into a vector of its own, so later changes to
// the page's array don't reach the decoder.
std::vector<std::uint8_t> bytesOf(const val &uint8Array) {
    return emscripten::convertJSArrayToNumberVector<std::uint8_t>(uint8Array);
}

// A run of the start values, its draws taken from the page's one generator.
GenerationHistory computeRun(const StartValues &values, bool driftSwitch, DriftDraws &draws) {
    GenerationHistory history;
    // The generator is captured by reference, so each draw moves the page's own object on. With a
    // copy, the next run would start from the same state and repeat its draws.
    ComputeGenerations(
        values, driftSwitch, [&draws] { return draws(); }, history);
    return history;
}

val statusTexts(const StartValues &values, InheritanceMode mode) {
    return textArray(statusBarTexts(values, mode));
}

// The name differs from alleleTableLines on purpose of lookup: with `using namespace zygora`, a
// function here with that name and the same parameters would make the call ambiguous. The page
// still sees it as "alleleTableLines". The genotype table is handled the same way.
val alleleTable(const StartValues &values, const GenerationHistory &history) {
    return textArray(alleleTableLines(values, history));
}

val genotypeTable(const StartValues &values, const GenerationHistory &history) {
    return textArray(genotypeTableLines(values, history));
}

// The chart in words, as the desktop's picture tells it to a screen reader.
std::string describedChart(const StartValues &values, InheritanceMode mode,
                           const GenerationHistory &history, ChartKind kind) {
    // No view is taken, so the words don't change with the view's generation limit or its
    // drift-free run.
    return chartDescription(RunState{values, history, mode, true}, kind);
}

// Embind turns a std::string into a JavaScript string, so the core's constant is copied into one
// first.
std::string alleleHeading() {
    return std::string(alleleTableHeading);
}

std::string genotypeHeading(InheritanceMode mode) {
    return std::string(genotypeTableHeading(mode));
}

val startValueFile(const StartValues &values, InheritanceMode mode) {
    // The encoded bytes are a temporary that lives until byteArray returns, which is long enough
    // because byteArray copies them.
    return byteArray(encodeStartValueFile(values, mode));
}

// The file's start values in place of `current`, and its mode; or the refusal's text, and
// whether it is the box of a file with a wrong mark.
val readStartValueFile(const val &bytes, const StartValues &current) {
    const std::vector<std::uint8_t> content = bytesOf(bytes);
    const StartValueFileReading reading = decodeStartValueFile(content);
    val result = val::object();
    // The reading holds either a refusal or a content. The page tells them apart by the keys:
    // "message" and "wrongMark" come only with a refusal, "values" and "mode" only with a file
    // that was read.
    if (const auto *refusal = std::get_if<StartValueFileRefusal>(&reading)) {
        result.set("message", refusal->message);
        result.set("wrongMark", refusal->fault == StartValueFileFault::WrongMark);
        return result;
    }
    // The return above leaves the content as the one alternative; std::get would throw on a
    // refusal.
    const auto &file = std::get<StartValueFileContent>(reading);
    // `current` itself stays unchanged; the page gets a new object and decides whether to put it
    // in use.
    result.set("values", file.appliedTo(current));
    result.set("mode", file.mode);
    return result;
}

val chartStyleFile(const ChartStyle &style) {
    return byteArray(encodeChartStyleFile(style));
}

// The file's chart style, or the text of the error box.
val readChartStyleFile(const val &bytes) {
    const std::vector<std::uint8_t> content = bytesOf(bytes);
    val result = val::object();
    // Exactly one key is set, "style" or "message", so the page can test for either.
    if (const auto style = decodeChartStyleFile(content))
        result.set("style", *style);
    else
        result.set("message", shortChartStyleFileText());
    return result;
}

} // namespace

// Embind looks types up at run time, so an enum or struct that crosses to the page without being
// registered compiles and fails only when used. Each type may be registered just once in the
// module; the other binding blocks rely on those registered here.
EMSCRIPTEN_BINDINGS(zygora) {
    using namespace emscripten;

    enum_<InheritanceMode>("InheritanceMode")
        .value("DominantRecessive", InheritanceMode::DominantRecessive)
        .value("Intermediate", InheritanceMode::Intermediate);
    enum_<ChartKind>("ChartKind")
        .value("Allele", ChartKind::Allele)
        .value("Genotype", ChartKind::Genotype);

    // Value objects cross as plain JavaScript objects, copied field by field. A new member of the
    // struct has to be listed here too, or it is dropped on the way out and keeps its default on
    // the way in. The page must supply each listed field, as Embind throws on a missing one.
    value_object<StartValues>("StartValues")
        .field("populationSize", &StartValues::populationSize)
        .field("generationCount", &StartValues::generationCount)
        .field("fitnessAA", &StartValues::fitnessAA)
        .field("fitnessAB", &StartValues::fitnessAB)
        .field("fitnessBB", &StartValues::fitnessBB)
        .field("selectionStart", &StartValues::selectionStart)
        .field("mutationAB", &StartValues::mutationAB)
        .field("mutationBA", &StartValues::mutationBA)
        .field("initialFrequency", &StartValues::initialFrequency)
        .field("driftEnabled", &StartValues::driftEnabled);
    value_object<ChartStyle>("ChartStyle")
        .field("colorA", &ChartStyle::colorA)
        .field("colorB", &ChartStyle::colorB)
        .field("colorAA", &ChartStyle::colorAA)
        .field("colorAB", &ChartStyle::colorAB)
        .field("colorBB", &ChartStyle::colorBB)
        .field("colorBackground", &ChartStyle::colorBackground)
        .field("colorAxes", &ChartStyle::colorAxes)
        .field("colorText", &ChartStyle::colorText)
        .field("widthA", &ChartStyle::widthA)
        .field("widthB", &ChartStyle::widthB)
        .field("widthAA", &ChartStyle::widthAA)
        .field("widthAB", &ChartStyle::widthAB)
        .field("widthBB", &ChartStyle::widthBB);

    // Bound as a class, not a value object, so the page holds a handle to one generator and
    // computeRun advances that very object.
    class_<DriftDraws>("DriftDraws").constructor<std::uint32_t>();
    // Bound without members: the page can keep a run and pass it back to the functions below, but
    // can't read it. Such handles aren't freed with ordinary JavaScript objects; the page has to
    // call delete() on a run it no longer needs.
    class_<GenerationHistory>("GenerationHistory");

    function("defaultStartValues", &defaultStartValues);
    // The plus sign turns the lambda into a plain function pointer, the form Embind can read a
    // signature from.
    function(
        "defaultChartStyle", +[] { return ChartStyle{}; });
    function("computeRun", &computeRun);
    function("statusTexts", &statusTexts);
    function("alleleTableHeading", &alleleHeading);
    function("genotypeTableHeading", &genotypeHeading);
    function("alleleTableLines", &alleleTable);
    function("genotypeTableLines", &genotypeTable);
    // The views are plain objects (chartViewFrom): the page names only what it changes.
    function(
        "chartSvg", +[](const val &view, const StartValues &values,
                        const GenerationHistory &history, const ChartStyle &style) {
            return chartSvg(chartViewFrom(view), values, history, style);
        });
    function(
        "chartFrameSvg", +[](const val &view, const StartValues &values, const ChartStyle &style) {
            return chartFrameSvg(chartViewFrom(view), values, style);
        });
    // The page should pass the view, values, history and style its picture was drawn with;
    // otherwise the point is looked up in another layout. An empty string means there is nothing
    // to show there.
    function(
        "chartReading",
        +[](const val &view, const StartValues &values, const GenerationHistory &history,
            const ChartStyle &style, int x,
            int y) { return chartReading(chartViewFrom(view), values, history, style, x, y); });
    function("chartDescription", &describedChart);
    function("startValueFile", &startValueFile);
    function("readStartValueFile", &readStartValueFile);
    function("chartStyleFile", &chartStyleFile);
    function("readChartStyleFile", &readChartStyleFile);
}

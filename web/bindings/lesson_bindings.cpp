// The page's lesson: the texts of its panel, run and dots, the explanations of the terms, the
// start values as named values, the panel's scale, jumps and typed entries, and the population
// as dots.
#include "core/canvas/color_text.h"
#include "core/lesson/lesson_texts.h"
#include "core/lesson/panel_rules.h"
#include "core/lesson/population_dots.h"
#include "core/lesson/status_values.h"
#include "core/lesson/term_explanations.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

using emscripten::val;
using namespace zygora;

namespace {

val lessonTexts() {
    val texts = val::object();
    // Holds `texts` by reference and copies each view into a std::string, so the page's object
    // owns its texts.
    const auto put = [&texts](const char *name, std::string_view text) {
        texts.set(name, std::string(text));
    };
    put("panelTitle", lesson::panelTitle);
    put("rerollButton", lesson::rerollButton);
    put("playButton", lesson::playButton);
    put("pauseButton", lesson::pauseButton);
    put("stepButton", lesson::stepButton);
    put("restartButton", lesson::restartButton);
    put("speedLabel", lesson::speedLabel);
    put("speedUnit", lesson::speedUnit);
    put("flowTitle", lesson::flowTitle);
    put("explanationClose", lesson::explanationClose);
    put("dotsTitle", lesson::dotsTitle);
    put("decreaseButton", lesson::decreaseButton);
    put("increaseButton", lesson::increaseButton);
    put("modelInfoButton", lesson::modelInfoButton);
    put("mutationFold", lesson::mutationFold);
    put("selectionFold", lesson::selectionFold);
    return texts;
}

// Keeps the order in which termExplanations gives the entries. The term is the key that identifies
// an entry, while title and text are what is read.
val explanations() {
    val array = val::array();
    for (const TermExplanation &explanation : termExplanations()) {
        val entry = val::object();
        entry.set("term", std::string(explanation.term));
        entry.set("title", std::string(explanation.title));
        entry.set("text", std::string(explanation.text));
        array.call<void>("push", entry);
    }
    return array;
}

// Takes a std::string because embind creates one from the page's text for the length of the call.
std::string termButtonName(const std::string &termTitle) {
    return explainButtonName(termTitle);
}

// Wraps the constant in a function, so that the page gets a fresh object with each call and cannot
// alter the constant through it.
FlowSpeeds speeds() {
    return flowSpeeds;
}

std::string barTerm(StartValueBar bar) {
    return std::string(termOfBar(bar));
}

// An array and not an object keyed by name, so the order given by statusValues reaches the page.
val namedStatusValues(const StartValues &values, InheritanceMode mode) {
    val array = val::array();
    for (const StatusValue &value : statusValues(values, mode)) {
        val entry = val::object();
        entry.set("name", value.name);
        entry.set("value", value.value);
        entry.set("term", std::string(value.term));
        array.call<void>("push", entry);
    }
    return array;
}

val fieldTexts(const StartValues &values) {
    val array = val::array();
    for (const std::string &text : valueFieldTexts(values))
        array.call<void>("push", text);
    return array;
}

// Gives positions on the bar as numbers. A bar for which barJumps has none yields an empty array.
val jumps(StartValueBar bar) {
    val array = val::array();
    for (const std::int32_t position : barJumps(bar))
        array.call<void>("push", position);
    return array;
}

// The position for a typed number, or null. With a generation position, the selection start's
// range ends below it; without, below the generation bar's end.
val positionFromTextBelow(StartValueBar bar, const std::string &text,
                          std::int32_t generationPosition) {
    const auto position = barPositionFromText(bar, text, generationPosition);
    // The page should compare the answer with null: a position of 0 would count as false in
    // JavaScript just as null does.
    return position ? val(*position) : val::null();
}

val positionFromText(StartValueBar bar, const std::string &text) {
    // Asks the generation bar for its current maximum and does not repeat the number, so a change
    // of that range carries over to typed entries.
    return positionFromTextBelow(bar, text, barRange(StartValueBar::Generations).maximum);
}

// Belongs to positionFromTextBelow as entryHint belongs to positionFromText. The page should use
// the matching pair with the same generation position, so that the range in the hint is the one
// the entry is checked against.
std::string entryHintBelow(StartValueBar bar, std::int32_t generationPosition) {
    return barEntryHint(bar, generationPosition);
}

std::string entryHint(StartValueBar bar) {
    return barEntryHint(bar);
}

// The genotypes as numbers 0 (AA), 1 (heterozygote) and 2, in a Uint8Array of their own.
val dots(const GenerationHistory &history, std::int32_t generation, std::uint32_t seed) {
    const PopulationDots shown = populationDots(history, generation, seed);
    // The genotypes are copied into bytes first, because a typed memory view needs numeric
    // elements and cannot be made from an enum.
    std::vector<std::uint8_t> genotypes;
    genotypes.reserve(shown.genotypes.size());
    // The cast sends the enum's own values, so reordering DotGenotype would change the meaning of
    // the numbers for the page.
    for (const DotGenotype genotype : shown.genotypes)
        genotypes.push_back(static_cast<std::uint8_t>(genotype));
    val result = val::object();
    // The view points at the local vector, which is gone after the return. Constructing the
    // Uint8Array from it copies the bytes in time.
    result.set("genotypes",
               val::global("Uint8Array")
                   .new_(emscripten::typed_memory_view(genotypes.size(), genotypes.data())));
    result.set("sampled", shown.sampled);
    // Sent as a double, so that the page gets an ordinary number and not a BigInt. Whole numbers
    // up to 2 to the power of 53 survive this exactly.
    result.set("size", static_cast<double>(shown.size));
    return result;
}

std::string dotsCaption(double size, bool sampled) {
    // Turns the size that `dots` sent as a double back into a whole number. A fraction would be
    // cut off, so the page should pass the size on unchanged.
    return populationDotsCaption(static_cast<std::int64_t>(size), sampled);
}

val legend(InheritanceMode mode, const ChartStyle &style) {
    val array = val::array();
    // Mode and style both go into the entries, so the page has to fetch the legend again when
    // either changes.
    for (const DotLegendEntry &entry : dotLegend(mode, style)) {
        val item = val::object();
        item.set("name", std::string(entry.name));
        item.set("color", hexColorText(entry.color));
        array.call<void>("push", item);
    }
    return array;
}

} // namespace

// Functions whose parameters and results embind can convert are bound directly, such as
// shownGeneration and barFieldText. The others go through the wrappers above, which turn views,
// optionals and lists into values for the page.
EMSCRIPTEN_BINDINGS(lesson) {
    using namespace emscripten;

    function("lessonTexts", &lessonTexts);
    function("shownGeneration", &shownGeneration);
    function("flowSpeedText", &flowSpeedText);
    function("explainButtonName", &termButtonName);
    function("termExplanations", &explanations);
    function("termOfBar", &barTerm);
    function("statusValues", &namedStatusValues);
    // A constant is a property of the module that the page reads without calling it, unlike the
    // functions around it.
    constant("populationSliderSteps", populationSliderSteps);
    function("populationFromSlider", &populationFromSlider);
    function("sliderOfPopulation", &sliderOfPopulation);
    function("populationAfterStep", &populationAfterStep);
    // As a value object the speeds arrive as a plain JavaScript object with these three fields,
    // which needs no delete() as an instance of a bound class would.
    value_object<FlowSpeeds>("FlowSpeeds")
        .field("slowest", &FlowSpeeds::slowest)
        .field("fastest", &FlowSpeeds::fastest)
        .field("first", &FlowSpeeds::first);
    function("flowSpeeds", &speeds);
    function("barJumps", &jumps);
    function("barFieldText", &barFieldText);
    function("barFieldUnit", &barFieldUnit);
    function("valueFieldTexts", &fieldTexts);
    // Embind tells functions of the same name apart by their number of arguments alone: two lead
    // to this one, three to the next. Another variant under this name needs yet another count. The
    // same holds for barEntryHint with one and two arguments.
    function("barPositionFromText", &positionFromText);
    function("barPositionFromText", &positionFromTextBelow);
    function("barEntryHint", &entryHint);
    function("barEntryHint", &entryHintBelow);
    function("populationDots", &dots);
    function("populationDotsCaption", &dotsCaption);
    function("dotLegend", &legend);
}

// The start-value dialog's texts and rules for the page: the rows with their captions, ranges,
// steps and label jumps, where the bars stand when the dialog opens, what the value labels
// show, and what OK writes back.
#include "core/startvalues/start_value_bars.h"
#include "core/startvalues/start_value_texts.h"
#include "core/text/dialog_buttons.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <string>
#include <vector>

using emscripten::val;
using namespace zygora;

namespace {

val textArray(const std::vector<std::string> &texts) {
    val array = val::array();
    for (const std::string &text : texts)
        array.call<void>("push", text);
    return array;
}

val dialogTexts() {
    val texts = val::object();
    texts.set("title", std::string(startValueDialogTitle));
    texts.set("driftSwitch", std::string(driftSwitchCaption));
    texts.set("q", std::string(frequencyQCaption));
    texts.set("p", std::string(frequencyPCaption));
    texts.set("inheritance", std::string(inheritanceCaption));
    texts.set("confirm", std::string(okButtonCaption));
    texts.set("cancel", std::string(cancelButtonCaption));
    return texts;
}

std::string modeName(InheritanceMode mode) {
    return std::string(startValueCaptions(mode).modeName);
}

// One object per bar, top to bottom: the bar, its caption in this mode, its range and steps,
// and where a click and a double-click on its value label put it (null where the label does
// not jump).
val barRows(InheritanceMode mode) {
    val rows = val::array();
    for (StartValueBar bar : startValueBars) {
        const BarRange range = barRange(bar);
        val row = val::object();
        row.set("bar", bar);
        row.set("caption", std::string(barCaption(bar, mode)));
        row.set("minimum", range.minimum);
        row.set("maximum", range.maximum);
        row.set("smallStep", range.smallStep);
        row.set("largeStep", range.largeStep);
        val jumps = val::null();
        if (const auto labelJump = labelJumps(bar)) {
            jumps = val::object();
            jumps.set("click", labelJump->click);
            jumps.set("doubleClick", labelJump->doubleClick);
        }
        row.set("jumps", jumps);
        rows.call<void>("push", row);
    }
    return rows;
}

val openingPositions(const StartValues &values) {
    val positions = val::array();
    for (std::int32_t position : openingBarPositions(values))
        positions.call<void>("push", position);
    return positions;
}

// The value labels' texts at the opening, one array per bar.
val openingTexts(const StartValues &values) {
    val texts = val::array();
    for (StartValueBar bar : startValueBars)
        texts.call<void>("push", textArray(openingValueTexts(bar, values)));
    return texts;
}

val movedTexts(StartValueBar bar, std::int32_t position) {
    return textArray(movedValueTexts(bar, position));
}

std::string spokenValue(StartValueBar bar, const val &texts) {
    return spokenValueText(bar, emscripten::vecFromJSArray<std::string>(texts));
}

StartValues valuesFromBars(const val &positions, bool driftSwitch) {
    const std::vector<std::int32_t> given = emscripten::vecFromJSArray<std::int32_t>(positions);
    BarPositions bars{};
    for (std::size_t i = 0; i < bars.size() && i < given.size(); ++i)
        bars[i] = given[i];
    return startValuesFromBars(bars, driftSwitch);
}

} // namespace

EMSCRIPTEN_BINDINGS(start_values) {
    using namespace emscripten;

    enum_<StartValueBar>("StartValueBar")
        .value("Population", StartValueBar::Population)
        .value("Frequency", StartValueBar::Frequency)
        .value("Generations", StartValueBar::Generations)
        .value("MutationAB", StartValueBar::MutationAB)
        .value("MutationBA", StartValueBar::MutationBA)
        .value("FitnessAA", StartValueBar::FitnessAA)
        .value("FitnessAB", StartValueBar::FitnessAB)
        .value("FitnessBB", StartValueBar::FitnessBB)
        .value("SelectionStart", StartValueBar::SelectionStart);

    function("startValueDialogTexts", &dialogTexts);
    function("inheritanceModeName", &modeName);
    function("startValueBarRows", &barRows);
    function("openingBarPositions", &openingPositions);
    function("openingValueTexts", &openingTexts);
    function("movedValueTexts", &movedTexts);
    function("spokenValueText", &spokenValue);
    function("selectionStartMaximum", &selectionStartMaximum);
    function("startValuesFromBars", &valuesFromBars);
    function("startValuesWithBar", &startValuesWithBar);
    function("populationBarEnabledAfterDriftToggle", &populationBarEnabledAfterDriftToggle);
}

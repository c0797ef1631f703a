/*
 * Translates between the page's form object and ExperimentSettings in both directions. Reading
 * starts from a copy of the start values and lays the form's fields over it. It refuses nothing: a
 * number that is not whole becomes -1 and is left for a later check of the settings. Writing
 * produces the same keys, so a form made from settings can be read back with the same start
 * values.
 */
#include "experiment_form.h"

#include "core/experiment/experiment_texts.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

using emscripten::val;

namespace zygora {
namespace {

// A whole number typed into a field; -1, which no field takes, for anything else.
int wholeField(const val &field) {
    const double number = field.as<double>();
    // Finiteness and range are tested before the cast, because casting a double that int cannot
    // hold is undefined. So 12.5, NaN and 3000000000 all give -1, while -3 passes unchanged.
    const bool whole = std::isfinite(number) && std::trunc(number) == number &&
                       std::abs(number) <= std::numeric_limits<std::int32_t>::max();
    return whole ? static_cast<int>(number) : -1;
}

} // namespace

ExperimentSettings settingsOf(const StartValues &values, const val &form) {
    ExperimentSettings settings;
    settings.values = values;
    settings.populationCount = wholeField(form["populationCount"]);
    settings.values.generationCount = wholeField(form["generations"]);
    settings.model = form["wrightFisher"].as<bool>() ? ExperimentModel::WrightFisher
                                                     : ExperimentModel::MainWindow;
    settings.seed = seedFromText(form["seed"].as<std::string>());
    if (settings.model == ExperimentModel::WrightFisher) {
        settings.migration = form["migration"].as<double>();
        const val bottleneck = form["bottleneck"];
        // A property that the form lacks reads as undefined, so leaving the bottleneck out means
        // the same as null.
        if (!bottleneck.isNull() && !bottleneck.isUndefined())
            settings.bottleneck =
                Bottleneck{wholeField(bottleneck["from"]), wholeField(bottleneck["to"]),
                           wholeField(bottleneck["size"])};
    }
    return settings;
}

val formOf(const ExperimentSettings &settings) {
    val form = val::object();
    form.set("populationCount", settings.populationCount);
    form.set("generations", settings.values.generationCount);
    form.set("wrightFisher", settings.model == ExperimentModel::WrightFisher);
    form.set("seed", settings.seed ? std::to_string(*settings.seed) : std::string());
    form.set("migration", settings.migration);
    val bottleneck = val::null();
    if (const auto &b = settings.bottleneck) {
        bottleneck = val::object();
        bottleneck.set("from", b->from);
        bottleneck.set("to", b->to);
        bottleneck.set("size", b->size);
    }
    form.set("bottleneck", bottleneck);
    return form;
}

} // namespace zygora

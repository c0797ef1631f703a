/*
 * Writes a lesson as the fragment of a link and reads it back. Reading goes in stages: entriesOf()
 * checks the version and the set of keys, startValuesOf() and experimentOf() turn the values into
 * numbers, and the range checks follow once the values they depend on are known. Each stage hands
 * back either its value or a refusal in German, and ZYGORA_TAKE passes the first refusal straight
 * up to the caller. Writer and reader share the keys and word tables, so both have to change
 * together.
 */
#include "core/handout/setup_link.h"

#include "core/experiment/experiment_texts.h"
#include "core/experiment/experiment_window_texts.h"
#include "core/handout/link_text.h"
#include "core/startvalues/start_value_safety.h"
#include "core/text/number_text.h"

#include <algorithm>
#include <array>
#include <map>
#include <vector>

namespace zygora {
namespace {

// Compared as a whole by entriesOf(); raising it makes the reader refuse every link written
// before.
constexpr std::string_view linkVersion = "v1";

// The keys in the order the link writes them.
namespace key {
constexpr std::string_view population = "N";
constexpr std::string_view frequency = "p";
constexpr std::string_view generations = "G";
constexpr std::string_view mutation = "mut";
constexpr std::string_view fitness = "fit";
constexpr std::string_view selection = "sel";
constexpr std::string_view drift = "drift";
constexpr std::string_view mode = "erbgang";
constexpr std::string_view chart = "bild";
constexpr std::string_view experiment = "reihe";
constexpr std::string_view populations = "pops";
constexpr std::string_view experimentGenerations = "gen";
constexpr std::string_view migration = "mig";
constexpr std::string_view bottleneck = "engpass";
constexpr std::string_view seed = "seed";
constexpr std::string_view task = "aufgabe";
} // namespace key

// entriesOf() makes sure that all of these are present, and the later entries.at() calls rely on
// it. A key taken off this list needs a contains() test where it is read.
constexpr std::array requiredKeys = {key::population, key::frequency, key::generations,
                                     key::mutation,   key::fitness,   key::selection,
                                     key::drift,      key::mode,      key::chart};
// Allowed only together with key::experiment. Of these, populations and generations are then
// compulsory, which experimentOf() checks; the rest may be missing.
constexpr std::array experimentKeys = {key::populations, key::experimentGenerations, key::migration,
                                       key::bottleneck, key::seed};

// The position in each table carries the meaning: the writer picks index 0 or 1, and the reader
// turns the index it finds back into the enum value. Swapping two words would silently change what
// existing links mean.
constexpr std::array<std::string_view, 2> modeWords = {"dom", "int"};
constexpr std::array<std::string_view, 2> chartWords = {"allel", "genotyp"};
constexpr std::array<std::string_view, 2> modelWords = {"wf", "hf"};

std::string_view modeWord(InheritanceMode mode) {
    return modeWords[mode == InheritanceMode::DominantRecessive ? 0 : 1];
}

std::string_view chartWord(ChartKind chart) {
    return chartWords[chart == ChartKind::Allele ? 0 : 1];
}

// Any model other than WrightFisher is written as "hf", which experimentOf() reads back as
// MainWindow. A third model would need a word of its own.
std::string_view modelWord(ExperimentModel model) {
    return modelWords[model == ExperimentModel::WrightFisher ? 0 : 1];
}

std::string quoted(std::string_view text) {
    return "„" + std::string(text) + "“";
}

SetupLinkRefusal notASetup(const std::string &why) {
    return {"Der Link enthält keine gültige Zygora-Einstellung: " + why +
            ". Die Einstellungen bleiben unverändert."};
}

// The entries after the version, by key.
using Entries = std::map<std::string_view, std::string_view>;

// A key missing from these lists is refused by entriesOf() as unknown, so a new optional key has
// to be named here as well.
bool isKnownKey(std::string_view name) {
    return std::find(requiredKeys.begin(), requiredKeys.end(), name) != requiredKeys.end() ||
           std::find(experimentKeys.begin(), experimentKeys.end(), name) != experimentKeys.end() ||
           name == key::experiment || name == key::task;
}

std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find(separator, start);
        // On the last part `end` is npos and the length becomes huge, which substr() cuts to the
        // rest of the text. There is at least one part, if only an empty one, so callers may use
        // front().
        parts.push_back(text.substr(start, end - start));
        if (end == std::string_view::npos)
            return parts;
        start = end + 1;
    }
}

// A value read from the link, or why it could not be read.
template <typename T> using Read = std::variant<T, SetupLinkRefusal>;

SetupLinkRefusal badValue(std::string_view name, std::string_view value) {
    return notASetup(quoted(name) + " hat keinen lesbaren Wert: " + quoted(value));
}

// `count` numbers separated by commas, each as `read` takes it.
template <typename Number, typename Reader>
Read<std::vector<Number>> numbers(std::string_view name, std::string_view value, std::size_t count,
                                  Reader read) {
    std::vector<Number> numbers;
    // Empty parts are kept by split(), so "80,,80" or a trailing comma fails in `read` instead of
    // being skipped.
    for (std::string_view part : split(value, ',')) {
        const std::optional<Number> number = read(part);
        if (!number)
            return badValue(name, value);
        numbers.push_back(*number);
    }
    // The callers index the result up to `count` - 1 without a test, so too few numbers may not
    // pass; too many are refused as well.
    if (numbers.size() != count)
        return badValue(name, value);
    return numbers;
}

Read<std::vector<std::int32_t>> wholeNumbers(std::string_view name, std::string_view value,
                                             std::size_t count) {
    return numbers<std::int32_t>(name, value, count, wholeNumberOf);
}

Read<std::vector<double>> decimalNumbers(std::string_view name, std::string_view value,
                                         std::size_t count) {
    return numbers<double>(name, value, count, decimalNumberOf);
}

// The index of `value` among `words`.
Read<std::size_t> wordIndex(std::string_view name, std::string_view value,
                            const std::array<std::string_view, 2> &words) {
    // The comparison is exact, so "Dom" is not taken for "dom".
    const auto found = std::find(words.begin(), words.end(), value);
    if (found == words.end())
        return badValue(name, value);
    return static_cast<std::size_t>(found - words.begin());
}

// "20-25:10": from generation 20 to 25 with N = 10.
Read<Bottleneck> bottleneckOf(std::string_view value) {
    // In "20-25:10" the dash is at 2 and the colon at 5, which leaves "25" between them. The first
    // dash is the separator, so a negative first generation leaves nothing before it and is
    // refused. Only the form is checked here; experimentOf() checks the ranges.
    const std::size_t dash = value.find('-');
    const std::size_t colon = value.find(':');
    if (dash == std::string_view::npos || colon == std::string_view::npos || colon < dash)
        return badValue(key::bottleneck, value);
    const auto from = wholeNumberOf(value.substr(0, dash));
    const auto to = wholeNumberOf(value.substr(dash + 1, colon - dash - 1));
    const auto size = wholeNumberOf(value.substr(colon + 1));
    if (!from || !to || !size)
        return badValue(key::bottleneck, value);
    return Bottleneck{*from, *to, *size};
}

// Takes the value out of a reading, or returns its refusal from the calling function.
#define ZYGORA_TAKE(target, reading)                                                               \
    do {                                                                                           \
        auto taken = (reading);                                                                    \
        if (auto *refusal = std::get_if<SetupLinkRefusal>(&taken))                                 \
            return std::move(*refusal);                                                            \
        target = std::move(std::get<0>(taken));                                                    \
    } while (false)

// Needs entries that have passed entriesOf(), because at() throws for a missing key. It checks
// that the values can be read, not that they are in range; decodeSetupLink() does that afterwards,
// when the mode is known too.
Read<StartValues> startValuesOf(const Entries &entries) {
    StartValues values;
    std::vector<std::int32_t> whole;
    std::vector<double> decimals;
    ZYGORA_TAKE(whole, wholeNumbers(key::population, entries.at(key::population), 1));
    values.populationSize = whole[0];
    ZYGORA_TAKE(decimals, decimalNumbers(key::frequency, entries.at(key::frequency), 1));
    values.initialFrequency = decimals[0];
    ZYGORA_TAKE(whole, wholeNumbers(key::generations, entries.at(key::generations), 1));
    values.generationCount = whole[0];
    ZYGORA_TAKE(decimals, decimalNumbers(key::mutation, entries.at(key::mutation), 2));
    values.mutationAB = decimals[0];
    values.mutationBA = decimals[1];
    ZYGORA_TAKE(whole, wholeNumbers(key::fitness, entries.at(key::fitness), 3));
    values.fitnessAA = whole[0];
    values.fitnessAB = whole[1];
    values.fitnessBB = whole[2];
    ZYGORA_TAKE(whole, wholeNumbers(key::selection, entries.at(key::selection), 1));
    values.selectionStart = whole[0];
    const std::string_view drift = entries.at(key::drift);
    // Only the two forms the writer produces are accepted, so "true" or "2" is refused instead of
    // being read as off.
    if (drift != "0" && drift != "1")
        return badValue(key::drift, drift);
    values.driftEnabled = drift == "1";
    return values;
}

std::string rangeText(std::string_view what, std::int64_t value, std::int64_t largest) {
    return std::string(what) + " = " + std::to_string(value) + " (erlaubt: 1 bis " +
           std::to_string(largest) + ")";
}

SetupLinkRefusal unsafeExperiment(const std::string &why) {
    return {"Die Versuchsreihe im Link lässt sich so nicht berechnen: " + why +
            ". Die Einstellungen bleiben unverändert."};
}

// Reads every entry of the series first and checks ranges after that, since the limits depend on
// the model and isRunnable() looks at the settings as a whole. `values` must already have passed
// the start-value check.
Read<ExperimentSetup> experimentOf(const Entries &entries, const StartValues &values) {
    ExperimentSetup experiment;
    std::size_t model = 0;
    ZYGORA_TAKE(model, wordIndex(key::experiment, entries.at(key::experiment), modelWords));
    experiment.model = model == 0 ? ExperimentModel::WrightFisher : ExperimentModel::MainWindow;
    // Migration, bottleneck and seed may be missing and then keep the defaults of ExperimentSetup.
    for (std::string_view required : {key::populations, key::experimentGenerations})
        if (!entries.contains(required))
            return notASetup("zur Versuchsreihe fehlt " + quoted(required));
    std::vector<std::int32_t> whole;
    ZYGORA_TAKE(whole, wholeNumbers(key::populations, entries.at(key::populations), 1));
    experiment.populationCount = whole[0];
    ZYGORA_TAKE(
        whole, wholeNumbers(key::experimentGenerations, entries.at(key::experimentGenerations), 1));
    experiment.generations = whole[0];
    if (entries.contains(key::migration)) {
        std::vector<double> decimals;
        ZYGORA_TAKE(decimals, decimalNumbers(key::migration, entries.at(key::migration), 1));
        experiment.migration = decimals[0];
    }
    if (entries.contains(key::bottleneck)) {
        Bottleneck bottleneck;
        ZYGORA_TAKE(bottleneck, bottleneckOf(entries.at(key::bottleneck)));
        experiment.bottleneck = bottleneck;
    }
    if (entries.contains(key::seed)) {
        experiment.seed = seedFromText(entries.at(key::seed));
        // A seed that cannot be read is refused; ignoring it would start a series other than the
        // one the link describes.
        if (!experiment.seed)
            return badValue(key::seed, entries.at(key::seed));
    }

    // The window's fields and what an experiment can run with.
    namespace words = experiment_window;
    // The limit belongs to the model, so it can only be looked up once the model has been read.
    const int largestGeneration = largestGenerationCount(experiment.model);
    if (experiment.generations < 1 || experiment.generations > largestGeneration)
        return unsafeExperiment(
            rangeText(words::generationsLabel, experiment.generations, largestGeneration));
    // The fields with a range of their own are checked one by one, which lets the refusal name the
    // field, its value and its limit.
    if (const auto &bottleneck = experiment.bottleneck) {
        for (const int generation : {bottleneck->from, bottleneck->to})
            if (generation < 1 || generation > maxWrightFisherGenerations)
                return unsafeExperiment(
                    rangeText(words::bottleneckFromLabel, generation, maxWrightFisherGenerations));
        if (bottleneck->size < 1 || bottleneck->size > largestPopulationSize)
            return unsafeExperiment(
                rangeText("Engpass mit N", bottleneck->size, largestPopulationSize));
    }
    // Built only to ask isRunnable() and then dropped; the function returns `experiment`. As in
    // experimentSettings(), the series' generation count takes the place of the one in the start
    // values.
    ExperimentSettings settings;
    settings.values = values;
    settings.values.generationCount = experiment.generations;
    settings.populationCount = experiment.populationCount;
    settings.model = experiment.model;
    settings.migration = experiment.migration;
    settings.bottleneck = experiment.bottleneck;
    // The answer is a plain yes or no, so the text lists the conditions instead of naming the one
    // that failed.
    if (!isRunnable(settings))
        return unsafeExperiment(
            "erlaubt sind 1 bis " + std::to_string(maxPopulations) +
            " Populationen; Migration (bis " + shortestFixedText(largestMigrationRate) +
            ") und Engpass (dessen erste Generation nicht nach der letzten liegt) gibt es nur "
            "im Modell Wright-Fisher");
    return experiment;
}

Read<std::string> taskOf(std::string_view value) {
    // Decoding has to come before taskFault(): a line break arrives as "%0A" and shows itself as a
    // control character only afterwards.
    const auto decoded = percentDecoded(value);
    if (!decoded)
        return notASetup("die Aufgabe ist falsch kodiert");
    if (auto fault = taskFault(*decoded))
        return SetupLinkRefusal{std::move(*fault)};
    return *decoded;
}

// The entries of a fragment; a refusal for a wrong version or a malformed, unknown, repeated or
// missing entry.
Read<Entries> entriesOf(std::string_view fragment) {
    const auto items = split(fragment, '&');
    if (items.front() != linkVersion) {
        // A first item such as "v2" gets the message about another version; anything that does not
        // start with "v" is treated as no set-up at all.
        if (items.front().starts_with('v'))
            return SetupLinkRefusal{"Der Link stammt aus einer anderen Version von Zygora (" +
                                    std::string(items.front()) +
                                    ") und kann hier nicht gelesen werden."};
        return notASetup("er beginnt nicht mit " + quoted(linkVersion));
    }
    // Keys and values are views into the link's text, so the map may not outlive that text.
    Entries entries;
    for (std::size_t i = 1; i < items.size(); ++i) {
        // Only the first "=" separates; any further one belongs to the value.
        const std::size_t equals = items[i].find('=');
        if (equals == std::string_view::npos)
            return notASetup(quoted(items[i]) + " hat die Form Name=Wert nicht");
        const std::string_view name = items[i].substr(0, equals);
        if (!isKnownKey(name))
            return notASetup(quoted(name) + " ist unbekannt");
        // emplace() leaves an existing entry alone and reports false, which is how a repeated key
        // is noticed. Otherwise one of two contradicting values would win unseen.
        if (!entries.emplace(name, items[i].substr(equals + 1)).second)
            return notASetup(quoted(name) + " steht mehrmals darin");
    }
    for (std::string_view required : requiredKeys)
        if (!entries.contains(required))
            return notASetup(quoted(required) + " fehlt");
    // Without key::experiment the series is never read, so these entries would have no effect;
    // refusing them tells the user that the link is incomplete.
    if (!entries.contains(key::experiment))
        for (std::string_view name : experimentKeys)
            if (entries.contains(name))
                return notASetup(quoted(name) + " gehört zu einer Versuchsreihe, doch " +
                                 quoted(key::experiment) + " fehlt");
    return entries;
}

} // namespace

ExperimentSettings experimentSettings(const LessonSetup &setup) {
    // value() throws std::bad_optional_access for a lesson without a series, so callers have to
    // test setup.experiment first.
    const ExperimentSetup &experiment = setup.experiment.value();
    ExperimentSettings settings;
    settings.values = setup.values;
    // The series runs for its own number of generations; the count in the start values belongs to
    // the single run.
    settings.values.generationCount = experiment.generations;
    settings.populationCount = experiment.populationCount;
    settings.model = experiment.model;
    settings.seed = experiment.seed;
    settings.migration = experiment.migration;
    settings.bottleneck = experiment.bottleneck;
    return settings;
}

// Returns the reason why a task is refused, and nothing for a usable one. An empty task is
// accepted.
std::optional<std::string> taskFault(std::string_view task) {
    const auto points = codePoints(task);
    if (!points)
        return "Die Aufgabe enthält Zeichen, die kein gültiges UTF-8 sind.";
    // Counts code points, not bytes: "ä" takes two bytes in UTF-8 but counts once.
    if (points->size() > maxTaskLength)
        return "Die Aufgabe ist " + std::to_string(points->size()) +
               " Zeichen lang; erlaubt sind höchstens " + std::to_string(maxTaskLength) + ".";
    // The second range covers DEL and the control characters up to 0x9F. In UTF-8 those from 0x80
    // on take two bytes, which is why the test runs over code points.
    const auto isControl = [](char32_t c) { return c < 0x20 || (c >= 0x7F && c <= 0x9F); };
    if (std::any_of(points->begin(), points->end(), isControl))
        return std::string("Die Aufgabe enthält Steuerzeichen, etwa einen Zeilenumbruch; "
                           "erlaubt ist nur einfacher Text in einer Zeile.");
    return std::nullopt;
}

// Writes the set-up as it stands, without checking it: values out of range or an overlong task
// give a link that decodeSetupLink() refuses. Decimals need fixed notation, since
// decimalNumberOf() does not accept an exponent.
std::string setupLinkFragment(const LessonSetup &setup) {
    const StartValues &v = setup.values;
    std::string link(linkVersion);
    const auto add = [&link](std::string_view name, const std::string &value) {
        link += '&';
        link += name;
        link += '=';
        link += value;
    };
    add(key::population, std::to_string(v.populationSize));
    add(key::frequency, shortestFixedText(v.initialFrequency));
    add(key::generations, std::to_string(v.generationCount));
    add(key::mutation, shortestFixedText(v.mutationAB) + ',' + shortestFixedText(v.mutationBA));
    add(key::fitness, std::to_string(v.fitnessAA) + ',' + std::to_string(v.fitnessAB) + ',' +
                          std::to_string(v.fitnessBB));
    add(key::selection, std::to_string(v.selectionStart));
    add(key::drift, v.driftEnabled ? "1" : "0");
    add(key::mode, std::string(modeWord(setup.mode)));
    add(key::chart, std::string(chartWord(setup.chart)));
    if (const auto &experiment = setup.experiment) {
        add(key::experiment, std::string(modelWord(experiment->model)));
        add(key::populations, std::to_string(experiment->populationCount));
        add(key::experimentGenerations, std::to_string(experiment->generations));
        // Left out at 0.0 to keep the link short. The reader then keeps the default of
        // ExperimentSetup, so that default has to be 0.0 for the lesson to survive the round trip.
        if (experiment->migration != 0.0)
            add(key::migration, shortestFixedText(experiment->migration));
        if (const auto &b = experiment->bottleneck)
            add(key::bottleneck, std::to_string(b->from) + '-' + std::to_string(b->to) + ':' +
                                     std::to_string(b->size));
        // Without a fixed seed the entry is missing, and the reader leaves the seed unset as well.
        if (experiment->seed)
            add(key::seed, std::to_string(*experiment->seed));
    }
    // The encoding turns "&", "=" and "#" into "%26", "%3D" and "%23". A bare "&" in the task
    // would otherwise end the entry, and the rest would be refused as malformed.
    if (!setup.task.empty())
        add(key::task, percentEncoded(setup.task));
    return link;
}

// Accepts a whole link or just its fragment. Nothing is handed out until every entry has been
// accepted, so a caller gets either a complete set-up or a refusal, never half of one.
SetupLinkReading decodeSetupLink(std::string_view text) {
    // The length is tested before any splitting, which bounds the work for all later steps. It
    // counts the whole text, page address included.
    if (text.size() > maxSetupLinkLength)
        return notASetup("er ist länger als " + std::to_string(maxSetupLinkLength) + " Zeichen");
    const std::size_t hash = text.find('#');
    const std::string_view fragment = hash == std::string_view::npos ? text : text.substr(hash + 1);

    Entries entries;
    ZYGORA_TAKE(entries, entriesOf(fragment));
    LessonSetup setup;
    ZYGORA_TAKE(setup.values, startValuesOf(entries));
    std::size_t word = 0;
    ZYGORA_TAKE(word, wordIndex(key::mode, entries.at(key::mode), modeWords));
    setup.mode = word == 0 ? InheritanceMode::DominantRecessive : InheritanceMode::Intermediate;
    ZYGORA_TAKE(word, wordIndex(key::chart, entries.at(key::chart), chartWords));
    setup.chart = word == 0 ? ChartKind::Allele : ChartKind::Genotype;
    // Has to stand after the mode has been read, since the check takes it into account, and before
    // experimentOf(), which builds its trial settings from these values.
    if (const auto unsafe = firstUnsafeStartValue(setup.values, setup.mode))
        return SetupLinkRefusal{"Der Link enthält einen ungültigen Wert: " + unsafe->name + " = " +
                                unsafe->value + " (erlaubt: " + unsafe->allowed +
                                "). Die Einstellungen bleiben unverändert."};
    // The macro is a do-while block, so it counts as a single statement and can follow an if
    // without braces.
    if (entries.contains(key::experiment))
        ZYGORA_TAKE(setup.experiment, experimentOf(entries, setup.values));
    if (entries.contains(key::task))
        ZYGORA_TAKE(setup.task, taskOf(entries.at(key::task)));
    return setup;
}

} // namespace zygora

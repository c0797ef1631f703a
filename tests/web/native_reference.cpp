// What the native core gives for the inputs on the command line, as JSON, for the comparison
// with the core compiled for the browser (cross_check.js):
//   native_reference run <10 start values> <mode> <drift switch> <seed> <13 style values>
//                        <grid lines> <run without drift shown> <window width> <window height>
//                        <picture width> <picture height> <text size, 0 for the window's
//                        picture> <shown generations, -1 for all>
//   native_reference start-value-file <hex bytes>   the file read and written again
//   native_reference chart-style-file <hex bytes>   the same for a chart style file
//   native_reference style-dialog <mode> <13 style values>   the chart style dialog's rows
//   native_reference color-text <text>               the colour of "#rrggbb", or null
//   native_reference info                            the Info dialog's texts
//   native_reference start-value-dialog <10 start values> <mode>
//                        the dialog's rows, its bars and labels when it opens on these values,
//                        every bar's label texts at every position, and what OK writes back
//   native_reference experiment <10 start values> <mode> <13 style values> <populations>
//                        <generations> <Wright-Fisher> <seed> <migration> <bottleneck from> <to>
//                        <size, 0 for none> <decimal sign>
//                        the Versuchsreihe's texts, pictures, caption, CSV bytes and clipboard
//                        text
//   native_reference lesson <10 start values> <mode> <seed> <typed texts ...>
//                        the start values as named values, the population slider at every
//                        position and back from every size, every bar's field texts and the
//                        typed texts read on every bar with its entry hint, and the dots of
//                        every generation of a drifting run from the seed
//   native_reference handout <links ...>
//                        each link read (the fragment written again from what was read and the
//                        worksheet for it, or the refusal), then every guided experiment with its
//                        fragment and worksheet
//   native_reference experiment-time <runs> <the arguments of experiment>
//                        the milliseconds each run of that Versuchsreihe with its report takes
//                        in one thread, for the benchmark of the browser edition
#include "appearance_services.h"
#include "dialog_texts.h"
#include "experiment_services.h"
#include "web_services.h"

#include "core/appearance/chart_style_file.h"
#include "core/appearance/color_words.h"
#include "core/appearance/style_rows.h"
#include "core/canvas/color_text.h"
#include "core/experiment/experiment_texts.h"
#include "core/handout/guided_experiments.h"
#include "core/handout/setup_link.h"
#include "core/handout/worksheet.h"
#include "core/info/info_texts.h"
#include "core/lesson/panel_rules.h"
#include "core/lesson/population_dots.h"
#include "core/lesson/status_values.h"
#include "core/simulation/drift_draws.h"
#include "core/simulation/generation_step.h"
#include "core/startvalues/start_value_bars.h"
#include "core/startvalues/start_value_file.h"
#include "core/startvalues/start_value_texts.h"
#include "core/status/status_bar_summary.h"
#include "core/tables/table_lines.h"

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <numeric>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

using namespace zygora;

namespace {

std::string jsonString(std::string_view text) {
    std::string json = "\"";
    for (const char c : text) {
        // Where char is signed, the bytes of a UTF-8 sequence are negative and would count as
        // control characters in the comparison with 0x20; the cast prevents that.
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            json += '\\';
            json += c;
        } else if (byte < 0x20) {
            // An escape has six characters and the terminating null, so eight are enough for
            // values below 0x20.
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", byte);
            json += escaped;
        } else {
            json += c;
        }
    }
    return json + '"';
}

// Calls write once for each item, in the order of the items, and printExperiment's row counter
// relies on that order. write must return a complete JSON value; no items give [].
template <typename Items, typename Write> std::string jsonArray(const Items &items, Write write) {
    std::string json = "[";
    for (const auto &item : items) {
        // More than the opening bracket means that an item is already there, so the comma goes
        // between items and not before the first.
        if (json.size() > 1)
            json += ',';
        json += write(item);
    }
    return json + ']';
}

std::string jsonTexts(const auto &texts) {
    return jsonArray(texts, [](const std::string &text) { return jsonString(text); });
}

// Writes bytes as decimal numbers, so file contents that are not valid UTF-8 still fit into JSON:
// the bytes 0x0a and 0xff become [10,255].
std::string jsonBytes(const auto &bytes) {
    return jsonArray(bytes, [](std::uint8_t byte) { return std::to_string(byte); });
}

// Reads two hex digits for each byte: "0aff" gives 10 and 255. An empty text gives no bytes, a
// single digit left at the end is not read, and a pair that does not start like a number makes
// std::stoul throw.
std::vector<std::uint8_t> bytesFromHex(std::string_view hex) {
    std::vector<std::uint8_t> bytes;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
        bytes.push_back(
            static_cast<std::uint8_t>(std::stoul(std::string(hex.substr(i, 2)), nullptr, 16)));
    return bytes;
}

// An absent width becomes null, which keeps it apart from a width of 0.
std::string jsonWidth(const std::optional<std::int32_t> &width) {
    return width ? std::to_string(*width) : "null";
}

// The command-line arguments one after the other.
class Arguments {
public:
    // Skips the program name and the command, so reading starts at argv[2]. This needs a count of
    // at least 2, which holds because main builds an Arguments only after it has recognised
    // argv[1].
    Arguments(int count, char **arguments) : arguments_(arguments + 2, arguments + count) {}
    std::int32_t whole() { return static_cast<std::int32_t>(std::stol(next())); }
    // Reads any unsigned 32-bit value in decimal, not hex; printRun reads the seed of its draws
    // with it as well.
    std::uint32_t color() { return static_cast<std::uint32_t>(std::stoul(next())); }
    // Unlike the whole-number readers, which throw on text that is no number, strtod gives 0 for
    // it.
    double number() { return std::strtod(next().c_str(), nullptr); }
    bool flag() { return whole() != 0; }
    std::uint64_t seed() { return std::stoull(next()); }
    std::string text() { return next(); }
    // Hands over everything not yet read and moves the position to the end, so it has to be the
    // last read of a command.
    std::vector<std::string> rest() {
        std::vector<std::string> taken(arguments_.begin() + static_cast<std::ptrdiff_t>(taken_),
                                       arguments_.end());
        taken_ = arguments_.size();
        return taken;
    }

private:
    // Each read moves on by one argument, so the order of the calls is the order on the command
    // line. at() throws std::out_of_range when the arguments run out, instead of yielding a
    // default.
    std::string next() { return arguments_.at(taken_++); }

    std::vector<std::string> arguments_;
    std::size_t taken_ = 0;
};

// Thirteen arguments: the style's colours and widths in the order of its file.
ChartStyle readStyle(Arguments &arguments) {
    // Takes the arguments by reference, as the other shared readers do, so that the caller goes on
    // reading behind the style. The pointer lists below fix the order: eight colours first, then
    // five widths.
    ChartStyle style;
    for (Color *color :
         {&style.colorA, &style.colorB, &style.colorAA, &style.colorAB, &style.colorBB,
          &style.colorBackground, &style.colorAxes, &style.colorText})
        *color = arguments.color();
    for (std::int32_t *width :
         {&style.widthA, &style.widthB, &style.widthAA, &style.widthAB, &style.widthBB})
        *width = arguments.whole();
    return style;
}

// Consumes ten arguments, one for each assignment. Swapping two lines would exchange their values
// without an error, and adding one would shift whatever the caller reads next.
StartValues startValues(Arguments &arguments) {
    StartValues values;
    values.populationSize = arguments.whole();
    values.generationCount = arguments.whole();
    values.fitnessAA = arguments.whole();
    values.fitnessAB = arguments.whole();
    values.fitnessBB = arguments.whole();
    values.selectionStart = arguments.whole();
    values.mutationAB = arguments.number();
    values.mutationBA = arguments.number();
    values.initialFrequency = arguments.number();
    values.driftEnabled = arguments.flag();
    return values;
}

// The chart's readings at every fifth point of every 37th row of the window, or of the picture
// laid out for a text size, above, over, beside and below the curves, as a list of
// {"x", "y", "text"}: the cross-check asks the page's core at the same points.
std::string chartReadings(const ChartView &view, const StartValues &values,
                          const GenerationHistory &history, const ChartStyle &style) {
    // A text size above 0 selects the picture's own measures; with 0 the window's measures bound
    // the grid.
    const bool laidOutForText = view.textSize > 0;
    const int width = laidOutForText ? view.pictureWidth : view.windowWidth;
    const int height = laidOutForText ? view.pictureHeight : view.windowHeight;
    // Points run row by row from the top left corner. A size of 792 x 550, for example, gives 159
    // columns (0 to 790) in 15 rows (0 to 518), so 2385 readings; a width or height of 0 gives an
    // empty list.
    std::vector<std::pair<int, int>> points;
    for (int y = 0; y < height; y += 37)
        for (int x = 0; x < width; x += 5)
            points.emplace_back(x, y);
    return jsonArray(points, [&](const std::pair<int, int> &point) {
        const auto [x, y] = point;
        return "{\"x\":" + std::to_string(x) + ",\"y\":" + std::to_string(y) +
               ",\"text\":" + jsonString(chartReading(view, values, history, style, x, y)) + "}";
    });
}

// Reads its arguments strictly in sequence, computes one history and derives the tables, charts,
// readings and spreadsheet texts from it. Both files are encoded from the same start values and
// style.
int printRun(Arguments arguments) {
    const StartValues values = startValues(arguments);
    const auto mode = static_cast<InheritanceMode>(arguments.whole());
    const bool driftSwitch = arguments.flag();
    DriftDraws draws(arguments.color());
    const ChartStyle style = readStyle(arguments);
    ChartView view;
    view.mode = mode;
    view.gridLines = arguments.flag();
    view.driftFreeShown = arguments.flag();
    view.windowWidth = arguments.whole();
    view.windowHeight = arguments.whole();
    view.pictureWidth = arguments.whole();
    view.pictureHeight = arguments.whole();
    view.textSize = arguments.whole();
    view.shownGenerations = arguments.whole();

    GenerationHistory history;
    // The lambda holds the generator by reference, so its state advances from draw to draw and the
    // seed alone fixes the sequence.
    ComputeGenerations(
        values, driftSwitch, [&draws] { return draws(); }, history);
    // Copied only after the view is completely filled in, so the two charts differ in their kind
    // and in nothing else.
    ChartView genotypeView = view;
    genotypeView.kind = ChartKind::Genotype;
    // Each of the two spreadsheet functions is called with a comma for one table and a point for
    // the other, in opposite pairing, so four texts cover both functions, both tables and both
    // decimal signs.
    std::cout << "{\"status\":" << jsonTexts(statusBarTexts(values, mode))
              << ",\"alleleHeading\":" << jsonString(alleleTableHeading)
              << ",\"genotypeHeading\":" << jsonString(genotypeTableHeading(mode))
              << ",\"alleleLines\":" << jsonTexts(alleleTableLines(values, history))
              << ",\"genotypeLines\":" << jsonTexts(genotypeTableLines(values, history))
              << ",\"csvTexts\":"
              << jsonTexts(std::vector<std::string>{
                     tableCsvText(TableKind::Allele, values, history, mode, ","),
                     tableCsvText(TableKind::Genotype, values, history, mode, "."),
                     tableClipboardText(TableKind::Allele, values, history, mode, "."),
                     tableClipboardText(TableKind::Genotype, values, history, mode, ",")})
              << ",\"alleleSvg\":" << jsonString(chartSvg(view, values, history, style))
              << ",\"genotypeSvg\":" << jsonString(chartSvg(genotypeView, values, history, style))
              << ",\"readings\":[" << chartReadings(view, values, history, style) << ","
              << chartReadings(genotypeView, values, history, style) << "]"
              << ",\"startValueFile\":" << jsonBytes(encodeStartValueFile(values, mode))
              << ",\"chartStyleFile\":" << jsonBytes(encodeChartStyleFile(style)) << "}\n";
    return 0;
}

// Decodes the bytes and encodes the result again, so one output checks reading and writing
// together. A refused file is a result to compare as well: its message is printed and the exit
// code stays 0.
int printStartValueFile(std::string_view hex) {
    const StartValueFileReading reading = decodeStartValueFile(bytesFromHex(hex));
    if (const auto *refusal = std::get_if<StartValueFileRefusal>(&reading)) {
        std::cout << "{\"message\":" << jsonString(refusal->message) << ",\"wrongMark\":"
                  << (refusal->fault == StartValueFileFault::WrongMark ? "true" : "false") << "}\n";
        return 0;
    }
    // What was read is applied to the default start values, so the bytes written depend on the
    // file and these defaults and on no other argument.
    const auto &file = std::get<StartValueFileContent>(reading);
    std::cout << "{\"writtenAgain\":"
              << jsonBytes(encodeStartValueFile(file.appliedTo(defaultStartValues()), file.mode))
              << "}\n";
    return 0;
}

// The counterpart for chart styles. Here the decoder gives no reason for a failure, only an empty
// optional, and the message printed for it is the one for a file that is too short.
int printChartStyleFile(std::string_view hex) {
    const auto style = decodeChartStyleFile(bytesFromHex(hex));
    if (!style) {
        std::cout << "{\"message\":" << jsonString(shortChartStyleFileText()) << "}\n";
        return 0;
    }
    std::cout << "{\"writtenAgain\":" << jsonBytes(encodeChartStyleFile(*style)) << "}\n";
    return 0;
}

// 17 significant digits are enough to read back exactly the same double, so 0.1 is printed as
// 0.10000000000000001. The longest such text has 24 characters and fits the buffer. The value must
// be finite, because JSON has no infinity or NaN.
std::string jsonNumber(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.17g", value);
    return text;
}

// The three rates go through jsonNumber because std::to_string stops after six decimals: a
// mutation rate of 1e-7 would come out as 0.000000.
std::string jsonStartValues(const StartValues &values) {
    return "{\"populationSize\":" + std::to_string(values.populationSize) +
           ",\"generationCount\":" + std::to_string(values.generationCount) +
           ",\"fitnessAA\":" + std::to_string(values.fitnessAA) +
           ",\"fitnessAB\":" + std::to_string(values.fitnessAB) +
           ",\"fitnessBB\":" + std::to_string(values.fitnessBB) +
           ",\"selectionStart\":" + std::to_string(values.selectionStart) +
           ",\"mutationAB\":" + jsonNumber(values.mutationAB) +
           ",\"mutationBA\":" + jsonNumber(values.mutationBA) +
           ",\"initialFrequency\":" + jsonNumber(values.initialFrequency) +
           ",\"driftEnabled\":" + (values.driftEnabled ? "true" : "false") + "}";
}

// The bar is identified by the number of its enum value. A bar for which labelJumps returns
// nothing gets null in place of the two step sizes.
std::string jsonBarRow(StartValueBar bar, InheritanceMode mode) {
    const BarRange range = barRange(bar);
    const auto jumps = labelJumps(bar);
    return "{\"bar\":" + std::to_string(static_cast<int>(bar)) +
           ",\"caption\":" + jsonString(barCaption(bar, mode)) +
           ",\"minimum\":" + std::to_string(range.minimum) +
           ",\"maximum\":" + std::to_string(range.maximum) +
           ",\"smallStep\":" + std::to_string(range.smallStep) +
           ",\"largeStep\":" + std::to_string(range.largeStep) + ",\"jumps\":" +
           (jumps ? "{\"click\":" + std::to_string(jumps->click) +
                        ",\"doubleClick\":" + std::to_string(jumps->doubleClick) + "}"
                  : "null") +
           "}";
}

// Every position of a bar with its label texts, the selection bar up to its largest maximum.
std::string jsonMovedTexts(StartValueBar bar) {
    // A local copy, because the selection bar's upper end follows from the number of generations.
    // It is raised here to the value for the longest possible run, so each position the bar can
    // reach is covered. Both ends of the range are included.
    BarRange range = barRange(bar);
    if (bar == StartValueBar::SelectionStart)
        range.maximum = selectionStartMaximum(barRange(StartValueBar::Generations).maximum);
    std::string json = "[";
    for (std::int32_t position = range.minimum; position <= range.maximum; ++position) {
        if (position > range.minimum)
            json += ',';
        json += jsonTexts(movedValueTexts(bar, position));
    }
    return json + ']';
}

// Follows the dialog from opening to OK: the start values become bar positions and texts, and the
// positions are turned back into start values at the end.
int printStartValueDialog(Arguments arguments) {
    const StartValues values = startValues(arguments);
    const auto mode = static_cast<InheritanceMode>(arguments.whole());
    const BarPositions positions = openingBarPositions(values);
    std::vector<std::vector<std::string>> openingTexts;
    std::vector<std::string> spoken;
    for (StartValueBar bar : startValueBars) {
        openingTexts.push_back(openingValueTexts(bar, values));
        // Uses the texts just appended, so the spoken form belongs to the same bar and the same
        // opening values.
        spoken.push_back(spokenValueText(bar, openingTexts.back()));
    }
    // The positions are turned back twice, first with the drift box unticked and then ticked; the
    // drift flag among the arguments does not choose between them.
    std::cout << "{\"modeName\":" << jsonString(startValueCaptions(mode).modeName) << ",\"rows\":"
              << jsonArray(startValueBars,
                           [mode](StartValueBar bar) { return jsonBarRow(bar, mode); })
              << ",\"openingPositions\":"
              << jsonArray(positions,
                           [](std::int32_t position) { return std::to_string(position); })
              << ",\"openingTexts\":"
              << jsonArray(openingTexts, [](const auto &texts) { return jsonTexts(texts); })
              << ",\"spoken\":" << jsonTexts(spoken) << ",\"written\":["
              << jsonStartValues(startValuesFromBars(positions, false)) << ','
              << jsonStartValues(startValuesFromBars(positions, true)) << "],\"moved\":"
              << jsonArray(startValueBars, [](StartValueBar bar) { return jsonMovedTexts(bar); })
              << "}\n";
    return 0;
}

// Describes one row of the dialog. The raised and the lowered width both start from the given
// style, not from each other, so they show one step up and one step down from the same width. Rows
// without a width give null.
std::string jsonStyleRow(const ChartStyle &style, int row, InheritanceMode mode) {
    const StyleRowTexts texts = styleRowTexts(row, mode);
    const Color color = styleRowColor(style, row);
    return "{\"caption\":" + jsonString(texts.caption) +
           ",\"previewName\":" + jsonString(texts.previewName) +
           ",\"widthName\":" + (texts.widthName.empty() ? "null" : jsonString(texts.widthName)) +
           ",\"width\":" + jsonWidth(styleRowWidth(style, row)) +
           ",\"raisedWidth\":" + jsonWidth(styleRowWidth(withRaisedRowWidth(style, row), row)) +
           ",\"loweredWidth\":" + jsonWidth(styleRowWidth(withLoweredRowWidth(style, row), row)) +
           ",\"colorWords\":" + jsonString(colorInWords(color)) +
           ",\"hexColor\":" + jsonString(hexColorText(color)) +
           ",\"previewSvg\":" + jsonString(styleRowPreviewSvg(style, row)) + "}";
}

// Writes the fields without braces and with a comma after each one, the last included. The caller
// has to open the object and add at least one more field, as printStyleDialog does with rows and
// printInfo with hiddenDateShownMs.
std::string jsonTextFields(const std::vector<NamedText> &texts) {
    std::string json;
    for (const NamedText &named : texts)
        json += jsonString(named.name) + ':' + jsonString(named.text) + ',';
    return json;
}

// The mode stands in front of the style here, so the two reads must not be swapped.
int printStyleDialog(Arguments arguments) {
    const auto mode = static_cast<InheritanceMode>(arguments.whole());
    const ChartStyle style = readStyle(arguments);
    // The rows are plain indices from 0 to styleRowCount - 1, made into a list only because
    // jsonArray walks over a container.
    std::vector<int> rows(styleRowCount);
    std::iota(rows.begin(), rows.end(), 0);
    std::cout << '{' << jsonTextFields(styleDialogTexts()) << "\"rows\":"
              << jsonArray(rows, [&](int row) { return jsonStyleRow(style, row, mode); }) << "}\n";
    return 0;
}

// The check is on the optional and not on the number, so a colour with the value 0 is printed as 0
// and only an unreadable text as null.
int printColorText(std::string_view text) {
    const auto color = colorFromHexText(text);
    std::cout << "{\"color\":" << (color ? std::to_string(*color) : "null") << "}\n";
    return 0;
}

int printInfo() {
    std::cout << '{' << jsonTextFields(infoDialogTexts())
              << "\"hiddenDateShownMs\":" << infoHiddenDateShown.count() << "}\n";
    return 0;
}

// What the experiment commands read: the settings, the mode, the chart style and the decimal
// sign of the spreadsheet texts.
struct ExperimentRequest {
    ExperimentSettings settings;
    InheritanceMode mode = InheritanceMode::DominantRecessive;
    ChartStyle style;
    std::string decimalSign;
};

// Shared by the printing and the timing command, so both understand the same argument list. The
// order of the statements is the order of the arguments.
ExperimentRequest readExperiment(Arguments &arguments) {
    ExperimentRequest request;
    ExperimentSettings &settings = request.settings;
    settings.values = startValues(arguments);
    request.mode = static_cast<InheritanceMode>(arguments.whole());
    request.style = readStyle(arguments);
    settings.populationCount = arguments.whole();
    // Replaces the generation count that startValues has just read: the experiment's own count,
    // given later on the command line, is the one that applies.
    settings.values.generationCount = arguments.whole();
    settings.model = arguments.flag() ? ExperimentModel::WrightFisher : ExperimentModel::MainWindow;
    settings.seed = arguments.seed();
    settings.migration = arguments.number();
    // The braces matter: a braced list is evaluated from left to right, so from, to and size are
    // read in this order. The arguments of an ordinary function call have no such guaranteed
    // order.
    const Bottleneck bottleneck{arguments.whole(), arguments.whole(), arguments.whole()};
    // A size of 0 leaves the setting without a bottleneck. All three numbers have been consumed by
    // then, so the decimal sign is still found in its place.
    if (bottleneck.size > 0)
        settings.bottleneck = bottleneck;
    request.decimalSign = arguments.text();
    return request;
}

ExperimentReport reportOf(const ExperimentRequest &request) {
    return experimentReport(request.settings, request.mode, request.style, request.decimalSign);
}

// The milliseconds each of `runs` runs of the experiment with its report takes in this thread.
int timeExperiment(Arguments arguments) {
    // The number of runs stands before the experiment's own arguments and has to be taken off
    // first.
    const int runs = arguments.whole();
    // Read once, outside the measured span, so the times hold the simulation and its report but no
    // parsing.
    const ExperimentRequest request = readExperiment(arguments);
    std::vector<double> times;
    for (int run = 0; run < runs; ++run) {
        // steady_clock does not jump when the system time is set. Every run repeats the same
        // request with the same seed, so the times are comparable with one another.
        const auto start = std::chrono::steady_clock::now();
        reportOf(request);
        const std::chrono::duration<double, std::milli> took =
            std::chrono::steady_clock::now() - start;
        times.push_back(took.count());
    }
    std::cout << "{\"milliseconds\":"
              << jsonArray(times, [](double time) { return std::to_string(time); }) << "}\n";
    return 0;
}

int printExperiment(Arguments arguments) {
    const ExperimentReport report = reportOf(readExperiment(arguments));
    // Counts the figures while they are written, to find the term that goes with each row. This
    // needs report.figures to stand in the order of ResultRow, the first one being row 0.
    std::size_t rowIndex = 0;
    // jsonArray receives the lambda by value, but the copy still refers to this counter, so the
    // count goes on from one figure to the next.
    const auto figure = [&rowIndex](const ResultFigure &row) {
        const std::string_view term = resultRowTerm(static_cast<ResultRow>(rowIndex++));
        return "{\"caption\":" + jsonString(row.caption) +
               ",\"observed\":" + jsonString(row.observed) +
               ",\"expected\":" + jsonString(row.expected) + ",\"term\":" + jsonString(term) + '}';
    };
    // The CSV goes out as byte numbers, which also checks its encoding, whereas the clipboard text
    // is a JSON string. Copying into uint8_t turns a byte such as 0xc3 into 195 where a signed
    // char would hold -61.
    std::cout << "{\"heading\":" << jsonString(report.heading)
              << ",\"figures\":" << jsonArray(report.figures, figure)
              << ",\"theoryNote\":" << jsonString(report.theoryNote)
              << ",\"theoryNoteTerm\":" << jsonString(report.theoryNoteTerm)
              << ",\"chartDescription\":" << jsonString(report.chartDescription)
              << ",\"histogramDescription\":" << jsonString(report.histogramDescription)
              << ",\"chartSvg\":" << jsonString(report.chartSvg) << ",\"chartLayers\":"
              << jsonArray(report.chartLayers,
                           [](const std::string &layer) { return jsonString(layer); })
              << ",\"histogramSvg\":" << jsonString(report.histogramSvg)
              << ",\"chartCaption\":" << jsonString(report.chartCaption) << ",\"csv\":"
              << jsonBytes(std::vector<std::uint8_t>(report.csv.begin(), report.csv.end()))
              << ",\"clipboardText\":" << jsonString(report.clipboardText) << "}\n";
    return 0;
}

// Collects the results of the lesson's rules over whole ranges rather than samples. The typed
// texts have no fixed number and therefore come last on the command line.
int printLesson(Arguments arguments) {
    const StartValues values = startValues(arguments);
    const auto mode = static_cast<InheritanceMode>(arguments.whole());
    // Keeps the lower 32 bits of the number: 4294967297 becomes 1.
    const auto seed = static_cast<std::uint32_t>(arguments.seed());
    const std::vector<std::string> typed = arguments.rest();
    const auto number = [](std::int32_t n) { return std::to_string(n); };

    // One more than the number of steps, because the positions 0 and populationSliderSteps both
    // count.
    std::vector<std::int32_t> sliderPositions(populationSliderSteps + 1);
    std::iota(sliderPositions.begin(), sliderPositions.end(), 0);
    // The sizes 100 to 30000 with both ends, 29901 in all, each of which is turned back into a
    // slider position.
    std::vector<std::int32_t> sizes(30000 - 100 + 1);
    std::iota(sizes.begin(), sizes.end(), 100);
    const auto fieldTexts = [](StartValueBar bar) {
        std::vector<std::string> texts;
        // Starts at the bar's own minimum but ends at 200 for every bar, whatever maximum its
        // range has.
        for (std::int32_t position = barRange(bar).minimum; position <= 200; ++position)
            texts.push_back(barFieldText(bar, position));
        return jsonTexts(texts);
    };
    const auto typedPositions = [&typed](StartValueBar bar) {
        return jsonArray(typed, [bar](const std::string &text) {
            // A text that gives no position becomes null, while position 0 is still printed as 0.
            const auto position = barPositionFromText(bar, text);
            return position ? std::to_string(*position) : std::string("null");
        });
    };

    GenerationHistory history;
    DriftDraws draws(seed);
    // The drift switch is fixed to true here, whereas printRun takes it from the command line.
    ComputeGenerations(
        values, true, [&draws] { return draws(); }, history);
    // Asks for generations 0 to maxGenerations, whatever generation count the start values hold.
    std::vector<std::int32_t> generations(static_cast<std::size_t>(maxGenerations + 1));
    std::iota(generations.begin(), generations.end(), 0);
    // Each generation gets a seed of its own, the run's seed plus its number, so its dots can be
    // produced without those of the generations before. The sum is unsigned and wraps: 4294967295
    // plus 1 is 0. The result lacks its outer brackets, which are added where the dots are
    // printed.
    const auto dots = [&](std::int32_t generation) {
        const PopulationDots shown =
            populationDots(history, generation, seed + static_cast<std::uint32_t>(generation));
        return jsonArray(shown.genotypes,
                         [](DotGenotype genotype) {
                             return std::to_string(static_cast<int>(genotype));
                         }) +
               (shown.sampled ? ",true," : ",false,") + std::to_string(shown.size);
    };

    std::cout << "{\"statusValues\":"
              << jsonArray(statusValues(values, mode),
                           [](const StatusValue &value) {
                               return "{\"name\":" + jsonString(value.name) +
                                      ",\"value\":" + jsonString(value.value) +
                                      ",\"term\":" + jsonString(value.term) + '}';
                           })
              << ",\"slider\":"
              << jsonArray(sliderPositions,
                           [&number](std::int32_t p) { return number(populationFromSlider(p)); })
              << ",\"sliderBack\":"
              << jsonArray(sizes,
                           [&number](std::int32_t n) { return number(sliderOfPopulation(n)); })
              << ",\"steps\":"
              << jsonArray(sliderPositions,
                           [&number](std::int32_t p) {
                               // A pair for each slider position, one step down and one step up,
                               // taken at both ends of the slider as well.
                               return '[' + number(populationAfterStep(p, -1)) + ',' +
                                      number(populationAfterStep(p, 1)) + ']';
                           })
              << ",\"fieldTexts\":" << jsonArray(startValueBars, fieldTexts)
              << ",\"typed\":" << jsonArray(startValueBars, typedPositions) << ",\"hints\":"
              << jsonArray(startValueBars,
                           [](StartValueBar bar) { return jsonString(barEntryHint(bar)); })
              << ",\"dots\":"
              << jsonArray(
                     generations,
                     [&dots](std::int32_t generation) { return '[' + dots(generation) + ']'; })
              << "}\n";
    return 0;
}

// Writes out the finished layout so that positions can be compared number by number. All measures
// go through jsonNumber and keep their full precision; the line lambda serves the field lines and
// the answer lines alike.
std::string jsonWorksheet(const WorksheetLayout &layout) {
    const auto rect = [](const PageRect &r) {
        return "{\"x\":" + jsonNumber(r.x) + ",\"y\":" + jsonNumber(r.y) +
               ",\"width\":" + jsonNumber(r.width) + ",\"height\":" + jsonNumber(r.height) + '}';
    };
    const auto line = [](const WritingLine &l) {
        return "{\"x\":" + jsonNumber(l.x) + ",\"y\":" + jsonNumber(l.y) +
               ",\"width\":" + jsonNumber(l.width) + '}';
    };
    const auto text = [](const PlacedText &t) {
        return "{\"x\":" + jsonNumber(t.x) + ",\"baseline\":" + jsonNumber(t.baseline) +
               ",\"fontSize\":" + jsonNumber(t.fontSize) +
               ",\"bold\":" + (t.bold ? "true" : "false") + ",\"text\":" + jsonString(t.text) + '}';
    };
    return "{\"pageWidth\":" + jsonNumber(worksheetPageWidth) +
           ",\"pageHeight\":" + jsonNumber(worksheetPageHeight) +
           ",\"texts\":" + jsonArray(layout.texts, text) +
           ",\"fieldLines\":" + jsonArray(layout.fieldLines, line) +
           ",\"qrCode\":" + rect(layout.qrCode) + ",\"chart\":" + rect(layout.chart) +
           ",\"chartShowsRun\":" + (layout.chartContent == WorksheetChart::Run ? "true" : "false") +
           ",\"answerLines\":" + jsonArray(layout.answerLines, line) + '}';
}

// Checks links in both directions: the given ones are read and written again, the guided
// experiments are written from their setups. Without any link the first list is empty and the
// experiments are still printed.
int printHandout(Arguments arguments) {
    const auto link = [](const std::string &text) {
        const SetupLinkReading reading = decodeSetupLink(text);
        // A refused link becomes an entry of its own with ok set to false, so the entries keep the
        // order of the arguments and one bad link does not stop the rest.
        if (const auto *refusal = std::get_if<SetupLinkRefusal>(&reading))
            return "{\"ok\":false,\"message\":" + jsonString(refusal->message) + '}';
        const auto &setup = std::get<LessonSetup>(reading);
        // The fragment is built anew from the decoded setup, but the worksheet receives the link
        // exactly as it was given, and an empty title.
        return "{\"ok\":true,\"fragment\":" + jsonString(setupLinkFragment(setup)) +
               ",\"worksheet\":" + jsonWorksheet(worksheetLayout(setup, text, "")) + '}';
    };
    const auto experiment = [](const GuidedExperiment &e) {
        // Printed without the leading # that is put in front of it for the worksheet's link.
        const std::string fragment = setupLinkFragment(e.setup);
        return "{\"title\":" + jsonString(e.title) + ",\"task\":" + jsonString(e.setup.task) +
               ",\"lookFor\":" + jsonString(e.lookFor) + ",\"fragment\":" + jsonString(fragment) +
               ",\"worksheet\":" +
               jsonWorksheet(worksheetLayout(e.setup, '#' + fragment, e.title)) + '}';
    };
    std::cout << "{\"links\":" << jsonArray(arguments.rest(), link)
              << ",\"experiments\":" << jsonArray(guidedExperiments(), experiment) << "}\n";
    return 0;
}

} // namespace

// Picks the command by its first argument and returns that function's exit code. Arguments is
// built only inside a matching branch, where argv[1] is known to exist.
int main(int argc, char **argv) {
    const std::string_view command = argc > 1 ? argv[1] : "";
    // The single argument of the file commands and of color-text, which takes it as plain text and
    // not as hex. If it is absent, these commands get an empty text.
    const std::string_view hex = argc > 2 ? argv[2] : "";
    if (command == "run")
        return printRun(Arguments(argc, argv));
    if (command == "start-value-file")
        return printStartValueFile(hex);
    if (command == "chart-style-file")
        return printChartStyleFile(hex);
    if (command == "start-value-dialog")
        return printStartValueDialog(Arguments(argc, argv));
    if (command == "style-dialog")
        return printStyleDialog(Arguments(argc, argv));
    if (command == "color-text")
        return printColorText(hex);
    if (command == "info")
        return printInfo();
    if (command == "experiment")
        return printExperiment(Arguments(argc, argv));
    if (command == "lesson")
        return printLesson(Arguments(argc, argv));
    if (command == "handout")
        return printHandout(Arguments(argc, argv));
    if (command == "experiment-time")
        return timeExperiment(Arguments(argc, argv));
    // Reached for an unknown or absent command. The hint goes to the error stream, so standard
    // output carries nothing but JSON, and the exit code 2 tells this case from a command that ran
    // and returned 0.
    std::cerr << "usage: native_reference run ... | start-value-file HEX | chart-style-file HEX"
                 " | start-value-dialog ... | style-dialog MODE STYLE | color-text TEXT | info"
                 " | experiment ... | lesson ... | handout LINKS ... | experiment-time RUNS ...\n";
    return 2;
}

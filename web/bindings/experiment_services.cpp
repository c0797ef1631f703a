/*
 * Turns an experiment's result into finished strings for the page: texts, SVG pictures, CSV and
 * clipboard text. The window's report is the core; the full report adds the chart as a file holds
 * it, and the overload that takes settings runs the experiment first. Separately, the expectation
 * is flattened into a list of doubles and rebuilt from it, so that another worker can compute it.
 * Writer and reader share a fixed layout and have to be changed together.
 */
#include "experiment_services.h"
#include "web_services.h"

#include "core/canvas/svg_canvas.h"
#include "core/experiment/experiment_chart.h"
#include "core/experiment/experiment_export.h"
#include "core/experiment/experiment_window_texts.h"
#include "core/text/spreadsheet_format.h"

namespace zygora {

namespace {

// A browser reads and lays out so much of the chart's compact form in about 10 ms.
constexpr std::size_t chartLayerBytes = 150'000;

// Gives the canvas and the drawing function the same size, so the picture fills the SVG exactly.
template <typename Draw> std::string svgOf(PictureExtent size, Draw draw) {
    SvgCanvas canvas(size.width, size.height);
    draw(canvas, size.width, size.height);
    return canvas.svg();
}

// Draws like svgOf but on a canvas that writes lines in the compact form, and takes the outcome in
// pieces governed by chartLayerBytes instead of as one text.
template <typename Draw> std::vector<std::string> compactLayersOf(PictureExtent size, Draw draw) {
    SvgCanvas canvas(size.width, size.height, 0, SvgCanvas::LineForm::CompactPath);
    draw(canvas, size.width, size.height);
    return canvas.svgLayers(chartLayerBytes);
}

} // namespace

// Passes the finished result to the overload below, so a run in one thread and one assembled from
// two workers are reported by the same code.
ExperimentReport experimentReport(const ExperimentSettings &settings, InheritanceMode mode,
                                  const ChartStyle &style, std::string_view decimalSign,
                                  const ExperimentControl &control) {
    return experimentReport(runExperiment(settings, control).value(), mode, style, decimalSign);
}

ExperimentReport experimentReport(const ExperimentResult &result, InheritanceMode mode,
                                  const ChartStyle &style, std::string_view decimalSign) {
    // The chart is drawn twice on this way, first as layers and then as a whole SVG. A caller that
    // needs only the window's content saves the second drawing by calling experimentWindowReport
    // itself.
    ExperimentReport report = experimentWindowReport(result, mode, style, decimalSign);
    report.chartSvg = experimentChartSvg(result, style);
    return report;
}

ExperimentReport experimentWindowReport(const ExperimentResult &result, InheritanceMode mode,
                                        const ChartStyle &style, std::string_view decimalSign) {
    // The values fill ExperimentReport by position, so their order has to follow the order of its
    // fields. Many neighbours are strings, and swapping two of them would still compile. The empty
    // braces stand for chartSvg, which experimentReport fills in afterwards.
    return {
        experimentHeading(result),
        resultFigures(result),
        theoryNote(result),
        std::string(theoryNoteTerm(result)),
        experimentChartDescription(result),
        finalFrequencyHistogramDescription(result),
        {},
        compactLayersOf(openingChartSize,
                        [&](Canvas &canvas, int width, int height) {
                            drawExperimentChart(canvas, result, style, width, height);
                        }),
        svgOf(openingHistogramSize,
              [&](Canvas &canvas, int width, int height) {
                  drawFinalFrequencyHistogram(canvas, result, style, width, height);
              }),
        captionText(experimentCaptionPhrases(result, mode)),
        experimentTables(result, mode, csvFormat(decimalSign)),
        experimentTables(result, mode, clipboardFormat(decimalSign)),
    };
}

std::string experimentChartSvg(const ExperimentResult &result, const ChartStyle &style) {
    return svgOf(openingChartSize, [&](Canvas &canvas, int width, int height) {
        drawExperimentChart(canvas, result, style, width, height);
    });
}

namespace {

// An optional number as two: whether it is there, and its value.
void appendOptional(std::vector<double> &numbers, const std::optional<double> &value) {
    // Always adds two numbers, so that what follows keeps its position: 12.5 becomes 1, 12.5 and a
    // missing value becomes 0, 0.
    numbers.push_back(value ? 1.0 : 0.0);
    numbers.push_back(value.value_or(0.0));
}

std::optional<double> optionalAt(std::span<const double> numbers, std::size_t at) {
    // The flag alone decides, so the pair 1, 0 is a present value of zero and not a missing one.
    // The caller has to make sure that both positions exist.
    return numbers[at] != 0.0 ? std::optional(numbers[at + 1]) : std::nullopt;
}

// The numbers before the generations'.
constexpr std::size_t expectationHead = 8;
// Has to match the number of values that expectationNumbers writes for a generation and
// expectationOfNumbers reads back.
constexpr std::size_t numbersPerGeneration = 5;

} // namespace

// Whether there is one and whether it is approximate, its eventual fixation, mean fixation and
// loss generations, then each generation's fixed, lost and mixed share, mean p and mean 2pq.
std::vector<double> expectationNumbers(const std::optional<ExperimentExpectation> &expectation) {
    if (!expectation)
        return {0.0};
    // Two flags and three optional values of two numbers each make the head of 2 + 3 * 2 = 8
    // numbers. With 10 generations the list has 8 + 10 * 5 = 58.
    std::vector<double> numbers{1.0, expectation->approximate ? 1.0 : 0.0};
    appendOptional(numbers, expectation->eventualFixation);
    appendOptional(numbers, expectation->course.meanFixationGeneration);
    appendOptional(numbers, expectation->course.meanLossGeneration);
    for (const ExpectedGeneration &g : expectation->course.generations)
        numbers.insert(numbers.end(),
                       {g.fixed, g.lost, g.mixed, g.meanFrequency, g.meanHeterozygosity});
    return numbers;
}

std::optional<ExperimentExpectation> expectationOfNumbers(std::span<const double> numbers) {
    // A list that starts with anything but 0 must hold the complete head, because the positions up
    // to 7 are read without a further check of the size.
    if (numbers.empty() || numbers[0] == 0.0)
        return std::nullopt;
    ExperimentExpectation expectation;
    expectation.approximate = numbers[1] != 0.0;
    expectation.eventualFixation = optionalAt(numbers, 2);
    expectation.course.meanFixationGeneration = optionalAt(numbers, 4);
    expectation.course.meanLossGeneration = optionalAt(numbers, 6);
    // Takes only complete groups of five. For 18 numbers it reads at 8 and 13 and stops at 18,
    // giving two generations; a bare head of 8 gives none.
    for (std::size_t at = expectationHead; at + numbersPerGeneration <= numbers.size();
         at += numbersPerGeneration)
        expectation.course.generations.push_back(
            {numbers[at], numbers[at + 1], numbers[at + 2], numbers[at + 3], numbers[at + 4]});
    return expectation;
}

std::string emptyExperimentChartSvg(const ChartStyle &style) {
    return svgOf(openingChartSize, [&](Canvas &canvas, int width, int height) {
        drawEmptyExperimentPicture(canvas, style, width, height, experiment_window::chartPrompt);
    });
}

std::string emptyExperimentHistogramSvg(const ChartStyle &style) {
    // Uses the size of the real histogram, so the first result replaces the empty picture without
    // a change of size. No prompt is passed here, unlike for the chart.
    return svgOf(openingHistogramSize, [&](Canvas &canvas, int width, int height) {
        drawEmptyExperimentPicture(canvas, style, width, height);
    });
}

} // namespace zygora

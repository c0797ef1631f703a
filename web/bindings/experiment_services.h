#pragma once

#include "core/appearance/chart_style.h"
#include "core/experiment/experiment_run.h"
#include "core/experiment/experiment_texts.h"
#include "core/simulation/run_state.h"

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zygora {

// What the window "Versuchsreihe" shows of a result, and its CSV file.
struct ExperimentReport {
    std::string heading;
    std::array<ResultFigure, resultRowCount> figures;
    std::string theoryNote;
    std::string theoryNoteTerm; // explained, empty where the note adds none
    std::string chartDescription;
    std::string histogramDescription;
    std::string chartSvg; // as experimentChartSvg draws it; empty in the window's report
    // The same chart for the window: in the SVG canvas's compact form, in layers that a browser
    // lays out one at a time.
    std::vector<std::string> chartLayers;
    std::string histogramSvg; // of openingHistogramSize
    // The chart's caption on paper: the heading, then the start values the populations ran with.
    std::string chartCaption;
    // The numbers per generation and population, for a spreadsheet that writes numbers with the
    // decimal sign asked for: as a CSV file and as text for the clipboard.
    std::string csv;
    std::string clipboardText;
};

// Runs the experiment under `control`, which must not cancel it; `settings` must be runnable.
ExperimentReport experimentReport(const ExperimentSettings &settings, InheritanceMode mode,
                                  const ChartStyle &style, std::string_view decimalSign,
                                  const ExperimentControl &control = {});

// The same for a result computed beforehand.
ExperimentReport experimentReport(const ExperimentResult &result, InheritanceMode mode,
                                  const ChartStyle &style, std::string_view decimalSign);

// What the window shows of a result, without the chart as a file holds it, which is drawn only
// when the chart is saved.
ExperimentReport experimentWindowReport(const ExperimentResult &result, InheritanceMode mode,
                                        const ChartStyle &style, std::string_view decimalSign);

// The chart as a file holds it: an SVG of openingChartSize.
std::string experimentChartSvg(const ExperimentResult &result, const ChartStyle &style);

// The expectation as numbers that pass unchanged from one worker to another, and back.
std::vector<double> expectationNumbers(const std::optional<ExperimentExpectation> &expectation);
std::optional<ExperimentExpectation> expectationOfNumbers(std::span<const double> numbers);

// The chart with its prompt and the empty histogram, before the first result.
std::string emptyExperimentChartSvg(const ChartStyle &style);
std::string emptyExperimentHistogramSvg(const ChartStyle &style);

} // namespace zygora

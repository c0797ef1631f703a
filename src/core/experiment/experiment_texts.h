#pragma once

#include "core/experiment/experiment_result.h"
#include "core/simulation/run_state.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zygora {

// The start values an experiment takes from the main window, on one line, with the names of
// the alleles and genotypes of the mode.
std::string startValueSummary(const StartValues &values, InheritanceMode mode);

// A seed typed by the user: decimal digits alone, at most the largest 64-bit number. Nothing
// for other text, the empty text included.
std::optional<std::uint64_t> seedFromText(std::string_view text);

// The figures beside the experiment chart, top to bottom.
enum ResultRow : std::size_t {
    rowFixed,
    rowLost,
    rowMixed,
    rowFixationGeneration,
    rowLossGeneration,
    rowMeanFrequency,
    rowMeanHeterozygosity,
    rowFixationIndex, // with migration only
    resultRowCount
};

// One figure: what it counts, what the populations showed at the last generation and what the
// Wright-Fisher model expects there on average (empty for the main window's model).
struct ResultFigure {
    std::string caption;
    std::string observed;
    std::string expected;
    bool operator==(const ResultFigure &) const = default;
};

std::array<ResultFigure, resultRowCount> resultFigures(const ExperimentResult &result);

// The explained term a row's caption names, empty where it names none.
std::string_view resultRowTerm(ResultRow row);

// What was run: populations, model, generations, migration and bottleneck where there are any,
// and the seed, so that it can be repeated.
std::string experimentHeading(const ExperimentResult &result);

// The phrases of the caption beneath the experiment's chart on paper and in files: what was run,
// then the start values the populations ran with, as a chart's caption states them.
std::vector<std::string> experimentCaptionPhrases(const ExperimentResult &result,
                                                  InheritanceMode mode);

// The chart in words for screen readers: what was run, and how the populations ended.
std::string experimentChartDescription(const ExperimentResult &result);

// The histogram of the final frequencies in words for screen readers: each class with its
// count of populations, "0.0 bis unter 0.1: 3, ..., 0.9 bis 1.0: 12".
std::string finalFrequencyHistogramDescription(const ExperimentResult &result);

// What the expected figures mean, or, without them, what the populations on screen did; with a
// bottleneck also the effective population size.
std::string theoryNote(const ExperimentResult &result);

// The explained term the theory note adds to the figures' (the effective population size after a
// bottleneck), empty where it adds none.
std::string_view theoryNoteTerm(const ExperimentResult &result);

} // namespace zygora

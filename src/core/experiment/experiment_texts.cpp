#include "core/experiment/experiment_texts.h"

#include "core/text/number_text.h"

#include <charconv>

namespace zygora {
namespace {

std::string shareText(int count, int total) {
    return std::to_string(count) + " (" + fixedText(100.0 * count / total, 1) + " %)";
}

std::string chanceText(double probability) {
    return fixedText(100.0 * probability, 1) + " %";
}

std::string timesText(const std::optional<AbsorptionTimes> &times) {
    if (!times)
        return "–";
    return "Mittel " + fixedText(times->mean, 1) + ", " + std::to_string(times->earliest) +
           " bis " + std::to_string(times->latest);
}

std::string modelName(ExperimentModel model) {
    return model == ExperimentModel::MainWindow ? "Modell des Hauptfensters" : "Wright-Fisher";
}

bool withoutSelection(const TheoryComparison &theory) {
    return !theory.expectedHeterozygosity.empty();
}

} // namespace

std::string startValueSummary(const StartValues &values, InheritanceMode mode) {
    const bool intermediate = mode == InheritanceMode::Intermediate;
    return "N = " + std::to_string(values.populationSize) +
           ", p = " + fixedText(values.initialFrequency, 2) + ", " +
           std::to_string(values.generationCount) + " Generationen, Mutation " +
           (intermediate ? "A->B " : "A->a ") + rateText(values.mutationAB) + ", " +
           (intermediate ? "B->A " : "a->A ") + rateText(values.mutationBA) + ", Fitness AA " +
           percentText(values.fitnessAA) + (intermediate ? ", AB " : ", Aa ") +
           percentText(values.fitnessAB) + (intermediate ? ", BB " : ", aa ") +
           percentText(values.fitnessBB) + ", Selektion ab Generation " +
           std::to_string(values.selectionStart);
}

std::optional<std::uint64_t> seedFromText(std::string_view text) {
    std::uint64_t seed = 0;
    const char *end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, seed);
    if (text.empty() || error != std::errc() || stop != end)
        return std::nullopt;
    return seed;
}

std::array<ResultFigure, resultRowCount> resultFigures(const ExperimentResult &result) {
    const GenerationSummary &last = result.finalGeneration();
    const int total = result.settings.populationCount;
    const bool mainWindowModel = result.settings.model == ExperimentModel::MainWindow;
    const auto &theory = result.theory;
    const bool neutralTheory = theory && withoutSelection(*theory);

    std::array<ResultFigure, resultRowCount> figures;
    figures[rowFixed] = {mainWindowModel ? "Fixiert (p ≥ 0.9999)" : "Fixiert (p = 1)",
                         shareText(last.fixedCount, total),
                         theory ? chanceText(theory->fixationProbability) : ""};
    figures[rowLost] = {mainWindowModel ? "Verloren (p ≤ 0.0001)" : "Verloren (p = 0)",
                        shareText(last.lostCount, total),
                        theory ? chanceText(1.0 - theory->fixationProbability) : ""};
    figures[rowMixed] = {"Noch gemischt", shareText(last.mixedCount, total), ""};
    figures[rowFixationGeneration] = {"Generation der Fixierung", timesText(result.fixationTimes),
                                      ""};
    figures[rowLossGeneration] = {"Generation des Verlusts", timesText(result.lossTimes), ""};
    figures[rowMeanFrequency] = {
        "Mittleres p am Ende", fixedText(last.meanFrequency, 3),
        neutralTheory ? fixedText(result.settings.values.initialFrequency, 3) : ""};
    figures[rowMeanHeterozygosity] = {
        "Mittleres 2pq am Ende", fixedText(last.meanHeterozygosity, 3),
        neutralTheory ? fixedText(theory->expectedHeterozygosity.back(), 3) : ""};
    return figures;
}

std::string experimentHeading(const ExperimentResult &result) {
    const ExperimentSettings &settings = result.settings;
    const int count = settings.populationCount;
    return std::to_string(count) + (count == 1 ? " Population, " : " Populationen, ") +
           modelName(settings.model) + ", Startwert des Zufalls " +
           std::to_string(settings.seed.value_or(0));
}

std::string experimentChartDescription(const ExperimentResult &result) {
    const auto figures = resultFigures(result);
    return experimentHeading(result) + ". Fixiert: " + figures[rowFixed].observed +
           ", verloren: " + figures[rowLost].observed +
           ", noch gemischt: " + figures[rowMixed].observed +
           ". Mittleres p am Ende: " + figures[rowMeanFrequency].observed + ".";
}

std::string finalFrequencyHistogramDescription(const ExperimentResult &result) {
    std::string description;
    for (int i = 0; i < frequencyClassCount; ++i) {
        const bool last = i + 1 == frequencyClassCount;
        description += fixedText(i / 10.0, 1) + (last ? " bis " : " bis unter ") +
                       fixedText((i + 1) / 10.0, 1) + ": " +
                       std::to_string(result.finalFrequencyClasses[static_cast<std::size_t>(i)]) +
                       (last ? "." : ", ");
    }
    return description;
}

std::string theoryNote(const ExperimentResult &result) {
    const ExperimentSettings &settings = result.settings;
    if (settings.model == ExperimentModel::MainWindow)
        return "Für das Modell des Hauptfensters gibt es keine Theorie zum Vergleich.";
    if (!result.theory) {
        const StartValues &v = settings.values;
        if (v.mutationAB != 0.0 || v.mutationBA != 0.0)
            return "Mit Mutation gibt es hier keine Theorie zum Vergleich.";
        return "Für diese Fitnesswerte gibt es keine Theorie zum Vergleich.";
    }
    std::string note =
        withoutSelection(*result.theory)
            ? "Erwartet nach der Theorie ohne Selektion und Mutation: A wird auf Dauer mit der "
              "Wahrscheinlichkeit p₀ fixiert, das mittlere p bleibt p₀, und 2pq sinkt im Mittel "
              "wie H₀·(1 − 1/2N)^t."
            : "Erwartet nach der Diffusionsnäherung für diese Fitnesswerte: die "
              "Wahrscheinlichkeit, dass A auf Dauer fixiert wird, als wirke die Selektion von "
              "Anfang an.";
    if (result.finalGeneration().mixedCount > 0)
        note += " Noch gemischte Populationen werden erst später fixiert oder verloren.";
    return note;
}

} // namespace zygora

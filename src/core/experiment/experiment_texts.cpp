/*
 * Words an experiment's settings and results in German: the table of observed and expected
 * figures, the heading and captions, the chart descriptions and the note on theory. resultFigures
 * formats the table, and experimentChartDescription reuses its finished texts, so both show the
 * same numbers. theoryNote picks its wording by what the result holds: migration first, then a
 * missing expectation, then the expectation itself. The optional sentences it appends begin with
 * their own space.
 */
#include "core/experiment/experiment_texts.h"

#include "core/export/chart_caption.h"
#include "core/text/number_text.h"

#include <charconv>

namespace zygora {
namespace {

// 3 of 20 gives the count 3 and 15 percent with one decimal. The factor 100.0 comes first so that
// the division is not done in integers; `total` must not be 0.
std::string shareText(int count, int total) {
    return std::to_string(count) + " (" + fixedText(100.0 * count / total, 1) + " %)";
}

// Takes a probability within 0 .. 1, so 0.125 is shown as 12.5 percent.
std::string chanceText(double probability) {
    return fixedText(100.0 * probability, 1) + " %";
}

// The dash stands for "no population ended this way". It must stay distinct from generation 0,
// which is a real value for populations that start on a bound.
std::string timesText(const std::optional<AbsorptionTimes> &times) {
    if (!times)
        return "–";
    return "Mittel " + fixedText(times->mean, 1) + ", " + std::to_string(times->earliest) +
           " bis " + std::to_string(times->latest);
}

std::string modelName(ExperimentModel model) {
    return model == ExperimentModel::MainWindow ? "Modell des Hauptfensters" : "Wright-Fisher";
}

// The expectation offers only a mean, so no earliest or latest generation follows as in timesText.
std::string expectedMeanText(const std::optional<double> &generation) {
    return generation ? "Mittel " + fixedText(*generation, 1) : "–";
}

// The expected column: the expectation in the last generation.
void fillExpected(std::array<ResultFigure, resultRowCount> &figures,
                  const ExperimentExpectation &expectation) {
    const ExpectedCourse &course = expectation.course;
    // Stands beside the observed final generation, so the course must reach the same generation;
    // back() also needs it to be non-empty. The F_ST row is not filled here, as its expected value
    // comes from the island model.
    const ExpectedGeneration &last = course.generations.back();
    figures[rowFixed].expected = chanceText(last.fixed);
    figures[rowLost].expected = chanceText(last.lost);
    figures[rowMixed].expected = chanceText(last.mixed);
    figures[rowFixationGeneration].expected = expectedMeanText(course.meanFixationGeneration);
    figures[rowLossGeneration].expected = expectedMeanText(course.meanLossGeneration);
    figures[rowMeanFrequency].expected = fixedText(last.meanFrequency, 3);
    figures[rowMeanHeterozygosity].expected = fixedText(last.meanHeterozygosity, 3);
}

std::string fixationIndexText(const std::optional<double> &f) {
    return f ? fixedText(*f, 3) : "–";
}

// With migration the populations depend on one another: only F_ST has an expectation.
std::string islandNote(const ExperimentResult &result) {
    // Read without a test: migration is runnable only in Wright-Fisher, and there
    // followsFixationIndex makes summarizeExperiment fill `islands`.
    const IslandExpectation &islands = *result.islands;
    return "Mit Migration hängen die Populationen voneinander ab; für Fixierung und Verlust gibt "
           "es darum keinen einfachen Erwartungswert. Erwartet ist F_ST nach dem Inselmodell, "
           "das nur Gendrift und Migration kennt: F_ST nähert sich dem Gleichgewicht "
           "1/(1 + 4Nm) = " +
           fixedText(islands.equilibrium, 3) + ".";
}

// Without migration the populations drift apart, each on its own.
std::string isolatedFixationIndexNote() {
    // With N_t = 10 the distance to 1 shrinks by 1/20, or 5 percent, in that generation.
    return " Ohne Migration driften die Populationen auseinander: nach dem Inselmodell schrumpft "
           "der Abstand von F_ST zu 1 in jeder Generation t um den Anteil 1/(2 N_t), F_ST strebt "
           "gegen 1.";
}

// How much a bottleneck speeds up drift.
std::string effectiveSizeNote(const ExperimentResult &result) {
    // The harmonic mean is ruled by the small sizes: equally many generations with 10 and with
    // 1000 individuals give about 19.8, far below the plain mean of 505. That is why even a short
    // bottleneck shows clearly in this number.
    const WrightFisherProcess process = wrightFisherProcess(result.settings);
    return " Effektive Populationsgröße N_e = " +
           fixedText(harmonicMeanPopulationSize(process), 1) +
           ": das harmonische Mittel der Größen in den Generationen 1 bis " +
           std::to_string(result.lastGeneration) +
           ". In jeder Generation t sinkt 2pq im Mittel um den Faktor 1 - 1/(2 N_t).";
}

// Without a theory, what the populations on screen did.
std::string countsNote(const GenerationSummary &last) {
    // The shared opening ends in the middle of a sentence, so each ending below starts with its
    // verb.
    const std::string note = "Für das Modell des Hauptfensters gibt es keine Theorie zum "
                             "Vergleich. In dieser Versuchsreihe ";
    const int fixed = last.fixedCount;
    const int lost = last.lostCount;
    // The larger count is named first, in both directions: 4 fixed and 7 lost reads "7 zu 4" with
    // the wording for loss.
    if (fixed > lost)
        return note + "wurde A öfter fixiert als verloren (" + std::to_string(fixed) + " zu " +
               std::to_string(lost) + ").";
    if (lost > fixed)
        return note + "ging A öfter verloren, als es fixiert wurde (" + std::to_string(lost) +
               " zu " + std::to_string(fixed) + ").";
    // Only equal counts get here, so testing one of them covers both.
    if (fixed == 0)
        return note + "wurde A in keiner Population fixiert oder verloren.";
    return note + "wurde A gleich oft fixiert wie verloren (je " + std::to_string(fixed) + ").";
}

bool noGenotypeSurvives(const StartValues &values) {
    return values.fitnessAA == 0 && values.fitnessAB == 0 && values.fitnessBB == 0;
}

// The main window's model keeps p as it is where nobody survives selection; the note says that
// no population would live on, and from when.
std::string mainWindowNote(const ExperimentResult &result) {
    const StartValues &values = result.settings.values;
    // If even one genotype has a fitness above 0, the plain comparison of counts is enough.
    if (!noGenotypeSurvives(values))
        return countsNote(result.finalGeneration());
    // Selection first acts in the generation after selectionStart: a start of 5 gives generation
    // 6. Widened before adding, so the largest start value cannot overflow.
    const std::int64_t firstSelected = std::int64_t{values.selectionStart} + 1;
    const std::string nobodySurvives =
        "Alle drei Genotypen haben die Fitness 0 %: ab Generation " +
        std::to_string(firstSelected) +
        " würde kein Individuum überleben, keine Population könnte bestehen. ";
    // The remark on going on without selection applies only if the run got that far. With
    // selectionStart 50 and a last generation of 50, the first selected generation would be 51, so
    // the counts are reported instead.
    if (firstSelected <= result.lastGeneration)
        return nobodySurvives + "Das Modell des Hauptfensters rechnet dann einfach ohne "
                                "Selektion weiter.";
    return nobodySurvives + countsNote(result.finalGeneration());
}

} // namespace

// The mode changes only the allele names, B or a; numbers and order stay the same. The generation
// count is the start value as set, not limited to the model's largest count as lastGeneration
// does.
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

// Accepts only a text that is a decimal number from its first to its last character.
// std::from_chars skips no leading spaces and takes no plus sign, and for an unsigned type no
// minus sign either. 18446744073709551616, one more than the largest 64-bit value, is reported as
// out of range and gives an empty result too.
std::optional<std::uint64_t> seedFromText(std::string_view text) {
    std::uint64_t seed = 0;
    const char *end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, seed);
    // `stop` short of `end` means something follows the digits, as in "12x"; without this test it
    // would pass as 12.
    if (text.empty() || error != std::errc() || stop != end)
        return std::nullopt;
    return seed;
}

// Each row is stored under its ResultRow index, so the order of the assignments does not decide
// the order of the table.
std::array<ResultFigure, resultRowCount> resultFigures(const ExperimentResult &result) {
    const GenerationSummary &last = result.finalGeneration();
    const int total = result.settings.populationCount;
    const bool mainWindowModel = result.settings.model == ExperimentModel::MainWindow;

    std::array<ResultFigure, resultRowCount> figures;
    // The bounds in these labels are plain text. They do not follow driftUpperBound and
    // driftLowerBound, so a change there needs one here.
    figures[rowFixed] = {mainWindowModel ? "Fixiert (p ≥ 0.9999)" : "Fixiert (p = 1)",
                         shareText(last.fixedCount, total), ""};
    figures[rowLost] = {mainWindowModel ? "Verloren (p ≤ 0.0001)" : "Verloren (p = 0)",
                        shareText(last.lostCount, total), ""};
    figures[rowMixed] = {"Noch gemischt", shareText(last.mixedCount, total), ""};
    figures[rowFixationGeneration] = {"Generation der Fixierung", timesText(result.fixationTimes),
                                      ""};
    figures[rowLossGeneration] = {"Generation des Verlusts", timesText(result.lossTimes), ""};
    figures[rowMeanFrequency] = {"Mittleres p am Ende", fixedText(last.meanFrequency, 3), ""};
    figures[rowMeanHeterozygosity] = {"Mittleres 2pq am Ende",
                                      fixedText(last.meanHeterozygosity, 3), ""};
    // Must come after the assignments above: they replace whole rows and would blank the expected
    // texts again.
    if (result.expectation)
        fillExpected(figures, *result.expectation);
    // The observed index can be missing, when all populations are fixed or all are lost, while the
    // island model still gives an expected one; then a dash stands beside a number.
    if (result.islands)
        figures[rowFixationIndex] = {"F_ST am Ende", fixationIndexText(fixationIndex(last)),
                                     fixedText(result.islands->fixationIndex.back(), 3)};
    return figures;
}

std::string_view resultRowTerm(ResultRow row) {
    switch (row) {
    case rowFixed:
        return "fixation";
    case rowLost:
        return "loss";
    case rowMeanHeterozygosity:
        return "heterozygosity";
    case rowFixationIndex:
        return "fst";
    // The remaining rows have no term and give an empty view. The others point to string literals,
    // so the caller may keep them.
    default:
        return {};
    }
}

std::string experimentHeading(const ExperimentResult &result) {
    const ExperimentSettings &settings = result.settings;
    const int count = settings.populationCount;
    // Each part before the seed ends with a comma and a space, so the optional parts below can
    // drop out without leaving a gap.
    std::string heading = std::to_string(count) +
                          (count == 1 ? " Population, " : " Populationen, ") +
                          modelName(settings.model) + ", " + std::to_string(result.lastGeneration) +
                          " Generationen, ";
    if (settings.migration > 0.0)
        heading += "Migration m = " + shortestFixedText(settings.migration) + ", ";
    if (const auto &bottleneck = settings.bottleneck)
        heading += "Engpass N = " + std::to_string(bottleneck->size) + " in Generation " +
                   std::to_string(bottleneck->from) + " bis " + std::to_string(bottleneck->to) +
                   ", ";
    // A run stores the seed it drew in its settings, so the heading is enough to repeat the random
    // draws; 0 appears only for settings that carry no seed.
    return heading + "Startwert des Zufalls " + std::to_string(settings.seed.value_or(0));
}

std::vector<std::string> experimentCaptionPhrases(const ExperimentResult &result,
                                                  InheritanceMode mode) {
    std::vector<std::string> phrases = startValuePhrases(result.settings.values, mode);
    // The heading goes in front of the start values, so a caption opens with the experiment
    // itself.
    phrases.insert(phrases.begin(), experimentHeading(result));
    return phrases;
}

std::string experimentChartDescription(const ExperimentResult &result) {
    const auto figures = resultFigures(result);
    // F_ST is mentioned only where `islands` is set, the same condition under which resultFigures
    // fills its row.
    return experimentHeading(result) + ". Fixiert: " + figures[rowFixed].observed +
           ", verloren: " + figures[rowLost].observed +
           ", noch gemischt: " + figures[rowMixed].observed +
           ". Mittleres p am Ende: " + figures[rowMeanFrequency].observed +
           (result.islands ? ", F_ST am Ende: " + figures[rowFixationIndex].observed : "") + ".";
}

std::string finalFrequencyHistogramDescription(const ExperimentResult &result) {
    std::string description;
    for (int i = 0; i < frequencyClassCount; ++i) {
        // The last class includes its upper end, since frequencyClass puts p = 1 there; the others
        // stop short of theirs. Hence "bis" for the last and "bis unter" before it.
        const bool last = i + 1 == frequencyClassCount;
        description += fixedText(i / 10.0, 1) + (last ? " bis " : " bis unter ") +
                       fixedText((i + 1) / 10.0, 1) + ": " +
                       std::to_string(result.finalFrequencyClasses[static_cast<std::size_t>(i)]) +
                       (last ? "." : ", ");
    }
    return description;
}

std::string theoryNote(const ExperimentResult &result) {
    // Stays empty without a bottleneck, so the returns below can append it without asking again.
    const std::string effectiveSize =
        result.settings.bottleneck ? effectiveSizeNote(result) : std::string();
    // Tested before the expectation, because migration makes the populations depend on one another
    // and the sentences about independent populations further down would not hold.
    if (result.settings.migration > 0.0)
        return islandNote(result) + effectiveSize;
    // mainWindowNote speaks of the main window's model, so a Wright-Fisher result without
    // migration needs its expectation to get the right text. The effective size is left out here
    // because a bottleneck is runnable only in Wright-Fisher.
    if (!result.expectation)
        return mainWindowNote(result);
    const ExperimentExpectation &expectation = *result.expectation;
    std::string note = "Erwartet: der Mittelwert über unendlich viele Populationen mit denselben "
                       "Startwerten, in Generation " +
                       std::to_string(result.lastGeneration) +
                       (expectation.approximate ? " (Näherung für große Populationen)."
                                                : " (exakte Wright-Fisher-Kette).");
    if (expectation.eventualFixation) {
        note += " Liefen die Generationen immer weiter, würde A am Ende in " +
                chanceText(*expectation.eventualFixation) + " der Populationen fixiert";
        // Under drift alone, with equal fitness, the chance of fixation is simply the start
        // frequency; only differing fitness calls for naming the diffusion approximation.
        note += fitnessDiffers(result.settings.values) ? " (Diffusionsnäherung nach Kimura)." : ".";
    }
    // Migration is 0 at this point, so `islands` means at least two separate populations. A single
    // one has no F_ST to follow and gets no such sentence.
    if (result.islands)
        note += isolatedFixationIndexNote();
    return note + effectiveSize;
}

std::string_view theoryNoteTerm(const ExperimentResult &result) {
    // Uses the same condition as the sentence on N_e in theoryNote, so the term is offered only
    // where that sentence can appear.
    return result.settings.bottleneck ? "effectiveSize" : "";
}

} // namespace zygora

/*
 * Checks how a flat list of allele frequencies is condensed into an experiment result: means and
 * counts for each generation, the end of each population, absorption times, ten frequency classes
 * and the theoretical expectation. Two helpers build small settings and join curves in population
 * order, then hand both to summarizeExperiment, whose result the tests compare with expected
 * values. The borders of outcomes and classes are tested on single numbers instead, without a run.
 * Qt Test calls a _data slot first and then the slot of the same name once per row, so column
 * names and types must match the QFETCH lines.
 */
#include "core/experiment/experiment_result.h"
#include "core/experiment/fixation_theory.h"

#include <QtTest>

#include <cmath>
#include <optional>
#include <vector>

using namespace zygora;

// Makes the types known to Qt's metatype system, so that test columns and QFETCH can carry them.
// The macro has to stand outside any namespace.
Q_DECLARE_METATYPE(ExperimentModel)
Q_DECLARE_METATYPE(PopulationOutcome)
Q_DECLARE_METATYPE(std::optional<double>)

namespace {

// Fields not set here keep their defaults. A run of n generations also records generation 0, so
// the matching curves need n + 1 values each.
ExperimentSettings settingsFor(ExperimentModel model, int populations, int generations) {
    ExperimentSettings settings;
    settings.model = model;
    settings.populationCount = populations;
    settings.values.generationCount = generations;
    settings.values.populationSize = 20;
    return settings;
}

// Curves given population after population.
ExperimentResult summarize(const ExperimentSettings &settings,
                           const std::vector<std::vector<double>> &curves) {
    // The joined list has no separators: where a population begins follows only from the number of
    // generations. 3 populations over 3 generations give 12 values, and the second population
    // starts at index 4.
    std::vector<double> frequencies;
    for (const auto &curve : curves)
        frequencies.insert(frequencies.end(), curve.begin(), curve.end());
    return summarizeExperiment(settings, frequencies);
}

} // namespace

class ExperimentSummaryTest : public QObject {
    Q_OBJECT

private slots:
    // Uses one population for each outcome, so that every count and both kinds of absorption time
    // have something to show.
    void summarizesEachGenerationAndPopulation() {
        const auto result = summarize(settingsFor(ExperimentModel::WrightFisher, 3, 3),
                                      {{0.5, 1.0, 1.0, 1.0},    // fixed from generation 1
                                       {0.5, 0.25, 0.0, 0.0},   // lost from generation 2
                                       {0.5, 0.75, 0.5, 0.3}}); // still mixed
        QCOMPARE(result.lastGeneration, 3);
        QCOMPARE(result.curve(1).size(), 4u);
        QCOMPARE(result.curve(1)[1], 0.25);
        // Each row holds mean p, mean 2pq and the counts fixed, lost and mixed, which add up to 3.
        // In generation 1, p is 1.0, 0.25 and 0.75: the mean is 2.0 / 3, and 2pq is 0, 0.375 and
        // 0.375.
        const std::vector<GenerationSummary> expected{
            {0.5, 0.5, 0, 0, 3},
            {2.0 / 3.0, (0.0 + 0.375 + 0.375) / 3.0, 1, 0, 2},
            {0.5, 0.5 / 3.0, 1, 1, 1},
            {1.3 / 3.0, 2.0 * 0.3 * 0.7 / 3.0, 1, 1, 1},
        };
        // A failed QCOMPARE leaves the test function, so the loop cannot index past the end of a
        // shorter result.
        QCOMPARE(result.generations.size(), expected.size());
        for (std::size_t g = 0; g < expected.size(); ++g) {
            const GenerationSummary &actual = result.generations[g];
            QCOMPARE(actual.meanFrequency, expected[g].meanFrequency);
            QCOMPARE(actual.meanHeterozygosity, expected[g].meanHeterozygosity);
            QCOMPARE(actual.fixedCount, expected[g].fixedCount);
            QCOMPARE(actual.lostCount, expected[g].lostCount);
            QCOMPARE(actual.mixedCount, expected[g].mixedCount);
        }
        QCOMPARE(result.finalGeneration().mixedCount, 1);
        QVERIFY(result.populations ==
                (std::vector<PopulationEnd>{{1.0, PopulationOutcome::Fixed, 1},
                                            {0.0, PopulationOutcome::Lost, 2},
                                            {0.3, PopulationOutcome::Mixed, std::nullopt}}));
        // The three numbers are mean, earliest and latest generation; with a single fixed
        // population they coincide.
        QVERIFY(result.fixationTimes == (AbsorptionTimes{1.0, 1, 1}));
        QVERIFY(result.lossTimes == (AbsorptionTimes{2.0, 2, 2}));
        // The final frequencies 1.0, 0.0 and 0.3 land in classes 9, 0 and 3.
        QCOMPARE(result.finalFrequencyClasses,
                 (std::array<int, frequencyClassCount>{1, 0, 0, 1, 0, 0, 0, 0, 0, 1}));
    }

    // Mutation can carry a population out of fixation again; only its last arrival counts.
    void absorptionCountsFromTheLastArrival() {
        const auto result = summarize(
            settingsFor(ExperimentModel::WrightFisher, 3, 4),
            {{0.5, 1.0, 0.99, 1.0, 1.0}, {1.0, 1.0, 1.0, 1.0, 1.0}, {0.5, 0.0, 0.0, 0.0, 0.0}});
        // Population 0 reaches 1.0 in generation 1, drops to 0.99 in generation 2 and is back in
        // generation 3, so 3 counts. Population 1 starts fixed and counts from generation 0; the
        // mean of both is 1.5.
        QCOMPARE(result.populations[0].absorbedSince, std::optional<int>{3});
        QCOMPARE(result.populations[1].absorbedSince, std::optional<int>{0});
        QVERIFY(result.fixationTimes == (AbsorptionTimes{1.5, 0, 3}));
        QVERIFY(result.lossTimes == (AbsorptionTimes{1.0, 1, 1}));
        // Counts for a generation look at that moment only: in generation 2 population 0 stands at
        // 0.99, which leaves population 1 as the only fixed one.
        QCOMPARE(result.generations[2].fixedCount, 1);
    }

    // With no absorbed population there is nothing to average, so the times are absent rather than
    // zero, which would read as absorption in generation 0.
    void withoutEndsThereAreNoTimes() {
        const auto result =
            summarize(settingsFor(ExperimentModel::WrightFisher, 2, 1), {{0.5, 0.4}, {0.5, 0.6}});
        QVERIFY(!result.fixationTimes);
        QVERIFY(!result.lossTimes);
        QCOMPARE(result.finalGeneration().mixedCount, 2);
    }

    void outcomeFollowsTheModel_data() {
        QTest::addColumn<double>("p");
        QTest::addColumn<ExperimentModel>("model");
        QTest::addColumn<PopulationOutcome>("expected");
        const auto main = ExperimentModel::MainWindow;
        const auto wf = ExperimentModel::WrightFisher;
        // The main window's model treats both limits as inclusive: 0.0001 is already lost and
        // 0.9999 already fixed. The Wright-Fisher rows below need exactly 0 or 1.
        QTest::newRow("main, 0.0001: drift stops") << 0.0001 << main << PopulationOutcome::Lost;
        QTest::newRow("main, 0.00005") << 0.00005 << main << PopulationOutcome::Lost;
        QTest::newRow("main, just above 0.0001") << 0.00010001 << main << PopulationOutcome::Mixed;
        QTest::newRow("main, 0.9999: drift stops") << 0.9999 << main << PopulationOutcome::Fixed;
        QTest::newRow("main, just below 0.9999") << 0.99989 << main << PopulationOutcome::Mixed;
        QTest::newRow("main, 1") << 1.0 << main << PopulationOutcome::Fixed;
        QTest::newRow("Wright-Fisher, 0") << 0.0 << wf << PopulationOutcome::Lost;
        QTest::newRow("Wright-Fisher, 1") << 1.0 << wf << PopulationOutcome::Fixed;
        // One copy of 60000 is about 0.000017, below the limit of the other model, yet here the
        // allele still exists and can spread again.
        QTest::newRow("Wright-Fisher, one copy of 60000")
            << 1.0 / 60000 << wf << PopulationOutcome::Mixed;
        QTest::newRow("Wright-Fisher, 0.9999") << 0.9999 << wf << PopulationOutcome::Mixed;
    }
    void outcomeFollowsTheModel() {
        QFETCH(double, p);
        QFETCH(ExperimentModel, model);
        QFETCH(PopulationOutcome, expected);
        QCOMPARE(outcomeOf(p, model), expected);
    }

    void finalFrequenciesFallIntoTenClasses_data() {
        QTest::addColumn<double>("p");
        QTest::addColumn<int>("expected");
        QTest::newRow("0") << 0.0 << 0;
        QTest::newRow("0.0999") << 0.0999 << 0;
        QTest::newRow("0.1 opens class 1") << 0.1 << 1;
        // Quotients on a class border are sensitive to rounding: in double arithmetic 0.3 / 0.1
        // and 0.7 / 0.1 come out just below 3 and 7, and cutting off the fraction would give
        // classes 2 and 6.
        QTest::newRow("12 of 40 copies is 0.3") << 12.0 / 40.0 << 3;
        QTest::newRow("42000 of 60000 copies is 0.7") << 42000.0 / 60000.0 << 7;
        QTest::newRow("0.8999") << 0.8999 << 8;
        QTest::newRow("0.9") << 0.9 << 9;
        // Ten classes have indices 0 to 9; scaling 1.0 by ten would give 10, one past the last.
        QTest::newRow("1 belongs to the last class") << 1.0 << 9;
    }
    void finalFrequenciesFallIntoTenClasses() {
        QFETCH(double, p);
        QFETCH(int, expected);
        QCOMPARE(frequencyClass(p), expected);
    }

    // The summary carries what the Wright-Fisher model expects; the eventual fixation only where
    // A can be fixed for good and selection, if any, sets in within the run.
    void expectationOnlyForWrightFisher_data() {
        QTest::addColumn<ExperimentModel>("model");
        QTest::addColumn<double>("mutationAB");
        QTest::addColumn<double>("mutationBA");
        QTest::addColumn<int>("fitnessBB");
        QTest::addColumn<int>("selectionStart");
        QTest::addColumn<bool>("hasExpectation");
        QTest::addColumn<std::optional<double>>("eventualFixation");
        const auto wf = ExperimentModel::WrightFisher;
        const auto none = std::optional<double>();
        QTest::newRow("neutral: the start frequency")
            << wf << 0.0 << 0.0 << 100 << 1 << true << std::optional<double>(0.2);
        QTest::newRow("selection from the start: Kimura's chance from p0")
            << wf << 0.0 << 0.0 << 90 << 0 << true
            << std::optional<double>(fixationProbability(0.2, 20, {100, 100, 90}));
        // Selection set to start at 10 first acts in generation 11, beyond the 10 generations run
        // here. The expectation itself remains, only the eventual fixation is left out.
        QTest::newRow("selection starts after the last generation")
            << wf << 0.0 << 0.0 << 90 << 10 << true << none;
        QTest::newRow("mutation A->a") << wf << 0.5 << 0.0 << 100 << 1 << true << none;
        QTest::newRow("mutation a->A") << wf << 0.0 << 0.1 << 100 << 1 << true << none;
        QTest::newRow("negative fitness from a file")
            << wf << 0.0 << 0.0 << -5 << 1 << true << none;
        QTest::newRow("main window's model")
            << ExperimentModel::MainWindow << 0.0 << 0.0 << 100 << 1 << false << none;
    }
    void expectationOnlyForWrightFisher() {
        QFETCH(ExperimentModel, model);
        QFETCH(double, mutationAB);
        QFETCH(double, mutationBA);
        QFETCH(int, fitnessBB);
        QFETCH(int, selectionStart);
        QFETCH(bool, hasExpectation);
        QFETCH(std::optional<double>, eventualFixation);
        ExperimentSettings settings = settingsFor(model, 1, 10);
        settings.values.initialFrequency = 0.2;
        settings.values.mutationAB = mutationAB;
        settings.values.mutationBA = mutationBA;
        settings.values.fitnessBB = fitnessBB;
        settings.values.selectionStart = selectionStart;
        // 10 generations need 11 values. The curve may be flat, because the expectation is
        // compared with one computed from the settings alone.
        const auto result = summarize(settings, {std::vector<double>(11, 0.2)});
        QCOMPARE(result.expectation.has_value(), hasExpectation);
        // The checks below dereference the expectation, which is empty for the main window's
        // model.
        if (!hasExpectation)
            return;
        QVERIFY(result.expectation == experimentExpectation(settings));
        QCOMPARE(result.expectation->course.generations.size(), 11u);
        QCOMPARE(result.expectation->eventualFixation.has_value(), eventualFixation.has_value());
        // The comparison before has already established that both optionals are filled or both
        // empty, so one test is enough before dereferencing the two.
        if (eventualFixation)
            QVERIFY(std::abs(*result.expectation->eventualFixation - *eventualFixation) < 1e-9);
    }
};

// Runs the slots without creating an application object. Since the Q_OBJECT class is defined in a
// .cpp file, the moc output has to be included after it.
QTEST_APPLESS_MAIN(ExperimentSummaryTest)
#include "tst_experiment_summary.moc"

/*
 * Runs ComputeGenerations on start values chosen for each test and compares the allele frequencies
 * and genotype counts it writes into a GenerationHistory. Tests of single rules feed it a
 * ScriptedDraws, which fixes r1 and r2 and counts how many were taken; the statistical tests feed
 * it a DriftDraws and judge many results by their standard deviation. The history is written in
 * place, so entries above the last generation keep what they held, and some tests rely on that.
 * Draw sources go in by std::ref, so their state stays with the test and carries on from run to
 * run.
 */
#include "core/simulation/drift_draws.h"
#include "core/simulation/generation_step.h"
#include "scripted_draws.h"

#include <QtTest>

#include <array>
#include <climits>
#include <cmath>
#include <cstdlib>

using namespace zygora;

namespace {

// Nothing acts: no mutation, equal fitness; the caller decides about drift.
StartValues neutralValues(std::int32_t population, double p, std::int32_t generations) {
    // The defaults bring zero mutation rates, fitness 100 for all three genotypes and selection
    // start 1, so setting these three fields is enough for a neutral run.
    StartValues values = defaultStartValues();
    values.populationSize = population;
    values.initialFrequency = p;
    values.generationCount = generations;
    return values;
}

// Takes the history by value and returns it, so a test can go on from an earlier history or start
// from an empty one. std::ref makes the run draw from the caller's object; with a copy, taken()
// would still be 0 afterwards.
GenerationHistory run(const StartValues &values, bool drift, ScriptedDraws &draws,
                      GenerationHistory history = {}) {
    ComputeGenerations(values, drift, std::ref(draws), history);
    return history;
}

bool isShare(double value) {
    return std::isfinite(value) && value >= 0.0 && value <= 1.0;
}

} // namespace

// Qt Test calls the private slots as tests. A slot ending in _data fills a table first, and the
// slot of the same name without the ending then runs once per row, reading the columns with
// QFETCH.
class GenerationStepTest : public QObject {
    Q_OBJECT

private slots:
    void constantFrequencyGivesHardyWeinbergCounts_data() {
        QTest::addColumn<int>("population");
        QTest::addColumn<int>("countAA");
        QTest::addColumn<int>("countAB");
        QTest::addColumn<int>("countBB");
        QTest::newRow("N=1000 holds 250/500/250") << 1000 << 250 << 500 << 250;
        // The rounded counts sum to 100, not 101: each genotype is rounded by itself, so the three
        // need not add up to the population.
        QTest::newRow("N=101 rounds 25.25 down and 50.5 to even") << 101 << 25 << 50 << 25;
    }
    void constantFrequencyGivesHardyWeinbergCounts() {
        QFETCH(int, population);
        QFETCH(int, countAA);
        QFETCH(int, countAB);
        QFETCH(int, countBB);
        ScriptedDraws draws;
        const auto history = run(neutralValues(population, 0.5, 50), false, draws);
        for (int g = 0; g <= 50; ++g) {
            QCOMPARE(history.frequencyA[g], 0.5);
            QCOMPARE(history.countAA[g], countAA);
            QCOMPARE(history.countAB[g], countAB);
            QCOMPARE(history.countBB[g], countBB);
        }
        QCOMPARE(draws.taken(), 50u); // r2 is drawn in every generation, also without drift
    }

    void selectionActsFromTheGenerationAfterItsStart() {
        StartValues values = neutralValues(1000, 0.5, 5);
        // With selection start 1 the first generation still comes out at 0.5. In generation 2 AA
        // keeps 0.25, AB 0.5 and BB nothing, so A has (0.25 + 0.5 / 2) / 0.75 = 0.6667.
        values.fitnessBB = 0;
        ScriptedDraws draws;
        const auto history = run(values, false, draws);
        QCOMPARE(history.frequencyA[1], 0.5);
        QCOMPARE(history.frequencyA[2], 0.6666666666666666); // 0.5 of the 0.75 that survive
        QCOMPARE(history.countAA[2], 444);
        QCOMPARE(history.countAB[2], 444);
        QCOMPARE(history.countBB[2], 111);
    }

    void mutationActsInBothDirections_data() {
        QTest::addColumn<double>("mutationAB");
        QTest::addColumn<double>("mutationBA");
        QTest::addColumn<double>("expected");
        QTest::newRow("A->a 1 %") << 1.0 << 0.0 << 0.495;
        // Rates are percentages, and both directions start from the same old frequency: 0.5 - 0.5
        // * 0.01 + 0.5 * 0.005 = 0.4975. Letting a -> A act on the already raised share of a would
        // give 0.497525.
        QTest::newRow("A->a 1 %, a->A 0.5 %") << 1.0 << 0.5 << 0.4975;
    }
    void mutationActsInBothDirections() {
        QFETCH(double, mutationAB);
        QFETCH(double, mutationBA);
        QFETCH(double, expected);
        StartValues values = neutralValues(1000, 0.5, 1);
        values.mutationAB = mutationAB;
        values.mutationBA = mutationBA;
        ScriptedDraws draws;
        QCOMPARE(run(values, false, draws).frequencyA[1], expected);
    }

    void driftMovesByTenthsOfTheScale_data() {
        QTest::addColumn<int>("population");
        QTest::addColumn<double>("p");
        QTest::addColumn<int>("r1");
        QTest::addColumn<int>("r2");
        QTest::addColumn<double>("expected");
        // N = 1000, p = 0.5: a tenth of the scale is 0.03 * 0.5 / 10 = 0.0015.
        QTest::newRow("r2=9 raises") << 1000 << 0.5 << 9 << 9 << 0.5135;
        // r1 is the number of tenths and r2 gives only the direction, up from 5 and down below it:
        // 4 * 0.0015 = 0.006 is added here.
        QTest::newRow("r2=5 raises") << 1000 << 0.5 << 4 << 5 << 0.506;
        QTest::newRow("r2=4 lowers") << 1000 << 0.5 << 9 << 4 << 0.4865;
        QTest::newRow("r2=0 lowers") << 1000 << 0.5 << 1 << 0 << 0.4985;
        QTest::newRow("r1=0 keeps") << 1000 << 0.5 << 0 << 9 << 0.5;
        // The scale is wider in small populations: at N = 1000 nine tenths would add only 0.9 *
        // 0.03 * 0.95 = 0.0257, too little to get from 0.95 to 1.
        QTest::newRow("N=100, P=0.95 clamps to 1") << 100 << 0.95 << 9 << 9 << 1.0;
        QTest::newRow("N=20, P=0.5 clamps to 0") << 20 << 0.5 << 9 << 0 << 0.0;
    }
    void driftMovesByTenthsOfTheScale() {
        QFETCH(int, population);
        QFETCH(double, p);
        QFETCH(int, r1);
        QFETCH(int, r2);
        QFETCH(double, expected);
        ScriptedDraws draws({r1, r2});
        const auto history = run(neutralValues(population, p, 1), true, draws);
        QCOMPARE(history.frequencyA[1], expected);
        QCOMPARE(draws.taken(), 2u);
    }

    // The first generation repeats the clamp row with N = 100 and P = 0.95. At 1 the frequency
    // lies outside the range of drift, so the later generations skip r1 and one of the five
    // scripted draws is left over.
    void driftStopsOnceTheFrequencyReachesOne() {
        ScriptedDraws draws({9, 9, 9, 9, 9});
        const auto history = run(neutralValues(100, 0.95, 3), true, draws);
        QCOMPARE(history.frequencyA[1], 1.0);
        QCOMPARE(history.frequencyA[3], 1.0);
        QCOMPARE(draws.taken(), 4u); // r1 and r2, then r2 alone twice
    }

    void noDriftOutsideItsRange_data() {
        QTest::addColumn<double>("p");
        QTest::newRow("P=0") << 0.0;
        QTest::newRow("P=1") << 1.0;
        QTest::newRow("P=0.99995") << 0.99995;
        QTest::newRow("P=0.00005") << 0.00005;
        QTest::newRow("P=0.0001 is not strictly inside") << 0.0001;
    }
    void noDriftOutsideItsRange() {
        QFETCH(double, p);
        ScriptedDraws draws({9, 9, 9, 9});
        const auto history = run(neutralValues(1000, p, 4), true, draws);
        for (int g = 1; g <= 4; ++g)
            QCOMPARE(history.frequencyA[g], p);
        // One draw per generation means r2 alone, so drift did not act. For P = 0 and P = 1 only
        // this count can tell: a step in proportion to p is 0 at P = 0, and a raise from 1 would
        // be clamped back to 1.
        QCOMPARE(draws.taken(), 4u);
    }

    void shorterRunKeepsTheEntriesAboveIt() {
        ScriptedDraws draws;
        auto history = run(neutralValues(1000, 0.3, 200), false, draws);
        // The second run gets the history of the first and writes entries 0 to 50 only. Entry 201
        // was reached by neither run and still has the 0 of a fresh history.
        history = run(neutralValues(1000, 0.7, 50), false, draws, history);
        QCOMPARE(history.frequencyA[50], 0.7);
        QCOMPARE(history.frequencyA[51], 0.3);
        QCOMPARE(history.frequencyA[200], 0.3);
        QCOMPARE(history.frequencyA[201], 0.0);
    }

    void driftMakesRunsDiffer() {
        const StartValues values = neutralValues(1000, 0.5, 200);
        // Both runs share one generator, which goes on where the first run left it, so the second
        // sees other draws. Without drift r2 is still drawn but has no effect, and the histories
        // must match exactly.
        DriftDraws generator;
        GenerationHistory first, second;
        ComputeGenerations(values, true, std::ref(generator), first);
        ComputeGenerations(values, true, std::ref(generator), second);
        QVERIFY(first.frequencyA != second.frequencyA);
        ComputeGenerations(values, false, std::ref(generator), first);
        ComputeGenerations(values, false, std::ref(generator), second);
        QVERIFY(first.frequencyA == second.frequencyA);
    }

    // Drift has no direction: wherever the clamp at 1 cannot act (N = 1000 lowers or raises by at
    // most 2.7 % of p), the mean change per generation is zero within four standard errors.
    void driftHasNoDirection() {
        const StartValues values = neutralValues(1000, 0.5, 50);
        // The fixed seed gives the same draws every time, so the test cannot fail by chance now
        // and then.
        DriftDraws generator(29);
        double sum = 0.0;
        double sumOfSquares = 0.0;
        int changes = 0;
        GenerationHistory history;
        for (int trial = 0; trial < 4000; ++trial) {
            ComputeGenerations(values, true, std::ref(generator), history);
            for (int g = 1; g <= values.generationCount; ++g) {
                const double change = history.frequencyA[g] - history.frequencyA[g - 1];
                sum += change;
                sumOfSquares += change * change;
                ++changes;
            }
        }
        const double mean = sum / changes;
        // The variance of one change is the mean square less the squared mean; dividing by the
        // number of changes less one gives that of the mean. 4000 runs of 50 generations make
        // 200000 changes.
        const double standardError =
            std::sqrt((sumOfSquares / changes - mean * mean) / (changes - 1));
        QVERIFY2(
            std::fabs(mean) < 4.0 * standardError,
            qPrintable(QStringLiteral("mean %1, standard error %2").arg(mean).arg(standardError)));
    }

    // Without direction, drift fixes A in a share p0 of the populations (the frequency is a
    // martingale), within four binomial standard deviations of 10000 runs. Each population goes
    // on from its last generation until drift stops acting.
    void driftFixesAlleleAInAShareOfItsStartFrequency() {
        constexpr double startFrequency = 0.3;
        constexpr int populations = 10000;
        StartValues values = neutralValues(300, startFrequency, maxGenerations);
        DriftDraws generator(31);
        GenerationHistory history;
        int fixed = 0;
        for (int population = 0; population < populations; ++population) {
            // The loop below overwrites the start frequency, so each population has to set it back
            // to 0.3.
            values.initialFrequency = startFrequency;
            // These are the ends of the range in which drift acts. With wider bounds a frequency
            // stuck at 0.00005 would never leave the loop.
            while (values.initialFrequency > 0.0001 && values.initialFrequency < 0.9999) {
                ComputeGenerations(values, true, std::ref(generator), history);
                values.initialFrequency = history.frequencyA[maxGenerations];
            }
            fixed += values.initialFrequency >= 0.9999 ? 1 : 0;
        }
        const double share = static_cast<double>(fixed) / populations;
        // sqrt(0.3 * 0.7 / 10000) is about 0.0046, so the share of fixed populations may lie
        // between about 0.282 and 0.318.
        const double deviation = std::sqrt(startFrequency * (1.0 - startFrequency) / populations);
        QVERIFY2(std::fabs(share - startFrequency) < 4.0 * deviation,
                 qPrintable(QStringLiteral("share %1").arg(share)));
    }

    // Each of 0 .. 9 comes a tenth of the time, and nothing else: bounds of five standard
    // deviations (about 475 of 10000) with the generator's own clock seed.
    void driftDrawsAreUniformOverZeroToNine() {
        DriftDraws generator;
        std::array<int, 10> counts{};
        constexpr int draws = 100000;
        for (int i = 0; i < draws; ++i) {
            const int draw = generator();
            QVERIFY2(draw >= 0 && draw <= 9, qPrintable(QString::number(draw)));
            ++counts[static_cast<std::size_t>(draw)];
        }
        for (int count : counts)
            QVERIFY2(std::abs(count - draws / 10) < 475, qPrintable(QString::number(count)));
    }

    // Mean fitness 0: nobody survives; the frequency that mutation gave stays.
    void zeroMeanFitnessKeepsTheMutatedFrequency_data() {
        QTest::addColumn<double>("p");
        QTest::addColumn<int>("fitnessAA");
        QTest::addColumn<int>("fitnessAB");
        QTest::addColumn<int>("fitnessBB");
        QTest::newRow("all fitness 0") << 0.5 << 0 << 0 << 0;
        QTest::newRow("p=1, AA 0") << 1.0 << 0 << 100 << 100;
        QTest::newRow("p=0, aa 0") << 0.0 << 100 << 100 << 0;
        // p squared is 1e-400, which underflows to 0 in a double, so the mean fitness is exactly 0
        // although AA is fit.
        QTest::newRow("tiny p, only AA fit") << 1e-200 << 100 << 0 << 0;
    }
    void zeroMeanFitnessKeepsTheMutatedFrequency() {
        QFETCH(double, p);
        QFETCH(int, fitnessAA);
        QFETCH(int, fitnessAB);
        QFETCH(int, fitnessBB);
        StartValues values = neutralValues(1000, p, 20);
        values.fitnessAA = fitnessAA;
        values.fitnessAB = fitnessAB;
        values.fitnessBB = fitnessBB;
        ScriptedDraws draws;
        const auto history = run(values, false, draws);
        for (int g = 0; g <= 20; ++g) {
            QVERIFY2(isShare(history.frequencyA[g]), qPrintable(QString::number(g)));
            QCOMPARE(history.frequencyA[g], p);
        }
    }

    void guardsAgainstValuesTheDialogCannotGive_data() {
        QTest::addColumn<int>("population");
        QTest::addColumn<int>("generations");
        QTest::addColumn<int>("selectionStart");
        QTest::addColumn<int>("fitness");
        QTest::newRow("generation count far above 300") << 1000 << INT_MAX << 1 << 100;
        QTest::newRow("population 0") << 0 << 50 << 1 << 100;
        QTest::newRow("population negative") << -5 << 50 << 1 << 100;
        // At the ends of int, adding to or subtracting from the start could overflow, which is
        // undefined for signed numbers.
        QTest::newRow("selection start INT_MAX") << 1000 << 300 << INT_MAX << 0;
        QTest::newRow("selection start INT_MIN, fitness INT_MIN")
            << 1000 << 300 << INT_MIN << INT_MIN;
        QTest::newRow("fitness INT_MAX") << 1000 << 300 << 1 << INT_MAX;
    }
    void guardsAgainstValuesTheDialogCannotGive() {
        QFETCH(int, population);
        QFETCH(int, generations);
        QFETCH(int, selectionStart);
        QFETCH(int, fitness);
        StartValues values = neutralValues(population, 0.4, generations);
        values.selectionStart = selectionStart;
        values.fitnessAA = fitness;
        DriftDraws generator;
        GenerationHistory history;
        ComputeGenerations(values, true, std::ref(generator), history);
        const int last = std::min(generations, maxGenerations);
        for (int g = 0; g <= last; ++g) {
            QVERIFY(isShare(history.frequencyA[g]));
            QVERIFY(history.countAA[g] >= 0 && history.countBB[g] >= 0);
        }
        // A fresh history holds 0 everywhere, so the entry at maxGenerations tells whether the run
        // reached it: not 0 after a run of full length, still 0 after one of 50 generations.
        QCOMPARE(history.frequencyA[maxGenerations] != 0.0, last == maxGenerations);
    }

    void noGenerationsWritesOnlyTheStart() {
        ScriptedDraws draws;
        GenerationHistory history;
        history.frequencyA[1] = 0.9;
        history = run(neutralValues(1000, 0.2, 0), true, draws, history);
        QCOMPARE(history.frequencyA[0], 0.2);
        QCOMPARE(history.frequencyA[1], 0.9);
        QCOMPARE(draws.taken(), 0u);
    }
};

// No QApplication is created, since nothing here needs widgets or an event loop.
QTEST_APPLESS_MAIN(GenerationStepTest)
#include "tst_generation_step.moc"

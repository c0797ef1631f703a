/*
 * Checks how a generation's genotype counts become the dots to draw, with their caption and
 * legend. Most cases build a history through selectedRun(), hand it to populationDots() with a
 * generation and a seed, and tally the result with countsOf() to compare it with the history's own
 * counts. Up to mostPopulationDots individuals the dots must equal those counts; above that they
 * must be a repeatable random sample.
 */
#include "core/lesson/population_dots.h"
#include "core/simulation/generation_step.h"

#include <QtTest>

#include <algorithm>
#include <cmath>

using namespace zygora;

namespace {

struct Counts {
    std::int64_t aa = 0;
    std::int64_t ab = 0;
    std::int64_t bb = 0;
    bool operator==(const Counts &) const = default;
};

// Tallies the dots and loses their order, which is why the tests check that apart with
// std::is_sorted.
Counts countsOf(const PopulationDots &dots) {
    const auto count = [&dots](DotGenotype genotype) {
        return std::count(dots.genotypes.begin(), dots.genotypes.end(), genotype);
    };
    return {count(DotGenotype::AA), count(DotGenotype::AB), count(DotGenotype::BB)};
}

Counts countsOf(const GenerationHistory &history, std::size_t generation) {
    return {history.countAA[generation], history.countAB[generation], history.countBB[generation]};
}

// A run without drift whose genotype counts change from generation to generation.
GenerationHistory selectedRun(std::int32_t populationSize, double initialFrequency) {
    StartValues values = defaultStartValues();
    values.populationSize = populationSize;
    values.initialFrequency = initialFrequency;
    // Selection on BB keeps the generations different, so dots taken from the wrong one would not
    // match. With an initial frequency of 1.0 there is no BB to select against and the counts
    // stand still.
    values.fitnessBB = 40;
    return driftFreeRun(values);
}

} // namespace

// QTest runs each private slot as a test, except that one ending in _data only supplies the rows
// for the slot it is named after.
class PopulationDotsTest : public QObject {
    Q_OBJECT

private slots:
    // Up to 400 individuals every one is a dot, as the genotype counts of the generation say
    // (those of the start population in generation 0).
    void smallPopulationsShowEveryIndividual_data() {
        QTest::addColumn<int>("populationSize");
        QTest::addColumn<double>("initialFrequency");
        QTest::newRow("four individuals") << 4 << 0.5;
        // At p = 0.5 the expected counts of 101 are 25.25, 50.5 and 25.25; they have to be
        // rounded, so their sum need not come to 101.
        QTest::newRow("counts rounded apart from N") << 101 << 0.5;
        QTest::newRow("all AA") << 250 << 1.0;
        QTest::newRow("exactly 400") << 400 << 0.3;
    }
    void smallPopulationsShowEveryIndividual() {
        QFETCH(int, populationSize);
        QFETCH(double, initialFrequency);
        const GenerationHistory history = selectedRun(populationSize, initialFrequency);
        for (const std::int32_t generation : {0, 1, 25, 50}) {
            // The seed 7 is arbitrary: where everyone is shown nothing is drawn, so the expected
            // counts do not depend on it.
            const PopulationDots dots = populationDots(history, generation, 7);
            const auto at = static_cast<std::size_t>(generation);
            const Counts expected = countsOf(history, at);
            QVERIFY(countsOf(dots) == expected);
            // Compared with the sum of the counts and not with populationSize, from which rounding
            // may part it.
            QCOMPARE(dots.size, expected.aa + expected.ab + expected.bb);
            QVERIFY(!dots.sampled);
            QVERIFY(std::is_sorted(dots.genotypes.begin(), dots.genotypes.end()));
        }
    }

    // Over many seeds each sample of 400 lies within four standard deviations of the
    // population's shares (drawn without replacement), and the samples differ from seed to
    // seed, each seed giving its own again.
    void largePopulationsShowAFairSample() {
        const GenerationHistory history = selectedRun(30000, 0.3);
        const Counts population = countsOf(history, 10);
        const double size = static_cast<double>(population.aa + population.ab + population.bb);
        const double sample = static_cast<double>(mostPopulationDots);
        const auto withinSpread = [&](std::int64_t drawn, std::int64_t present) {
            const double share = static_cast<double>(present) / size;
            // The last factor narrows the spread for drawing without replacement. For a share of
            // 0.3 in 30000 the sample is expected to hold 120, the spread is sqrt(400 * 0.3 * 0.7
            // * 29600 / 29999), about 9.1, and 84 to 156 pass. A share of 0 has no spread, so only
            // 0 passes.
            const double spread =
                std::sqrt(sample * share * (1.0 - share) * (size - sample) / (size - 1.0));
            return std::abs(static_cast<double>(drawn) - sample * share) <= 4.0 * spread;
        };
        QList<std::int64_t> aaCounts;
        for (std::uint64_t seed = 1; seed <= 300; ++seed) {
            const PopulationDots dots = populationDots(history, 10, seed);
            QVERIFY(dots.sampled);
            QCOMPARE(dots.size, static_cast<std::int64_t>(size));
            QCOMPARE(static_cast<std::int64_t>(dots.genotypes.size()), mostPopulationDots);
            QVERIFY(std::is_sorted(dots.genotypes.begin(), dots.genotypes.end()));
            const Counts drawn = countsOf(dots);
            QVERIFY2(withinSpread(drawn.aa, population.aa) &&
                         withinSpread(drawn.ab, population.ab) &&
                         withinSpread(drawn.bb, population.bb),
                     qPrintable(QString::number(seed)));
            QVERIFY(countsOf(populationDots(history, 10, seed)) == drawn);
            aaCounts << drawn.aa;
        }
        // Sorted only to bring the smallest and the largest count to the ends; if they differ, the
        // seed has an effect.
        std::sort(aaCounts.begin(), aaCounts.end());
        QVERIFY(aaCounts.front() < aaCounts.back());
    }

    // A sample of one genotype alone, and a population one above the limit.
    void sampleEdges() {
        const PopulationDots allAA = populationDots(selectedRun(30000, 1.0), 5, 3);
        QVERIFY(allAA.sampled);
        // The extra parentheses keep the macro from splitting its argument at the commas inside
        // the braces.
        QVERIFY((countsOf(allAA) == Counts{mostPopulationDots, 0, 0}));

        // Filled by hand, 1 + 200 + 200 = 401, because a simulated run rounds its counts and might
        // not land exactly one above the limit.
        GenerationHistory justAbove;
        justAbove.countAA[0] = 1;
        justAbove.countAB[0] = 200;
        justAbove.countBB[0] = 200;
        const PopulationDots dots = populationDots(justAbove, 0, 11);
        QVERIFY(dots.sampled);
        QCOMPARE(dots.size, std::int64_t{401});
        QCOMPARE(static_cast<std::int64_t>(dots.genotypes.size()), mostPopulationDots);
    }

    // Generations the history does not hold show no one.
    void generationsOutsideTheHistory() {
        const GenerationHistory history = selectedRun(100, 0.5);
        for (const std::int32_t generation : {-1, maxGenerations + 1}) {
            const PopulationDots dots = populationDots(history, generation, 1);
            QVERIFY(dots.genotypes.empty());
            QCOMPARE(dots.size, std::int64_t{0});
        }
    }

    void caption() {
        QCOMPARE(populationDotsCaption(250, false), std::string("Jeder Punkt ist ein Individuum."));
        QCOMPARE(populationDotsCaption(30000, true),
                 std::string("400 zufällig gewählte von 30000 Individuen."));
    }

    // The legend names the genotypes of the mode in the colours of their curves.
    void legend() {
        // Three different colours, so that swapped entries fail.
        ChartStyle style;
        style.colorAA = 0x00123456;
        style.colorAB = 0x00abcdef;
        style.colorBB = 0x00010203;
        const auto entries = dotLegend(InheritanceMode::Intermediate, style);
        QCOMPARE(entries[0].name, std::string_view("AA"));
        QCOMPARE(entries[1].name, std::string_view("AB"));
        QCOMPARE(entries[2].name, std::string_view("BB"));
        QCOMPARE(entries[0].color, style.colorAA);
        QCOMPARE(entries[1].color, style.colorAB);
        QCOMPARE(entries[2].color, style.colorBB);
        QCOMPARE(dotLegend(InheritanceMode::DominantRecessive, style)[1].name,
                 std::string_view("Aa"));
    }
};

// This main creates no application object, so the tests here must get by without widgets or an
// event loop.
QTEST_APPLESS_MAIN(PopulationDotsTest)
#include "tst_population_dots.moc"

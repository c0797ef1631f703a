/*
 * Checks the expected course of a Wright-Fisher population, meaning the shares fixed, lost and
 * mixed, the mean p and the mean 2pq per generation, and the mean generations of fixation and
 * loss. The exact chain is held against small chains enumerated path by path, known figures, the
 * decay law of drift and pooled runs of the simulation engine. The coarse lattice is then held
 * against the exact chain, and the eventual fixation against the end of a long course. In each
 * case settings become a WrightFisherProcess, whose populationSizes hold one entry per generation
 * with generation 0 first, and that process yields the course.
 */
#include "core/experiment/experiment_expectation.h"
#include "core/experiment/experiment_run.h"
#include "core/experiment/fixation_theory.h"
#include "core/experiment/wright_fisher_chain.h"

#include <QtTest>

#include <cmath>
#include <functional>
#include <vector>

using namespace zygora;

namespace {

using Matrix = std::vector<std::vector<double>>;

// A chain small enough to be worked out by hand: the shares of generation 1 over the counts
// 0 .. 2N, and the step from each count to each count from generation 2 on.
struct HandChain {
    // Holds 2N + 1 shares that sum to 1, as does each row of step. The first draw is kept apart
    // because p0 need not be a count of 2N and selection may set in only later.
    std::vector<double> first;
    Matrix step;
};

// Everything but the three given values stays at the defaults, so a row labelled as drift alone
// relies on the defaults bringing neither selection nor mutation.
StartValues startValues(int populationSize, double p0, int generations) {
    StartValues values = defaultStartValues();
    values.populationSize = populationSize;
    values.initialFrequency = p0;
    values.generationCount = generations;
    return values;
}

// The course path by path: every sequence of counts in generations 1 .. G with its chance.
// Fixed and lost since: as the observed summary counts it, back from G to the first generation
// of the unbroken stay.
ExpectedCourse coursePathByPath(const HandChain &chain, double p0, int last) {
    // The highest count, 2N, is the one at which A is fixed.
    const std::size_t top = chain.first.size() - 1;
    const auto frequency = [top](std::size_t count) { return double(count) / double(top); };
    ExpectedCourse course;
    // The index is the generation, so there is one entry more than generations drawn. The vector
    // keeps its size from here on, which keeps the references taken inside walk valid.
    course.generations.resize(static_cast<std::size_t>(last) + 1);
    // Generation 0 is the given start: one of the three shares is 1 and nothing is averaged.
    course.generations[0] = {p0 == 1.0 ? 1.0 : 0.0, p0 == 0.0 ? 1.0 : 0.0,
                             p0 > 0.0 && p0 < 1.0 ? 1.0 : 0.0, p0, 2 * p0 * (1 - p0)};
    double fixedSince = 0, fixedShare = 0, lostSince = 0, lostShare = 0;
    std::vector<std::size_t> path;
    // Extends the path by one generation per call, with chance as the product of the steps so far.
    // There are (2N + 1)^G full paths, 625 for 2N = 4 and G = 4, so this suits only very small
    // chains.
    const std::function<void(double)> walk = [&](double chance) {
        const std::size_t count = path.back();
        // path.size() is the generation just reached. Each beginning of a path is booked here once
        // with its own chance, so the sums need no division afterwards.
        ExpectedGeneration &g = course.generations[path.size()];
        const double p = frequency(count);
        (count == top ? g.fixed : count == 0 ? g.lost : g.mixed) += chance;
        g.meanFrequency += chance * p;
        g.meanHeterozygosity += chance * 2 * p * (1 - p);
        if (path.size() < static_cast<std::size_t>(last)) {
            for (std::size_t next = 0; next <= top; ++next) {
                path.push_back(next);
                // The same path vector serves the whole recursion, so every push needs its pop
                // before the next count is tried.
                walk(chance * chain.step[count][next]);
                path.pop_back();
            }
            return;
        }
        // A path that ends mixed has no generation of fixation or loss. It is left out of the
        // means, even if it was fixed or lost for a while and mutation brought it back.
        if (count != top && count != 0)
            return;
        // path[since - 1] is the count in generation since, so path[since - 2] is the one before
        // it. For counts 1, 2, 2, 2 with 2N = 2, since goes from 4 to 3 to 2 and stops there, as
        // generation 1 was still mixed.
        std::size_t since = path.size();
        while (since > 1 && path[since - 2] == count)
            --since;
        // A stay that reaches back to generation 1 began at the start if p0 was already that end.
        // Comparing doubles exactly works here because the frequency is exactly 0 or 1.
        if (since == 1 && frequency(count) == p0)
            since = 0;
        (count == top ? fixedSince : lostSince) += chance * double(since);
        (count == top ? fixedShare : lostShare) += chance;
    };
    // Generation 1 comes from the first draw and not from a row of step, so each of its counts
    // starts a walk of its own.
    for (std::size_t count = 0; count <= top; ++count) {
        path = {count};
        walk(chain.first[count]);
    }
    // The mean is taken only over the paths that end fixed, so it is divided by their share. For
    // drift alone with 2N = 2 and four generations this is 0.8125 / 0.46875, about 1.73. Without
    // such paths the optional stays empty.
    if (fixedShare > 0)
        course.meanFixationGeneration = fixedSince / fixedShare;
    if (lostShare > 0)
        course.meanLossGeneration = lostSince / lostShare;
    return course;
}

// The tolerance is absolute, since most of the values compared are shares between 0 and 1. A NaN
// fails.
bool close(double actual, double expected, double tolerance) {
    return std::abs(actual - expected) <= tolerance;
}

QString generationText(int g, const ExpectedGeneration &actual, const ExpectedGeneration &wanted) {
    // Each arg fills the lowest marker still open, so the calls must keep the order of the text,
    // the actual value before the wanted one.
    return QStringLiteral("generation %1: fixed %2/%3 lost %4/%5 mixed %6/%7 p %8/%9 2pq %10/%11")
        .arg(g)
        .arg(actual.fixed, 0, 'g', 15)
        .arg(wanted.fixed, 0, 'g', 15)
        .arg(actual.lost, 0, 'g', 15)
        .arg(wanted.lost, 0, 'g', 15)
        .arg(actual.mixed, 0, 'g', 15)
        .arg(wanted.mixed, 0, 'g', 15)
        .arg(actual.meanFrequency, 0, 'g', 15)
        .arg(wanted.meanFrequency, 0, 'g', 15)
        .arg(actual.meanHeterozygosity, 0, 'g', 15)
        .arg(wanted.meanHeterozygosity, 0, 'g', 15);
}

// One tolerance applies to all five values, so a single one that is off makes the generations
// differ.
bool sameGeneration(const ExpectedGeneration &a, const ExpectedGeneration &b, double tolerance) {
    return close(a.fixed, b.fixed, tolerance) && close(a.lost, b.lost, tolerance) &&
           close(a.mixed, b.mixed, tolerance) &&
           close(a.meanFrequency, b.meanFrequency, tolerance) &&
           close(a.meanHeterozygosity, b.meanHeterozygosity, tolerance);
}

// Observed over several seeded runs of the engine, all populations pooled.
struct Pooled {
    // finals and middles get one entry per population and run. The two lists below hold only the
    // populations that ended fixed or lost, so their indices do not match these.
    std::vector<double> finals;     // p of each population in the last generation
    std::vector<double> middles;    // ... and in the middle generation
    std::vector<double> fixedSince; // absorbedSince of the populations fixed at the end
    std::vector<double> lostSince;
};

Pooled pooledRuns(const StartValues &values, int runs) {
    Pooled pooled;
    ExperimentSettings settings;
    settings.values = values;
    settings.populationCount = maxPopulations;
    settings.model = ExperimentModel::WrightFisher;
    ExperimentControl control;
    control.threadCount = 2;
    for (int run = 0; run < runs; ++run) {
        // Each run has a seed of its own, since equal seeds would only repeat the same populations
        // and make the standard errors too small. Fixed seeds also keep the samples the same from
        // one test run to the next.
        settings.seed = 9000 + static_cast<std::uint64_t>(run);
        const ExperimentResult result = *runExperiment(settings, control);
        for (int i = 0; i < maxPopulations; ++i) {
            const auto curve = result.curve(i);
            pooled.finals.push_back(curve.back());
            // For a curve that begins with generation 0, 150 generations make 151 values and index
            // 75, the same generation as last / 2 in the comparison. With an odd number of
            // generations the two would differ by one.
            pooled.middles.push_back(curve[curve.size() / 2]);
            const PopulationEnd &end = result.populations[static_cast<std::size_t>(i)];
            // absorbedSince is read only after the outcome says that the population is fixed or
            // lost.
            if (end.outcome == PopulationOutcome::Fixed)
                pooled.fixedSince.push_back(*end.absorbedSince);
            if (end.outcome == PopulationOutcome::Lost)
                pooled.lostSince.push_back(*end.absorbedSince);
        }
    }
    return pooled;
}

// Whether the mean of the observed values allows the expected mean, within `sigmas` standard
// errors of the observed values (or of a share, with `share`).
QString meanCheck(const char *what, const std::vector<double> &values, double expected,
                  double sigmas) {
    double sum = 0;
    for (const double v : values)
        sum += v;
    const double n = double(values.size());
    const double mean = sum / n;
    double squares = 0;
    for (const double v : values)
        squares += (v - mean) * (v - mean);
    // The sample variance over n - 1, divided by n, gives the variance of the mean. At least two
    // values are needed: with fewer the result is NaN, the comparison below is false and the check
    // reports a failure.
    const double se = std::sqrt(squares / (n - 1) / n);
    // The small constant covers rounding when all values are equal and the standard error is 0. An
    // empty text means that the check passed.
    if (std::abs(mean - expected) <= sigmas * se + 1e-12)
        return {};
    return QStringLiteral("%1: observed %2, expected %3, standard error %4")
        .arg(what)
        .arg(mean)
        .arg(expected)
        .arg(se);
}

QString shareCheck(const char *what, const std::vector<double> &ps,
                   const std::function<bool(double)> &counts, double expected, double sigmas) {
    double hits = 0;
    for (const double p : ps)
        hits += counts(p) ? 1 : 0;
    const double n = double(ps.size());
    // The spread comes from the expected share, not the observed one, which could be 0 and leave
    // no room at all. The floor 1/n does the same for an expected share near 0 or 1: with n = 4000
    // and expected 0, sd is 1/4000, so at 4 sigmas up to four hits still pass.
    const double sd = std::sqrt(std::max(expected * (1 - expected), 1.0 / n) / n);
    if (std::abs(hits / n - expected) <= sigmas * sd)
        return {};
    return QStringLiteral("%1: observed %2, expected %3, standard deviation %4")
        .arg(what)
        .arg(hits / n)
        .arg(expected)
        .arg(sd);
}

} // namespace

// These types are columns of the data tables below and must be known to QVariant before the class
// uses them.
Q_DECLARE_METATYPE(HandChain)
Q_DECLARE_METATYPE(StartValues)
Q_DECLARE_METATYPE(LatticeKind)

class WrightFisherChainTest : public QObject {
    Q_OBJECT

private slots:
    // Drift follows the harmonic mean of the sizes, not their arithmetic mean (126.7 here).
    void effectiveSizeIsTheHarmonicMeanOfTheGenerationsSizes() {
        // The first entry is generation 0, which is given and not drawn, so its 1000 does not
        // count. The other six have reciprocals that sum to 0.1 + 0.01 + 0.02 + 0.0125 + 0.05 +
        // 0.002 = 0.1945, which gives about 30.8.
        WrightFisherProcess process;
        process.populationSizes = {1000, 10, 100, 50, 80, 20, 500};
        QVERIFY(std::abs(harmonicMeanPopulationSize(process) - 6.0 / 0.1945) < 1e-12);
        // With generation 0 alone nothing has been drawn, and the result is that generation's
        // size.
        process.populationSizes = {40};
        QCOMPARE(harmonicMeanPopulationSize(process), 40.0);
    }

    // N = 2 with a bottleneck of N = 1 in generation 1, from p0 = 1/2: generation 1 is drawn
    // from 2 copies, (1/4, 1/2, 1/4) at p = 0, 1/2, 1; generation 2 from 4 copies, from p = 1/2
    // (1, 4, 6, 4, 1) / 16 at p = 0, 1/4, 1/2, 3/4, 1.
    void bottleneckChainByHand() {
        ExperimentSettings settings;
        settings.values = startValues(2, 0.5, 2);
        settings.bottleneck = Bottleneck{1, 1, 1};
        // auto copies the vector out of the returned object, so it outlives this statement. A
        // reference into the temporary would not.
        const auto course = experimentExpectation(settings)->course.generations;
        // The five numbers are fixed, lost, mixed, mean p and mean 2pq. Only the half at p = 1/2
        // is heterozygous, at 0.5, which makes 0.25.
        QVERIFY(sameGeneration(course[1], {0.25, 0.25, 0.5, 0.5, 0.25}, 1e-15));
        // 2pq: 0.5 (1 - 1/2) (1 - 1/4); mixed: 1/2 (4 + 6 + 4) / 16.
        QVERIFY(sameGeneration(course[2], {0.28125, 0.28125, 0.4375, 0.5, 0.1875}, 1e-15));
    }

    void bottleneckSetsTheSizesOfItsGenerations() {
        ExperimentSettings settings;
        settings.values.populationSize = 200;
        settings.values.generationCount = 8;
        settings.bottleneck = Bottleneck{3, 12, 7};
        // Nine sizes stand for generations 0 to 8. The smaller size begins at index 3, and since
        // 12 reaches past the last generation it holds to the end without lengthening the vector.
        QCOMPARE(wrightFisherProcess(settings).populationSizes,
                 (std::vector<std::int32_t>{200, 200, 200, 7, 7, 7, 7, 7, 7}));
    }

    void smallChainsFollowTheirHandWorkedSteps_data() {
        QTest::addColumn<StartValues>("values");
        QTest::addColumn<HandChain>("chain");
        // Four copies drawn at a frequency in quarters have chances in 4^4 = 256ths, and at a
        // frequency in eighths in 8^4 = 4096ths.
        const double q = 1.0 / 256, e = 1.0 / 4096;
        StartValues drift = startValues(1, 0.5, 4);
        QTest::newRow("2N = 2, drift alone")
            << drift << HandChain{{0.25, 0.5, 0.25}, {{1, 0, 0}, {0.25, 0.5, 0.25}, {0, 0, 1}}};
        // With mutation both ways no count is absorbing, so populations leave fixation and return.
        // This row tests that only the last unbroken stay counts, and that a stay since the start
        // counts from generation 0.
        StartValues mutation = startValues(1, 1.0, 4);
        mutation.mutationAB = 10;
        mutation.mutationBA = 10;
        // p' = 0.8 p + 0.1: from 0, 1/2 and 1 the gametes carry A at 0.1, 0.5 and 0.9.
        QTest::newRow("2N = 2, mutation 10 % each way, start fixed")
            << mutation
            << HandChain{{0.01, 0.18, 0.81},
                         {{0.81, 0.18, 0.01}, {0.25, 0.5, 0.25}, {0.01, 0.18, 0.81}}};
        StartValues selection = startValues(1, 0.5, 4);
        selection.fitnessBB = 0;
        selection.selectionStart = 1;
        // Generation 1 is drawn without selection; then at p = 1/2 the survivors carry A at
        // 0.5 / 0.75 = 2/3, and at p = 0 nobody survives and p stays.
        QTest::newRow("2N = 2, aa unfit, selection from generation 2")
            << selection
            << HandChain{{0.25, 0.5, 0.25}, {{1, 0, 0}, {1.0 / 9, 4.0 / 9, 4.0 / 9}, {0, 0, 1}}};
        // Binomial(4, 1/4) = (81, 108, 54, 12, 1) / 256; from p0 = 0.3, not a count of 4:
        // Binomial(4, 0.3).
        QTest::newRow("2N = 4, drift alone from p0 = 0.3")
            << startValues(2, 0.3, 4)
            << HandChain{{0.2401, 0.4116, 0.2646, 0.0756, 0.0081},
                         {{1, 0, 0, 0, 0},
                          {81 * q, 108 * q, 54 * q, 12 * q, 1 * q},
                          {16 * q, 64 * q, 96 * q, 64 * q, 16 * q},
                          {1 * q, 12 * q, 54 * q, 108 * q, 81 * q},
                          {0, 0, 0, 0, 1}}};
        // Only fixation is absorbing here. A lost population regains A with chance 15/16 in the
        // next draw, so paths that end lost are rare but still need their mean generation.
        StartValues gain = startValues(2, 0.0, 4);
        gain.mutationBA = 50;
        // p' = 0.5 p + 0.5: A among the gametes at 1/2, 5/8, 3/4, 7/8 and 1.
        QTest::newRow("2N = 4, a->A 50 %, start lost")
            << gain
            << HandChain{{16 * q, 64 * q, 96 * q, 64 * q, 16 * q},
                         {{16 * q, 64 * q, 96 * q, 64 * q, 16 * q},
                          {81 * e, 540 * e, 1350 * e, 1500 * e, 625 * e},
                          {1 * q, 12 * q, 54 * q, 108 * q, 81 * q},
                          {1 * e, 28 * e, 294 * e, 1372 * e, 2401 * e},
                          {0, 0, 0, 0, 1}}};
    }
    void smallChainsFollowTheirHandWorkedSteps() {
        QFETCH(StartValues, values);
        QFETCH(HandChain, chain);
        const int last = values.generationCount;
        const ExpectedCourse expected = coursePathByPath(chain, values.initialFrequency, last);
        const ExpectedCourse course =
            wrightFisherCourse(wrightFisherProcess(values, last), LatticeKind::Exact);
        // The sizes must agree before the loop indexes both vectors. A failed QCOMPARE leaves the
        // test function at once.
        QCOMPARE(course.generations.size(), expected.generations.size());
        for (std::size_t g = 0; g < expected.generations.size(); ++g)
            QVERIFY2(
                sameGeneration(course.generations[g], expected.generations[g], 1e-14),
                qPrintable(generationText(int(g), course.generations[g], expected.generations[g])));
        // Whether there is a mean at all is compared first, so that a value present on one side
        // only fails here and the dereferences below find both.
        QCOMPARE(course.meanFixationGeneration.has_value(),
                 expected.meanFixationGeneration.has_value());
        QCOMPARE(course.meanLossGeneration.has_value(), expected.meanLossGeneration.has_value());
        if (expected.meanFixationGeneration)
            QVERIFY(close(*course.meanFixationGeneration, *expected.meanFixationGeneration, 1e-12));
        if (expected.meanLossGeneration)
            QVERIFY(close(*course.meanLossGeneration, *expected.meanLossGeneration, 1e-12));
    }

    // Worked out independently over the full binomial matrix of 2N + 1 counts.
    void knownFiguresOfLargerChains_data() {
        // generations is the length of the whole course and generation the one whose shares are
        // compared.
        QTest::addColumn<int>("fitnessBB");
        QTest::addColumn<double>("p0");
        QTest::addColumn<int>("selectionStart");
        QTest::addColumn<int>("generations");
        QTest::addColumn<int>("generation");
        QTest::addColumn<double>("fixed");
        QTest::addColumn<double>("lost");
        QTest::newRow("N = 100, p0 = 0.01, aa 70 % from generation 1: 65.2 % fixed at 300")
            << 70 << 0.01 << 1 << 300 << 300 << 0.6516986435611365 << 0.3476450797298913;
        QTest::newRow("N = 100, drift alone: 22.9 % each at 200")
            << 100 << 0.5 << 1 << 200 << 200 << 0.22864766205632384 << 0.22864766205632384;
        // Both shares are still equal in generation 150: selectionStart = 150 first acts on the
        // draw of generation 151. The next row shows the effect 50 generations later, when
        // fixation has risen to 41.4 % while loss has hardly moved.
        QTest::newRow("N = 100, aa 70 % from generation 150: 15.5 % lost at 150")
            << 70 << 0.5 << 150 << 200 << 150 << 0.15454417322898467 << 0.15454417322898467;
        QTest::newRow("N = 100, aa 70 % from generation 150: 15.7 % lost at 200")
            << 70 << 0.5 << 150 << 200 << 200 << 0.41356068515109917 << 0.1571219861048132;
    }
    void knownFiguresOfLargerChains() {
        QFETCH(int, fitnessBB);
        QFETCH(double, p0);
        QFETCH(int, selectionStart);
        QFETCH(int, generations);
        QFETCH(int, generation);
        QFETCH(double, fixed);
        QFETCH(double, lost);
        StartValues values = startValues(100, p0, generations);
        values.fitnessBB = fitnessBB;
        values.selectionStart = selectionStart;
        const ExpectedCourse course =
            wrightFisherCourse(wrightFisherProcess(values, generations), LatticeKind::Exact);
        const ExpectedGeneration &g = course.generations[static_cast<std::size_t>(generation)];
        QVERIFY2(close(g.fixed, fixed, 1e-10), qPrintable(QString::number(g.fixed, 'g', 15)));
        QVERIFY2(close(g.lost, lost, 1e-10), qPrintable(QString::number(g.lost, 'g', 15)));
        // The three shares must add up to 1, which also catches chance that is lost or counted
        // twice along the way.
        QVERIFY(close(g.fixed + g.lost + g.mixed, 1.0, 1e-12));
    }

    // Under drift alone the mean p stays and the mean 2pq shrinks by 1 - 1/2N each generation,
    // also where N changes from one generation to the next.
    void driftKeepsTheMeanAndWearsDownHeterozygosity_data() {
        QTest::addColumn<std::vector<std::int32_t>>("sizes");
        QTest::addColumn<LatticeKind>("kind");
        QTest::addColumn<double>("tolerance");
        // 301 sizes are the start and 300 drawn generations.
        QTest::newRow("N = 50, 300 generations")
            << std::vector<std::int32_t>(301, 50) << LatticeKind::Exact << 1e-12;
        QTest::newRow("N = 2000, 300 generations")
            << std::vector<std::int32_t>(301, 2000) << LatticeKind::Exact << 1e-12;
        std::vector<std::int32_t> bottleneck(61, 100);
        // The end of the range is exclusive, so indices 11 to 20 get the size 5. Those ten
        // generations alone reduce 2pq to 0.9^10, about 35 %.
        std::fill(bottleneck.begin() + 11, bottleneck.begin() + 21, 5);
        QTest::newRow("N = 100, only 5 in generations 11 to 20")
            << bottleneck << LatticeKind::Exact << 1e-12;
        QTest::newRow("coarse lattice, N = 30000, 300 generations")
            << std::vector<std::int32_t>(301, 30000) << LatticeKind::Coarse << 1e-6;
        // The coarse lattice is allowed a much larger error in 2pq than the exact chain. The mean
        // p is held to 1e-12 on both.
        QTest::newRow("coarse lattice, N = 500, 300 generations")
            << std::vector<std::int32_t>(301, 500) << LatticeKind::Coarse << 1e-3;
    }
    void driftKeepsTheMeanAndWearsDownHeterozygosity() {
        QFETCH(std::vector<std::int32_t>, sizes);
        QFETCH(LatticeKind, kind);
        QFETCH(double, tolerance);
        WrightFisherProcess process;
        process.initialFrequency = 0.3;
        process.populationSizes = sizes;
        const ExpectedCourse course = wrightFisherCourse(process, kind);
        double h = 2 * 0.3 * 0.7;
        for (std::size_t t = 0; t < sizes.size(); ++t) {
            // Generation t is drawn as 2N copies of its own size, so its own entry sets the
            // factor. Generation 0 is not drawn and loses nothing.
            if (t > 0)
                h *= 1.0 - 1.0 / (2.0 * sizes[t]);
            const ExpectedGeneration &g = course.generations[t];
            // The deviation is relative because h itself shrinks: with N = 50 it falls from 0.42
            // to about 0.02 in 300 generations, where an absolute tolerance would test less and
            // less.
            QVERIFY2(std::abs(g.meanHeterozygosity / h - 1) <= tolerance,
                     qPrintable(QStringLiteral("generation %1: %2 instead of %3")
                                    .arg(t)
                                    .arg(g.meanHeterozygosity, 0, 'g', 15)
                                    .arg(h, 0, 'g', 15)));
            QVERIFY(close(g.meanFrequency, 0.3, 1e-12));
        }
    }

    // The engine's populations, 4000 of them, against the chain at 4 standard deviations.
    void theEngineShowsWhatTheChainExpects_data() {
        QTest::addColumn<StartValues>("values");
        // Each row has an even number of generations, which the pairing of the middle generation
        // below relies on.
        StartValues late = startValues(30, 0.2, 150);
        late.fitnessBB = 80;
        late.selectionStart = 20;
        QTest::newRow("N = 30, aa 80 % from generation 20") << late;
        StartValues both = startValues(25, 0.5, 120);
        both.mutationAB = 0.5;
        both.mutationBA = 0.5;
        QTest::newRow("N = 25, mutation both ways") << both;
        StartValues against = startValues(40, 0.1, 200);
        against.mutationAB = 0.5;
        against.mutationBA = 0.2;
        against.fitnessAB = 95;
        against.fitnessBB = 90;
        against.selectionStart = 5;
        QTest::newRow("N = 40, mutation against selection from generation 5") << against;
        // Mutation only from a to A makes fixation final but not loss, so the generation of loss
        // depends on the latest unbroken stay.
        StartValues rare = startValues(20, 0.1, 100);
        rare.mutationBA = 0.3;
        QTest::newRow("N = 20, rare gains: lost populations come back") << rare;
    }
    void theEngineShowsWhatTheChainExpects() {
        QFETCH(StartValues, values);
        const int last = values.generationCount;
        const ExpectedCourse course =
            wrightFisherCourse(wrightFisherProcess(values, last), LatticeKind::Exact);
        // Four runs are pooled to narrow the standard errors that the checks allow for.
        const Pooled pooled = pooledRuns(values, 4);
        QStringList failures;
        // Failures are collected and reported together at the end, so one run shows every quantity
        // that is off and not just the first.
        const auto check = [&failures](const QString &failure) {
            if (!failure.isEmpty())
                failures << failure;
        };
        for (const auto &[ps, g] : {std::pair{pooled.finals, course.generations.back()},
                                    std::pair{pooled.middles, course.generations[last / 2]}}) {
            // An exact comparison with 1 and 0 works because p is a count divided by 2N, which
            // gives exactly 1 or 0 at the ends.
            check(shareCheck(
                "fixed", ps, [](double p) { return p == 1.0; }, g.fixed, 4));
            check(shareCheck(
                "lost", ps, [](double p) { return p == 0.0; }, g.lost, 4));
            check(shareCheck(
                "mixed", ps, [](double p) { return p > 0 && p < 1; }, g.mixed, 4));
            check(meanCheck("p", ps, g.meanFrequency, 4));
            // 2pq is formed per population before averaging. Taken from the mean p it would leave
            // out the spread between the populations: half at 0 and half at 1 have mean p = 0.5
            // but no heterozygotes.
            std::vector<double> h;
            for (const double p : ps)
                h.push_back(2 * p * (1 - p));
            check(meanCheck("2pq", h, g.meanHeterozygosity, 4));
        }
        // With only a handful of fixed or lost populations the estimated standard error would mean
        // little, so more than 20 of each are required.
        QVERIFY(pooled.fixedSince.size() > 20 && pooled.lostSince.size() > 20);
        check(meanCheck("generation of fixation", pooled.fixedSince, *course.meanFixationGeneration,
                        4));
        check(meanCheck("generation of loss", pooled.lostSince, *course.meanLossGeneration, 4));
        QVERIFY2(failures.isEmpty(), qPrintable(failures.join("; ")));
    }

    void coarseLatticeFollowsTheExactChain_data() {
        QTest::addColumn<StartValues>("values");
        QTest::newRow("drift alone from p0 = 0.5") << startValues(500, 0.5, 300);
        // With 2N = 1000 copies, 0.002 is a count of two. This tests the lattice close to 0, where
        // a single copy more or less matters greatly for loss.
        StartValues rare = startValues(500, 0.002, 300);
        rare.fitnessBB = 90;
        QTest::newRow("two copies of a favoured allele") << rare;
        StartValues mutation = startValues(500, 0.3, 300);
        mutation.mutationAB = 0.2;
        mutation.mutationBA = 0.1;
        QTest::newRow("mutation both ways") << mutation;
        // The frequencies spread by drift for 100 generations before selection acts on them, so
        // the coarse lattice must carry a whole distribution through the change.
        StartValues late = startValues(500, 0.6, 300);
        late.fitnessAA = 95;
        late.fitnessAB = 97;
        late.selectionStart = 100;
        QTest::newRow("A disfavoured from generation 100") << late;
        QTest::newRow("N = 2000, drift alone from p0 = 0.5") << startValues(2000, 0.5, 300);
    }
    void coarseLatticeFollowsTheExactChain() {
        QFETCH(StartValues, values);
        const WrightFisherProcess process = wrightFisherProcess(values, values.generationCount);
        const ExpectedCourse exact = wrightFisherCourse(process, LatticeKind::Exact);
        const ExpectedCourse coarse = wrightFisherCourse(process, LatticeKind::Coarse);
        // The full range 0 .. 1000 has 1001 counts. Were the coarse lattice as dense as that, the
        // agreement below would say nothing about thinning it.
        QVERIFY(frequencyLattice(1000, LatticeKind::Coarse).counts.size() < 700);
        for (std::size_t g = 0; g < exact.generations.size(); ++g)
            QVERIFY2(
                sameGeneration(coarse.generations[g], exact.generations[g], 5e-5),
                qPrintable(generationText(int(g), coarse.generations[g], exact.generations[g])));
        // These means are in generations, not shares, hence the separate tolerance of a hundredth
        // of a generation.
        QVERIFY(close(*coarse.meanFixationGeneration, *exact.meanFixationGeneration, 0.01));
        QVERIFY(close(*coarse.meanLossGeneration, *exact.meanLossGeneration, 0.01));
    }

    void exactChainUpToTheLargestExactPopulation_data() {
        QTest::addColumn<std::vector<std::int32_t>>("sizes");
        QTest::addColumn<bool>("approximate");
        // The limit itself still belongs to the exact chain, and one more is the first size beyond
        // it. Six entries keep the largest exact chain down to five draws.
        QTest::newRow("largest exact size")
            << std::vector<std::int32_t>(6, largestExactPopulation) << false;
        QTest::newRow("one more") << std::vector<std::int32_t>(6, largestExactPopulation + 1)
                                  << true;
        // One large generation is enough to make the whole course approximate, even though the
        // generations around it have only ten individuals.
        QTest::newRow("one generation above")
            << std::vector<std::int32_t>{10, 10, 30000, 10, 10, 10} << true;
    }
    void exactChainUpToTheLargestExactPopulation() {
        QFETCH(std::vector<std::int32_t>, sizes);
        QFETCH(bool, approximate);
        WrightFisherProcess process;
        process.initialFrequency = 0.5;
        process.populationSizes = sizes;
        const ExperimentExpectation expectation = wrightFisherExpectation(process);
        QCOMPARE(expectation.approximate, approximate);
        const LatticeKind kind = approximate ? LatticeKind::Coarse : LatticeKind::Exact;
        // The courses are compared for equality without a tolerance: wrightFisherExpectation must
        // return just what the chosen lattice gives, not merely something near it.
        QVERIFY(expectation.course == wrightFisherCourse(process, kind));
    }

    // Were the generations to go on, the populations of the long chain end where Kimura's chance,
    // taken over the frequencies before selection sets in, says; not where it says from p0.
    void eventualFixationWeighsTheFrequenciesWhenSelectionSetsIn_data() {
        QTest::addColumn<int>("selectionStart");
        QTest::newRow("selection from the start") << 0;
        QTest::newRow("selection from generation 41") << 40;
    }
    void eventualFixationWeighsTheFrequenciesWhenSelectionSetsIn() {
        QFETCH(int, selectionStart);
        // The longest course allowed lets nearly every population of 20 reach an end, so the last
        // generation can stand for the eventual state.
        StartValues values = startValues(20, 0.5, maxGenerations);
        values.fitnessBB = 90;
        values.selectionStart = selectionStart;
        const ExperimentExpectation expectation =
            wrightFisherExpectation(wrightFisherProcess(values, maxGenerations));
        const ExpectedGeneration &last = expectation.course.generations.back();
        // Less than a thousandth may still be undecided, so the share fixed by now differs from
        // the final one by less than that.
        QVERIFY(last.mixed < 1e-3);
        const double eventual = *expectation.eventualFixation;
        // The tolerance leaves room for the few mixed populations and for the difference between
        // the diffusion formula and the chain of discrete generations.
        QVERIFY2(close(eventual, last.fixed, 0.01), qPrintable(QString::number(eventual)));
        const double fromStart = fixationProbability(0.5, 20, {1.0, 1.0, 0.9});
        // The two must agree exactly when selection acts from the start, for then every population
        // is still at p0. After 40 generations of drift the frequencies have spread, and as the
        // chance is not linear in p its mean is no longer the chance at 0.5. A result that ignored
        // selectionStart would fail the second row.
        QCOMPARE(close(eventual, fromStart, 1e-9), selectionStart == 0);
    }
};

// No test here needs an event loop, so main creates no application object. The include below
// brings in the moc output for the class defined above.
QTEST_APPLESS_MAIN(WrightFisherChainTest)
#include "tst_wright_fisher_chain.moc"

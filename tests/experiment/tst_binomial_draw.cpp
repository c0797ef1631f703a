/*
 * Tests the portable logarithm, the seeded random streams and the binomial draws built on them.
 * The logarithm is held against the standard library, and the streams against their range, their
 * evenness and pinned values. Draws are then judged by their mean and variance, by a chi-square
 * test of the whole distribution and by their edge cases. The generators have fixed seeds, so a
 * statistical check gives the same verdict on each run unless the code changes. A change in how
 * many random values a draw consumes shifts the results that follow it in the same stream.
 */
#include "core/experiment/binomial_draw.h"
#include "core/experiment/population_random.h"
#include "core/experiment/portable_log.h"

#include <QtTest>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <vector>

using namespace zygora;

namespace {

// Distance in units in the last place between two finite doubles of the same sign.
std::int64_t ulpDistance(double a, double b) {
    // Read as integers, neighbouring doubles of one sign differ by 1, so 1.0 and 1.0 + 2^-52 are
    // one unit apart. With equal signs the subtraction cannot overflow.
    const auto bitsA = std::bit_cast<std::int64_t>(a);
    const auto bitsB = std::bit_cast<std::int64_t>(b);
    return bitsA > bitsB ? bitsA - bitsB : bitsB - bitsA;
}

// Since lgamma(n + 1) is log(n!), the sum gives the logarithm of C(n,k) p^k (1-p)^(n-k) without
// overflowing factorials. It needs 0 < p < 1, because at either end a zero factor can meet an
// infinite logarithm and give NaN.
double binomialLogProbability(std::int64_t n, double p, std::int64_t k) {
    const double dn = static_cast<double>(n);
    const double dk = static_cast<double>(k);
    return std::lgamma(dn + 1) - std::lgamma(dk + 1) - std::lgamma(dn - dk + 1) + dk * std::log(p) +
           (dn - dk) * std::log1p(-p);
}

// Pearson's statistic of `counts` against the binomial probabilities, with the tails pooled
// until each class expects at least 20; also gives the degrees of freedom.
std::pair<double, int> chiSquare(const std::map<std::int64_t, int> &counts, std::int64_t n,
                                 double p, int draws) {
    double statistic = 0.0;
    int classes = 0;
    double expected = 0.0;
    double observed = 0.0;
    for (std::int64_t k = 0; k <= n; ++k) {
        expected += draws * std::exp(binomialLogProbability(n, p, k));
        const auto found = counts.find(k);
        observed += found == counts.end() ? 0 : found->second;
        const bool last = k == n;
        // The last class closes at k == n whatever it has gathered, so that the upper tail is
        // counted. For n=10, p=0.3 and 400000 draws, k=0 expects about 11299 and k=9 about 55, so
        // they stand alone, and k=10 closes with about 2.4. That makes 11 classes.
        if (expected >= 20.0 || last) {
            if (expected > 0.0) {
                statistic += (observed - expected) * (observed - expected) / expected;
                ++classes;
            }
            expected = 0.0;
            observed = 0.0;
        }
    }
    // One degree of freedom is lost because the counts must add up to the number of draws.
    return {statistic, classes - 1};
}

} // namespace

class BinomialDrawTest : public QObject {
    Q_OBJECT

private slots:
    void portableLogAgreesWithTheLibrary_data() {
        QTest::addColumn<double>("x");
        QTest::newRow("1") << 1.0;
        QTest::newRow("2") << 2.0;
        QTest::newRow("0.5") << 0.5;
        QTest::newRow("just below sqrt(1/2)") << 0.7071067811865475;
        QTest::newRow("just above sqrt(1/2)") << 0.7071067811865476;
        QTest::newRow("smallest uniform, 2^-53") << 0x1p-53;
        QTest::newRow("largest uniform, 1 - 2^-53") << 1.0 - 0x1p-53;
        QTest::newRow("1 + 2^-52") << 1.0 + 0x1p-52;
        QTest::newRow("e") << 2.718281828459045;
        QTest::newRow("1e300") << 1e300;
        QTest::newRow("1e-300") << 1e-300;
        QTest::newRow("smallest normal") << std::numeric_limits<double>::min();
        QTest::newRow("largest double") << std::numeric_limits<double>::max();
    }
    void portableLogAgreesWithTheLibrary() {
        QFETCH(double, x);
        QVERIFY2(ulpDistance(portableLog(x), std::log(x)) <= 2,
                 qPrintable(QString::number(portableLog(x) - std::log(x))));
    }

    void portableLogStaysWithinTwoUnitsEverywhere() {
        PopulationRandom random(7, 0);
        std::int64_t worst = 0;
        for (int i = 0; i < 200000; ++i) {
            // Mantissas near 1 (where the result is tiny) and exponents across the range.
            const double nearOne = 1.0 + (random.uniform() - 0.5) * 1e-6;
            // The exponent runs from -1000 to 999 and is cycled through 100 times. With a factor
            // between 0.5 and 1.5 the values stay finite and clear of the subnormal range.
            const double anywhere =
                std::ldexp(random.uniform() + 0.5, static_cast<int>(i % 2000) - 1000);
            for (const double x : {nearOne, anywhere})
                worst = std::max(worst, ulpDistance(portableLog(x), std::log(x)));
        }
        QVERIFY2(worst <= 2, qPrintable(QString::number(worst)));
    }

    void uniformsLieInsideTheOpenIntervalAndDigitsAreEven() {
        PopulationRandom random(1, 0);
        // With this many draws the mean may miss 0.5 by about 0.0029, which is 4.5 standard
        // deviations.
        constexpr int draws = 200000;
        double sum = 0.0;
        for (int i = 0; i < draws; ++i) {
            const double u = random.uniform();
            QVERIFY(u > 0.0 && u < 1.0);
            sum += u;
        }
        // Mean of uniforms: standard deviation sqrt(1/12 / draws).
        QVERIFY(std::abs(sum / draws - 0.5) < 4.5 * std::sqrt(1.0 / 12.0 / draws));

        std::array<int, 10> counts{};
        for (int i = 0; i < draws; ++i) {
            const int digit = random.digit();
            QVERIFY(digit >= 0 && digit <= 9);
            ++counts[static_cast<std::size_t>(digit)];
        }
        double statistic = 0.0;
        for (const int count : counts)
            statistic += (count - draws / 10.0) * (count - draws / 10.0) / (draws / 10.0);
        // Ten digits leave 9 degrees of freedom, so the limit is about 34.5, with 20000 expected
        // per digit.
        QVERIFY2(statistic < 9 + 6 * std::sqrt(18.0), qPrintable(QString::number(statistic)));
    }

    void streamsDependOnSeedAndPopulationOnly() {
        // Each call builds a new generator, so equal results for equal arguments show that nothing
        // carries over from an earlier one.
        const auto firstDraws = [](std::uint64_t seed, int population) {
            PopulationRandom random(seed, population);
            std::vector<double> draws(8);
            for (double &draw : draws)
                draw = random.uniform();
            return draws;
        };
        QCOMPARE(firstDraws(42, 3), firstDraws(42, 3));
        QVERIFY(firstDraws(42, 3) != firstDraws(42, 4));
        QVERIFY(firstDraws(42, 3) != firstDraws(43, 3));
        QVERIFY(firstDraws(0, 0) != firstDraws(0, 1));
    }

    // Values computed once; every compiler and standard library must give them.
    void seededStreamIsPinned() {
        PopulationRandom random(20240607, 3);
        // Bit patterns are compared because QCOMPARE treats nearly equal doubles as equal.
        QCOMPARE(std::bit_cast<std::uint64_t>(random.uniform()),
                 std::bit_cast<std::uint64_t>(0x1.347f355a41269p-1));
        QCOMPARE(random.digit(), 5);
        // The values line up with the pairs below and continue the stream after the uniform and
        // the digit above. Reordering the pairs or adding a draw before them changes what is
        // expected here.
        const std::vector<std::int64_t> expected{1, 24, 29888, 59928, 620, 49};
        std::vector<std::int64_t> draws;
        for (const auto &[n, p] : std::vector<std::pair<std::int64_t, double>>{
                 {10, 0.3}, {59, 0.5}, {60000, 0.5}, {60000, 0.999}, {2000, 0.3}, {100, 0.4}})
            draws.push_back(drawBinomial(n, p, random));
        QCOMPARE(draws, expected);
    }

    void meanAndVarianceMatch_data() {
        QTest::addColumn<qint64>("n");
        QTest::addColumn<double>("p");
        QTest::newRow("inversion, mean 3") << qint64{10} << 0.3;
        // This row and the next have means of 29.5 and 30, so they test both sides of the switch
        // between the two methods.
        QTest::newRow("inversion just below the switch, n=59, p=0.5") << qint64{59} << 0.5;
        QTest::newRow("BTPE at the switch, n=60, p=0.5") << qint64{60} << 0.5;
        QTest::newRow("BTPE, 60000 gene copies, p=0.5") << qint64{60000} << 0.5;
        QTest::newRow("BTPE mirrored, 60000 gene copies, p=0.97") << qint64{60000} << 0.97;
        QTest::newRow("inversion, 60000 gene copies, p=1/60000") << qint64{60000} << 1.0 / 60000;
        // From here on n no longer fits a signed 32-bit integer, which would expose a narrowing
        // conversion. The mean is 2^31 * 2^-30 = 2.
        QTest::newRow("inversion, 2^31 trials, mean 2") << (qint64{1} << 31) << 0x1p-30;
        QTest::newRow("BTPE, 2^40 trials, p=0.25") << (qint64{1} << 40) << 0.25;
    }
    void meanAndVarianceMatch() {
        QFETCH(qint64, n);
        QFETCH(double, p);
        PopulationRandom random(99, 1);
        constexpr int draws = 100000;
        double sum = 0.0;
        double squares = 0.0;
        const double mean = static_cast<double>(n) * p;
        for (int i = 0; i < draws; ++i) {
            const std::int64_t k = drawBinomial(n, p, random);
            QVERIFY(k >= 0 && k <= n);
            // Deviations from the known mean are summed instead of the raw values. For 2^40 trials
            // the mean is about 2.7e11, and its square is far beyond the 53 bits a double holds
            // exactly.
            const double centred = static_cast<double>(k) - mean;
            sum += centred;
            squares += centred * centred;
        }
        const double variance = mean * (1.0 - p);
        // The spread of a sample variance depends on the kurtosis. For p=1/60000 and n=60000 the
        // excess is about 1 and widens the tolerance noticeably, while for p=0.5 and n=60 it is
        // about -0.03.
        const double excessKurtosis = (1.0 - 6.0 * p * (1.0 - p)) / variance;
        const double meanError = sum / draws;
        // The squares were taken around the true mean, so subtracting the squared mean error gives
        // the variance of the sample. Taking off the theoretical variance leaves a signed error.
        const double varianceError = squares / draws - meanError * meanError - variance;
        // The limit is 4.5 standard errors. For n=10 and p=0.3 the variance is 2.1, which allows
        // about 0.021.
        QVERIFY2(std::abs(meanError) < 4.5 * std::sqrt(variance / draws),
                 qPrintable(QString::number(meanError)));
        QVERIFY2(std::abs(varianceError) <
                     4.5 * variance * std::sqrt((2.0 + std::abs(excessKurtosis)) / draws),
                 qPrintable(QString::number(varianceError / variance)));
    }

    void wholeDistributionMatches_data() {
        QTest::addColumn<qint64>("n");
        QTest::addColumn<double>("p");
        QTest::newRow("inversion, n=10, p=0.3") << qint64{10} << 0.3;
        QTest::newRow("inversion mirrored, n=25, p=0.8") << qint64{25} << 0.8;
        QTest::newRow("BTPE with the explicit ratio, n=100, p=0.4") << qint64{100} << 0.4;
        QTest::newRow("BTPE with squeeze and Stirling, n=2000, p=0.3") << qint64{2000} << 0.3;
        QTest::newRow("BTPE mirrored, n=400, p=0.85") << qint64{400} << 0.85;
    }
    void wholeDistributionMatches() {
        QFETCH(qint64, n);
        QFETCH(double, p);
        PopulationRandom random(2024, 5);
        constexpr int draws = 400000;
        std::map<std::int64_t, int> counts;
        for (int i = 0; i < draws; ++i)
            ++counts[drawBinomial(n, p, random)];
        // Only a large statistic fails, as a small one means a close fit. With n=10 and p=0.3
        // there are 10 degrees of freedom and the limit is about 36.8.
        const auto [statistic, freedom] = chiSquare(counts, n, p, draws);
        // Chi-square has mean df and standard deviation sqrt(2 df); six of those is generous.
        QVERIFY2(statistic < freedom + 6.0 * std::sqrt(2.0 * freedom),
                 qPrintable(QStringLiteral("chi2 %1 with %2 df").arg(statistic).arg(freedom)));
    }

    // Values of p outside 0 to 1 act like the nearer end, while a p that is not a number and an n
    // of zero or less give 0.
    void edgeCasesDrawNothing_data() {
        QTest::addColumn<qint64>("n");
        QTest::addColumn<double>("p");
        QTest::addColumn<qint64>("expected");
        QTest::newRow("p=0") << qint64{60000} << 0.0 << qint64{0};
        QTest::newRow("p=1") << qint64{60000} << 1.0 << qint64{60000};
        QTest::newRow("n=0") << qint64{0} << 0.5 << qint64{0};
        QTest::newRow("n negative") << qint64{-4} << 0.5 << qint64{0};
        QTest::newRow("p negative") << qint64{100} << -0.25 << qint64{0};
        QTest::newRow("p above 1") << qint64{100} << 1.5 << qint64{100};
        QTest::newRow("p not a number")
            << qint64{100} << std::numeric_limits<double>::quiet_NaN() << qint64{0};
    }
    void edgeCasesDrawNothing() {
        QFETCH(qint64, n);
        QFETCH(double, p);
        QFETCH(qint64, expected);
        PopulationRandom random(5, 0);
        QCOMPARE(drawBinomial(n, p, random), expected);
        // A second generator with the same seed shows what the first would give if unused. Equal
        // next values mean that the draw took nothing from the stream, so such cases do not shift
        // later results.
        PopulationRandom untouched(5, 0);
        QCOMPARE(random.uniform(), untouched.uniform());
    }
};

// These tests need neither an event loop nor a GUI, so no application object is created.
QTEST_APPLESS_MAIN(BinomialDrawTest)
#include "tst_binomial_draw.moc"

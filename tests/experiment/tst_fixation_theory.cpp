/*
 * Checks fixationProbability and meanFixationProbability against results known by other means:
 * closed formulas, symmetry under renaming of the alleles, limiting cases at the ends and at zero
 * fitness, and a sum over single calls. Rows of p, N and the fitness of AA, AB and BB come from
 * the _data slots, and the slot of the same name then runs once per row. The helpers in the
 * unnamed namespace supply the reference value, the relative comparison and the failure text. The
 * tests share no state, so their order does not matter.
 */
#include "core/experiment/fixation_theory.h"

#include <QtTest>

#include <cmath>

using namespace zygora;

// QFETCH and addColumn carry the struct through QVariant, which needs this declaration at global
// scope and ahead of the first use.
Q_DECLARE_METATYPE(GenotypeFitness)

namespace {

// The tolerance scales with the expected value, so tiny chances are held to the same number of
// digits as large ones. With expected 0 only an exact 0 passes, and a NaN fails because the
// comparison is false.
bool closeRelative(double actual, double expected, double tolerance) {
    return std::abs(actual - expected) <= tolerance * std::abs(expected);
}

// 17 significant digits tell any two different doubles apart, so a failure does not print two
// equal numbers.
QString comparison(double actual, double expected) {
    return QStringLiteral("%1 instead of %2").arg(actual, 0, 'g', 17).arg(expected, 0, 'g', 17);
}

// With additive fitness the mean fitness is wBB + 2a x, a = wAB - wBB, and the integrals of
// w(x)^(-2N) are elementary: u(p) = (1 - (1 + 2ap/wBB)^(1-2N)) / (1 - (1 + 2a/wBB)^(1-2N)).
// Written as a quotient of two shares of 1 that neither overflow nor cancel.
double additiveFixation(double p, double n, double wAB, double wBB) {
    // a must not be 0: both exponents would then be 0 and the quotient 0 / 0.
    const double a = wAB - wBB;
    const auto exponent = [&](double x) { return (1.0 - 2.0 * n) * std::log1p(2.0 * a * x / wBB); };
    // For a > 0 and N >= 1 both exponents are negative, so each expm1 lies between -1 and 0.
    if (a > 0.0)
        return std::expm1(exponent(p)) / std::expm1(exponent(1.0));
    // For a < 0 the exponents are positive and can pass the range of exp, so the larger powers are
    // divided out first. With N = 30000, p = 0.9999 and fitness 90, 95, 100, exponent(1) is about
    // 6321, yet the difference is only -0.667 and u comes to about 0.513.
    return std::exp(exponent(p) - exponent(1.0)) * std::expm1(-exponent(p)) /
           std::expm1(-exponent(1.0));
}

} // namespace

class FixationTheoryTest : public QObject {
    Q_OBJECT

private slots:
    void withoutSelectionTheChanceIsTheStartFrequency_data() {
        QTest::addColumn<double>("p");
        QTest::addColumn<double>("n");
        QTest::addColumn<GenotypeFitness>("fitness");
        QTest::newRow("p=0.5, N=1000, all 100") << 0.5 << 1000.0 << GenotypeFitness{100, 100, 100};
        QTest::newRow("p=0.03, N=30000, all 40") << 0.03 << 30000.0 << GenotypeFitness{40, 40, 40};
        QTest::newRow("p=0.97, N=1, all 1") << 0.97 << 1.0 << GenotypeFitness{1, 1, 1};
        // Zero fitness for everybody is no selection either, although the mean fitness is then 0
        // everywhere.
        QTest::newRow("p=0.2, all 0") << 0.2 << 100.0 << GenotypeFitness{0, 0, 0};
    }
    void withoutSelectionTheChanceIsTheStartFrequency() {
        QFETCH(double, p);
        QFETCH(double, n);
        QFETCH(GenotypeFitness, fitness);
        const double u = fixationProbability(p, n, fitness);
        QVERIFY2(std::abs(u - p) < 1e-12, qPrintable(comparison(u, p)));
    }

    void additiveFitnessMatchesTheClosedForm_data() {
        QTest::addColumn<double>("p");
        QTest::addColumn<double>("n");
        QTest::addColumn<GenotypeFitness>("fitness");
        QTest::newRow("A favoured, N=50, p=0.1") << 0.1 << 50.0 << GenotypeFitness{100, 95, 90};
        QTest::newRow("A disfavoured, N=1000, p=0.5")
            << 0.5 << 1000.0 << GenotypeFitness{98, 99, 100};
        // Here w(x)^(-2N) falls by a factor e within about 1.5e-4 of 0, so evenly spread sample
        // points would miss nearly all of the integral. The expected u is about 0.0645.
        QTest::newRow("A favoured, N=30000, p=1e-5: the integrand is a narrow peak")
            << 1e-5 << 30000.0 << GenotypeFitness{100, 95, 90};
        QTest::newRow("A disfavoured, N=30000, p=0.9999")
            << 0.9999 << 30000.0 << GenotypeFitness{90, 95, 100};
        QTest::newRow("weak, N=200, p=0.3") << 0.3 << 200.0 << GenotypeFitness{100, 99.5, 99};
    }
    void additiveFitnessMatchesTheClosedForm() {
        QFETCH(double, p);
        QFETCH(double, n);
        QFETCH(GenotypeFitness, fitness);
        const double u = fixationProbability(p, n, fitness);
        // Only wAB and wBB go in, so each row must keep wAA = 2 wAB - wBB, as 100, 95, 90 does.
        const double expected = additiveFixation(p, n, fitness.wAB, fitness.wBB);
        QVERIFY2(closeRelative(u, expected, 1e-8), qPrintable(comparison(u, expected)));
    }

    // Weak genic selection, fitness 1, 1 + s, 1 + 2s: the textbook u = (1 - e^(-4Nsp)) / (1 -
    // e^(-4Ns)).
    void weakGenicSelectionGivesTheTextbookFormula_data() {
        QTest::addColumn<double>("p");
        QTest::addColumn<double>("n");
        QTest::addColumn<double>("s");
        QTest::newRow("4Ns = 4, p = 0.1") << 0.1 << 1e6 << 1e-6;
        QTest::newRow("4Ns = -8, p = 0.5") << 0.5 << 1e6 << -2e-6;
        // 4Nsp is 0.4 and e^(-400) vanishes, so u is 1 - e^(-0.4), about 0.330.
        QTest::newRow("4Ns = 400, p = 0.001") << 0.001 << 1e6 << 1e-4;
        QTest::newRow("4Ns = 0.04, p = 0.7") << 0.7 << 1e6 << 1e-8;
    }
    void weakGenicSelectionGivesTheTextbookFormula() {
        QFETCH(double, p);
        QFETCH(double, n);
        QFETCH(double, s);
        const double u = fixationProbability(p, n, {1.0 + 2.0 * s, 1.0 + s, 1.0});
        const double expected = std::expm1(-4.0 * n * s * p) / std::expm1(-4.0 * n * s);
        // The textbook formula drops terms of the order of s and 1/N, hence a wider tolerance than
        // for the exact closed form.
        QVERIFY2(closeRelative(u, expected, 1e-5), qPrintable(comparison(u, expected)));
    }

    // Renaming the alleles: A at p with fitness (AA, AB, BB) is B at 1 - p with (BB, AB, AA).
    void allelesCanBeRenamed_data() {
        QTest::addColumn<double>("p");
        QTest::addColumn<double>("n");
        QTest::addColumn<GenotypeFitness>("fitness");
        QTest::newRow("A dominant and favoured") << 0.05 << 100.0 << GenotypeFitness{100, 100, 90};
        QTest::newRow("heterozygote fitter") << 0.3 << 500.0 << GenotypeFitness{80, 100, 90};
        QTest::newRow("heterozygote weaker") << 0.6 << 200.0 << GenotypeFitness{100, 90, 97};
        // The mean fitness 175 x^2 - 170 x + 95 is lowest at x = 170/350 = 0.4857. Starting beside
        // that valley keeps u clearly between 0 and 1, where a start farther off would give nearly
        // 0 or 1.
        QTest::newRow("heterozygote far weaker, narrow inner peak")
            << 0.486 << 30000.0 << GenotypeFitness{100, 10, 95};
    }
    void allelesCanBeRenamed() {
        QFETCH(double, p);
        QFETCH(double, n);
        QFETCH(GenotypeFitness, fitness);
        const double u = fixationProbability(p, n, fitness);
        const double renamed =
            fixationProbability(1.0 - p, n, {fitness.wBB, fitness.wAB, fitness.wAA});
        // Without this, a result of 0 one way and 1 the other would satisfy the sum below and
        // prove nothing.
        QVERIFY(u > 0.0 && u < 1.0);
        QVERIFY2(std::abs(u + renamed - 1.0) < 1e-9, qPrintable(comparison(u, 1.0 - renamed)));
    }

    void selectionShiftsTheChanceItsWay() {
        const double n = 100.0;
        const double neutral = fixationProbability(0.2, n, {100, 100, 100});
        QVERIFY(fixationProbability(0.2, n, {100, 100, 95}) > neutral); // dominant A favoured
        QVERIFY(fixationProbability(0.2, n, {100, 95, 95}) > neutral);  // recessive A favoured
        QVERIFY(fixationProbability(0.2, n, {95, 100, 100}) < neutral);
        // Underdominance with a symmetric valley: an even chance from the middle.
        QVERIFY(std::abs(fixationProbability(0.5, n, {100, 90, 100}) - 0.5) < 1e-12);
    }

    void endsAndZeroFitness_data() {
        QTest::addColumn<double>("p");
        QTest::addColumn<GenotypeFitness>("fitness");
        QTest::addColumn<double>("expected");
        QTest::newRow("p=0") << 0.0 << GenotypeFitness{100, 95, 90} << 0.0;
        QTest::newRow("p=1") << 1.0 << GenotypeFitness{90, 95, 100} << 1.0;
        // With wBB = 0 the mean fitness is 0 at x = 0 and w(x)^(-2N) has no finite integral there.
        // All the weight lies at that end, below any p > 0, which gives 1. With wAA = 0 it lies at
        // the other end and gives 0, and with both the two ends share it evenly.
        QTest::newRow("BB unfit: A fixes") << 0.01 << GenotypeFitness{50, 60, 0} << 1.0;
        QTest::newRow("AA unfit: A is lost") << 0.99 << GenotypeFitness{0, 60, 50} << 0.0;
        QTest::newRow("only heterozygotes fit: even") << 0.1 << GenotypeFitness{0, 60, 0} << 0.5;
        QTest::newRow("nobody fit: no selection") << 0.3 << GenotypeFitness{0, 0, 0} << 0.3;
    }
    void endsAndZeroFitness() {
        QFETCH(double, p);
        QFETCH(GenotypeFitness, fitness);
        QFETCH(double, expected);
        // QCOMPARE compares doubles relatively, so an expected 0 is met only by an exact 0.
        QCOMPARE(fixationProbability(p, 1000.0, fitness), expected);
    }

    void negativeFitnessGivesNoNumber() {
        QVERIFY(std::isnan(fixationProbability(0.5, 100.0, {100, -1, 100})));
    }

    // One integration for many frequencies gives each population's own chance.
    void meanOverPopulationsIsTheMeanOfTheirChances_data() {
        QTest::addColumn<double>("n");
        QTest::addColumn<GenotypeFitness>("fitness");
        QTest::newRow("A favoured, additive, N=50") << 50.0 << GenotypeFitness{100, 95, 90};
        QTest::newRow("A favoured, N=30000: a narrow peak at 0")
            << 30000.0 << GenotypeFitness{100, 95, 90};
        QTest::newRow("heterozygote weaker: an inner peak")
            << 200.0 << GenotypeFitness{100, 90, 97};
        QTest::newRow("BB unfit: settled without an integral")
            << 100.0 << GenotypeFitness{50, 60, 0};
    }
    void meanOverPopulationsIsTheMeanOfTheirChances() {
        QFETCH(double, n);
        QFETCH(GenotypeFitness, fitness);
        // Both ends, values close to them and a repeated frequency are included, in ascending
        // order. The shares below sum to 1.
        const std::vector<double> frequencies{0.0, 1e-5, 0.01, 0.3, 0.61, 0.61, 0.9999, 1.0};
        const std::vector<double> shares{0.1, 0.2, 0.05, 0.15, 0.1, 0.1, 0.2, 0.1};
        double expected = 0.0;
        for (std::size_t i = 0; i < frequencies.size(); ++i)
            expected += shares[i] * fixationProbability(frequencies[i], n, fitness);
        const double mean = meanFixationProbability(frequencies, shares, n, fitness);
        QVERIFY2(std::abs(mean - expected) < 1e-9, qPrintable(comparison(mean, expected)));
        const double one = 1.0;
        // A negative fitness gives NaN even for a population already at p = 1, where valid fitness
        // values would settle the chance as 1.
        QVERIFY(std::isnan(meanFixationProbability({&one, 1}, {&one, 1}, n, {100, -1, 100})));
    }
};

// The tests need no event loop, so main creates no application object. The moc output is included
// below because the Q_OBJECT class is defined in this source file.
QTEST_APPLESS_MAIN(FixationTheoryTest)
#include "tst_fixation_theory.moc"

/*
 * Compares shortestFixedText and fixedText with std::to_chars, character for character, over
 * chosen, random and boundary doubles. addValueRows builds the data rows both comparisons share,
 * and firstDifference runs two writers over one row's list and describes the first mismatch, so a
 * failure names a single value. Further tests put other decimal signs in the point's place and
 * repeat the comparison while NumericLocale holds a C locale with a decimal comma.
 */
#include "core/text/number_text.h"

#include <QtTest>

#include <array>
#include <bit>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <string_view>

using namespace zygora;

namespace {

// The standard library's own fixed texts, which the number texts must equal character for
// character.
std::string nativeShortest(double value) {
    // Fixed notation gets long at the ends of the range: 5e-324 takes 326 characters (a 0, the
    // point, 323 zeros and the 5), and the largest double has 309 digits before the point. Both
    // fit into 512.
    std::array<char, 512> buffer{};
    const auto end =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed)
            .ptr;
    return {buffer.data(), end};
}

std::string nativeFixed(double value, int decimals) {
    std::array<char, 512> buffer{};
    // With 17 decimals, the most asked for here, the lowest double needs 328 characters: a minus,
    // 309 digits, the point and 17 decimals.
    const auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                   std::chars_format::fixed, decimals)
                         .ptr;
    return {buffer.data(), end};
}

// The first value whose text differs from the native one, described; empty when all agree.
template <typename Written, typename Native>
QString firstDifference(const QList<double> &values, Written written, Native native) {
    for (const double value : values) {
        const std::string text = written(value);
        const std::string expected = native(value);
        // Comparing texts instead of doubles lets NaN agree with NaN and tells -0.0 from 0.0. The
        // message gives the value with 17 significant digits, enough to identify the exact double.
        if (text != expected)
            return QStringLiteral("%1: \"%2\" instead of \"%3\"")
                .arg(QString::number(value, 'g', 17), QString::fromStdString(text),
                     QString::fromStdString(expected));
    }
    return {};
}

QList<double> randomFrequencies(int count) {
    // The fixed seed makes the engine give the same sequence in each run, so a failing value turns
    // up again.
    std::mt19937_64 random(20240611);
    std::uniform_real_distribution<double> frequency(0.0, 1.0);
    QList<double> values;
    for (int i = 0; i < count; ++i)
        values << frequency(random);
    return values;
}

// Means over populations and shares of them, as the experiment writes.
QList<double> ratios(int largestDenominator) {
    // Both forms are kept because they can round differently: 1.0 - 1.0 / 3 and 2.0 / 3 are
    // neighbouring doubles, not equal ones. A limit of 300 gives 90900 values.
    QList<double> values;
    for (int denominator = 1; denominator <= largestDenominator; ++denominator)
        for (int numerator = 0; numerator <= denominator; ++numerator)
            values << double(numerator) / denominator << 1.0 - double(numerator) / denominator;
    return values;
}

// Doubles of every size, infinities and NaNs among them.
QList<double> randomBitPatterns(int count) {
    // All 64 bits are random, so the 11 exponent bits are all ones in about one of 2048 values;
    // those are the infinities and NaNs.
    std::mt19937_64 random(7);
    QList<double> values;
    for (int i = 0; i < count; ++i)
        values << std::bit_cast<double>(random());
    return values;
}

// Where the doubles lie unevenly: on both sides of each power of two and of ten.
QList<double> powersAndNeighbours() {
    QList<double> values;
    // 2^-1074 is the smallest positive double and 2^1023 the largest power of two a double can
    // hold.
    for (int exponent = -1074; exponent <= 1023; ++exponent) {
        const double power = std::ldexp(1.0, exponent);
        // Twice the largest power is infinity, which still serves as a direction: nextafter goes
        // one double up from the power. The neighbour below 2^-1074 is 0.
        values << power << std::nextafter(power, 0.0) << std::nextafter(power, 2 * power);
    }
    // One step further on either side leaves the range: 1e-324 rounds to 0 and 1e309 overflows.
    for (int exponent = -323; exponent <= 308; ++exponent) {
        const double power = std::pow(10.0, exponent);
        values << power << std::nextafter(power, 0.0) << std::nextafter(power, 2 * power);
    }
    return values;
}

// Edges picked by hand. 9007199254740992 is 2^53, above which doubles no longer hold every whole
// number, so the next one is 9007199254740994. Both zeros and both signs of NaN are there because
// their texts may differ in the minus.
QList<double> chosenValues() {
    const double infinity = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    return {0.1,
            0.2,
            0.3,
            1.0 / 3,
            2.0 / 3,
            0.5,
            0.25,
            0.125,
            0.7,
            1.0 - 0.7,
            0.0005,
            0.9995,
            1e-300,
            5e-324,
            std::numeric_limits<double>::min(),
            std::numeric_limits<double>::max(),
            std::numeric_limits<double>::lowest(),
            1.0,
            0.0,
            -0.0,
            -0.1,
            -1.5,
            123456.5,
            9007199254740991.0,
            9007199254740992.0,
            9007199254740994.0,
            12345678901234567890.0,
            1e23,
            infinity,
            -infinity,
            nan,
            -nan};
}

// Serves as the data function of both comparison tests. Only the number of bit patterns is left to
// the caller, because those rows cost the most time.
void addValueRows(int bitPatternCount) {
    QTest::addColumn<QList<double>>("values");
    QTest::newRow("chosen values") << chosenValues();
    QTest::newRow("random frequencies") << randomFrequencies(300000);
    QTest::newRow("ratios and their complements") << ratios(300);
    QTest::newRow("powers of two and ten, and their neighbours") << powersAndNeighbours();
    QTest::newRow("random bit patterns") << randomBitPatterns(bitPatternCount);
}

// LC_NUMERIC set to a locale for as long as it lives, and back to "C" afterwards.
class NumericLocale {
public:
    // setlocale returns null for a locale that is not installed and leaves the current one in
    // place; set_ records this.
    explicit NumericLocale(const char *name) : set_(std::setlocale(LC_NUMERIC, name) != nullptr) {}
    ~NumericLocale() { std::setlocale(LC_NUMERIC, "C"); }
    // A copy would set the locale back to "C" in its own destructor while the first object still
    // relies on it.
    NumericLocale(const NumericLocale &) = delete;
    NumericLocale &operator=(const NumericLocale &) = delete;

    bool writesADecimalComma() const {
        return set_ && std::string_view(std::localeconv()->decimal_point) == ",";
    }

private:
    bool set_;
};

} // namespace

class NumberTextTest : public QObject {
    Q_OBJECT

private slots:
    void shortestTextIsTheStandardLibrarys_data() { addValueRows(200000); }
    void shortestTextIsTheStandardLibrarys() {
        QFETCH(QList<double>, values);
        // The lambda makes the one-argument call, since shortestFixedText can also be given a
        // decimal sign.
        const QString difference = firstDifference(
            values, [](double value) { return shortestFixedText(value); }, nativeShortest);
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
    }

    // Fewer bit patterns: most of them are huge or tiny, with hundreds of digits at each precision.
    void fixedTextIsTheStandardLibrarys_data() { addValueRows(20000); }
    void fixedTextIsTheStandardLibrarys() {
        QFETCH(QList<double>, values);
        for (int decimals = 0; decimals <= 17; ++decimals) {
            const QString difference = firstDifference(
                values, [decimals](double value) { return fixedText(value, decimals); },
                [decimals](double value) { return nativeFixed(value, decimals); });
            QVERIFY2(difference.isEmpty(),
                     qPrintable(QStringLiteral("%1 decimals, %2").arg(decimals).arg(difference)));
        }
    }

    void decimalSignTakesThePointsPlace_data() {
        QTest::addColumn<QString>("decimalSign");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("shortest");
        QTest::addColumn<QString>("threeDecimals");
        QTest::newRow("comma") << "," << 0.25 << "0,25"
                               << "0,250";
        // Three decimals round -0.00001 to zero, yet the minus is expected to stay.
        QTest::newRow("comma, small and negative") << "," << -0.00001 << "-0,00001"
                                                   << "-0,000";
        QTest::newRow("comma, whole number") << "," << 3.0 << "3"
                                             << "3,000";
        // U+066B takes two bytes in UTF-8, so replacing the point by a single char would not pass.
        QTest::newRow("Arabic decimal sign, two bytes") << "\u066B" << 12.5 << "12\u066B5"
                                                        << "12\u066B500";
    }
    void decimalSignTakesThePointsPlace() {
        QFETCH(QString, decimalSign);
        QFETCH(double, value);
        QFETCH(QString, shortest);
        QFETCH(QString, threeDecimals);
        const std::string sign = decimalSign.toStdString();
        QCOMPARE(QString::fromStdString(shortestFixedText(value, sign)), shortest);
        QCOMPARE(QString::fromStdString(fixedText(value, 3, sign)), threeDecimals);
    }

    // Qt sets the C library's locale from the environment, so printf may write "0,5".
    void aGermanCLocaleChangesNothing() {
        // Has to live until both comparisons are done. QSKIP returns from the function, so the
        // destructor restores "C" on that path too and later tests do not see the comma.
        const NumericLocale german("de_DE.UTF-8");
        if (!german.writesADecimalComma())
            QSKIP("No German locale with a decimal comma installed (see locale -a)");
        QList<double> values = chosenValues() + randomFrequencies(10000);
        QString difference = firstDifference(
            values, [](double value) { return shortestFixedText(value); }, nativeShortest);
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
        difference = firstDifference(
            values, [](double value) { return fixedText(value, 3); },
            [](double value) { return nativeFixed(value, 3); });
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
    }
};

QTEST_APPLESS_MAIN(NumberTextTest)
#include "tst_number_text.moc"

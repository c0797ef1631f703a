/*
 * Checks the arithmetic between stored start values and the whole-number positions of nine bars,
 * along with the texts shown beside them, without a window. Positions count hundredths for the
 * frequency and tenths of a percent for the mutation rates. Values beyond a bar's range are
 * clamped when the bars are filled, and the selection start is kept below the generation count.
 * The texts for an opening come from the stored values, those for a move from the position.
 */
#include "core/startvalues/start_value_bars.h"
#include "core/startvalues/start_value_texts.h"
#include "distinct_start_values.h"

#include <QtTest>

// The macro lets QTest::addColumn and QFETCH carry these types in test tables. It has to stand at
// global scope, hence the full names.
Q_DECLARE_METATYPE(zygora::StartValues)
Q_DECLARE_METATYPE(zygora::StartValueBar)

using namespace zygora;

namespace {

// QTEST compares with the type of the table column, so results are first turned into the Qt list
// that the table holds.
QList<int> listOf(const BarPositions &positions) {
    return QList<int>(positions.begin(), positions.end());
}

QStringList listOf(const std::vector<std::string> &texts) {
    QStringList list;
    for (const std::string &text : texts)
        list << QString::fromStdString(text);
    return list;
}

// A plain function pointer accepts only lambdas without captures, so each row writes its values
// out.
StartValues standardWith(void (*change)(StartValues &)) {
    StartValues values = defaultStartValues();
    change(values);
    return values;
}

} // namespace

class StartValueBarsTest : public QObject {
    Q_OBJECT

private slots:
    // Population, frequency, generations, two rates, three fitness values, selection start.
    void openingPositions_data() {
        QTest::addColumn<StartValues>("values");
        QTest::addColumn<QList<int>>("positions");
        QTest::newRow("standard values")
            << defaultStartValues() << QList<int>{1000, 50, 50, 0, 0, 100, 100, 100, 1};
        // Three ties: 12.5 goes to 12, 2.5 to 2 and 7.5 to 8. The stored values are exact in
        // binary, so no representation error decides the rounding.
        QTest::newRow("halves round to even") << standardWith([](StartValues &v) {
            v.initialFrequency = 0.125;
            v.mutationAB = 0.25;
            v.mutationBA = 0.75;
        }) << QList<int>{1000, 12, 50, 2, 8, 100, 100, 100, 1};
        QTest::newRow("values below the bars stop at their minimum")
            << standardWith([](StartValues &v) {
                   v.populationSize = 20;
                   v.generationCount = 5;
                   v.fitnessAB = -3;
                   v.selectionStart = 0;
               })
            << QList<int>{100, 50, 20, 0, 0, 100, 0, 100, 1};
        // A rate of 12.0 would be position 120 and stops at 100; a frequency of 1.5 would be 150
        // and stops there too.
        QTest::newRow("values above the bars stop at their maximum")
            << standardWith([](StartValues &v) {
                   v.populationSize = 40000;
                   v.initialFrequency = 1.5;
                   v.mutationBA = 12.0;
                   v.fitnessAA = 150;
               })
            << QList<int>{30000, 100, 50, 0, 100, 100, 100, 100, 1};
        QTest::newRow("selection start below the generation count")
            << standardWith([](StartValues &v) { v.selectionStart = 50; })
            << QList<int>{1000, 50, 50, 0, 0, 100, 100, 100, 49};
        // The generation bar is cut first, 300 to 200, and the selection start is then limited by
        // that position, 250 to 199; the stored 300 would have let 250 through.
        QTest::newRow("selection start below a generation count cut to the bar")
            << standardWith([](StartValues &v) {
                   v.generationCount = 300;
                   v.selectionStart = 250;
               })
            << QList<int>{1000, 50, 200, 0, 0, 100, 100, 100, 199};
    }
    void openingPositions() {
        QFETCH(StartValues, values);
        QTEST(listOf(openingBarPositions(values)), "positions");
    }

    // Whatever the bars show, OK writes back as it was; the drift box becomes the confirmed drift.
    void okWritesBackWhatTheOpeningShowed() {
        // The values differ from bar to bar and fit the bars' ranges and steps, so a mix-up of two
        // bars shows and no rounding gets in the way.
        StartValues values = distinctStartValues();
        for (bool drift : {false, true}) {
            values.driftEnabled = drift;
            QCOMPARE(startValuesFromBars(openingBarPositions(values), drift), values);
        }
    }

    // The panel beside the chart moves one bar: a loaded file's values outside the bars' ranges
    // stay as they are, unlike a round trip through the dialog's bars.
    void movingOneBarKeepsEveryOtherValue() {
        const StartValues loaded = standardWith([](StartValues &v) {
            v.populationSize = 50;
            v.generationCount = 300;
            v.selectionStart = 250;
            v.mutationAB = 12.0;
        });
        StartValues expected = loaded;
        expected.initialFrequency = 0.35;
        QCOMPARE(startValuesWithBar(loaded, StartValueBar::Frequency, 35), expected);
        expected = loaded;
        expected.fitnessAB = 100;
        QCOMPARE(startValuesWithBar(loaded, StartValueBar::FitnessAB, 250), expected);
        expected = loaded;
        // This move changes a second value: with 120 generations the selection start of 250 has to
        // come down to 119.
        expected.generationCount = 120;
        expected.selectionStart = 119;
        QCOMPARE(startValuesWithBar(loaded, StartValueBar::Generations, 120), expected);
        expected = loaded;
        // The limit comes from the stored 300 generations, not from the 200 at which the
        // generation bar ends, so 5000 becomes 299.
        expected.selectionStart = 299;
        QCOMPARE(startValuesWithBar(loaded, StartValueBar::SelectionStart, 5000), expected);
        expected = loaded;
        expected.populationSize = 100;
        QCOMPARE(startValuesWithBar(loaded, StartValueBar::Population, 7), expected);
    }

    void selectionRangeFollowsTheGenerationBar() {
        const BarRange generations = barRange(StartValueBar::Generations);
        const BarRange selection = barRange(StartValueBar::SelectionStart);
        // The fixed range describes the narrowest case: at the generation bar's minimum of 20,
        // selection can start at 19 at the latest.
        QCOMPARE(selection.maximum, selectionStartMaximum(generations.minimum));
        QCOMPARE(selectionStartMaximum(generations.maximum), 199);
    }

    // Every jump lands inside its bar, so a click always leaves the bar where the label says.
    void labelJumpsStayInTheirBars() {
        int jumping = 0;
        for (StartValueBar bar : startValueBars) {
            const auto jumps = labelJumps(bar);
            if (!jumps)
                continue;
            ++jumping;
            const BarRange range = barRange(bar);
            for (std::int32_t to : {jumps->click, jumps->doubleClick})
                QVERIFY(to >= range.minimum && to <= range.maximum);
        }
        // Without this count the test would also pass if no bar had jumps at all.
        QCOMPARE(jumping, 2);
    }

    void movedValueTexts_data() {
        QTest::addColumn<StartValueBar>("bar");
        QTest::addColumn<int>("position");
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("population") << StartValueBar::Population << 30000 << QStringList{"30000"};
        QTest::newRow("p and q") << StartValueBar::Frequency << 33 << QStringList{"0.330", "0.670"};
        QTest::newRow("p at 1") << StartValueBar::Frequency << 100 << QStringList{"1.000", "0.000"};
        QTest::newRow("generations") << StartValueBar::Generations << 200 << QStringList{"200"};
        QTest::newRow("rate at its end")
            << StartValueBar::MutationBA << 100 << QStringList{"10.0 %"};
        QTest::newRow("rate at 0") << StartValueBar::MutationAB << 0 << QStringList{"0.0 %"};
        QTest::newRow("fitness") << StartValueBar::FitnessBB << 7 << QStringList{"7 %"};
        // The number is padded to three places, so the text keeps its length while the bar moves.
        QTest::newRow("selection, one digit")
            << StartValueBar::SelectionStart << 1 << QStringList{"  1 Gen."};
        QTest::newRow("selection, two digits")
            << StartValueBar::SelectionStart << 19 << QStringList{" 19 Gen."};
        QTest::newRow("selection, three digits")
            << StartValueBar::SelectionStart << 199 << QStringList{"199 Gen."};
    }
    void movedValueTexts() {
        QFETCH(StartValueBar, bar);
        QFETCH(int, position);
        // The qualifier is needed: inside the class the plain name finds the test slot, which
        // hides the function.
        QTEST(listOf(zygora::movedValueTexts(bar, position)), "texts");
    }

    // The opening shows the stored values, unaligned, also those no bar can reach.
    void openingValueTextsShowTheStoredValues() {
        StartValues values = defaultStartValues();
        values.populationSize = 20;
        values.initialFrequency = 0.375;
        values.mutationAB = 12.5;
        values.fitnessAB = 150;
        values.selectionStart = 5000;
        QStringList shown;
        // Ten texts come from nine bars because the frequency gives p and q. 0.375 lies between
        // two bar positions and 12.5 above the last one, so only the stored values can give these
        // texts.
        for (StartValueBar bar : startValueBars)
            shown << listOf(openingValueTexts(bar, values));
        QCOMPARE(shown, (QStringList{"20", "0.375", "0.625", "50", "12.5 %", "0.0 %", "100 %",
                                     "150 %", "100 %", "5000 Gen."}));
    }

    void spokenValues_data() {
        QTest::addColumn<StartValueBar>("bar");
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("spoken");
        // The spoken form joins the two frequency texts under their names, and drops the blanks
        // that pad a moved selection start.
        QTest::newRow("p and q") << StartValueBar::Frequency << 33 << "p = 0.330, q = 0.670";
        QTest::newRow("aligned selection start") << StartValueBar::SelectionStart << 1 << "1 Gen.";
        QTest::newRow("rate") << StartValueBar::MutationAB << 5 << "0.5 %";
    }
    void spokenValues() {
        QFETCH(StartValueBar, bar);
        QFETCH(int, position);
        QTEST(QString::fromStdString(spokenValueText(bar, zygora::movedValueTexts(bar, position))),
              "spoken");
    }
};

QTEST_APPLESS_MAIN(StartValueBarsTest)
#include "tst_start_value_bars.moc"

/*
 * Tests the rules that turn a panel's start values into slider positions, field texts and step
 * sizes and back. The population has a scale of its own, on which equal distances mean equal
 * factors, so it is checked separately, position by position. For the bars in general, a position
 * becomes a field text and a typed text becomes a position or is refused. Many checks go there and
 * back again, so a change to one direction has to be matched in the other. The selection start
 * also depends on the number of generations, which some functions therefore take as an extra
 * argument.
 */
#include "core/lesson/panel_rules.h"

#include <QtTest>

Q_DECLARE_METATYPE(zygora::StartValueBar)

using namespace zygora;

namespace {

// Stands in the int column for a text that gives no position. No position in the rows is negative,
// so the two can't be confused.
constexpr int refused = -1;

// Two significant digits at most: 110, 2300, 17000, but not 115.
bool readsEasily(std::int32_t size) {
    // Takes off the zeros at the end and looks at what is left: 17000 becomes 17 and passes, 115
    // stays 115 and fails. The size must not be 0, as 0 % 10 is 0 again and the loop would not
    // end.
    while (size % 10 == 0)
        size /= 10;
    return size < 100;
}

} // namespace

class PanelRulesTest : public QObject {
    Q_OBJECT

private slots:
    // Over the whole slider: from 100 to 30000, never down, every size easy to read, and a size
    // found again at a position that shows the same size.
    void populationScaleRunsFromEndToEnd() {
        QCOMPARE(populationFromSlider(0), 100);
        QCOMPARE(populationFromSlider(populationSliderSteps), 30000);
        // Less than the smallest size, so the first position passes the comparison.
        std::int32_t previous = 0;
        for (std::int32_t position = 0; position <= populationSliderSteps; ++position) {
            const std::int32_t size = populationFromSlider(position);
            QVERIFY2(size >= previous, qPrintable(QString::number(position)));
            QVERIFY2(readsEasily(size), qPrintable(QString::number(size)));
            // Compares sizes and not positions: neighbouring positions may show the same rounded
            // size, and any of them is a right answer.
            QCOMPARE(populationFromSlider(zygora::sliderOfPopulation(size)), size);
            previous = size;
        }
    }

    // 100, 1000 and 10000 lie equally far apart; sizes between the slider's steps and beyond its
    // ends go to the nearest position.
    void sliderOfPopulation_data() {
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("shownSize");
        QTest::newRow("1000, a third of the way") << 1000 << 1000;
        QTest::newRow("10000, two thirds") << 10000 << 10000;
        // The sizes on the scale have two significant digits, so 123 lies between 120 and 130 and
        // goes to the nearer one; 2345 below goes to 2300 in the same way.
        QTest::newRow("123 shows the nearest size 120") << 123 << 120;
        QTest::newRow("a typed 2345 shows 2300") << 2345 << 2300;
        QTest::newRow("below the bar, from a file") << 20 << 100;
        // Zero and negative numbers have no place on a scale of equal factors; they count as its
        // lower end.
        QTest::newRow("no population") << 0 << 100;
        QTest::newRow("negative") << -5 << 100;
        // The largest 32-bit number: it has to end at the top of the scale and not overflow on the
        // way.
        QTest::newRow("above the bar") << 2147483647 << 30000;
    }
    void sliderOfPopulation() {
        QFETCH(int, size);
        QTEST(populationFromSlider(zygora::sliderOfPopulation(size)), "shownSize");
    }
    void decadesLieEquallyFarApart() {
        const std::int32_t hundred = zygora::sliderOfPopulation(100);
        const std::int32_t thousand = zygora::sliderOfPopulation(1000);
        const std::int32_t tenThousand = zygora::sliderOfPopulation(10000);
        // Positions are whole numbers, so rounding may make the two distances differ by one step.
        // From 100 to 1000 and from 1000 to 10000 the factor is 10 both times.
        QVERIFY(qAbs((tenThousand - thousand) - (thousand - hundred)) <= 1);
        QCOMPARE(zygora::sliderOfPopulation(30000), populationSliderSteps);
    }

    // From every position "+" gives a larger population and "−" a smaller one until the scale's
    // end; at the ends they stay there; a hundred steps cross the whole scale.
    void populationStepsAlwaysMoveUntilTheEnds() {
        for (std::int32_t position = 0; position <= populationSliderSteps; ++position) {
            const std::int32_t size = populationFromSlider(position);
            const std::int32_t larger = populationAfterStep(position, 1);
            const std::int32_t smaller = populationAfterStep(position, -1);
            // At the top there is no larger size, so 30000 is excused; 100 is excused in the same
            // way in the line below. At any other position a step that rounds back to the same
            // size fails.
            QVERIFY2(larger > size || size == 30000, qPrintable(QString::number(position)));
            QVERIFY2(smaller < size || size == 100, qPrintable(QString::number(position)));
        }
        QCOMPARE(populationAfterStep(populationSliderSteps, 1), 30000);
        QCOMPARE(populationAfterStep(0, -1), 100);
        // Each new size goes back through the slider, so a step also has to survive the rounding
        // to a position; otherwise the loop would stick before the top. Steps left over after
        // 30000 change nothing.
        std::int32_t position = 0;
        for (int step = 0; step < 100; ++step)
            position = zygora::sliderOfPopulation(populationAfterStep(position, 1));
        QCOMPARE(populationFromSlider(position), 30000);
    }

    void barJumps() {
        // Copies the jumps into a QList, which QCOMPARE can compare with the expected list and
        // print.
        const auto list = [](StartValueBar bar) {
            const auto jumps = zygora::barJumps(bar);
            return QList<int>(jumps.begin(), jumps.end());
        };
        QCOMPARE(list(StartValueBar::Population), (QList<int>{100, 1000, 10000, 30000}));
        QCOMPARE(list(StartValueBar::Generations), (QList<int>{20, 50, 100, 200}));
        for (const StartValueBar bar : startValueBars) {
            // The two bars checked above; the rest must offer no jumps.
            if (bar == StartValueBar::Population || bar == StartValueBar::Generations)
                continue;
            QVERIFY(zygora::barJumps(bar).empty());
        }
    }

    // Every position of every bar shows a number that reads back as that position.
    void everyFieldTextReadsBack() {
        for (const StartValueBar bar : startValueBars) {
            const BarRange range = barRange(bar);
            // The selection start has no fixed upper end, because it must stay below the last
            // generation. 200 is the longest run that the generations bar allows.
            const std::int32_t last =
                bar == StartValueBar::SelectionStart ? selectionStartMaximum(200) : range.maximum;
            for (std::int32_t position = range.minimum; position <= last; ++position) {
                const std::string text = zygora::barFieldText(bar, position);
                // Compared as an optional, so a text that is refused fails just like one that
                // gives another position.
                QCOMPARE(zygora::barPositionFromText(bar, text),
                         std::optional<std::int32_t>(position));
            }
        }
    }

    // Shows what one step means on each bar: 35 on the frequency bar is 35 hundredths, so "0.350";
    // 5 on a mutation bar is 5 tenths of a percent, so "0.5"; the other bars show the position
    // itself.
    void barFieldText_data() {
        QTest::addColumn<StartValueBar>("bar");
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("text");
        QTest::newRow("population") << StartValueBar::Population << 500 << "500";
        QTest::newRow("frequency, as the label's p") << StartValueBar::Frequency << 35 << "0.350";
        QTest::newRow("mutation rate in percent") << StartValueBar::MutationBA << 5 << "0.5";
        QTest::newRow("fitness in percent") << StartValueBar::FitnessAB << 85 << "85";
        QTest::newRow("generations") << StartValueBar::Generations << 120 << "120";
        QTest::newRow("selection start without blanks and unit")
            << StartValueBar::SelectionStart << 12 << "12";
    }
    void barFieldText() {
        QFETCH(StartValueBar, bar);
        QFETCH(int, position);
        QTEST(QString::fromStdString(zygora::barFieldText(bar, position)), "text");
    }

    // A loaded file's values show in the fields as they are, even outside their bars' ranges, each
    // with its unit after the field.
    void fieldsShowStoredValues() {
        StartValues values = defaultStartValues();
        values.populationSize = 50;
        values.generationCount = 300;
        values.initialFrequency = 0.35;
        values.mutationAB = 12.5;
        values.fitnessBB = 150;
        values.selectionStart = 250;
        const auto texts = valueFieldTexts(values);
        // The order is population, frequency, generations, the two mutation rates, the three
        // fitnesses and the selection start. "0.0" and the two "100" come from the standard values
        // left unchanged above.
        const std::array<std::string, startValueBarCount> expected{
            "50", "0.350", "300", "12.5", "0.0", "100", "100", "150", "250"};
        QCOMPARE(texts, expected);
        QCOMPARE(barFieldUnit(StartValueBar::MutationAB), "%");
        QCOMPARE(barFieldUnit(StartValueBar::FitnessAA), "%");
        QCOMPARE(barFieldUnit(StartValueBar::Population), "");
        QCOMPARE(barFieldUnit(StartValueBar::Frequency), "");
    }

    // A typed number: its position, or `refused`. The selection start ends below the given
    // generation position.
    void barPositionFromText_data() {
        QTest::addColumn<StartValueBar>("bar");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("generationPosition");
        QTest::addColumn<int>("position");
        // Takes the expected position before the generation position, so that most rows can leave
        // the latter out, but passes them on in the order of the columns.
        const auto row = [](const char *name, StartValueBar bar, const char *text, int position,
                            int generationPosition = 200) {
            QTest::newRow(name) << bar << QString::fromUtf8(text) << generationPosition << position;
        };
        using enum StartValueBar;
        row("population", Population, "500", 500);
        row("blanks and tabs around it", Population, " \t500  ", 500);
        row("leading zeros", Population, "000000000000000500", 500);
        row("population's ends", Population, "30000", 30000);
        row("below the population bar", Population, "99", refused);
        row("above the population bar", Population, "30001", refused);
        // Numbers between two positions are rounded, and exact halves go to the even neighbour:
        // 500.5 to 500 and 501.5 to 502. The second row also shows that a comma works as the
        // decimal sign.
        row("half a person rounds to even", Population, "500.5", 500);
        row("and up from an odd one", Population, "501,5", 502);
        // Too long for any built-in integer: it must be refused, not wrapped round to some value
        // inside the bar.
        row("a huge number", Population, "99999999999999999999999999", refused);
        row("frequency with a point", Frequency, "0.35", 35);
        row("frequency with a comma", Frequency, "0,35", 35);
        row("frequency without its zero", Frequency, ".5", 50);
        row("frequency 1", Frequency, "1", 100);
        // 0.355 is 35.5 steps and goes to 36, 0.345 is 34.5 steps and goes to 34. Neither number
        // is exact in binary, so the tie exists only in the typed digits; 0.3450001 lies above it
        // and gives 35.
        row("frequency between steps, a tie to even", Frequency, "0.355", 36);
        row("frequency, the other tie", Frequency, "0.345", 34);
        row("frequency just above a tie", Frequency, "0.3450001", 35);
        row("frequency above 1", Frequency, "1.01", refused);
        row("mutation rate in percent", MutationAB, "0.5", 5);
        row("mutation rate's end", MutationBA, "10", 100);
        // 10.1 percent would be position 101, one beyond the end of the bar at 100. It is refused
        // and not pulled back to the end.
        row("mutation rate above the bar", MutationBA, "10.1", refused);
        row("fitness", FitnessAA, "85", 85);
        row("fitness above 100", FitnessBB, "101", refused);
        row("generations", Generations, "120", 120);
        row("too few generations", Generations, "19", refused);
        // The last argument sets 50 generations, so 49 is the highest start that is accepted and
        // 50 is already too late.
        row("selection start below the last generation", SelectionStart, "49", 49, 50);
        row("selection start at the last generation", SelectionStart, "50", refused, 50);
        row("selection start 0", SelectionStart, "0", refused);
        // From here on the text is not a plain decimal number. It is refused as a whole, not read
        // up to the first odd character: "85 %" does not become 85, nor "0.3.5" a frequency of
        // 0.3.
        row("empty", Population, "", refused);
        row("blanks only", FitnessAA, "   ", refused);
        row("a sign", FitnessAA, "-5", refused);
        row("a plus", FitnessAA, "+5", refused);
        // 1e3 would be 1000 and lie within the bar, so it is the notation that is refused and not
        // the value.
        row("an exponent", Population, "1e3", refused);
        row("a blank inside", Population, "5 00", refused);
        row("two decimal signs", Frequency, "0.3.5", refused);
        row("a sign alone", Frequency, ",", refused);
        row("a unit", FitnessAA, "85 %", refused);
        row("words", Population, "tausend", refused);
    }
    void barPositionFromText() {
        QFETCH(StartValueBar, bar);
        QFETCH(QString, text);
        QFETCH(int, generationPosition);
        QFETCH(int, position);
        const auto read = zygora::barPositionFromText(bar, text.toStdString(), generationPosition);
        // value_or turns an empty result into the number that the rows use for a refusal.
        QCOMPARE(read.value_or(refused), position);
    }

    void barEntryHint_data() {
        QTest::addColumn<StartValueBar>("bar");
        QTest::addColumn<int>("generationPosition");
        QTest::addColumn<QString>("hint");
        QTest::newRow("population")
            << StartValueBar::Population << 200 << "Bitte eine Zahl von 100 bis 30000 eingeben.";
        // The hint names the limits as they are typed, 0 to 1, and not as positions of the bar,
        // which run to 100. In the same way the mutation rate ends at 10 percent, which is
        // position 100.
        QTest::newRow("frequency")
            << StartValueBar::Frequency << 200 << "Bitte eine Zahl von 0 bis 1 eingeben.";
        QTest::newRow("mutation rate in percent")
            << StartValueBar::MutationAB << 200 << "Bitte eine Zahl von 0 bis 10 eingeben.";
        QTest::newRow("fitness in percent")
            << StartValueBar::FitnessAB << 200 << "Bitte eine Zahl von 0 bis 100 eingeben.";
        QTest::newRow("generations")
            << StartValueBar::Generations << 200 << "Bitte eine Zahl von 20 bis 200 eingeben.";
        // The highest start is one less than the number of generations: 50 gives 49.
        QTest::newRow("selection start below 50 generations")
            << StartValueBar::SelectionStart << 50 << "Bitte eine Zahl von 1 bis 49 eingeben.";
        // A file can hold more generations than the bar shows. The limit then follows the bar's
        // end at 200, so the hint says 199 and not 299.
        QTest::newRow("selection start with generations beyond the bar")
            << StartValueBar::SelectionStart << 300 << "Bitte eine Zahl von 1 bis 199 eingeben.";
    }
    void barEntryHint() {
        QFETCH(StartValueBar, bar);
        QFETCH(int, generationPosition);
        QTEST(QString::fromStdString(zygora::barEntryHint(bar, generationPosition)), "hint");
    }
};

QTEST_APPLESS_MAIN(PanelRulesTest)
#include "tst_panel_rules.moc"

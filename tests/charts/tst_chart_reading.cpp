/*
 * Checks how a point on a chart is turned into a generation, and how a generation is turned into
 * the text shown for it. Functions ending in _data fill a table, and Qt Test runs the function of
 * the same name without that ending once per row. QFETCH looks a column up by name, so the names
 * on both sides must match. Inputs start from the defaults of SceneInputs, and a test changes what
 * it needs before calling scene().
 */
#include "chart_scene_fixture.h"
#include "core/charts/chart_reading.h"

#include <QtTest>

using namespace zygora;

// Makes the enum known to Qt's meta-type system, which carries the column values; the macro has to
// stand outside any namespace.
Q_DECLARE_METATYPE(zygora::ChartKind)
Q_DECLARE_METATYPE(zygora::InheritanceMode)

class ChartReadingTest : public QObject {
    Q_OBJECT

private slots:
    // Design size, 50 generations: 11.26 pixels per generation from x = 55, rows 55 to 330.
    void generationUnderThePoint_data() {
        QTest::addColumn<ChartKind>("kind");
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::addColumn<int>("generation"); // -1 for none
        const ChartKind allele = ChartKind::Allele;
        const ChartKind genotype = ChartKind::Genotype;
        QTest::newRow("y axis is generation 0") << allele << 55 << 200 << 0;
        QTest::newRow("curve end is the last generation") << allele << 618 << 200 << 50;
        // 7 pixels right of the axis are 7 / 11.26 = 0.62 steps, so generation 1 is nearer than 0.
        QTest::newRow("nearest point wins") << allele << 62 << 200 << 1;
        // 6 pixels left are -0.53 steps, which is nearer to -1 than to 0, so no generation is
        // found.
        QTest::newRow("half a step left of 0 is nothing") << allele << 49 << 200 << -1;
        QTest::newRow("half a step past the end is nothing") << allele << 624 << 200 << -1;
        QTest::newRow("genotype chart starts at 1") << genotype << 55 << 200 << -1;
        QTest::newRow("genotype chart near 1") << genotype << 62 << 200 << 1;
        // (300 - 55) / 11.26 is 21.76, hence 22; row 50 still counts although the level itself is
        // at row 55.
        QTest::newRow("a few rows above the 1 level") << allele << 300 << 50 << 22;
        QTest::newRow("over the legend is nothing") << allele << 300 << 27 << -1;
        QTest::newRow("below the axis labels is nothing") << allele << 300 << 340 << -1;
    }
    void generationUnderThePoint() {
        QFETCH(ChartKind, kind);
        QFETCH(int, x);
        QFETCH(int, y);
        QFETCH(int, generation);
        SceneInputs inputs;
        const auto found = generationAtPoint(inputs.scene(), kind, x, y);
        // An empty result becomes -1, which no generation can be.
        QCOMPARE(found.value_or(-1), generation);
    }

    void noGenerationForAnUnchartableCount() {
        SceneInputs inputs;
        // The point used below lies well inside the diagram, so an empty result can come only from
        // the count.
        inputs.generationCount = 301;
        QVERIFY(!generationAtPoint(inputs.scene(), ChartKind::Allele, 300, 200));
    }

    void readingTexts_data() {
        QTest::addColumn<ChartKind>("kind");
        QTest::addColumn<InheritanceMode>("mode");
        QTest::addColumn<bool>("withDriftFree");
        QTest::addColumn<QString>("text");
        QTest::newRow("allele chart") << ChartKind::Allele << InheritanceMode::DominantRecessive
                                      << false << "Generation 12\np = 0.250   q = 0.750";
        // The allele text says p and q in both modes; the genotype names further down change with
        // the mode.
        QTest::newRow("allele chart with the run without drift")
            << ChartKind::Allele << InheritanceMode::Intermediate << true
            << "Generation 12\np = 0.250   q = 0.750\nohne Gendrift: p = 0.600   q = 0.400";
        // As the chart's axis: relative frequencies, p² for AA; the counts follow in brackets.
        QTest::newRow("genotype chart, dominant-recessive")
            << ChartKind::Genotype << InheritanceMode::DominantRecessive << false
            << "Generation 12\nh(AA) = 0.062 (63)   h(Aa) = 0.375 (375)   h(aa) = 0.562 (562)";
        QTest::newRow("genotype chart, intermediate")
            << ChartKind::Genotype << InheritanceMode::Intermediate << false
            << "Generation 12\nh(AA) = 0.062 (63)   h(AB) = 0.375 (375)   h(BB) = 0.562 (562)";
        QTest::newRow("genotype chart with the run without drift")
            << ChartKind::Genotype << InheritanceMode::DominantRecessive << true
            << "Generation 12\nh(AA) = 0.062 (63)   h(Aa) = 0.375 (375)   h(aa) = 0.562 (562)\n"
               "ohne Gendrift: h(AA) = 0.360   h(Aa) = 0.480   h(aa) = 0.160";
    }
    void readingTexts() {
        QFETCH(ChartKind, kind);
        QFETCH(InheritanceMode, mode);
        QFETCH(bool, withDriftFree);
        QFETCH(QString, text);
        SceneInputs inputs;
        inputs.mode = mode;
        // 0.25 squared is 0.0625, an exact tie that prints as 0.062. The counts add up to 1000, so
        // 63 of them would print as 0.063: the expected text therefore takes its frequencies from
        // p and not from the counts.
        inputs.history.frequencyA[12] = 0.25;
        inputs.history.countAA[12] = 63;
        inputs.history.countAB[12] = 375;
        inputs.history.countBB[12] = 562;
        const GenerationHistory driftFree = constantHistory(0.6);
        // A null pointer leaves out the line for the run without drift.
        const std::string reading =
            chartReadingText(inputs.scene(), kind, 12, withDriftFree ? &driftFree : nullptr);
        QCOMPARE(QString::fromStdString(reading), text);
    }
};

QTEST_APPLESS_MAIN(ChartReadingTest)
#include "tst_chart_reading.moc"

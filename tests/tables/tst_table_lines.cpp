#include "core/tables/table_lines.h"

#include <QtTest>

using namespace zygora;

class TableLinesTest : public QObject {
    Q_OBJECT

private slots:
    void alleleLinePadsTheGeneration_data() {
        QTest::addColumn<int>("generation");
        QTest::addColumn<double>("p");
        QTest::addColumn<QString>("expected");
        const QString gap(8, ' ');
        QTest::newRow("generation 7") << 7 << 0.5 << "   7" + gap + "0.500" + gap + "0.500";
        QTest::newRow("generation 9") << 9 << 0.25 << "   9" + gap + "0.250" + gap + "0.750";
        QTest::newRow("generation 10") << 10 << 0.25 << " 10" + gap + "0.250" + gap + "0.750";
        QTest::newRow("generation 99") << 99 << 1.0 << " 99" + gap + "1.000" + gap + "0.000";
        QTest::newRow("generation 100") << 100 << 0.0 << "100" + gap + "0.000" + gap + "1.000";
        QTest::newRow("p and q rounded apart")
            << 150 << 0.3335 << "150" + gap + "0.334" + gap + "0.666";
    }
    void alleleLinePadsTheGeneration() {
        QFETCH(int, generation);
        QFETCH(double, p);
        QFETCH(QString, expected);
        QCOMPARE(QString::fromStdString(alleleTableLine(generation, p)), expected);
    }

    void genotypeLinePadsGenerationAndCounts_data() {
        QTest::addColumn<int>("generation");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("expected");
        const QString gap(7, ' ');
        auto line = [&](const QString &generation, const QString &count) {
            return generation + "." + gap + count + gap + count + gap + count;
        };
        QTest::newRow("generation 9, 1 digit") << 9 << 0 << line("    9", "        0");
        QTest::newRow("generation 10, 2 digits") << 10 << 12 << line("  10", "      12");
        QTest::newRow("generation 12, 3 digits") << 12 << 250 << line("  12", "     250");
        QTest::newRow("generation 99, 4 digits") << 99 << 1234 << line("  99", "   1234");
        QTest::newRow("generation 100, 5 digits") << 100 << 12000 << line("100", "12000");
    }
    void genotypeLinePadsGenerationAndCounts() {
        QFETCH(int, generation);
        QFETCH(int, count);
        QFETCH(QString, expected);
        QCOMPARE(QString::fromStdString(genotypeTableLine(generation, count, count, count)),
                 expected);
    }

    void headingsFollowTheMode() {
        QCOMPARE(genotypeTableHeading(InheritanceMode::DominantRecessive),
                 "Gen.       h(AA)           h(Aa)         h(aa)");
        QCOMPARE(genotypeTableHeading(InheritanceMode::Intermediate),
                 "Gen.       h(AA)           h(AB)         h(BB)");
        QCOMPARE(alleleTableHeading, "  Gen.         p             q    ");
    }
};

QTEST_APPLESS_MAIN(TableLinesTest)
#include "tst_table_lines.moc"

/*
 * Checks the text lines of two result tables, one for allele and one for genotype frequencies,
 * both in the padded form for display and in the form for a screen reader. The expected strings
 * spell out their spaces, since the padding depends on the number of digits and is part of the
 * result. In the headings and spoken lines the inheritance mode changes names only: h(Aa) and
 * h(aa) become h(AB) and h(BB).
 */
#include "core/tables/table_lines.h"

#include <QtTest>

using namespace zygora;

Q_DECLARE_METATYPE(zygora::InheritanceMode)

class TableLinesTest : public QObject {
    Q_OBJECT

private slots:
    // A generation of one digit gets three spaces before it, two digits get one and three digits
    // none. The rows sit on both sides of each change: 9 and 10, 99 and 100.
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
        // Puts the same count in all three columns, so these rows prove the padding but not the
        // order of the counts.
        auto line = [&](const QString &generation, const QString &count) {
            return generation + "." + gap + count + gap + count + gap + count;
        };
        // The spaces before a count do not fall evenly: 8, 6, 5, 3 and 0 for one to five digits.
        // The generation gets two for each digit it lacks: 4, 2 or 0.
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

    // A screen reader says each value after its column's name, without the padding.
    void spokenLinesNameTheirColumns_data() {
        QTest::addColumn<QString>("spoken");
        QTest::addColumn<QString>("expected");
        // The spoken text is made while the rows are set up, so that two functions with different
        // arguments can share one test that only compares strings.
        const auto allele = [](int generation, double p) {
            return QString::fromStdString(alleleTableSpokenLine(generation, p));
        };
        const auto genotype = [](int generation, int aa, int ab, int bb, InheritanceMode mode) {
            return QString::fromStdString(genotypeTableSpokenLine(generation, aa, ab, bb, mode));
        };
        QTest::newRow("allele, generation 12")
            << allele(12, 0.511) << "Generation 12, p 0.511, q 0.489";
        QTest::newRow("allele, p and q rounded apart")
            << allele(7, 0.3335) << "Generation 7, p 0.334, q 0.666";
        QTest::newRow("allele, fixed") << allele(150, 1.0) << "Generation 150, p 1.000, q 0.000";
        QTest::newRow("genotypes, dominant-recessive")
            << genotype(12, 250, 500, 250, InheritanceMode::DominantRecessive)
            << "Generation 12, h(AA) 250, h(Aa) 500, h(aa) 250";
        // Three different counts reveal swapped columns, while the row above, with 250 twice,
        // would miss a swap of h(AA) and h(aa).
        QTest::newRow("genotypes, intermediate, unpadded counts")
            << genotype(3, 0, 7, 12000, InheritanceMode::Intermediate)
            << "Generation 3, h(AA) 0, h(AB) 7, h(BB) 12000";
    }
    void spokenLinesNameTheirColumns() {
        QFETCH(QString, spoken);
        QFETCH(QString, expected);
        QCOMPARE(spoken, expected);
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

/*
 * Compares the German sentences that describe a chart with expected texts. A run state is filled
 * by hand with known frequencies of allele A at a few generations, and chartDescription turns it
 * into text for one kind of chart. The result is compared whole, or in parts where rounding is the
 * point.
 */
#include "core/charts/chart_description.h"

#include <QtTest>

using namespace zygora;

// Makes the enums known to Qt's meta types, through which the test data columns pass. The macro
// has to stand at global scope, hence the qualified names.
Q_DECLARE_METATYPE(zygora::InheritanceMode)
Q_DECLARE_METATYPE(zygora::ChartKind)

class ChartDescriptionTest : public QObject {
    Q_OBJECT

private slots:
    // The alleles from generation 0, the genotypes from generation 1, each to the last
    // generation of the run; values beyond it are not looked at.
    void describesWhatTheChartShows_data() {
        QTest::addColumn<ChartKind>("kind");
        QTest::addColumn<InheritanceMode>("mode");
        QTest::addColumn<QString>("description");
        QTest::newRow("alleles, dominant-recessive")
            << ChartKind::Allele << InheritanceMode::DominantRecessive
            << "Relative Allelfrequenzen über 20 Generationen, von Generation 0 an. "
               "Allel A von 0.500 auf 0.900. Allel a von 0.500 auf 0.100.";
        QTest::newRow("alleles, intermediate")
            << ChartKind::Allele << InheritanceMode::Intermediate
            << "Relative Allelfrequenzen über 20 Generationen, von Generation 0 an. "
               "Allel A von 0.500 auf 0.900. Allel B von 0.500 auf 0.100.";
        QTest::newRow("genotypes, dominant-recessive")
            << ChartKind::Genotype << InheritanceMode::DominantRecessive
            << "Relative Genotypfrequenzen über 20 Generationen, von Generation 1 an. "
               "Genotyp AA von 0.360 auf 0.810. Genotyp Aa von 0.480 auf 0.180. "
               "Genotyp aa von 0.160 auf 0.010.";
        QTest::newRow("genotypes, intermediate")
            << ChartKind::Genotype << InheritanceMode::Intermediate
            << "Relative Genotypfrequenzen über 20 Generationen, von Generation 1 an. "
               "Genotyp AA von 0.360 auf 0.810. Genotyp AB von 0.480 auf 0.180. "
               "Genotyp BB von 0.160 auf 0.010.";
    }
    void describesWhatTheChartShows() {
        QFETCH(ChartKind, kind);
        QFETCH(InheritanceMode, mode);
        RunState run;
        run.mode = mode;
        run.startValues.generationCount = 20;
        // 0.3 marks the generations that must not be used: it leads to none of the expected
        // numbers, so reading a wrong index shows. The genotypes follow from the squares: 0.6 in
        // generation 1 gives 0.36, 0.48 and 0.16, and 0.9 in generation 20 gives 0.81, 0.18 and
        // 0.01.
        run.history.frequencyA.fill(0.3);
        run.history.frequencyA[0] = 0.5;
        run.history.frequencyA[1] = 0.6;
        run.history.frequencyA[20] = 0.9;
        QTEST(QString::fromStdString(chartDescription(run, kind)), "description");
    }

    // Rounded as the tables round, half to even, with a decimal point.
    void numbersAreWrittenAsInTheTables() {
        RunState run;
        run.startValues.generationCount = 200;
        // This value and its complement 0.9375 are exact in binary, so both are true ties; the
        // even third digit is 2 for the one and 8 for the other.
        run.history.frequencyA[0] = 0.0625; // 0.062 after rounding half to even
        run.history.frequencyA[200] = 1.0;
        const std::string text = chartDescription(run, ChartKind::Allele);
        QVERIFY2(text.find("Allel A von 0.062 auf 1.000.") != std::string::npos, text.c_str());
        QVERIFY2(text.find("Allel a von 0.938 auf 0.000.") != std::string::npos, text.c_str());
        QVERIFY(text.find("200 Generationen") != std::string::npos);
    }
};

QTEST_APPLESS_MAIN(ChartDescriptionTest)
#include "tst_chart_description.moc"

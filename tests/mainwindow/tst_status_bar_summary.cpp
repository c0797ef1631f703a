/*
 * Checks the texts that the status bar shows and speaks for a set of start values and an
 * inheritance mode. The written texts come from statusBarTexts, indexed by panel, and the spoken
 * ones from statusPanelSpokenTexts, taken in the order returned. Both are joined with bars into
 * one string, so a panel that is missing, added or out of order fails the comparison as surely as
 * a wrong word.
 */
#include "core/status/status_bar_summary.h"

#include <QtTest>

using namespace zygora;

// QtTest keeps table cells as QVariants, so both types need a metatype before addColumn and QFETCH
// can use them.
Q_DECLARE_METATYPE(zygora::StartValues)
Q_DECLARE_METATYPE(zygora::InheritanceMode)

namespace {

// Picks the twelve panels that depend on the values or the mode, in the order the expected strings
// list them. The fixed captions are left out and have their own test.
QStringList writtenPanels(const StartValues &values, InheritanceMode mode) {
    const auto texts = statusBarTexts(values, mode);
    QStringList written;
    for (StatusPanelId panel :
         {panelMutationABName, panelMutationABRate, panelMutationBAName, panelMutationBARate,
          panelFitnessAAName, panelFitnessAAValue, panelFitnessABName, panelFitnessABValue,
          panelFitnessBBName, panelFitnessBBValue, panelSelectionStartValue, panelDriftValue})
        written << QString::fromStdString(texts[panel]);
    return written;
}

} // namespace

class StatusBarSummaryTest : public QObject {
    Q_OBJECT

private slots:
    void summarisesTheStartValues_data() {
        QTest::addColumn<StartValues>("values");
        QTest::addColumn<InheritanceMode>("mode");
        QTest::addColumn<QString>("expected");

        QTest::newRow("defaults, dominant-recessive")
            << defaultStartValues() << InheritanceMode::DominantRecessive
            << "A->a|0.0 %|a->A|0.0 %|AA|100 %|Aa|100 %|aa|100 %|1|Ja";
        // With equal values the mode changes only the names: the second allele is written B
        // instead of a, so Aa becomes AB and aa becomes BB.
        QTest::newRow("defaults, intermediate")
            << defaultStartValues() << InheritanceMode::Intermediate
            << "A->B|0.0 %|B->A|0.0 %|AA|100 %|AB|100 %|BB|100 %|1|Ja";

        // Each changed field differs from its default and from the other changed ones, so swapped
        // panels show. Rates keep one decimal, fitness values are whole numbers.
        StartValues changed = defaultStartValues();
        changed.mutationAB = 0.5;
        changed.mutationBA = 1.2;
        changed.fitnessAB = 90;
        changed.fitnessBB = 0;
        changed.selectionStart = 5;
        changed.driftEnabled = false;
        QTest::newRow("changed values, intermediate")
            << changed << InheritanceMode::Intermediate
            << "A->B|0.5 %|B->A|1.2 %|AA|100 %|AB|90 %|BB|0 %|5|Nein";

        // 10.0 has two digits before the point and must still keep its decimal.
        StartValues large = defaultStartValues();
        large.mutationAB = 10.0;
        large.mutationBA = 2.5;
        large.fitnessAA = 75;
        large.selectionStart = 12;
        QTest::newRow("two-digit rate, 2.5 %")
            << large << InheritanceMode::DominantRecessive
            << "A->a|10.0 %|a->A|2.5 %|AA|75 %|Aa|100 %|aa|100 %|12|Ja";
    }
    void summarisesTheStartValues() {
        QFETCH(StartValues, values);
        QFETCH(InheritanceMode, mode);
        QFETCH(QString, expected);
        QCOMPARE(writtenPanels(values, mode).join('|'), expected);
    }

    void keepsTheFixedCaptions() {
        const auto texts = statusBarTexts(defaultStartValues(), InheritanceMode::DominantRecessive);
        // The leading space belongs to the caption.
        QCOMPARE(texts[panelMutationCaption], " Mutation ...");
        QCOMPARE(texts[panelFitnessCaption], "Rel. reprod. Fitness ...");
        QCOMPARE(texts[panelSelectionStartCaption], "Sel. Beginn");
        QCOMPARE(texts[panelGenerationCaption], "Gen.");
        QCOMPARE(texts[panelDriftCaption], "Gendrift");
    }

    // Read out panel by panel, the status bar makes sentences.
    void speaksEveryPanelInWords_data() {
        QTest::addColumn<InheritanceMode>("mode");
        QTest::addColumn<QString>("expected");
        QTest::newRow("dominant-recessive")
            << InheritanceMode::DominantRecessive
            << "Mutation|A nach a|Mutationsrate A nach a: 0.5 %|a nach A|"
               "Mutationsrate a nach A: 1.2 %|Relative reproduktive Fitness|AA|Fitness AA: 100 %|"
               "Aa|Fitness Aa: 90 %|aa|Fitness aa: 0 %|Selektionsbeginn|"
               "Selektion ab Generation 5|Generation|Gendrift|Gendrift: Nein";
        QTest::newRow("intermediate")
            << InheritanceMode::Intermediate
            << "Mutation|A nach B|Mutationsrate A nach B: 0.5 %|B nach A|"
               "Mutationsrate B nach A: 1.2 %|Relative reproduktive Fitness|AA|Fitness AA: 100 %|"
               "AB|Fitness AB: 90 %|BB|Fitness BB: 0 %|Selektionsbeginn|"
               "Selektion ab Generation 5|Generation|Gendrift|Gendrift: Nein";
    }
    void speaksEveryPanelInWords() {
        QFETCH(InheritanceMode, mode);
        StartValues values = defaultStartValues();
        values.mutationAB = 0.5;
        values.mutationBA = 1.2;
        values.fitnessAB = 90;
        values.fitnessBB = 0;
        values.selectionStart = 5;
        values.driftEnabled = false;
        QStringList spoken;
        // Takes in every panel, captions included: the five captions and the twelve written panels
        // give the 17 parts of the expected string.
        for (const std::string &text : statusPanelSpokenTexts(values, mode))
            spoken << QString::fromStdString(text);
        QTEST(spoken.join('|'), "expected");
    }
};

QTEST_APPLESS_MAIN(StatusBarSummaryTest)
#include "tst_status_bar_summary.moc"

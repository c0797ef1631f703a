/*
 * Checks how a chart's start values become its caption. startValuePhrases turns them into a fixed
 * order of phrases, and captionLines packs phrases into lines for as long as the caller's
 * predicate accepts the line.
 */
#include "core/export/chart_caption.h"

#include <QtTest>

#include <string>
#include <vector>

using namespace zygora;

using Phrases = std::vector<std::string>;

class ChartCaptionTest : public QObject {
    Q_OBJECT

private slots:
    void phrasesStateEveryStartValue() {
        StartValues values = defaultStartValues();
        // No two numbers are alike, so a phrase that took the wrong field would show.
        values.populationSize = 250;
        values.initialFrequency = 0.125;
        values.generationCount = 80;
        values.mutationAB = 1.5;
        values.mutationBA = 0.2;
        values.fitnessAA = 90;
        values.fitnessAB = 100;
        values.fitnessBB = 30;
        values.selectionStart = 12;
        values.driftEnabled = false;
        QCOMPARE(
            startValuePhrases(values, InheritanceMode::DominantRecessive),
            (Phrases{"N = 250", "p = 0.125", "80 Generationen", "Mutation A->a 1.5 %, a->A 0.2 %",
                     "Fitness AA 90 %, Aa 100 %, aa 30 %", "Selektion ab Generation 12",
                     "Gendrift: Nein", "Erbgang: dominant - rezessiv"}));
        // Only this mode names the second allele B instead of a; the indexes rely on the order of
        // phrases above.
        const Phrases intermediate = startValuePhrases(values, InheritanceMode::Intermediate);
        QCOMPARE(intermediate[3], "Mutation A->B 1.5 %, B->A 0.2 %");
        QCOMPARE(intermediate[4], "Fitness AA 90 %, AB 100 %, BB 30 %");
        QCOMPARE(intermediate[7], "Erbgang: intermediär");
    }

    void linesTakeAsManyPhrasesAsFit_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("all on one line") << 100 << QStringList{"ab; cde; f; ghij"};
        // The separator counts: at width 8 "ab; cde" takes 7, and "; f" would make it 10.
        QTest::newRow("two lines") << 8 << QStringList{"ab; cde", "f; ghij"};
        QTest::newRow("too long for any line alone") << 3 << QStringList{"ab", "cde", "f", "ghij"};
    }
    void linesTakeAsManyPhrasesAsFit() {
        QFETCH(int, width);
        QFETCH(QStringList, lines);
        // Width is counted in bytes, which equals characters for these ASCII phrases.
        const auto fits = [width](std::string_view line) {
            return static_cast<int>(line.size()) <= width;
        };
        QStringList found;
        for (const std::string &line : captionLines({"ab", "cde", "f", "ghij"}, fits))
            found << QString::fromStdString(line);
        QCOMPARE(found, lines);
    }
};

QTEST_APPLESS_MAIN(ChartCaptionTest)
#include "tst_chart_caption.moc"

/*
 * Checks the German texts around a lesson: the explanations of terms, the terms that bars, status
 * values and result rows refer to, and the names and values of the status line. isExplained ties
 * these together, as it looks a term up in the very list whose entries are checked for doubles and
 * length. So a term renamed in one place but not in the other fails here. The status line is
 * compared as whole lists, which makes its order count as much as its wording.
 */
#include "core/experiment/experiment_texts.h"
#include "core/lesson/lesson_texts.h"
#include "core/lesson/status_values.h"
#include "core/lesson/term_explanations.h"
#include "distinct_start_values.h"

#include <QtTest>

#include <algorithm>
#include <set>

Q_DECLARE_METATYPE(zygora::StartValues)
Q_DECLARE_METATYPE(zygora::InheritanceMode)

using namespace zygora;

namespace {

bool isExplained(std::string_view term) {
    // Kept in a variable so that begin() and end() come from the same list.
    const auto explanations = termExplanations();
    return std::any_of(explanations.begin(), explanations.end(),
                       [term](const TermExplanation &e) { return e.term == term; });
}

// Sentences end with a full stop, a question or an exclamation mark before a blank or the end;
// the point inside a number like 0.5 ends none.
qsizetype sentenceCount(std::string_view text) {
    qsizetype count = 0;
    // The test for the end comes first, so text[i + 1] isn't read beyond the text. An abbreviation
    // counts too: "z. B. hier." gives three, because each of its points stands before a blank or
    // the end.
    for (std::size_t i = 0; i < text.size(); ++i)
        if ((text[i] == '.' || text[i] == '?' || text[i] == '!') &&
            (i + 1 == text.size() || text[i + 1] == ' '))
            ++count;
    return count;
}

} // namespace

class LessonTextsTest : public QObject {
    Q_OBJECT

private slots:
    void shownGenerationNamesTheRunsEnd() {
        QCOMPARE(shownGeneration(12, 50), std::string("Generation 12 von 50"));
        QCOMPARE(shownGeneration(0, 300), std::string("Generation 0 von 300"));
        QCOMPARE(flowSpeedText(10), std::string("10 Generationen pro Sekunde"));
        QCOMPARE(explainButtonName("Populationsgröße N"),
                 std::string("Erklärung: Populationsgröße N"));
    }

    // Each term once, with a title and one to three sentences that end properly.
    void everyTermIsExplainedOnceInAFewSentences() {
        std::set<std::string_view> terms;
        for (const TermExplanation &explanation : termExplanations()) {
            // insert reports false in second when the term is already there, which is how a double
            // entry shows.
            QVERIFY2(terms.insert(explanation.term).second, explanation.term.data());
            QVERIFY(!explanation.title.empty());
            const qsizetype sentences = sentenceCount(explanation.text);
            QVERIFY2(sentences >= 1 && sentences <= 3, explanation.term.data());
            // The check above found at least one sentence, so the text isn't empty and back() has
            // a character to read.
            QVERIFY2(explanation.text.back() == '.', explanation.term.data());
        }
        // These terms have to exist whatever else the list holds; the loop above would not notice
        // one that was taken out.
        for (const std::string_view term :
             {"drift", "alleleFrequency", "genotypeFrequency", "hardyWeinberg", "dominantRecessive",
              "intermediate", "versuchsreihe", "populationCount", "wrightFisher", "migration",
              "fixation", "expectation", "fst", "bottleneck", "seed"})
            QVERIFY2(isExplained(term), term.data());
    }

    void everyBarAndStatusValueHasAnExplainedTerm() {
        for (const StartValueBar bar : startValueBars)
            QVERIFY(isExplained(termOfBar(bar)));
        // Written with zygora:: because the test slot of the same name hides the function inside
        // this class.
        for (const StatusValue &value :
             zygora::statusValues(defaultStartValues(), InheritanceMode::DominantRecessive))
            QVERIFY2(isExplained(value.term), value.name.c_str());
        // The bars of one kind share a term: BB stands here for the fitness bars and BA for the
        // mutation bars.
        QCOMPARE(termOfBar(StartValueBar::FitnessBB), std::string_view("fitness"));
        QCOMPARE(termOfBar(StartValueBar::MutationBA), std::string_view("mutation"));
    }

    // The result's rows and its note name only explained terms, and the rows a pupil asks about
    // name one.
    void everyResultTermIsExplained() {
        // Goes through the rows by number, so a newly added row is checked as well. An empty term
        // is allowed and means that the row offers no explanation.
        for (std::size_t row = 0; row < resultRowCount; ++row) {
            const std::string_view term = resultRowTerm(static_cast<ResultRow>(row));
            QVERIFY2(term.empty() || isExplained(term), term.data());
        }
        for (const ResultRow row : {rowFixed, rowLost, rowMeanHeterozygosity, rowFixationIndex})
            QVERIFY(!resultRowTerm(row).empty());
        // A result whose settings hold a bottleneck gets a note with an explained term; an
        // untouched result gets none.
        ExperimentResult afterBottleneck;
        afterBottleneck.settings.bottleneck = Bottleneck{};
        QVERIFY(isExplained(theoryNoteTerm(afterBottleneck)));
        QVERIFY(theoryNoteTerm(ExperimentResult{}).empty());
    }

    // Each row: the names and values in the status line's order.
    void statusValues_data() {
        QTest::addColumn<StartValues>("values");
        QTest::addColumn<InheritanceMode>("mode");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QStringList>("shown");

        // Shared by the first and the last row, which both use dominant-recessive inheritance and
        // therefore name the second allele a. The intermediate row calls it B and needs its own
        // list.
        const QStringList dominantNames{
            "Populationsgröße N", "p(A) am Anfang",         "Generationen", "Gendrift",
            "Mutation A→a",       "Mutation a→A",           "Fitness AA",   "Fitness Aa",
            "Fitness aa",         "Selektion ab Generation"};
        QTest::newRow("standard values, dominant-recessive")
            << defaultStartValues() << InheritanceMode::DominantRecessive << dominantNames
            << QStringList{"1000",  "0.500", "50",    "Ja",    "0.0 %",
                           "0.0 %", "100 %", "100 %", "100 %", "1"};

        // No two values are alike, so two swapped entries show up, which the standard values with
        // their equal rates and fitnesses would hide.
        QTest::newRow("every value different, intermediate")
            << distinctStartValues() << InheritanceMode::Intermediate
            << QStringList{"Populationsgröße N", "p(A) am Anfang",
                           "Generationen",       "Gendrift",
                           "Mutation A→B",       "Mutation B→A",
                           "Fitness AA",         "Fitness AB",
                           "Fitness BB",         "Selektion ab Generation"}
            << QStringList{"2345",  "0.370", "120",  "Nein", "1.2 %",
                           "3.4 %", "10 %",  "20 %", "30 %", "15"};

        // A loaded file can hold what no bar reaches; the values read as they are.
        StartValues loaded;
        loaded.populationSize = 20;
        loaded.initialFrequency = 1.5;
        loaded.generationCount = 300;
        loaded.mutationAB = 12.5;
        // 0.25 is exact in binary, so rounding to one decimal meets a true tie and goes to the
        // even digit: 0.2, not 0.3.
        loaded.mutationBA = 0.25;
        loaded.fitnessAA = 150;
        loaded.fitnessAB = -1;
        loaded.fitnessBB = 101;
        loaded.selectionStart = 5000;
        loaded.driftEnabled = true;
        QTest::newRow("values outside the bars, dominant-recessive")
            << loaded << InheritanceMode::DominantRecessive << dominantNames
            << QStringList{"20",    "1.500", "300",  "Ja",    "12.5 %",
                           "0.2 %", "150 %", "-1 %", "101 %", "5000"};
    }
    void statusValues() {
        QFETCH(StartValues, values);
        QFETCH(InheritanceMode, mode);
        QStringList names;
        QStringList shown;
        // Splits the pairs into two lists, so a failure tells whether a name or a value is wrong
        // and at which place.
        for (const StatusValue &value : zygora::statusValues(values, mode)) {
            names << QString::fromStdString(value.name);
            shown << QString::fromStdString(value.value);
        }
        QTEST(names, "names");
        QTEST(shown, "shown");
    }
};

// The texts need neither an event loop nor a window, so no application object is made.
QTEST_APPLESS_MAIN(LessonTextsTest)
#include "tst_lesson_texts.moc"

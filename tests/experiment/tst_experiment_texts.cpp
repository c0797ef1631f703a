/*
 * Checks the German texts made from an experiment: the summary of start values, the heading, the
 * caption phrases, the table of observed and expected figures, the histogram in words and the
 * theory note, as well as the reading of a seed from text. Most tests take one fixed set of four
 * short curves, turn it into a result with summarizeExperiment and compare the finished wording
 * character by character. Because the curves stay the same while model and start values vary, a
 * change in the text comes from the settings and not from the data. Any change to wording,
 * rounding or punctuation in the text functions has to be repeated here.
 */
#include "core/experiment/experiment_texts.h"

#include <QtTest>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

using namespace zygora;

// Needed for the columns that hold an optional seed or an inheritance mode; both types have to be
// known to Qt's metatype system.
Q_DECLARE_METATYPE(std::optional<std::uint64_t>)
Q_DECLARE_METATYPE(InheritanceMode)

namespace {

// Sets the number of generations to 3 whatever the given values say, because the list below holds
// 4 populations with 4 values each, generations 0 to 3. The curves are fixed data, not simulated,
// so model and values influence only the evaluation. They end at exactly 1.0, 0.0, 0.0 and 0.7,
// which gives the same outcomes under both models.
ExperimentResult fourPopulations(ExperimentModel model, const StartValues &values) {
    ExperimentSettings settings;
    settings.model = model;
    settings.populationCount = 4;
    settings.seed = 77;
    settings.values = values;
    settings.values.generationCount = 3;
    return summarizeExperiment(settings, {0.5, 0.8, 1.0, 1.0,   // fixed from generation 2
                                          0.5, 0.3, 0.1, 0.0,   // lost at generation 3
                                          0.5, 0.2, 0.0, 0.0,   // lost from generation 2
                                          0.5, 0.5, 0.6, 0.7}); // mixed
}

// Only the population size differs from the defaults: 10 individuals carry 20 gene copies, which
// is where the 1/20 in the expected figures comes from. Those figures also rest on the defaults
// giving p = 0.5 without mutation or selection, so changed defaults would change them too.
StartValues neutralValues() {
    StartValues values = defaultStartValues();
    values.populationSize = 10;
    return values;
}

} // namespace

class ExperimentTextsTest : public QObject {
    Q_OBJECT

private slots:
    // The same numbers are written twice, and only the names of the second allele and its
    // genotypes change with the mode: a, Aa and aa against B, AB and BB.
    void summaryNamesTheStartValuesInTheMode_data() {
        QTest::addColumn<InheritanceMode>("mode");
        QTest::addColumn<QString>("summary");
        QTest::newRow("dominant-recessive")
            << InheritanceMode::DominantRecessive
            << "N = 2500, p = 0.35, 120 Generationen, Mutation A->a 0.5 %, a->A 1.2 %, Fitness "
               "AA 100 %, Aa 90 %, aa 0 %, Selektion ab Generation 7";
        QTest::newRow("intermediate")
            << InheritanceMode::Intermediate
            << "N = 2500, p = 0.35, 120 Generationen, Mutation A->B 0.5 %, B->A 1.2 %, Fitness "
               "AA 100 %, AB 90 %, BB 0 %, Selektion ab Generation 7";
    }
    void summaryNamesTheStartValuesInTheMode() {
        QFETCH(InheritanceMode, mode);
        QFETCH(QString, summary);
        // The values set here differ from one another, so that two fields swapped in the text
        // would show up. Fitness AA is left at its default, which the summary prints as 100 %.
        StartValues values = defaultStartValues();
        values.populationSize = 2500;
        values.initialFrequency = 0.35;
        values.generationCount = 120;
        values.mutationAB = 0.5;
        values.mutationBA = 1.2;
        values.fitnessAB = 90;
        values.fitnessBB = 0;
        values.selectionStart = 7;
        QCOMPARE(QString::fromStdString(startValueSummary(values, mode)), summary);
    }

    // An empty optional stands for text that gives no seed, which keeps it apart from the valid
    // seed 0.
    void seedIsANumberOfDigitsWithin64Bits_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<std::optional<std::uint64_t>>("seed");
        QTest::newRow("empty: no seed") << "" << std::optional<std::uint64_t>();
        QTest::newRow("zero") << "0" << std::optional<std::uint64_t>(0);
        QTest::newRow("leading zeros") << "0042" << std::optional<std::uint64_t>(42);
        // 2^64 - 1 is the largest value that fits; the next row is one more and must be refused
        // rather than wrap round to 0.
        QTest::newRow("largest") << "18446744073709551615"
                                 << std::optional<std::uint64_t>(18446744073709551615u);
        QTest::newRow("one above the largest")
            << "18446744073709551616" << std::optional<std::uint64_t>();
        // Signs and leading blanks are refused although standard conversions such as strtoull
        // accept them; there, "-1" would turn into the largest seed.
        QTest::newRow("minus") << "-1" << std::optional<std::uint64_t>();
        QTest::newRow("plus") << "+1" << std::optional<std::uint64_t>();
        QTest::newRow("letter after digits") << "12a" << std::optional<std::uint64_t>();
        QTest::newRow("blank before") << " 12" << std::optional<std::uint64_t>();
    }
    void seedIsANumberOfDigitsWithin64Bits() {
        QFETCH(QString, text);
        QFETCH(std::optional<std::uint64_t>, seed);
        QCOMPARE(seedFromText(text.toStdString()), seed);
    }

    void figuresShowObservedBesideExpected() {
        const ExperimentResult result =
            fourPopulations(ExperimentModel::WrightFisher, neutralValues());
        // Each row holds caption, observed and expected text. One of four populations is fixed,
        // hence 25.0 %. The two losses fall in generations 3 and 2, hence a mean of 2.5 and the
        // range 2 to 3. Mean p at the end is (1 + 0 + 0 + 0.7) / 4 = 0.425.
        const std::array<ResultFigure, resultRowCount> expected{{
            // Expected in generation 3 of the exact chain of 20 gene copies.
            {"Fixiert (p = 1)", "1 (25.0 %)", "0.2 %"},
            {"Verloren (p = 0)", "2 (50.0 %)", "0.2 %"},
            {"Noch gemischt", "1 (25.0 %)", "99.6 %"},
            {"Generation der Fixierung", "Mittel 2.0, 2 bis 2", "Mittel 2.9"},
            {"Generation des Verlusts", "Mittel 2.5, 2 bis 3", "Mittel 2.9"},
            {"Mittleres p am Ende", "0.425", "0.500"},
            // 2pq: 0.7 * 0.3 * 2 / 4; expected 0.5 * (1 - 1/20)^3
            {"Mittleres 2pq am Ende", "0.105", "0.429"},
            // Hs 0.105 against Ht 2 * 0.425 * 0.575; expected 1 - (1 - 1/20)^3
            {"F_ST am Ende", "0.785", "0.143"},
        }};
        const auto figures = resultFigures(result);
        for (std::size_t i = 0; i < figures.size(); ++i) {
            // Comparing as QString makes a failed check print both texts, and going field by field
            // shows which part of a row differs.
            QCOMPARE(QString::fromStdString(figures[i].caption),
                     QString::fromStdString(expected[i].caption));
            QCOMPARE(QString::fromStdString(figures[i].observed),
                     QString::fromStdString(expected[i].observed));
            QCOMPARE(QString::fromStdString(figures[i].expected),
                     QString::fromStdString(expected[i].expected));
        }
        QCOMPARE(QString::fromStdString(experimentHeading(result)),
                 "4 Populationen, Wright-Fisher, 3 Generationen, Startwert des Zufalls 77");
    }

    // Beneath a printed or saved chart: what was run, then the start values with the
    // experiment's generations (3), not the main window's (50), and the mode's names.
    void captionNamesTheExperimentThenItsStartValues() {
        StartValues values = neutralValues();
        // This 50 must not reach the caption: fourPopulations replaces it with 3, and the two
        // checks on generations below tell the numbers apart.
        values.generationCount = 50;
        const ExperimentResult result = fourPopulations(ExperimentModel::WrightFisher, values);
        const auto phrases = experimentCaptionPhrases(result, InheritanceMode::Intermediate);
        QCOMPARE(phrases.front(), experimentHeading(result));
        // Looks for a whole phrase, not for a part of one, so "N = 10" has to be an entry of its
        // own in the list.
        const auto has = [&phrases](const std::string &phrase) {
            return std::find(phrases.begin(), phrases.end(), phrase) != phrases.end();
        };
        QVERIFY(has("3 Generationen"));
        QVERIFY(!has("50 Generationen"));
        QVERIFY(has("N = 10"));
        QVERIFY(has("Erbgang: intermediär"));
    }

    // Islands of 10 with m = 0.1 and a bottleneck of 5 in generations 2 and 3.
    void islandsAndBottleneckAreNamedAndExplained() {
        // Settings and frequencies both come from the helper, so only migration and bottleneck
        // differ from the plain run. Summarizing again is necessary because the expectation
        // depends on these settings.
        ExperimentSettings settings =
            fourPopulations(ExperimentModel::WrightFisher, neutralValues()).settings;
        settings.migration = 0.1;
        // First generation, last generation and size: both generations 2 and 3 have only 5
        // individuals, that is 10 gene copies.
        settings.bottleneck = Bottleneck{2, 3, 5};
        const ExperimentResult result = summarizeExperiment(
            settings, fourPopulations(ExperimentModel::WrightFisher, neutralValues()).frequencies);
        QCOMPARE(QString::fromStdString(experimentHeading(result)),
                 "4 Populationen, Wright-Fisher, 3 Generationen, Migration m = 0.1, Engpass N = 5 "
                 "in Generation 2 bis 3, Startwert des Zufalls 77");
        const auto figures = resultFigures(result);
        // Final p 1, 0, 0, 0.7: F_ST = 1 - 0.105 / (2 * 0.425 * 0.575). Expected:
        // F_1 = 1/20, F_2 = 1/10 + 0.9 * 0.81 * F_1, F_3 = 1/10 + 0.9 * 0.81 * F_2.
        QCOMPARE(figures[rowFixationIndex], (ResultFigure{"F_ST am Ende", "0.785", "0.199"}));
        // With migration the populations are no longer independent, so the rows before F_ST show
        // no expected value. The caption serves as the message, to name the row that fails.
        for (std::size_t row = 0; row < rowFixationIndex; ++row)
            QVERIFY2(figures[row].expected.empty(), figures[row].caption.c_str());
        // Sizes 10, 5, 5 in generations 1 to 3: N_e = 3 / (1/10 + 1/5 + 1/5) = 6.
        QCOMPARE(QString::fromStdString(theoryNote(result)),
                 "Mit Migration hängen die Populationen voneinander ab; für Fixierung und Verlust "
                 "gibt es darum keinen einfachen Erwartungswert. Erwartet ist F_ST nach dem "
                 "Inselmodell, das nur Gendrift und Migration kennt: F_ST nähert sich dem "
                 "Gleichgewicht 1/(1 + 4Nm) = 0.200. Effektive Populationsgröße N_e = 6.0: das "
                 "harmonische Mittel der Größen in den Generationen 1 bis 3. In jeder Generation "
                 "t sinkt 2pq im Mittel um den Faktor 1 - 1/(2 N_t).");
    }

    // The expected note is put together from up to three parts: the opening with the method in
    // brackets, the eventual fixation where there is one, and the closing part on populations
    // drifting apart without migration.
    void noteSaysWhatIsExpected_data() {
        QTest::addColumn<ExperimentModel>("model");
        QTest::addColumn<int>("populationSize");
        QTest::addColumn<double>("mutation");
        QTest::addColumn<int>("fitnessBB");
        QTest::addColumn<QString>("note");
        const QString expected = "Erwartet: der Mittelwert über unendlich viele Populationen "
                                 "mit denselben Startwerten, in Generation 3 ";
        const auto wf = ExperimentModel::WrightFisher;
        const QString apart = " Ohne Migration driften die Populationen auseinander: nach dem "
                              "Inselmodell schrumpft der Abstand von F_ST zu 1 in jeder Generation "
                              "t um den Anteil 1/(2 N_t), F_ST strebt gegen 1.";
        QTest::newRow("neutral Wright-Fisher")
            << wf << 10 << 0.0 << 100
            << expected +
                   "(exakte Wright-Fisher-Kette). Liefen die Generationen immer weiter, "
                   "würde A am Ende in 50.0 % der Populationen fixiert." +
                   apart;
        // Fitness 80 for BB favours A, which lifts its chance of fixation from the neutral 50.0 %
        // to 92.3 %. Only here does the note name Kimura's approximation; without selection the
        // chance is simply the start frequency.
        QTest::newRow("Wright-Fisher with selection")
            << wf << 10 << 0.0 << 80
            << expected +
                   "(exakte Wright-Fisher-Kette). Liefen die Generationen immer weiter, "
                   "würde A am Ende in 92.3 % der Populationen fixiert "
                   "(Diffusionsnäherung nach Kimura)." +
                   apart;
        QTest::newRow("Wright-Fisher with mutation: never fixed for good")
            << wf << 10 << 0.5 << 100 << expected + "(exakte Wright-Fisher-Kette)." + apart;
        // At 30000 individuals the bracket names an approximation instead of the exact chain,
        // while the neutral chance of fixation stays at 50.0 % because it does not depend on the
        // population size.
        QTest::newRow("large population")
            << wf << 30000 << 0.0 << 100
            << expected +
                   "(Näherung für große Populationen). Liefen die Generationen immer "
                   "weiter, würde A am Ende in 50.0 % der Populationen fixiert." +
                   apart;
        QTest::newRow("main window's model: what the populations did")
            << ExperimentModel::MainWindow << 10 << 0.0 << 100
            << QString("Für das Modell des Hauptfensters gibt es keine Theorie zum Vergleich. In "
                       "dieser Versuchsreihe ging A öfter verloren, als es fixiert wurde (2 zu "
                       "1).");
    }
    void noteSaysWhatIsExpected() {
        QFETCH(ExperimentModel, model);
        QFETCH(int, populationSize);
        QFETCH(double, mutation);
        QFETCH(int, fitnessBB);
        QFETCH(QString, note);
        StartValues values = neutralValues();
        values.populationSize = populationSize;
        values.mutationAB = mutation;
        values.fitnessBB = fitnessBB;
        const ExperimentResult result = fourPopulations(model, values);
        QCOMPARE(QString::fromStdString(theoryNote(result)), note);
        // Comparing with this flag checks both directions: for the main window's model expected
        // values and the F_ST caption must be empty, for Wright-Fisher they must be filled. The
        // captions with the limits 0.9999 and 0.0001 likewise belong to the main window's model
        // alone.
        const bool mainWindowModel = model == ExperimentModel::MainWindow;
        const auto figures = resultFigures(result);
        for (std::size_t row = 0; row < rowFixationIndex; ++row)
            QCOMPARE(figures[row].expected.empty(), mainWindowModel);
        QCOMPARE(figures[rowFixationIndex].caption.empty(), mainWindowModel);
        QCOMPARE(figures[rowFixed].caption == "Fixiert (p ≥ 0.9999)", mainWindowModel);
        QCOMPARE(figures[rowLost].caption == "Verloren (p ≤ 0.0001)", mainWindowModel);
    }

    // The histogram in words: every class with its count, the last class closed at 1.
    void histogramIsDescribedClassByClass() {
        const ExperimentResult result =
            fourPopulations(ExperimentModel::WrightFisher, neutralValues());
        // The finals 1.0, 0.0, 0.0 and 0.7 fill three classes. 0.7 belongs to the class it opens,
        // not to the one ending there, and 1.0 is counted in the last.
        QCOMPARE(QString::fromStdString(finalFrequencyHistogramDescription(result)),
                 "0.0 bis unter 0.1: 2, 0.1 bis unter 0.2: 0, 0.2 bis unter 0.3: 0, "
                 "0.3 bis unter 0.4: 0, 0.4 bis unter 0.5: 0, 0.5 bis unter 0.6: 0, "
                 "0.6 bis unter 0.7: 0, 0.7 bis unter 0.8: 1, 0.8 bis unter 0.9: 0, "
                 "0.9 bis 1.0: 1.");
    }

    // The main window's model has no theory; its note tells what the populations on screen did.
    void mainWindowNoteFollowsTheCounts_data() {
        QTest::addColumn<std::vector<double>>("finals");
        QTest::addColumn<QString>("ending");
        // 0.99995 counts as fixed because it lies above the limit of 0.9999, which gives 2 to 1.
        // In the next row 0.00005 counts as lost in the same way. The larger count is named first
        // in both sentences.
        QTest::newRow("more fixed") << std::vector<double>{1.0, 0.99995, 0.0, 0.5}
                                    << "wurde A öfter fixiert als verloren (2 zu 1).";
        QTest::newRow("more lost") << std::vector<double>{0.0, 0.00005, 0.0, 1.0}
                                   << "ging A öfter verloren, als es fixiert wurde (3 zu 1).";
        QTest::newRow("as often") << std::vector<double>{0.0, 1.0, 0.3, 0.7}
                                  << "wurde A gleich oft fixiert wie verloren (je 1).";
        QTest::newRow("neither") << std::vector<double>{0.2, 0.5, 0.3, 0.7}
                                 << "wurde A in keiner Population fixiert oder verloren.";
    }
    void mainWindowNoteFollowsTheCounts() {
        QFETCH(std::vector<double>, finals);
        QFETCH(QString, ending);
        ExperimentSettings settings;
        settings.model = ExperimentModel::MainWindow;
        settings.populationCount = 4;
        // One generation means two values per population: the loop below adds the start value 0.5
        // and the final value, eight numbers in all.
        settings.values.generationCount = 1;
        std::vector<double> curves;
        for (const double p : finals)
            curves.insert(curves.end(), {0.5, p});
        const QString note =
            QString::fromStdString(theoryNote(summarizeExperiment(settings, curves)));
        QCOMPARE(note, "Für das Modell des Hauptfensters gibt es keine Theorie zum Vergleich. In "
                       "dieser Versuchsreihe " +
                           ending);
    }

    // With every fitness at 0 % nobody would survive selection, which the main window's model
    // passes over: the note says so, and from which generation on.
    void mainWindowNoteSaysWhenNothingWouldSurvive_data() {
        QTest::addColumn<int>("fitnessBB");
        QTest::addColumn<int>("selectionStart");
        QTest::addColumn<QString>("note");
        // The placeholder takes the first generation with selection, which is one more than the
        // selection start: a start of 0 means generation 1.
        const QString nobody = "Alle drei Genotypen haben die Fitness 0 %: ab Generation %1 "
                               "würde kein Individuum überleben, keine Population könnte "
                               "bestehen. ";
        const QString counts = "Für das Modell des Hauptfensters gibt es keine Theorie zum "
                               "Vergleich. In dieser Versuchsreihe ging A öfter verloren, als es "
                               "fixiert wurde (2 zu 1).";
        const QString passedOver = "Das Modell des Hauptfensters rechnet dann einfach ohne "
                                   "Selektion weiter.";
        QTest::newRow("selection from the start") << 0 << 0 << nobody.arg(1) + passedOver;
        // In a run of 3 generations a start of 2 still takes effect in generation 3, so the note
        // says that selection is passed over. A start of 3 would act from generation 4, after the
        // end, and the usual counts follow instead.
        QTest::newRow("selection in the last generation") << 0 << 2 << nobody.arg(3) + passedOver;
        QTest::newRow("selection after the last generation") << 0 << 3 << nobody.arg(4) + counts;
        // The start is the largest 32-bit number, so adding one needs a wider type. The expected
        // generation is given as text and thus takes no part in such arithmetic.
        QTest::newRow("largest selection start")
            << 0 << std::numeric_limits<std::int32_t>::max() << nobody.arg("2147483648") + counts;
        // Fitness 1 for a single genotype is enough to leave out the warning, even with selection
        // from the start.
        QTest::newRow("one genotype survives") << 1 << 0 << counts;
    }
    void mainWindowNoteSaysWhenNothingWouldSurvive() {
        QFETCH(int, fitnessBB);
        QFETCH(int, selectionStart);
        QFETCH(QString, note);
        StartValues values = neutralValues();
        // AA and AB are 0 in every row, so the fitness of BB alone decides whether anyone could
        // survive.
        values.fitnessAA = 0;
        values.fitnessAB = 0;
        values.fitnessBB = fitnessBB;
        values.selectionStart = selectionStart;
        const ExperimentResult result = fourPopulations(ExperimentModel::MainWindow, values);
        QCOMPARE(QString::fromStdString(theoryNote(result)), note);
    }
};

QTEST_APPLESS_MAIN(ExperimentTextsTest)
#include "tst_experiment_texts.moc"

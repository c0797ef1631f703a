#include "core/experiment/experiment_texts.h"

#include <QtTest>

#include <optional>
#include <string>

using namespace zygora;

Q_DECLARE_METATYPE(std::optional<std::uint64_t>)
Q_DECLARE_METATYPE(InheritanceMode)

namespace {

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

StartValues neutralValues() {
    StartValues values = defaultStartValues();
    values.populationSize = 10;
    return values;
}

} // namespace

class ExperimentTextsTest : public QObject {
    Q_OBJECT

private slots:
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

    void seedIsANumberOfDigitsWithin64Bits_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<std::optional<std::uint64_t>>("seed");
        QTest::newRow("empty: no seed") << "" << std::optional<std::uint64_t>();
        QTest::newRow("zero") << "0" << std::optional<std::uint64_t>(0);
        QTest::newRow("leading zeros") << "0042" << std::optional<std::uint64_t>(42);
        QTest::newRow("largest") << "18446744073709551615"
                                 << std::optional<std::uint64_t>(18446744073709551615u);
        QTest::newRow("one above the largest")
            << "18446744073709551616" << std::optional<std::uint64_t>();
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
        const std::array<ResultFigure, resultRowCount> expected{{
            {"Fixiert (p = 1)", "1 (25.0 %)", "50.0 %"},
            {"Verloren (p = 0)", "2 (50.0 %)", "50.0 %"},
            {"Noch gemischt", "1 (25.0 %)", ""},
            {"Generation der Fixierung", "Mittel 2.0, 2 bis 2", ""},
            {"Generation des Verlusts", "Mittel 2.5, 2 bis 3", ""},
            {"Mittleres p am Ende", "0.425", "0.500"},
            // 2pq: 0.7 * 0.3 * 2 / 4; expected 0.5 * (1 - 1/20)^3
            {"Mittleres 2pq am Ende", "0.105", "0.429"},
        }};
        const auto figures = resultFigures(result);
        for (std::size_t i = 0; i < figures.size(); ++i) {
            QCOMPARE(QString::fromStdString(figures[i].caption),
                     QString::fromStdString(expected[i].caption));
            QCOMPARE(QString::fromStdString(figures[i].observed),
                     QString::fromStdString(expected[i].observed));
            QCOMPARE(QString::fromStdString(figures[i].expected),
                     QString::fromStdString(expected[i].expected));
        }
        QCOMPARE(QString::fromStdString(experimentHeading(result)),
                 "4 Populationen, Wright-Fisher, Startwert des Zufalls 77");
    }

    void theoryIsNamedOrItsAbsenceExplained_data() {
        QTest::addColumn<ExperimentModel>("model");
        QTest::addColumn<double>("mutation");
        QTest::addColumn<int>("fitnessBB");
        QTest::addColumn<QString>("noteStart");
        QTest::addColumn<bool>("expectsFixation");
        QTest::newRow("neutral Wright-Fisher")
            << ExperimentModel::WrightFisher << 0.0 << 100
            << "Erwartet nach der Theorie ohne Selektion" << true;
        QTest::newRow("Wright-Fisher with selection")
            << ExperimentModel::WrightFisher << 0.0 << 80 << "Erwartet nach der Diffusionsnäherung"
            << true;
        QTest::newRow("Wright-Fisher with mutation")
            << ExperimentModel::WrightFisher << 0.5 << 100 << "Mit Mutation gibt es" << false;
        QTest::newRow("main window's model") << ExperimentModel::MainWindow << 0.0 << 100
                                             << "Für das Modell des Hauptfensters" << false;
    }
    void theoryIsNamedOrItsAbsenceExplained() {
        QFETCH(ExperimentModel, model);
        QFETCH(double, mutation);
        QFETCH(int, fitnessBB);
        QFETCH(QString, noteStart);
        QFETCH(bool, expectsFixation);
        StartValues values = neutralValues();
        values.mutationAB = mutation;
        values.fitnessBB = fitnessBB;
        const ExperimentResult result = fourPopulations(model, values);
        const QString note = QString::fromStdString(theoryNote(result));
        QVERIFY2(note.startsWith(noteStart), qPrintable(note));
        QVERIFY(note.endsWith("erst später fixiert oder verloren.") == expectsFixation);
        const auto figures = resultFigures(result);
        QCOMPARE(!figures[rowFixed].expected.empty(), expectsFixation);
        QCOMPARE(!figures[rowMeanHeterozygosity].expected.empty(),
                 expectsFixation && fitnessBB == 100);
        const bool mainWindowModel = model == ExperimentModel::MainWindow;
        QCOMPARE(figures[rowFixed].caption == "Fixiert (p ≥ 0.9999)", mainWindowModel);
        QCOMPARE(figures[rowLost].caption == "Verloren (p ≤ 0.0001)", mainWindowModel);
    }

    // The histogram in words: every class with its count, the last class closed at 1.
    void histogramIsDescribedClassByClass() {
        const ExperimentResult result =
            fourPopulations(ExperimentModel::WrightFisher, neutralValues());
        QCOMPARE(QString::fromStdString(finalFrequencyHistogramDescription(result)),
                 "0.0 bis unter 0.1: 2, 0.1 bis unter 0.2: 0, 0.2 bis unter 0.3: 0, "
                 "0.3 bis unter 0.4: 0, 0.4 bis unter 0.5: 0, 0.5 bis unter 0.6: 0, "
                 "0.6 bis unter 0.7: 0, 0.7 bis unter 0.8: 1, 0.8 bis unter 0.9: 0, "
                 "0.9 bis 1.0: 1.");
    }
};

QTEST_APPLESS_MAIN(ExperimentTextsTest)
#include "tst_experiment_texts.moc"

/*
 * Writes experiment results as text tables and reads them back field by field, comparing each
 * field with the result it came from. The first test covers both models in three formats and
 * checks the whole layout: two head lines, a blank line, the table of generations, another blank
 * line and the table of populations. The second follows the F_ST column of islands until it runs
 * empty. Numbers are parsed with the locale that belongs to the decimal sign, so a wrong sign
 * fails as well.
 */
#include "core/experiment/experiment_export.h"
#include "core/experiment/experiment_run.h"
#include "core/experiment/experiment_texts.h"
#include "spreadsheet_fields.h"

#include <QLocale>
#include <QRegularExpression>
#include <QStringList>
#include <QtTest>

#include <tuple>

using namespace zygora;

Q_DECLARE_METATYPE(ExperimentModel)
Q_DECLARE_METATYPE(InheritanceMode)

namespace {

ExperimentResult smallPopulations(ExperimentModel model) {
    ExperimentSettings settings;
    settings.model = model;
    settings.populationCount = 40;
    settings.seed = 2024;
    // Wright-Fisher gets a smaller population, so that drift fixes or loses alleles within the 60
    // generations. The test needs such populations to see the last column filled.
    settings.values.populationSize = model == ExperimentModel::WrightFisher ? 8 : 100;
    settings.values.initialFrequency = 0.3;
    settings.values.generationCount = 60;
    return *runExperiment(settings);
}

QString outcomeWord(PopulationOutcome outcome) {
    return outcome == PopulationOutcome::Fixed  ? "fixiert"
           : outcome == PopulationOutcome::Lost ? "verloren"
                                                : "gemischt";
}

} // namespace

class ExperimentExportTest : public QObject {
    Q_OBJECT

private slots:
    void tablesReadBackAsTheResult_data() {
        QTest::addColumn<ExperimentModel>("model");
        QTest::addColumn<InheritanceMode>("mode");
        QTest::addColumn<char>("decimalSign");
        QTest::addColumn<char>("separator");
        QTest::addColumn<QString>("alsoSplitAt");
        QTest::addColumn<QLocale>("locale");
        const QLocale german(QLocale::German, QLocale::Germany);
        // A spreadsheet may split a CSV file at any of these signs, whatever separator was
        // written, so texts have to survive all three. The format with tabs is split at tabs alone
        // and passes an empty list.
        const QString csvSplits(",;\t");
        for (const auto &[name, model, mode] :
             {std::tuple{"Wright-Fisher", ExperimentModel::WrightFisher,
                         InheritanceMode::DominantRecessive},
              std::tuple{"main window's model", ExperimentModel::MainWindow,
                         InheritanceMode::Intermediate}}) {
            QTest::addRow("%s, German CSV", name)
                << model << mode << ',' << ';' << csvSplits << german;
            QTest::addRow("%s, C CSV", name)
                << model << mode << '.' << ',' << csvSplits << QLocale::c();
            QTest::addRow("%s, German text with tabs", name)
                << model << mode << ',' << '\t' << QString() << german;
        }
    }
    void tablesReadBackAsTheResult() {
        QFETCH(ExperimentModel, model);
        QFETCH(InheritanceMode, mode);
        QFETCH(char, decimalSign);
        QFETCH(char, separator);
        QFETCH(QString, alsoSplitAt);
        QFETCH(QLocale, locale);
        const ExperimentResult result = smallPopulations(model);
        QVERIFY(result.finalGeneration().fixedCount > 0 || result.finalGeneration().lostCount > 0);

        const QString text = QString::fromStdString(experimentTables(
            result, mode,
            {std::string(1, separator), std::string(1, decimalSign), alsoSplitAt.toStdString()}));
        QVERIFY(text.endsWith('\n'));
        // The last newline is removed first, as split() would otherwise add an empty line at the
        // end and the count below would be one too high.
        const QStringList lines = text.chopped(1).split('\n');
        const auto generations = static_cast<qsizetype>(result.generations.size());
        const auto populations = static_cast<qsizetype>(result.populations.size());
        // Two head lines and a blank, a header with the generations, a blank, then a header with
        // the populations. For 60 generations and 40 populations that is 3 + 1 + 61 + 1 + 1 + 40 =
        // 107.
        QCOMPARE(lines.size(), 3 + 1 + generations + 1 + 1 + populations);
        const QString sep(separator);

        // What was run and its start values, each one text cell wherever a spreadsheet splits.
        const QString whatWasRun[] = {
            "Versuchsreihe: " + QString::fromStdString(experimentHeading(result)),
            "Startwerte: " +
                QString::fromStdString(startValueSummary(result.settings.values, mode))};
        // Splitting at each sign in turn has to give a single field with the full text, even where
        // the text itself contains that sign.
        for (int i = 0; i < 2; ++i)
            for (const QChar splitAt : sep + alsoSplitAt)
                QCOMPARE(delimitedFields(lines[i], splitAt), QStringList{whatWasRun[i]});
        QCOMPARE(lines[2], QString());

        const QStringList table = lines.mid(3);
        // Several Wright-Fisher populations add their F_ST, the main window's model does not.
        QStringList generationColumns{"Generation", "Mittleres p", "Mittleres 2pq",
                                      "Anzahl fixiert", "Anzahl verloren"};
        if (model == ExperimentModel::WrightFisher)
            generationColumns << "F_ST";
        QCOMPARE(table[0], generationColumns.join(sep));
        QCOMPARE(table[1 + generations], QString());
        QCOMPARE(table[2 + generations], QStringList({"Population", "p am Ende", "Ausgang",
                                                      "Fixiert oder verloren ab Generation"})
                                             .join(sep));

        // A frequency: six decimals, the value rounded to them.
        const auto isFrequency = [&](const QString &field, double value) {
            bool ok = false;
            const bool near = isRoundedToSixDecimals(locale.toDouble(field, &ok), value);
            return ok && near && field.size() - field.indexOf(QChar(decimalSign)) == 1 + 6;
        };
        for (qsizetype g = 0; g < generations; ++g) {
            const QStringList fields = delimitedFields(table[1 + g], sep[0]);
            const GenerationSummary &summary = result.generations[static_cast<std::size_t>(g)];
            QCOMPARE(fields.size(), generationColumns.size());
            QCOMPARE(fields[0], QString::number(g));
            QVERIFY2(isFrequency(fields[1], summary.meanFrequency), qPrintable(fields[1]));
            QVERIFY2(isFrequency(fields[2], summary.meanHeterozygosity), qPrintable(fields[2]));
            QCOMPARE(fields[3], QString::number(summary.fixedCount));
            QCOMPARE(fields[4], QString::number(summary.lostCount));
        }
        // Populations are numbered from 1, generations from 0. A population that is still mixed
        // has no absorbedSince and leaves its last field empty.
        for (qsizetype i = 0; i < populations; ++i) {
            const QStringList fields = delimitedFields(table[3 + generations + i], sep[0]);
            const PopulationEnd &end = result.populations[static_cast<std::size_t>(i)];
            QCOMPARE(fields.size(), 4);
            QCOMPARE(fields[0], QString::number(i + 1));
            QVERIFY2(isFrequency(fields[1], end.finalFrequency), qPrintable(fields[1]));
            QCOMPARE(fields[2], outcomeWord(end.outcome));
            QCOMPARE(fields[3], end.absorbedSince ? QString::number(*end.absorbedSince) : "");
        }
    }

    // Islands add F_ST to each generation, empty once every island has the same allele.
    void islandsAddTheirFixationIndex() {
        ExperimentSettings settings;
        settings.populationCount = 5;
        settings.seed = 7;
        settings.values.populationSize = 4;
        settings.values.generationCount = 1000;
        settings.migration = 0.05;
        const ExperimentResult result = *runExperiment(settings);
        QVERIFY(!fixationIndex(result.finalGeneration())); // all fixed or all lost by then
        // Makes sure that the run reaches the case without F_ST, or the branch for empty fields
        // below would go untested.
        const QLocale german(QLocale::German, QLocale::Germany);
        const QStringList lines =
            QString::fromStdString(
                experimentTables(result, InheritanceMode::DominantRecessive, {";", ",", ",;\t"}))
                .split('\n');
        // indexOf with a regular expression wants the whole line to match, hence the trailing .*
        // in the pattern. The separator after the word keeps other lines that begin with it from
        // matching.
        const qsizetype header = lines.indexOf(QRegularExpression("^Generation;.*"));
        QVERIFY(lines[header].endsWith(";F_ST"));
        for (std::size_t g = 0; g < result.generations.size(); ++g) {
            const QStringList fields =
                delimitedFields(lines[header + 1 + static_cast<qsizetype>(g)], ';');
            // An empty F_ST still counts as a field, so its separator has to be written too.
            QCOMPARE(fields.size(), 6);
            const auto f = fixationIndex(result.generations[g]);
            if (!f) {
                QCOMPARE(fields[5], QString());
                continue;
            }
            bool ok = false;
            QVERIFY2(isRoundedToSixDecimals(german.toDouble(fields[5], &ok), *f) && ok,
                     qPrintable(fields[5]));
        }
    }
};

QTEST_APPLESS_MAIN(ExperimentExportTest)
#include "tst_experiment_export.moc"

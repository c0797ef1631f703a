// What a spreadsheet program makes of the CSV files the program writes: LibreOffice Calc imports
// them headless, with its own default separators (comma, semicolon and tab alike) and with the
// file's separator alone, and every value has to arrive as one number in a cell of its own.
#include "core/experiment/experiment_export.h"
#include "core/experiment/experiment_run.h"
#include "core/experiment/experiment_texts.h"
#include "core/export/table_text.h"
#include "core/simulation/generation_step.h"
#include "desktop/export/spreadsheet_format.h"
#include "file_test_support.h"
#include "spreadsheet_fields.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

#include <optional>

using namespace zygora;

namespace {

// A cell as Calc holds it: a number, or a text (empty for an empty cell).
struct Cell {
    // Decides the kind of cell: when it is set the text stays empty, so an empty cell is one with
    // neither number nor text.
    std::optional<double> number;
    QString text;
    bool operator==(const Cell &) const = default;
};
using Rows = QList<QList<Cell>>;

Cell number(double value) {
    return {value, {}};
}

Cell text(const QString &value) {
    return {std::nullopt, value};
}

// Empty cells at the end of a row, and empty rows at the end of a table, do not count.
void dropEmptyEnds(Rows &rows) {
    // Rows are shortened first, because a row of nothing but empty cells has to become an empty
    // list before the second loop can drop it. Empty rows between filled ones stay, since they
    // separate the tables.
    for (QList<Cell> &row : rows)
        while (!row.isEmpty() && row.last() == Cell{})
            row.removeLast();
    while (!rows.isEmpty() && rows.last().isEmpty())
        rows.removeLast();
}

// The first sheet of a flat OpenDocument spreadsheet, cell by cell.
Rows sheetCells(const QByteArray &document) {
    Rows rows;
    QXmlStreamReader xml(document);
    int tables = 0;
    // Points into rows, whose storage may move when it grows, so it is set again after each
    // append.
    QList<Cell> *row = nullptr;
    int repeated = 1;
    Cell cell;
    bool inParagraph = false;
    while (!xml.atEnd()) {
        xml.readNext();
        const QStringView name = xml.name();
        // Counts only the start tags of tables and stops at the second one, which leaves the cells
        // of the first sheet.
        if (xml.isStartElement() && name == u"table" && ++tables > 1)
            break;
        if (xml.isStartElement() && name == u"table-row") {
            rows.append(QList<Cell>());
            row = &rows.last();
        } else if (xml.isStartElement() && name == u"table-cell") {
            const QXmlStreamAttributes attributes = xml.attributes();
            // Equal neighbouring cells are stored once with a repeat count. Without the attribute
            // toInt() gives 0, which is raised to 1; a count of 3 later appends the cell three
            // times.
            repeated =
                qMax(1, attributes.value(QStringLiteral("table:number-columns-repeated")).toInt());
            cell = {};
            if (attributes.value(QStringLiteral("office:value-type")) == u"float")
                cell.number = attributes.value(QStringLiteral("office:value")).toDouble();
        } else if (name == u"p") {
            // True at the start tag and false at the end tag, so that only text inside a paragraph
            // is collected and not the white space between the elements.
            inParagraph = xml.isStartElement();
        } else if (xml.isCharacters() && inParagraph) {
            cell.text += xml.text();
        } else if (xml.isEndElement() && name == u"table-cell") {
            // For a number the collected text is dropped: it is the formatted display, while the
            // attribute holds the value. Keeping it would make number cells differ from those
            // built by number().
            for (int i = 0; i < repeated; ++i)
                row->append(cell.number ? number(*cell.number) : cell);
        }
    }
    if (xml.hasError())
        qWarning() << "unreadable spreadsheet:" << xml.errorString();
    dropEmptyEnds(rows);
    return rows;
}

// Whether Calc's cells hold the expected ones, numbers to within the rounding to six decimals;
// what differs first, described, or nothing.
QString firstDifference(const Rows &imported, const Rows &expected) {
    // Equal row counts are the precondition for indexing both tables with the same r below.
    if (imported.size() != expected.size())
        return QString("%1 rows instead of %2").arg(imported.size()).arg(expected.size());
    for (qsizetype r = 0; r < expected.size(); ++r) {
        const QList<Cell> &got = imported[r];
        const QList<Cell> &want = expected[r];
        // Texts are put in quotes and numbers get 17 digits, so that a number imported as text, or
        // a tiny deviation, can be seen in the message.
        const auto shown = [](const QList<Cell> &cells) {
            QStringList texts;
            for (const Cell &cell : cells)
                texts << (cell.number ? QString::number(*cell.number, 'g', 17)
                                      : '"' + cell.text + '"');
            return texts.join(" | ");
        };
        // Also guards the loop: with different lengths no cell is compared, so got[c] stays within
        // its row.
        bool same = got.size() == want.size();
        // The kind of cell counts as well: where a number is expected, a text with the same digits
        // is a difference.
        for (qsizetype c = 0; same && c < want.size(); ++c)
            same = want[c].number
                       ? got[c].number && isRoundedToSixDecimals(*got[c].number, *want[c].number)
                       : !got[c].number && got[c].text == want[c].text;
        if (!same)
            return QString("row %1: %2 instead of %3").arg(r + 1).arg(shown(got), shown(want));
    }
    return {};
}

RunState driftingRun(int populationSize) {
    RunState run;
    run.startValues.generationCount = maxGenerations;
    run.startValues.populationSize = populationSize;
    run.startValues.initialFrequency = 0.3;
    run.startValues.mutationAB = 0.7;
    int draw = 0;
    // The draws follow a set pattern instead of chance: 7, 4, 1, 8, 5, 2, 9, 6, 3, 0 and then
    // again from 7. The run therefore comes out the same each time.
    ComputeGenerations(
        run.startValues, true, [&draw] { return (draw += 7) % 10; }, run.history);
    return run;
}

// What the CSV of the allele table should hold: the header, then one row for each generation from
// 0 up to and including the last. The frequencies go in unrounded; firstDifference() allows for
// the rounding.
Rows alleleRows(const RunState &run) {
    Rows rows{{text("Generation"), text("p"), text("q")}};
    for (int g = 0; g <= run.startValues.generationCount; ++g) {
        const double p = run.history.frequencyA[static_cast<std::size_t>(g)];
        rows.append({number(g), number(p), number(1.0 - p)});
    }
    return rows;
}

Rows genotypeRows(const RunState &run) {
    Rows rows{{text("Generation"), text("Anzahl AA"), text("Anzahl Aa"), text("Anzahl aa")}};
    for (int g = 0; g <= run.startValues.generationCount; ++g) {
        const auto at = static_cast<std::size_t>(g);
        // The count named AB belongs in the column headed Aa; the order here has to follow the
        // header row.
        rows.append({number(g), number(run.history.countAA[at]), number(run.history.countAB[at]),
                     number(run.history.countBB[at])});
    }
    return rows;
}

// What was run and its start values, a text cell each, then the tables.
Rows experimentRows(const ExperimentResult &result, InheritanceMode mode) {
    // The heading and the start values are one cell each, so a separator inside such a text must
    // not split it on import. The third, empty row has to survive as a gap.
    Rows rows{{text("Versuchsreihe: " + QString::fromStdString(experimentHeading(result)))},
              {text("Startwerte: " +
                    QString::fromStdString(startValueSummary(result.settings.values, mode)))},
              {}};
    rows.append({text("Generation"), text("Mittleres p"), text("Mittleres 2pq"),
                 text("Anzahl fixiert"), text("Anzahl verloren")});
    for (std::size_t g = 0; g < result.generations.size(); ++g) {
        const GenerationSummary &summary = result.generations[g];
        // The position in the list is the generation's number, counted from 0; the populations
        // further down are counted from 1.
        rows.append({number(static_cast<double>(g)), number(summary.meanFrequency),
                     number(summary.meanHeterozygosity), number(summary.fixedCount),
                     number(summary.lostCount)});
    }
    rows.append(QList<Cell>());
    rows.append({text("Population"), text("p am Ende"), text("Ausgang"),
                 text("Fixiert oder verloren ab Generation")});
    // Indexed with the numeric value of the outcome, so the order of the texts has to match the
    // order of the enumerators.
    const QString outcomes[] = {"gemischt", "fixiert", "verloren"};
    for (std::size_t i = 0; i < result.populations.size(); ++i) {
        const PopulationEnd &end = result.populations[i];
        QList<Cell> row{number(static_cast<double>(i + 1)), number(end.finalFrequency),
                        text(outcomes[static_cast<int>(end.outcome)])};
        // A population without this value gets a row of three cells, not an empty fourth one,
        // because dropEmptyEnds() removes that from the import as well.
        if (end.absorbedSince)
            row.append(number(*end.absorbedSince));
        rows.append(row);
    }
    return rows;
}

ExperimentResult experiment() {
    ExperimentSettings settings;
    settings.populationCount = 60;
    // A set seed makes the series repeatable, so that a failure shows the same numbers on the next
    // run.
    settings.seed = 515;
    settings.values.populationSize = 25;
    settings.values.initialFrequency = 0.4;
    settings.values.generationCount = 120;
    return *runExperiment(settings);
}

} // namespace

class SpreadsheetImportTest : public QObject {
    Q_OBJECT

private:
    QString calc;
    // Serves as LibreOffice's user profile, so that neither the settings of the user running the
    // tests nor an instance already open affects the import.
    QTemporaryDir profile;

private slots:
    void initTestCase() {
        calc = QStandardPaths::findExecutable("soffice");
        // Skipping in initTestCase() skips the test functions of this class too, so they can rely
        // on calc being set.
        if (calc.isEmpty())
            QSKIP("LibreOffice is not installed (Debian: libreoffice-calc-nogui), so no "
                  "spreadsheet program imports the CSV files here");
    }

    void everyValueArrivesAsOneNumber_data() {
        QTest::addColumn<QLocale>("locale");
        // The codes are 44 for the comma, 59 for the semicolon and 9 for the tab; a slash joins
        // several separators that hold at the same time.
        QTest::addColumn<QString>("separators"); // Calc's CSV filter: character codes
        const QLocale german(QLocale::German, QLocale::Germany);
        const QLocale english(QLocale::English, QLocale::UnitedStates);
        QTest::newRow("German, Calc's default separators") << german << "44/59/9";
        QTest::newRow("German, semicolon only") << german << "59";
        QTest::newRow("English, Calc's default separators") << english << "44/59/9";
        QTest::newRow("English, comma only") << english << "44";
    }
    void everyValueArrivesAsOneNumber() {
        QFETCH(QLocale, locale);
        QFETCH(QString, separators);
        const RunState alleleRun = driftingRun(97);
        const RunState genotypeRun = driftingRun(30000);
        const ExperimentResult result = experiment();
        const SpreadsheetFormat format = csvFormat(locale);
        // Pairs each CSV text with the cells expected from it, both made from the same run, so the
        // import is the one step in between that can change a value.
        const struct {
            QString name;
            std::string csv;
            Rows expected;
        } files[] = {
            {"Allelfrequenzen",
             spreadsheetText(TableKind::Allele, alleleRun.history, maxGenerations, alleleRun.mode,
                             format),
             alleleRows(alleleRun)},
            {"Genotypenfrequenzen",
             spreadsheetText(TableKind::Genotype, genotypeRun.history, maxGenerations,
                             genotypeRun.mode, format),
             genotypeRows(genotypeRun)},
            {"Versuchsreihe", experimentTables(result, InheritanceMode::DominantRecessive, format),
             experimentRows(result, InheritanceMode::DominantRecessive)},
        };

        QTemporaryDir folder;
        // 1031 and 1033 are the language codes of German and US English. They have to fit the
        // locale the file was written for, or a decimal comma would be read as text.
        QStringList arguments{"-env:UserInstallation=" +
                                  QUrl::fromLocalFile(profile.path()).toString(),
                              "--headless", "--norestore",
                              // separators, text in double quotes, UTF-8, from line 1, no
                              // column types, the locale's language for the numbers
                              QString("--infilter=CSV:%1,34,76,1,,%2")
                                  .arg(separators)
                                  .arg(locale.language() == QLocale::German ? 1031 : 1033),
                              "--convert-to", "fods", "--outdir", folder.filePath("Calc")};
        // The files are handed over together, so that the slow start of the program happens once
        // for each data row.
        for (const auto &file : files) {
            QVERIFY(writeFile(folder.filePath(file.name + ".csv"),
                              QByteArray::fromStdString(file.csv)));
            arguments << folder.filePath(file.name + ".csv");
        }
        QProcess import;
        import.start(calc, arguments);
        // Waits up to four minutes, well beyond the default of 30 seconds, as the first start also
        // has to create the profile.
        QVERIFY(import.waitForFinished(240000));
        QCOMPARE(import.exitCode(), 0);

        for (const auto &file : files) {
            // The converted file keeps the base name of its CSV file, which is how result and
            // expectation are matched.
            const Rows imported =
                sheetCells(fileBytes(folder.filePath("Calc/" + file.name + ".fods")));
            const QString difference = firstDifference(imported, file.expected);
            QVERIFY2(difference.isEmpty(), qPrintable(file.name + ": " + difference));
        }
    }
};

QTEST_MAIN(SpreadsheetImportTest)
#include "tst_spreadsheet_import.moc"

/*
 * Checks how a generation history becomes a table, first as rows of cells from tableCells, then as
 * delimited text from spreadsheetText, and how the separator and decimal sign are chosen for CSV
 * and clipboard. A history comes either from a real drifting run or from a few frequencies or
 * counts set by hand. The text of the long run is split into fields again and compared with the
 * doubles it came from, while short runs are compared with literal text. In both forms row 0 is
 * the header, so generation g stands in row g + 1.
 */
#include "core/export/table_text.h"
#include "core/simulation/generation_step.h"
#include "core/text/spreadsheet_format.h"
#include "spreadsheet_fields.h"

#include <QtTest>

#include <string>
#include <vector>

using namespace zygora;

// QFETCH and addColumn need both enums known to Qt's meta-type system. The macro has to stand at
// global scope and before the first use of the type in a column, hence the full names here.
Q_DECLARE_METATYPE(zygora::TableKind)
Q_DECLARE_METATYPE(zygora::InheritanceMode)

namespace {

// A drifting run of 300 generations, with frequencies that need all their digits.
GenerationHistory driftingHistory() {
    StartValues values = defaultStartValues();
    values.generationCount = maxGenerations;
    values.populationSize = 97;
    values.initialFrequency = 0.3;
    values.mutationAB = 0.7;
    GenerationHistory history;
    // The draws repeat the cycle 7, 4, 1, 8, 5, 2, 9, 6, 3, 0, which holds each digit once. With
    // no random source involved, each call of this function feeds the run the same sequence.
    int draw = 0;
    ComputeGenerations(
        values, true, [&draw] { return (draw += 7) % 10; }, history);
    return history;
}

} // namespace

// Qt Test calls the private slots itself. A slot ending in _data fills the table for the slot of
// the same name, which then runs once per row, so the names of such a pair must stay matched.
class TableTextTest : public QObject {
    Q_OBJECT

private slots:
    void headerRows_data() {
        QTest::addColumn<TableKind>("kind");
        QTest::addColumn<InheritanceMode>("mode");
        QTest::addColumn<QStringList>("header");
        QTest::newRow("alleles") << TableKind::Allele << InheritanceMode::Intermediate
                                 << QStringList{"Generation", "p", "q"};
        QTest::newRow("genotypes, dominant-recessive")
            << TableKind::Genotype << InheritanceMode::DominantRecessive
            << QStringList{"Generation", "Anzahl AA", "Anzahl Aa", "Anzahl aa"};
        // The mode changes the genotype headings: the second allele is written "a" when
        // dominant-recessive and "B" when intermediate.
        QTest::newRow("genotypes, intermediate")
            << TableKind::Genotype << InheritanceMode::Intermediate
            << QStringList{"Generation", "Anzahl AA", "Anzahl AB", "Anzahl BB"};
    }
    void headerRows() {
        QFETCH(TableKind, kind);
        QFETCH(InheritanceMode, mode);
        QFETCH(QStringList, header);
        // A default history is enough here, because the header and the generation numbers do not
        // depend on its frequencies.
        const TableCells cells = tableCells(kind, GenerationHistory{}, 20, mode, {});
        QStringList found;
        for (const std::string &cell : cells.front())
            found << QString::fromStdString(cell);
        QCOMPARE(found, header);
        QCOMPARE(cells.size(), std::size_t{1 + 21}); // generations 0 to 20
        QCOMPARE(cells[1][0], "0");
        QCOMPARE(cells.back()[0], "20");
    }

    // Every frequency reads back as the double rounded to six places, one field each, with
    // either decimal sign; where the format splits at commas too, decimal commas are quoted.
    void textReadsBackToTheHistory_data() {
        QTest::addColumn<QString>("separator");
        QTest::addColumn<QString>("decimalSign");
        QTest::addColumn<QString>("alsoSplitAt");
        QTest::addColumn<bool>("quoted");
        QTest::newRow("tab, decimal comma") << "\t"
                                            << "," << QString() << false;
        QTest::newRow("semicolon, decimal comma, split at commas too")
            << ";"
            << "," << QString(",;\t") << true;
        QTest::newRow("comma, decimal point") << ","
                                              << "." << QString(",;\t") << false;
    }
    void textReadsBackToTheHistory() {
        QFETCH(QString, separator);
        QFETCH(QString, decimalSign);
        QFETCH(QString, alsoSplitAt);
        QFETCH(bool, quoted);
        const GenerationHistory history = driftingHistory();
        const QLocale locale(decimalSign == "," ? QLocale::German : QLocale::English);
        const QString text = QString::fromStdString(spreadsheetText(
            TableKind::Allele, history, maxGenerations, InheritanceMode::DominantRecessive,
            {separator.toStdString(), decimalSign.toStdString(), alsoSplitAt.toStdString()}));
        QStringList lines = text.split('\n');
        QCOMPARE(lines.takeLast(), QString()); // each line ends with a line feed
        // The header, then generations 0 to maxGenerations inclusive, which is one row more than
        // the number of generations.
        QCOMPARE(lines.size(), 1 + maxGenerations + 1);
        for (int g = 0; g <= maxGenerations; ++g) {
            const QString &line = lines[g + 1];
            const QStringList cells = delimitedFields(line, separator[0]);
            QCOMPARE(cells.size(), 3);
            QCOMPARE(cells[0], QString::number(g));
            // Two frequencies with two quotation marks each make four; the generation number
            // contains no comma and stays bare.
            QCOMPARE(line.count('"'), quoted ? 4 : 0);
            const double p = history.frequencyA[static_cast<std::size_t>(g)];
            for (const auto &[cell, value] :
                 {std::pair{cells[1], p}, std::pair{cells[2], 1.0 - p}}) {
                // Counts the characters from the decimal sign to the end: "0,250000" has 8
                // characters with the sign at index 1, leaving 7, the sign and six digits.
                // Trailing zeros must therefore be written out.
                QCOMPARE(cell.size() - cell.indexOf(decimalSign), 1 + 6);
                bool ok = false;
                QVERIFY2(isRoundedToSixDecimals(locale.toDouble(cell, &ok), value),
                         qPrintable(cell));
                QVERIFY(ok);
            }
        }
    }

    void genotypeCountsAreWholeNumbers() {
        GenerationHistory history;
        history.countAA[3] = 12000;
        history.countAB[3] = 7;
        history.countBB[3] = 0;
        // A decimal comma is asked for, yet the counts must come out as plain digits: 12000 gets
        // neither decimals nor a group separator. The set generation 3 is found in row 4.
        const TableCells cells =
            tableCells(TableKind::Genotype, history, 5, InheritanceMode::DominantRecessive, {","});
        QCOMPARE(cells[4], (std::vector<std::string>{"3", "12000", "7", "0"}));
    }

    void fixedDecimals() {
        GenerationHistory history;
        history.frequencyA[1] = 0.25;
        history.frequencyA[2] = 1.0;
        // Asks for three decimals instead of the six seen elsewhere. The second column is 1 - p,
        // so 0.25 gives "0.250" and "0.750", and a fixed allele still shows its zeros as "1.000"
        // and "0.000".
        const TableCells cells =
            tableCells(TableKind::Allele, history, 2, InheritanceMode::DominantRecessive, {".", 3});
        QCOMPARE(cells[2], (std::vector<std::string>{"1", "0.250", "0.750"}));
        QCOMPARE(cells[3], (std::vector<std::string>{"2", "1.000", "0.000"}));
    }

    void generationCountsOutsideTheHistoryAreCut() {
        // A count of 5000 is cut to maxGenerations, which keeps the rows within the history. A
        // count of -4 is raised to 0, leaving two rows, the header and generation 0.
        QCOMPARE(tableCells(TableKind::Allele, GenerationHistory{}, 5000,
                            InheritanceMode::DominantRecessive, {})
                     .size(),
                 std::size_t{1 + maxGenerations + 1});
        QCOMPARE(tableCells(TableKind::Allele, GenerationHistory{}, -4,
                            InheritanceMode::DominantRecessive, {})
                     .size(),
                 std::size_t{2});
    }

    // The reader's decimal sign as the browser or the desktop names it; empty where the browser
    // rejects its own language tag.
    void formatForTheReadersDecimalSign_data() {
        QTest::addColumn<bool>("csv");
        QTest::addColumn<QString>("readersSign");
        QTest::addColumn<QString>("separator");
        QTest::addColumn<QString>("decimalSign");
        // A decimal comma moves the CSV separator to a semicolon, as the two would otherwise
        // collide. The clipboard keeps the tab with either sign, and an unknown sign falls back to
        // the point.
        QTest::newRow("CSV, decimal comma") << true << QString(",") << QString(";") << QString(",");
        QTest::newRow("CSV, decimal point") << true << QString(".") << QString(",") << QString(".");
        QTest::newRow("CSV, sign not known") << true << QString() << QString(",") << QString(".");
        QTest::newRow("clipboard, decimal comma")
            << false << QString(",") << QString("\t") << QString(",");
        QTest::newRow("clipboard, sign not known")
            << false << QString() << QString("\t") << QString(".");
    }
    void formatForTheReadersDecimalSign() {
        QFETCH(bool, csv);
        QFETCH(QString, readersSign);
        QFETCH(QString, separator);
        QFETCH(QString, decimalSign);
        const std::string sign = readersSign.toStdString();
        const SpreadsheetFormat format = csv ? csvFormat(sign) : clipboardFormat(sign);
        QCOMPARE(QString::fromStdString(format.separator), separator);
        QCOMPARE(QString::fromStdString(format.decimalSign), decimalSign);
    }

    void spreadsheetTextWritesTheFormat_data() {
        QTest::addColumn<QString>("separator");
        QTest::addColumn<QString>("decimalSign");
        QTest::addColumn<QString>("alsoSplitAt");
        QTest::addColumn<QString>("text");
        // Fields are quoted because their decimal comma is among the characters in alsoSplitAt,
        // although the separator itself is a semicolon. The German clipboard row leaves that list
        // empty and gets no quotes; the English one has the list, but its numbers contain no
        // comma.
        QTest::newRow("German CSV")
            << ";"
            << "," << QString(",;\t")
            << "Generation;p;q\n0;\"0,250000\";\"0,750000\"\n1;\"0,100000\";\"0,900000\"\n"
               "2;\"0,333333\";\"0,666667\"\n3;\"0,514928\";\"0,485072\"\n";
        QTest::newRow("German clipboard")
            << "\t"
            << "," << QString()
            << "Generation\tp\tq\n0\t0,250000\t0,750000\n1\t0,100000\t0,900000\n"
               "2\t0,333333\t0,666667\n3\t0,514928\t0,485072\n";
        QTest::newRow("English CSV") << ","
                                     << "." << QString(",;\t")
                                     << "Generation,p,q\n0,0.250000,0.750000\n1,0.100000,0.900000\n"
                                        "2,0.333333,0.666667\n3,0.514928,0.485072\n";
    }
    void spreadsheetTextWritesTheFormat() {
        QFETCH(QString, separator);
        QFETCH(QString, decimalSign);
        QFETCH(QString, alsoSplitAt);
        QFETCH(QString, text);
        GenerationHistory history;
        history.frequencyA[0] = 0.25;
        history.frequencyA[1] = 0.1;
        history.frequencyA[2] = 1.0 / 3;
        history.frequencyA[3] = 0.5149279999999999; // a sum's noise in the last digits
        const SpreadsheetFormat format{separator.toStdString(), decimalSign.toStdString(),
                                       alsoSplitAt.toStdString()};
        // A count of 3 takes in the four generations set above. For 1/3 the two columns are
        // rounded separately, to 0.333333 and 0.666667.
        QCOMPARE(QString::fromStdString(spreadsheetText(
                     TableKind::Allele, history, 3, InheritanceMode::DominantRecessive, format)),
                 text);
    }
};

QTEST_APPLESS_MAIN(TableTextTest)
#include "tst_table_text.moc"

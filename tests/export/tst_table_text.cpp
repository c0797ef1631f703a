#include "core/export/table_text.h"
#include "core/simulation/generation_step.h"

#include <QtTest>

#include <charconv>
#include <string>
#include <vector>

using namespace zygora;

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
    int draw = 0;
    ComputeGenerations(
        values, true, [&draw] { return (draw += 7) % 10; }, history);
    return history;
}

std::vector<std::string> split(const std::string &text, std::string_view separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (std::size_t at; (at = text.find(separator, start)) != std::string::npos;
         start = at + separator.size())
        parts.push_back(text.substr(start, at - start));
    parts.push_back(text.substr(start));
    return parts;
}

double parseNumber(std::string cell, char decimalSign) {
    if (const auto sign = cell.find(decimalSign); sign != std::string::npos)
        cell[sign] = '.';
    double value = 0;
    const auto result = std::from_chars(cell.data(), cell.data() + cell.size(), value);
    if (result.ec != std::errc() || result.ptr != cell.data() + cell.size())
        return -1;
    return value;
}

} // namespace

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
            << QStringList{"Generation", "h(AA)", "h(Aa)", "h(aa)"};
        QTest::newRow("genotypes, intermediate")
            << TableKind::Genotype << InheritanceMode::Intermediate
            << QStringList{"Generation", "h(AA)", "h(AB)", "h(BB)"};
    }
    void headerRows() {
        QFETCH(TableKind, kind);
        QFETCH(InheritanceMode, mode);
        QFETCH(QStringList, header);
        const TableCells cells = tableCells(kind, GenerationHistory{}, 20, mode, {});
        QStringList found;
        for (const std::string &cell : cells.front())
            found << QString::fromStdString(cell);
        QCOMPARE(found, header);
        QCOMPARE(cells.size(), std::size_t{1 + 21}); // generations 0 to 20
        QCOMPARE(cells[1][0], "0");
        QCOMPARE(cells.back()[0], "20");
    }

    // Every frequency reads back as the same double, with either decimal sign.
    void textReadsBackToTheHistory_data() {
        QTest::addColumn<QString>("separator");
        QTest::addColumn<QString>("decimalSign");
        QTest::newRow("tab, decimal comma") << "\t"
                                            << ",";
        QTest::newRow("semicolon, decimal comma") << ";"
                                                  << ",";
        QTest::newRow("comma, decimal point") << ","
                                              << ".";
    }
    void textReadsBackToTheHistory() {
        QFETCH(QString, separator);
        QFETCH(QString, decimalSign);
        const GenerationHistory history = driftingHistory();
        const std::string sign = decimalSign.toStdString();
        const std::string text =
            delimitedText(tableCells(TableKind::Allele, history, maxGenerations,
                                     InheritanceMode::DominantRecessive, {sign}),
                          separator.toStdString());
        std::vector<std::string> lines = split(text, "\n");
        QCOMPARE(lines.back(), ""); // each line ends with a line feed
        lines.pop_back();
        QCOMPARE(lines.size(), std::size_t{1 + maxGenerations + 1});
        for (int g = 0; g <= maxGenerations; ++g) {
            const auto cells =
                split(lines[static_cast<std::size_t>(g) + 1], separator.toStdString());
            QCOMPARE(cells.size(), std::size_t{3});
            QCOMPARE(cells[0], std::to_string(g));
            const double p = history.frequencyA[static_cast<std::size_t>(g)];
            QCOMPARE(parseNumber(cells[1], sign[0]), p);
            QCOMPARE(parseNumber(cells[2], sign[0]), 1.0 - p);
            QVERIFY(cells[1].find_first_of("eE") == std::string::npos);
        }
    }

    void genotypeCountsAreWholeNumbers() {
        GenerationHistory history;
        history.countAA[3] = 12000;
        history.countAB[3] = 7;
        history.countBB[3] = 0;
        const TableCells cells =
            tableCells(TableKind::Genotype, history, 5, InheritanceMode::DominantRecessive, {","});
        QCOMPARE(cells[4], (std::vector<std::string>{"3", "12000", "7", "0"}));
    }

    void fixedDecimals() {
        GenerationHistory history;
        history.frequencyA[1] = 0.25;
        history.frequencyA[2] = 1.0;
        const TableCells cells =
            tableCells(TableKind::Allele, history, 2, InheritanceMode::DominantRecessive, {".", 3});
        QCOMPARE(cells[2], (std::vector<std::string>{"1", "0.250", "0.750"}));
        QCOMPARE(cells[3], (std::vector<std::string>{"2", "1.000", "0.000"}));
    }

    void generationCountsOutsideTheHistoryAreCut() {
        QCOMPARE(tableCells(TableKind::Allele, GenerationHistory{}, 5000,
                            InheritanceMode::DominantRecessive, {})
                     .size(),
                 std::size_t{1 + maxGenerations + 1});
        QCOMPARE(tableCells(TableKind::Allele, GenerationHistory{}, -4,
                            InheritanceMode::DominantRecessive, {})
                     .size(),
                 std::size_t{2});
    }

    void spreadsheetTextWritesTheFormat_data() {
        QTest::addColumn<QString>("separator");
        QTest::addColumn<QString>("decimalSign");
        QTest::addColumn<QString>("text");
        QTest::newRow("German CSV") << ";"
                                    << ","
                                    << "Generation;p;q\n0;0,25;0,75\n1;0,1;0,9\n"
                                       "2;0,3333333333333333;0,6666666666666667\n";
        QTest::newRow("German clipboard") << "\t"
                                          << ","
                                          << "Generation\tp\tq\n0\t0,25\t0,75\n1\t0,1\t0,9\n"
                                             "2\t0,3333333333333333\t0,6666666666666667\n";
        QTest::newRow("English CSV") << ","
                                     << "."
                                     << "Generation,p,q\n0,0.25,0.75\n1,0.1,0.9\n"
                                        "2,0.3333333333333333,0.6666666666666667\n";
    }
    void spreadsheetTextWritesTheFormat() {
        QFETCH(QString, separator);
        QFETCH(QString, decimalSign);
        QFETCH(QString, text);
        GenerationHistory history;
        history.frequencyA[0] = 0.25;
        history.frequencyA[1] = 0.1;
        history.frequencyA[2] = 1.0 / 3;
        const SpreadsheetFormat format{separator.toStdString(), decimalSign.toStdString()};
        QCOMPARE(QString::fromStdString(spreadsheetText(
                     TableKind::Allele, history, 2, InheritanceMode::DominantRecessive, format)),
                 text);
    }

    void cellsHoldingTheSeparatorAreQuoted_data() {
        QTest::addColumn<QString>("cell");
        QTest::addColumn<QString>("written");
        QTest::newRow("plain") << "0,5"
                               << "0,5";
        QTest::newRow("separator") << "a;b"
                                   << "\"a;b\"";
        QTest::newRow("quote") << "say \"hi\""
                               << "\"say \"\"hi\"\"\"";
        QTest::newRow("line break") << "a\nb"
                                    << "\"a\nb\"";
    }
    void cellsHoldingTheSeparatorAreQuoted() {
        QFETCH(QString, cell);
        QFETCH(QString, written);
        const TableCells cells{{"x", cell.toStdString()}};
        QCOMPARE(QString::fromStdString(delimitedText(cells, ";")), "x;" + written + "\n");
    }
};

QTEST_APPLESS_MAIN(TableTextTest)
#include "tst_table_text.moc"

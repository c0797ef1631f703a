/*
 * Checks when delimitedText puts a cell in quotes. The data function supplies further characters
 * to split at, a raw cell and the text expected for it; the test writes a one-row table from each
 * and compares the whole line, separator and final line break included.
 */
#include "core/text/delimited_text.h"

#include <QtTest>

using namespace zygora;

class DelimitedTextTest : public QObject {
    Q_OBJECT

private slots:
    void cellsHoldingASeparatorAreQuoted_data() {
        QTest::addColumn<QString>("alsoSplitAt");
        QTest::addColumn<QString>("cell");
        QTest::addColumn<QString>("written");
        // The comma passed as second entry does not cause quoting by itself: with no further split
        // characters 0,5 stays bare, while the same cell is quoted once the third entry lists a
        // comma.
        QTest::newRow("plain") << QString() << "0,5"
                               << "0,5";
        QTest::newRow("separator") << QString() << "a;b"
                                   << "\"a;b\"";
        QTest::newRow("quote") << QString() << "say \"hi\""
                               << "\"say \"\"hi\"\"\"";
        QTest::newRow("line break") << QString() << "a\nb"
                                    << "\"a\nb\"";
        QTest::newRow("decimal comma, split at commas too") << ",;\t"
                                                            << "0,5"
                                                            << "\"0,5\"";
        QTest::newRow("tab, split at tabs too") << ",;\t"
                                                << "a\tb"
                                                << "\"a\tb\"";
        QTest::newRow("decimal point, split at commas too") << ",;\t"
                                                            << "0.5"
                                                            << "0.5";
        QTest::newRow("empty") << ",;\t" << QString() << QString();
    }
    void cellsHoldingASeparatorAreQuoted() {
        QFETCH(QString, alsoSplitAt);
        QFETCH(QString, cell);
        QFETCH(QString, written);
        // The bare x in front shows that quoting is decided for each cell, not for the whole row.
        const TableCells cells{{"x", cell.toStdString()}};
        QCOMPARE(
            QString::fromStdString(delimitedText(cells, {";", ",", alsoSplitAt.toStdString()})),
            "x;" + written + "\n");
    }
};

QTEST_APPLESS_MAIN(DelimitedTextTest)
#include "tst_delimited_text.moc"

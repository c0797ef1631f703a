/*
 * Checks the file name offered for an export: exportFileName swaps whatever follows the last dot
 * for the new suffix, or appends the suffix when there is no dot. Each data row gives a name, a
 * suffix without its dot and the expected result.
 */
#include "core/export/export_texts.h"

#include <QtTest>

#include <string>

using namespace zygora;

class ExportFileNameTest : public QObject {
    Q_OBJECT

private slots:
    void suffixTakesThePlaceOfTheLastOne_data() {
        QTest::addColumn<QString>("named");
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<QString>("offered");
        QTest::newRow("start-value file") << "Versuch 1.zgp"
                                          << "svg"
                                          << "Versuch 1.svg";
        QTest::newRow("bare name") << "Schaubild"
                                   << "png"
                                   << "Schaubild.png";
        // Earlier dots belong to the name, so "2.5" survives and only "zgp" goes.
        QTest::newRow("dots in the name") << "Lauf 2.5.alt.zgp"
                                          << "csv"
                                          << "Lauf 2.5.alt.csv";
        // Nothing follows the dot, yet it must not be doubled.
        QTest::newRow("name ending in a dot") << "Versuch."
                                              << "png"
                                              << "Versuch.png";
        // The part before the dot may be empty.
        QTest::newRow("name of a suffix only") << ".zgp"
                                               << "svg"
                                               << ".svg";
        QTest::newRow("umlauts") << "Genotypenhäufigkeiten"
                                 << "csv"
                                 << "Genotypenhäufigkeiten.csv";
    }

    void suffixTakesThePlaceOfTheLastOne() {
        QFETCH(QString, named);
        QFETCH(QString, suffix);
        QFETCH(QString, offered);
        // Both conversions use UTF-8, which carries the umlauts through unchanged.
        QCOMPARE(QString::fromStdString(exportFileName(named.toStdString(), suffix.toStdString())),
                 offered);
    }
};

QTEST_APPLESS_MAIN(ExportFileNameTest)
#include "tst_export_file_name.moc"

/*
 * Checks how a file is sorted into start values, chart style or unknown, once by its name and once
 * by its bytes. The name tests ask two questions of the same path: whether the name settles the
 * matter, and which kind it suggests. The content tests build real records with the program's own
 * encoders, change single values, and expect a chart style only while every value stays within
 * what the dialog allows.
 */
#include "core/appearance/chart_style_file.h"
#include "core/files/opened_file_kind.h"
#include "core/startvalues/start_value_file.h"

#include <QtTest>

#include <vector>

using namespace zygora;

Q_DECLARE_METATYPE(zygora::OpenedFileKind)

namespace {

using Bytes = std::vector<std::uint8_t>;

// Encodes the default style after the caller's change. Nothing is checked here, so a row can also
// make a record with values that must be refused.
template <class Change> Bytes styleWith(Change change) {
    ChartStyle style;
    change(style);
    const auto record = encodeChartStyleFile(style);
    return {record.begin(), record.end()};
}

Bytes startValues() {
    const auto record =
        encodeStartValueFile(defaultStartValues(), InheritanceMode::DominantRecessive);
    return {record.begin(), record.end()};
}

} // namespace

Q_DECLARE_METATYPE(Bytes)

// What the desktop's command line and the page's drop take a file for.
class OpenedFileKindTest : public QObject {
    Q_OBJECT

private slots:
    void nameDecidesWhereItHasAnExtension_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("decides");
        QTest::addColumn<OpenedFileKind>("kind");
        QTest::newRow("start values") << "/home/a/Lauf.zgp" << true << OpenedFileKind::StartValues;
        QTest::newRow("start values in capitals")
            << "LAUF.ZGP" << true << OpenedFileKind::StartValues;
        QTest::newRow("chart style") << "stil.cfg" << true << OpenedFileKind::ChartStyle;
        // The two extensions are treated differently: ".ZGP" in capitals still means start values,
        // ".CFG" does not mean a chart style. The name decides all the same, and its answer is
        // Unknown.
        QTest::newRow("chart style in capitals") << "stil.CFG" << true << OpenedFileKind::Unknown;
        QTest::newRow("text") << "Aufgabe.txt" << true << OpenedFileKind::Unknown;
        // The dot belongs to the folder, not to the file's name, so it counts as no extension.
        QTest::newRow("no extension") << "ordner.zgp/Aufgabe" << false << OpenedFileKind::Unknown;
        // A leading dot starts a hidden name and no extension, so the name does not decide,
        // although openedFileKind still answers StartValues. The two answers have to be read
        // together.
        QTest::newRow("hidden name") << ".zgp" << false << OpenedFileKind::StartValues;
    }
    void nameDecidesWhereItHasAnExtension() {
        QFETCH(QString, path);
        QFETCH(bool, decides);
        QFETCH(OpenedFileKind, kind);
        QCOMPARE(nameDecidesKind(path.toStdString()), decides);
        QCOMPARE(openedFileKind(path.toStdString()), kind);
    }

    // A chart style only as its dialog can make it; everything else goes to the start-value
    // load, which knows its own mark and says "Falsche Datei !" of the rest.
    void contentIsAChartStyleOnlyAsItsDialogMakesIt_data() {
        QTest::addColumn<Bytes>("start");
        QTest::addColumn<OpenedFileKind>("kind");
        const auto style = OpenedFileKind::ChartStyle;
        const auto startValueLoad = OpenedFileKind::StartValues;
        QTest::newRow("the standard style") << styleWith([](ChartStyle &) {}) << style;
        // Together with the refused 0, 6 and -2 below, this row fixes the range of widths as 1 to
        // 5, both ends included. The rows change different fields, so that the check cannot cover
        // just one of them.
        QTest::newRow("widths 1 and 5") << styleWith([](ChartStyle &s) {
            s.widthA = 1;
            s.widthBB = 5;
        }) << style;
        QTest::newRow("white on black") << styleWith([](ChartStyle &s) {
            s.colorBackground = 0x00000000;
            s.colorText = 0x00FFFFFF;
        }) << style;
        QTest::newRow("a width of 0")
            << styleWith([](ChartStyle &s) { s.widthAB = 0; }) << startValueLoad;
        QTest::newRow("a width of 6")
            << styleWith([](ChartStyle &s) { s.widthB = 6; }) << startValueLoad;
        QTest::newRow("a negative width")
            << styleWith([](ChartStyle &s) { s.widthAA = -2; }) << startValueLoad;
        // Colours use the lower 24 bits, up to 0x00FFFFFF for white. A value with anything above
        // them is refused.
        QTest::newRow("a colour's highest byte set")
            << styleWith([](ChartStyle &s) { s.colorAxes = 0xFF000000; }) << startValueLoad;
        QTest::newRow("52 bytes of 0xA5") << Bytes(52, 0xA5) << startValueLoad;
        QTest::newRow("51 bytes") << Bytes(51, 0) << startValueLoad;
        QTest::newRow("53 bytes") << Bytes(53, 0) << startValueLoad;
        QTest::newRow("start values") << startValues() << startValueLoad;
        // No bytes at all are no chart style either, and go to the start-value load like other
        // foreign content.
        QTest::newRow("empty") << Bytes() << startValueLoad;
    }
    void contentIsAChartStyleOnlyAsItsDialogMakesIt() {
        QFETCH(Bytes, start);
        QFETCH(OpenedFileKind, kind);
        QCOMPARE(openedFileKindOfContent(start), kind);
    }
};

QTEST_APPLESS_MAIN(OpenedFileKindTest)
#include "tst_opened_file_kind.moc"

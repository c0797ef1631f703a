/*
 * Checks how a chart style is saved to and loaded from a file of thirteen little-endian 32-bit
 * records, eight colours followed by five widths. The tests compare whole files byte for byte,
 * change single records, and provoke failures to check the message and that existing files
 * survive. Loading yields either a style or an error, which two small helpers take apart; saving
 * yields an error only when it fails. A last table checks which file names count as style files,
 * without touching the disk.
 */
#include "core/appearance/chart_style_file.h"
#include "desktop/appearance/chart_style_file_io.h"

#include "file_test_support.h"

#include <QtTest>

using namespace zygora;

namespace {

// Thirteen records of four bytes, 52 in all, lowest byte first: 0000FF00 is the colour 0x00FF0000
// and 02000000 the width 2. fromHex() skips the blanks.
const QByteArray defaultStyleBytes = QByteArray::fromHex("0000FF00 FF000000 0000FF00 FF00FF00"
                                                         "FF000000 FFFFFF00 00000000 00000000"
                                                         "02000000 02000000 02000000 02000000"
                                                         "02000000");

// Null when loading failed. The pointer leads into the variant passed in, so that variant must be
// a named one that outlives its use.
const ChartStyle *style(const std::variant<ChartStyle, IoError> &loaded) {
    return std::get_if<ChartStyle>(&loaded);
}

// The placeholder for a successful load makes a failed comparison show that an error was expected
// but none came.
QString errorText(const std::variant<ChartStyle, IoError> &loaded) {
    const auto *error = std::get_if<IoError>(&loaded);
    return error ? QString::fromStdString(ioErrorText(*error)) : QString("<loaded>");
}

} // namespace

class ChartStyleFileTest : public QObject {
    Q_OBJECT

private:
    // The name folder.cfg is used below as a directory that looks like a style file, to provoke
    // refused access.
    FileTestFolder folder{"folder.cfg"};
    QString path(const QString &name) const { return folder.path(name); }

private slots:
    // Qt Test calls this first and skips the other tests if it fails.
    void initTestCase() { QVERIFY(folder.isReady()); }

    void savesTheDefaultStyleByteExactAndLoadsItBack() {
        const QString file = path("default.cfg");
        // The result is an optional error, so "not" means that the save succeeded.
        QVERIFY(!saveChartStyleFile(file, ChartStyle{}));
        QCOMPARE(fileBytes(file), defaultStyleBytes);
        const auto loaded = loadChartStyleFile(file);
        QVERIFY(style(loaded));
        QCOMPARE(*style(loaded), ChartStyle{});
    }

    void keepsEveryRecordInItsPlace() {
        // Each value different, so that a swapped or shifted record shows.
        const QList<std::int32_t> records{
            0x00010203, 0x00112233, 0x00445566, 0x00778899, 0x00AABBCC, 0x00DDEEFF, 0x00102030,
            0x00405060, 1,          3,          4,          5,          6};
        const QString file = path("records.cfg");
        QVERIFY(writeFile(file, littleEndianRecords(records)));
        const auto loaded = loadChartStyleFile(file);
        QVERIFY(style(loaded));
        const ChartStyle &s = *style(loaded);
        // Lists the fields in the order of the records. The colours are unsigned and are cast so
        // that both lists have the same element type.
        const QList<std::int32_t> fields{static_cast<std::int32_t>(s.colorA),
                                         static_cast<std::int32_t>(s.colorB),
                                         static_cast<std::int32_t>(s.colorAA),
                                         static_cast<std::int32_t>(s.colorAB),
                                         static_cast<std::int32_t>(s.colorBB),
                                         static_cast<std::int32_t>(s.colorBackground),
                                         static_cast<std::int32_t>(s.colorAxes),
                                         static_cast<std::int32_t>(s.colorText),
                                         s.widthA,
                                         s.widthB,
                                         s.widthAA,
                                         s.widthAB,
                                         s.widthBB};
        QCOMPARE(fields, records);
        // Saving what was loaded must give the same bytes again, which checks the order of writing
        // as well as that of reading.
        QVERIFY(!saveChartStyleFile(path("again.cfg"), s));
        QCOMPARE(fileBytes(path("again.cfg")), littleEndianRecords(records));
    }

    void takesValuesTheDialogCannotProduceUnchanged_data() {
        QTest::addColumn<std::int32_t>("width");
        QTest::addColumn<std::uint32_t>("color");
        QTest::newRow("width 0") << 0 << 0x00FFFFFFu;
        QTest::newRow("width 9") << 9 << 0x12345678u;
        QTest::newRow("width -3, all colour bits") << -3 << 0xFFFFFFFFu;
        // Extreme values go in and out as bare 32 bits: neither the sign of a width nor the top
        // byte of a colour may be changed or rejected on loading.
        QTest::newRow("smallest width") << std::numeric_limits<std::int32_t>::min() << 0x80000000u;
    }
    void takesValuesTheDialogCannotProduceUnchanged() {
        QFETCH(std::int32_t, width);
        QFETCH(std::uint32_t, color);
        QByteArray bytes = defaultStyleBytes;
        // Records are four bytes long, so offset 4 is the second colour, colorB. The widths start
        // at 8 * 4 = 32, which puts widthB at 36.
        bytes.replace(4, 4, littleEndianRecords({static_cast<std::int32_t>(color)}));
        bytes.replace(36, 4, littleEndianRecords({width}));
        const QString file = path("odd.cfg");
        QVERIFY(writeFile(file, bytes));
        const auto loaded = loadChartStyleFile(file);
        QVERIFY(style(loaded));
        QCOMPARE(style(loaded)->colorB, color);
        QCOMPARE(style(loaded)->widthB, width);
        // The neighbouring record still holds its default, so the odd value has not spilled over.
        QCOMPARE(style(loaded)->widthA, 2);
    }

    void readsOnlyTheFirstRecord() {
        const QString file = path("long.cfg");
        // Appends a second record's length of other bytes. They must neither cause an error nor
        // alter the style.
        QVERIFY(writeFile(file, defaultStyleBytes + QByteArray(52, '\x7F')));
        const auto loaded = loadChartStyleFile(file);
        QVERIFY(style(loaded));
        QCOMPARE(*style(loaded), ChartStyle{});
    }

    void reportsFilesThatCannotBeRead_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes"); // written first unless empty
        QTest::addColumn<QString>("message");
        const QString beyondEnd = "Versuch hinter dem Dateiende zu lesen.";
        QTest::newRow("empty file") << "empty.cfg" << QByteArray() << beyondEnd;
        // One byte short of the 52 that a style takes, so the last width is incomplete; this must
        // be an error, not a style with a partly read field.
        QTest::newRow("51 bytes") << "short.cfg" << defaultStyleBytes.left(51) << beyondEnd;
        QTest::newRow("missing file") << "missing.cfg" << QByteArray() << "Datei nicht gefunden.";
        QTest::newRow("missing folder")
            << "no folder/x.cfg" << QByteArray() << "Ungültiger Dateiname.";
        QTest::newRow("a folder as name")
            << "folder.cfg" << QByteArray() << "Dateizugriff verweigert.";
    }
    void reportsFilesThatCannotBeRead() {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, message);
        // The empty file has to be created although it has no bytes, while the other rows without
        // bytes rely on nothing being written.
        if (name.startsWith("empty") || !bytes.isEmpty())
            QVERIFY(writeFile(path(name), bytes));
        QCOMPARE(errorText(loadChartStyleFile(path(name))), message);
    }

    void keepsTheOldFileWhenASaveFails_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("message");
        QTest::newRow("record cut off") << "old.cfg"
                                        << "Zu wenig Speicherplatz.";
        QTest::newRow("a file as folder") << "plain file/x.cfg"
                                          << "Ungültiger Dateiname.";
        QTest::newRow("a folder as name") << "folder.cfg"
                                          << "Dateizugriff verweigert.";
    }
    // Tries to save under each name and checks that the failure is reported and that the files
    // already there keep their contents.
    void keepsTheOldFileWhenASaveFails() {
        QFETCH(QString, name);
        QFETCH(QString, message);
        QVERIFY(writeFile(path("old.cfg"), "old style"));
        ChartStyle changed;
        changed.widthBB = 5;
        std::optional<IoError> error;
        {
            // Only 20 of the 52 bytes may be written, so a save that gets as far as writing breaks
            // off midway. The inner block lifts the limit before the checks go on.
            const FileSizeLimit limit(20);
            error = saveChartStyleFile(path(name), changed);
        }
        QVERIFY(error);
        QCOMPARE(QString::fromStdString(ioErrorText(*error)), message);
        QCOMPARE(fileBytes(path("old.cfg")), QByteArray("old style"));
        QCOMPARE(fileBytes(path("plain file")), QByteArray("keep"));
        QVERIFY(QFileInfo(path("folder.cfg")).isDir());
        // Finds leftovers too: no partial or temporary file with old.cfg in its name may remain.
        QCOMPARE(folder.files("*old.cfg*"), QStringList{"old.cfg"});
    }

    void loadsOnlyNamesEndingInLowerCaseCfg_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("loads");
        QTest::newRow("style.cfg") << "/home/anna/style.cfg" << true;
        QTest::newRow("without folder") << "style.cfg" << true;
        // The extension alone is enough; no base name is required.
        QTest::newRow("only the extension") << "/tmp/.cfg" << true;
        QTest::newRow("two dots") << "/tmp/style.old.cfg" << true;
        QTest::newRow("CFG") << "/tmp/STYLE.CFG" << false;
        QTest::newRow("Cfg") << "/tmp/style.Cfg" << false;
        QTest::newRow("zgp") << "/tmp/style.zgp" << false;
        QTest::newRow("cfg then more") << "/tmp/style.cfg.bak" << false;
        QTest::newRow("cfg without dot") << "/tmp/stylecfg" << false;
        QTest::newRow("no extension") << "/tmp/style" << false;
        QTest::newRow("trailing blank") << "/tmp/style.cfg " << false;
        // Only the end of the whole path counts, so a folder named like a style file does not
        // help.
        QTest::newRow("dot only in the folder") << "/tmp/styles.cfg/style" << false;
        QTest::newRow("empty") << "" << false;
    }
    void loadsOnlyNamesEndingInLowerCaseCfg() {
        QFETCH(QString, path);
        QFETCH(bool, loads);
        QCOMPARE(isChartStyleFileName(path.toStdString()), loads);
    }
};

// These tests need an application object but no widgets, so they run without a display.
QTEST_GUILESS_MAIN(ChartStyleFileTest)
#include "tst_chart_style_file.moc"

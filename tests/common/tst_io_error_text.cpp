/*
 * Checks the German messages built from failed file calls. A system error number passes through
 * ioErrorFromSystemError into an IoError, and one of the text functions turns that into a bare
 * standard text, a sentence naming the file, or a choice between the two. An IoError that carries
 * the path of a backup gets a different sentence, whichever function is asked. Each slot ending in
 * _data fills a table, and Qt Test runs the slot of the same name once per row, so a new case is
 * only a new row.
 */
#include "core/files/file_failure_text.h"
#include "core/files/io_error_text.h"

#include <QtTest>

#include <cerrno>

using namespace zygora;

// Qt's test tables keep their values in QVariant, which has to know the enum. The macro must stand
// outside every namespace, hence the full name.
Q_DECLARE_METATYPE(zygora::IoErrorKind)

class IoErrorTextTest : public QObject {
    Q_OBJECT

private slots:
    // Several errors share one standard text: EACCES, EPERM, EROFS and EISDIR are all a refused
    // access, ENOSPC and EFBIG both a lack of space. A caller that shows this text cannot tell
    // them apart.
    void namesTheFailureInGerman_data() {
        QTest::addColumn<int>("systemError");
        QTest::addColumn<QString>("text");
        QTest::newRow("no such file") << ENOENT << "Datei nicht gefunden.";
        QTest::newRow("not a folder") << ENOTDIR << "Ungültiger Dateiname.";
        QTest::newRow("name too long") << ENAMETOOLONG << "Ungültiger Dateiname.";
        QTest::newRow("process file limit") << EMFILE << "Zu viele geöffnete Dateien.";
        QTest::newRow("system file limit") << ENFILE << "Zu viele geöffnete Dateien.";
        QTest::newRow("access") << EACCES << "Dateizugriff verweigert.";
        QTest::newRow("permission") << EPERM << "Dateizugriff verweigert.";
        QTest::newRow("read-only file system") << EROFS << "Dateizugriff verweigert.";
        QTest::newRow("a folder") << EISDIR << "Dateizugriff verweigert.";
        QTest::newRow("disk full") << ENOSPC << "Zu wenig Speicherplatz.";
        QTest::newRow("file too large") << EFBIG << "Zu wenig Speicherplatz.";
        // Errors without a text of their own show their number. The rows spell out Linux's
        // numbers, 5 for EIO and 16 for EBUSY.
        QTest::newRow("device error") << EIO << "E/A-Fehler 5.";
        QTest::newRow("busy") << EBUSY << "E/A-Fehler 16.";
    }
    void namesTheFailureInGerman() {
        QFETCH(int, systemError);
        QFETCH(QString, text);
        QCOMPARE(QString::fromStdString(ioErrorText(ioErrorFromSystemError(systemError))), text);
    }

    // These failures are found by the program and not reported by the system, so the error number
    // is 0 and the text has to come from the kind alone.
    void failuresWithoutASystemErrorHaveTheirOwnTexts_data() {
        QTest::addColumn<IoErrorKind>("kind");
        QTest::addColumn<QString>("text");
        QTest::newRow("read beyond the end")
            << IoErrorKind::ReadBeyondEnd << "Versuch hinter dem Dateiende zu lesen.";
        QTest::newRow("a pipe or a device")
            << IoErrorKind::NotARegularFile << "Keine gewöhnliche Datei.";
    }
    void failuresWithoutASystemErrorHaveTheirOwnTexts() {
        QFETCH(IoErrorKind, kind);
        QFETCH(QString, text);
        QCOMPARE(QString::fromStdString(ioErrorText({kind, 0})), text);
    }

    // Where a message names the file, it says in words what happened to it, for every error
    // the file layer can meet; the standard texts above stay as they are.
    void namedTextsSayWhatHappenedInWords_data() {
        // The words carry no full stop, because the sentence around them adds it. They are finer
        // than the standard texts: EROFS, EISDIR and EFBIG, which share a text with other errors
        // above, each have their own here.
        QTest::addColumn<int>("systemError");
        QTest::addColumn<QString>("words");
        QTest::newRow("device error") << EIO << "Fehler beim Lesen oder Schreiben des Datenträgers";
        QTest::newRow("link loop") << ELOOP << "Zu viele symbolische Verknüpfungen im Pfad";
        QTest::newRow("name too long") << ENAMETOOLONG << "Der Name ist zu lang";
        QTest::newRow("read-only") << EROFS << "Der Datenträger ist schreibgeschützt";
        QTest::newRow("quota") << EDQUOT << "Der zugeteilte Speicherplatz ist aufgebraucht";
        QTest::newRow("disk full") << ENOSPC << "Zu wenig Speicherplatz";
        QTest::newRow("file too large") << EFBIG << "Die Datei wird zu groß für den Datenträger";
        QTest::newRow("access") << EACCES << "Dateizugriff verweigert";
        QTest::newRow("no such file") << ENOENT << "Datei nicht gefunden";
        QTest::newRow("a folder") << EISDIR << "Der Name gehört zu einem Ordner";
        QTest::newRow("busy") << EBUSY << "Die Datei wird gerade benutzt";
        QTest::newRow("stale network file")
            << ESTALE << "Die Datei auf dem Netzlaufwerk ist nicht mehr gültig";
        QTest::newRow("no unnamed files")
            << EOPNOTSUPP << "Der Datenträger kann diesen Vorgang nicht ausführen";
        // No Linux error has this number, so the words fall back to the number as the standard
        // text does, without its full stop.
        QTest::newRow("unknown") << 4095 << "E/A-Fehler 4095";
    }
    void namedTextsSayWhatHappenedInWords() {
        QFETCH(int, systemError);
        QFETCH(QString, words);
        const IoError error = ioErrorFromSystemError(systemError);
        // Each row is checked for both deeds, since only "gespeichert" or "geladen" may differ
        // between them. The blank in "Bild 1.png" must come through unchanged.
        QCOMPARE(QString::fromStdString(namedFailureText("Bild 1.png", FileDeed::Saving, error)),
                 "Die Datei „Bild 1.png“ wurde nicht gespeichert: " + words + ".");
        QCOMPARE(QString::fromStdString(namedFailureText("Lauf.zgp", FileDeed::Loading, error)),
                 "Die Datei „Lauf.zgp“ wurde nicht geladen: " + words + ".");
    }

    void failuresWithoutASystemErrorKeepTheirWordsWhenNamed() {
        QCOMPARE(
            QString::fromStdString(
                namedFailureText("kurz.zgp", FileDeed::Loading, {IoErrorKind::ReadBeyondEnd, 0})),
            "Die Datei „kurz.zgp“ wurde nicht geladen: Versuch hinter dem Dateiende zu lesen.");
    }

    // The start-value commands keep the standard texts of the failures these name and name
    // the file only for the others, which the standard texts leave to a number.
    void startValueTextsNameTheFileOnlyForOtherFailures_data() {
        // The first three rows expect exactly what ioErrorText gives. EIO would be only
        // "E/A-Fehler 5." there, so it gets the sentence with the file's name instead.
        QTest::addColumn<int>("systemError");
        QTest::addColumn<QString>("text");
        QTest::newRow("no such file") << ENOENT << "Datei nicht gefunden.";
        QTest::newRow("access") << EACCES << "Dateizugriff verweigert.";
        QTest::newRow("disk full") << ENOSPC << "Zu wenig Speicherplatz.";
        QTest::newRow("device error")
            << EIO
            << "Die Datei „Lauf.zgp“ wurde nicht gespeichert: Fehler beim Lesen oder Schreiben "
               "des Datenträgers.";
    }
    void startValueTextsNameTheFileOnlyForOtherFailures() {
        QFETCH(int, systemError);
        QFETCH(QString, text);
        QCOMPARE(QString::fromStdString(startValueFailureText("Lauf.zgp", FileDeed::Saving,
                                                              ioErrorFromSystemError(systemError))),
                 text);
    }

    // A save that could not put the old content back says so, whichever command it served,
    // instead of only that the file was not saved.
    void damagedFilesNameWhereTheirOldContentLies_data() {
        // The column "text" picks the function under test: 0 is namedFailureText, 1
        // startValueFailureText, 2 standardFailureText. ENOSPC is paired with the start values on
        // purpose: without a backup path that call gives only "Zu wenig Speicherplatz.", so the
        // row shows that the damage goes first.
        QTest::addColumn<int>("text");
        QTest::addColumn<int>("systemError");
        QTest::newRow("an export, device error") << 0 << EIO;
        QTest::newRow("start values, disk full") << 1 << ENOSPC;
        QTest::newRow("chart style, device error") << 2 << EIO;
    }
    void damagedFilesNameWhereTheirOldContentLies() {
        QFETCH(int, text);
        QFETCH(int, systemError);
        IoError error = ioErrorFromSystemError(systemError);
        // Only this path turns the message from "not saved" into "damaged". The test sets it by
        // hand and makes no such file.
        error.damagedFileBackup = "/home/lea/.Stil.cfg~0badf00d";
        const std::string shown = text == 0 ? namedFailureText("Stil.cfg", FileDeed::Saving, error)
                                  : text == 1
                                      ? startValueFailureText("Stil.cfg", FileDeed::Saving, error)
                                      : standardFailureText("Stil.cfg", error);
        // One expected sentence serves all three functions. Its middle part comes from
        // failureWords, so it follows the error of the row.
        QCOMPARE(
            QString::fromStdString(shown),
            "Die Datei „Stil.cfg“ ist beschädigt: " + QString::fromStdString(failureWords(error)) +
                ". Ihr alter Inhalt liegt in „/home/lea/.Stil.cfg~0badf00d“.");
    }
};

// The texts need neither an application object nor an event loop, so the test runs without them.
QTEST_APPLESS_MAIN(IoErrorTextTest)
#include "tst_io_error_text.moc"

#include "core/files/io_error_text.h"

#include <QtTest>

#include <cerrno>

using namespace zygora;

Q_DECLARE_METATYPE(zygora::IoErrorKind)

class IoErrorTextTest : public QObject {
    Q_OBJECT

private slots:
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
        QTest::newRow("device error") << EIO << "E/A-Fehler 5.";
        QTest::newRow("busy") << EBUSY << "E/A-Fehler 16.";
    }
    void namesTheFailureInGerman() {
        QFETCH(int, systemError);
        QFETCH(QString, text);
        QCOMPARE(QString::fromStdString(ioErrorText(ioErrorFromSystemError(systemError))), text);
    }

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
};

QTEST_APPLESS_MAIN(IoErrorTextTest)
#include "tst_io_error_text.moc"

// Printing into a PDF file, as the print dialogs of the charts, tables and the Versuchsreihe
// offer it: the file is written whole, or not at all.
#include "desktop/export/print_dialogs.h"
#include "file_test_support.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QtTest>

using namespace zygora;

namespace {

// Begins and ends like a complete PDF file itself, so those marks do not tell old from new; the
// success test therefore also asks for more than 2000 bytes.
const QByteArray oldContent = "%PDF-1.4 the old document\n%%EOF\n";

// Pages with enough text to make a PDF file of some kilobytes; `succeeds` false: the job
// fails after it has painted.
PrintJob pagesOfText(bool succeeds) {
    return [succeeds](QPagedPaintDevice &pages) {
        QPainter painter;
        // No painting on this device means a failed job, before a page has been written.
        if (!painter.begin(&pages))
            return false;
        for (int page = 0; page < 3; ++page) {
            if (page > 0)
                pages.newPage();
            // Each line carries a different number, for example 59 * 7919 = 467221 on the last
            // one.
            for (int line = 0; line < 60; ++line)
                painter.drawText(100, 100 + 150 * line,
                                 QString("Generation %1: p = 0.%2").arg(line).arg(line * 7919));
        }
        // end() stands first so that the pages are finished even when the job then reports
        // failure.
        return painter.end() && succeeds;
    };
}

// The text of the error box that printing showed, or none.
QString printIntoFile(const QString &path, const PrintJob &job) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    QWidget window;
    window.show();
    QString shown;
    QTimer watch;
    // The error box blocks printOnChosenPrinter() in an event loop of its own. The timer keeps
    // firing there, notes the text and presses the first button; otherwise the call would not
    // return.
    QObject::connect(&watch, &QTimer::timeout, [&shown] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            shown = box->text();
            box->buttons().first()->click();
        }
    });
    watch.start(5);
    printOnChosenPrinter(&window, printer, job);
    return shown;
}

} // namespace

class PrintToFileTest : public QObject {
    Q_OBJECT

private slots:
    void aPrintedFileIsAWholePdfDocument() {
        FileTestFolder folder("folder.pdf");
        const QString path = folder.path("old.pdf");
        QVERIFY(writeFile(path, oldContent));
        QCOMPARE(printIntoFile(path, pagesOfText(true)), QString());
        const QByteArray printed = fileBytes(path);
        QVERIFY(printed.startsWith("%PDF-"));
        QVERIFY(printed.trimmed().endsWith("%%EOF"));
        QVERIFY(printed.size() > 2000);
        QVERIFY(folder.files("*").contains("old.pdf"));
        // Hidden files are asked for separately, since a temporary file could carry a leading dot.
        QCOMPARE(folder.files(".*").size(), 0); // nothing left beside it
    }

    void aFailureLeavesTheOldFile_data() {
        QTest::addColumn<bool>("jobSucceeds");
        // Zero stands for no limit at all, so that the second row fails through its job alone.
        QTest::addColumn<qint64>("diskRoom");
        QTest::addColumn<QString>("box");
        QTest::newRow("the disk full part-way")
            << true << qint64(1000) << QString("Zu wenig Speicherplatz.");
        QTest::newRow("the job failing after painting")
            << false << qint64(0) << QString("Drucken ist nicht möglich.");
    }
    void aFailureLeavesTheOldFile() {
        QFETCH(bool, jobSucceeds);
        QFETCH(qint64, diskRoom);
        QFETCH(QString, box);
        FileTestFolder folder("folder.pdf");
        const QString path = folder.path("old.pdf");
        QVERIFY(writeFile(path, oldContent));
        QString shown;
        {
            // The limit exists only where a row asks for one, and the enclosing block lifts it
            // before the results are checked.
            std::optional<FileSizeLimit> fullDisk;
            if (diskRoom > 0)
                fullDisk.emplace(static_cast<rlim_t>(diskRoom));
            shown = printIntoFile(path, pagesOfText(jobSucceeds));
        }
        QCOMPARE(shown, box);
        QCOMPARE(fileBytes(path), oldContent);
        // The folder holds "plain file" from the start; beyond it and the old document nothing may
        // have appeared.
        QCOMPARE(folder.files("*"), QStringList({"old.pdf", "plain file"}));
    }

    // The folder "nirgends" does not exist, and printing must not create it or the file.
    void aFileInAMissingFolderIsRefused() {
        FileTestFolder folder("folder.pdf");
        const QString path = folder.path("nirgends/neu.pdf");
        QCOMPARE(printIntoFile(path, pagesOfText(true)), QString("Ungültiger Dateiname."));
        QVERIFY(!QFile::exists(path));
    }
};

QTEST_MAIN(PrintToFileTest)
#include "tst_print_to_file.moc"

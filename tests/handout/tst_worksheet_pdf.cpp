// The worksheet as a PDF file and on a printer's page, read back as a pupil's tablet and a
// reader would read it: its QR code scanned from the rendered page, its text extracted.
#include "core/handout/handed_lesson.h"
#include "core/simulation/generation_step.h"
#include "desktop/handout/worksheet_document.h"
#include "export/pdf_text.h"
#include "file_test_support.h"
#include "mainwindow/main_window_driver.h"
#include "right_click.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

using namespace zygora;

namespace {

// What a program printed; empty where it failed.
QString outputOf(const QString &program, const QStringList &arguments) {
    QProcess process;
    process.start(program, arguments);
    // A program that can't be started, takes longer than a minute or returns a code other than 0
    // gives an empty text, so the comparisons that follow fail instead of hanging.
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The QR codes on the PDF's first page, rendered at 150 dpi, one per line.
QString scannedLinks(const QString &pdf, const QTemporaryDir &folder) {
    // With -singlefile, pdftoppm adds no page number to the name, so the picture is exactly this
    // prefix with ".png".
    const QString prefix = folder.filePath("page");
    outputOf("pdftoppm", {"-r", "150", "-png", "-singlefile", pdf, prefix});
    // --raw leaves out the name of the code type, and trimmed() takes off the last line break, so
    // the result can be compared with a link directly. A second code would add a line and fail
    // that comparison.
    return outputOf("zbarimg", {"--raw", "-q", prefix + ".png"}).trimmed();
}

// A task of the greatest length a link carries, in words with umlauts and punctuation.
std::string longestTask() {
    const QString sentence = "Beobachte die Kurve von h(A) über viele Generationen: Was ändert "
                             "sich, wenn die Population größer wird? ";
    QString task;
    // QString counts an umlaut as one character, where std::string would count two bytes. The loop
    // overshoots the limit; the cut then leaves room for one more character.
    while (task.size() < static_cast<qsizetype>(maxTaskLength))
        task += sentence;
    // The exclamation mark brings the task to exactly maxTaskLength characters and keeps a blank
    // from being the last one, which simplified() would drop in the comparison.
    return task.left(static_cast<qsizetype>(maxTaskLength) - 1).toStdString() + "!";
}

// Turns line breaks and runs of blanks into single blanks, so that where the page breaks its lines
// doesn't matter to a comparison.
QString simplified(const std::string &text) {
    return QString::fromStdString(text).simplified();
}

} // namespace

class WorksheetPdfTest : public QObject {
    Q_OBJECT

private:
    ShownMainWindow window;
    // Holds the saved PDFs and the rendered pictures, and is removed with its contents when the
    // test object goes.
    QTemporaryDir folder;

private slots:
    void initTestCase() {
        // When initTestCase fails, Qt Test runs none of the tests, so a missing tool is reported
        // once by its name and not as puzzling empty output later.
        for (const char *tool : {"pdfinfo", "pdftoppm", "pdftotext", "zbarimg"})
            QVERIFY2(!QStandardPaths::findExecutable(tool).isEmpty(), tool);
    }
    // Qt Test calls init and cleanup around each data row as well, so a lesson loaded for one row
    // doesn't reach the next.
    void init() { QVERIFY(window.open()); }
    void cleanup() { window.close(); }

    void savedWorksheetIsOneA4PageWithItsLinkAndTask_data() {
        QTest::addColumn<QString>("lesson"); // a menu entry, a link, or none
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("task");
        const auto experiments = guidedExperiments();
        QTest::newRow("Versuch 3, its run drawn")
            << "Versuch3" << QString::fromStdString(experiments[2].title)
            << QString::fromStdString(experiments[2].setup.task);
        QTest::newRow("Versuch 8, a Versuchsreihe, an empty chart")
            << "Versuch8" << QString::fromStdString(experiments[7].title)
            << QString::fromStdString(experiments[7].setup.task);
        // Standard values with just a task: this lesson has no title of its own, so the sheet is
        // headed "Arbeitsblatt".
        LessonSetup longest;
        longest.task = longestTask();
        QTest::newRow("link with the longest task")
            << QString::fromStdString("#" + setupLinkFragment(longest)) << "Arbeitsblatt"
            << QString::fromStdString(longest.task);
        QTest::newRow("no lesson") << ""
                                   << "Arbeitsblatt"
                                   << "";
    }
    // Brings the row's lesson into the window through the menu or as a link, or leaves the window
    // as it opened, then saves the worksheet through the menu and reads the file with outside
    // programs. Meanwhile expected keeps the set-up whose link the QR code has to hold.
    void savedWorksheetIsOneA4PageWithItsLinkAndTask() {
        QFETCH(QString, lesson);
        QFETCH(QString, title);
        QFETCH(QString, task);
        LessonSetup expected;
        if (lesson.startsWith("Versuch")) {
            // mid(7) drops the seven letters of "Versuch": "Versuch8" gives 8 and so index 7.
            expected = guidedExperiments().at(lesson.mid(7).toUInt() - 1).setup;
            QMenu *menu = rightClick(window.ui->Image1, QPoint(300, 200));
            entryOf(entryOf(menu, "Versuche1")->menu(), lesson)->trigger();
            menu->close();
        } else if (!lesson.isEmpty()) {
            // std::get throws if the link decodes to anything but a set-up, which ends the row
            // here instead of comparing with wrong values.
            expected = std::get<LessonSetup>(decodeSetupLink(lesson.toStdString()));
            window.form->openFiles({lesson});
        }
        const QString path = folder.filePath(QTest::currentDataTag() + QString(".pdf"));
        // The answer to the file dialog is arranged before the menu entry is triggered, because
        // the lines after the trigger already read the saved file.
        answerNextModal([&path](QWidget *dialog) { typeFileName(dialog, path); });
        QMenu *menu = rightClick(window.ui->Image1, QPoint(300, 200));
        entryOf(menu, "ArbeitsblattPdf1")->trigger();
        menu->close();

        const QString info = outputOf("pdfinfo", {path});
        // The line break in the pattern matters: without it, 10 pages would match as well.
        QVERIFY2(info.contains(QRegularExpression("Pages:\\s+1\\n")), qPrintable(info));
        QVERIFY2(info.contains("Page size:       595 x 842 pts (A4)"), qPrintable(info));
        // In the row without a lesson, expected is still a default LessonSetup, so this also
        // checks that a freshly opened window holds the standard set-up.
        QCOMPARE(scannedLinks(path, folder), QString::fromStdString(pageLink(expected)));
        // Ligatures such as "fl" read as their letters, as a reader's search finds them.
        const QString text = outputOf("pdftotext", {path, "-"})
                                 .normalized(QString::NormalizationForm_KC)
                                 .simplified();
        QVERIFY2(text.startsWith(title), qPrintable(text));
        // An empty task is contained in any text, so the row without a lesson checks no more than
        // the title here.
        QVERIFY2(text.contains(task.simplified()), qPrintable(text));
    }

    // A printer's paper, here Letter with wide margins, takes the whole page scaled into its
    // print area, the QR code still readable.
    void printedWorksheetFitsThePrintArea() {
        const GuidedExperiment lesson = guidedExperiments().at(3);
        const GenerationHistory run = driftFreeRun(lesson.setup.values);
        const ChartStyle style;
        const ChartScene scene{lesson.setup.values.generationCount,
                               run,
                               lesson.setup.mode,
                               style,
                               true,
                               792,
                               550,
                               713,
                               440};
        const QString path = folder.filePath("gedruckt.pdf");
        {
            // The block ends the writer's life before the file is read back, so the PDF is
            // complete by then.
            QPdfWriter printer(path);
            printer.setResolution(600);
            printer.setPageLayout(QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait,
                                              QMarginsF(20, 20, 20, 20), QPageLayout::Millimeter));
            QVERIFY(printWorksheet(printer, worksheetDocument(lesson, scene)));
        }
        QCOMPARE(scannedLinks(path, folder), QString::fromStdString(pageLink(lesson.setup)));
        // Here the text is read page by page, so the same result also shows that nothing ran over
        // onto a second page.
        const auto pages = pdfTextPages(fileBytes(path));
        QVERIFY(pages && pages->size() == 1);
        QVERIFY(pages->first()
                    .lines()
                    .join(' ')
                    .normalized(QString::NormalizationForm_KC)
                    .contains(simplified(lesson.setup.task)));
        // The print area was set 20 mm in from the paper's edges, so text any closer to an edge
        // would lie outside it.
        QVERIFY(leastMarginMillimetres(*pages) >= 20);
    }
};

int main(int argc, char *argv[]) {
    return runWithGermanQt<WorksheetPdfTest>(argc, argv);
}
#include "tst_worksheet_pdf.moc"

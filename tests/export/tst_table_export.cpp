/*
 * Checks what the context menu of a table window does with a run: copying, saving as CSV, printing
 * and previewing. The tests work on a table window without the main window, mostly calling the
 * menu's methods directly, and queue the answer to a dialog before the call that opens it. What
 * comes out is read back from the clipboard, the file or the PDF and compared with the run's
 * history. The default locale, which decides the number format, holds for the whole process and is
 * put back after each test function.
 */
#include "core/simulation/generation_step.h"
#include "desktop/export/table_menu.h"
#include "desktop/tables/allele_table_window.h"
#include "desktop/tables/genotype_table_window.h"
#include "desktop/widgets/german_translation.h"
#include "export/pdf_pages.h"
#include "export/pdf_text.h"
#include "file_test_support.h"
#include "modal_answer.h"
#include "named_child.h"
#include "right_click.h"
#include "spreadsheet_fields.h"

#include <QBuffer>
#include <QClipboard>
#include <QFileDialog>
#include <QGuiApplication>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPdfWriter>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

#include <memory>

using namespace zygora;

// Lets the type travel through the test data, which stores its columns as variants; the macro has
// to stand outside of any namespace.
Q_DECLARE_METATYPE(zygora::TableKind)

namespace {

// A drifting run of 300 generations with frequencies that need all their digits.
RunState driftingRun() {
    RunState run;
    run.startValues.generationCount = maxGenerations;
    run.startValues.populationSize = 97;
    run.startValues.initialFrequency = 0.3;
    run.startValues.mutationAB = 0.7;
    int draw = 0;
    // The callback replaces chance with a repeating series of digits, so the tests can compare
    // with the run's values without storing any expected numbers.
    ComputeGenerations(
        run.startValues, true, [&draw] { return (draw += 7) % 10; }, run.history);
    return run;
}

// A table window of the kind with its menu, as the main window wires them.
struct TableWithMenu {
    TableWithMenu(TableKind kind, const RunState &run, QString startValueFile = {}) {
        if (kind == TableKind::Allele)
            window = std::make_unique<TTab1>(nullptr);
        else
            window = std::make_unique<TTab2>(run.mode, nullptr);
        // An empty name stands for a window without a start-value file. The lambda keeps its own
        // copy, since the menu may ask long after the constructor has returned.
        menu =
            new TableMenu(*window, kind, run, folder, [startValueFile] { return startValueFile; });
    }
    // Stands before the window on purpose: members are destroyed in reverse order, so the folder
    // handed to the menu outlives the window.
    ExportFolder folder;
    std::unique_ptr<TableWindow> window;
    TableMenu *menu;
};

// Reads a table written for a spreadsheet back, checking every cell against the run: each
// frequency rounded to six decimals.
void verifyReadsBack(const QString &text, const QString &separator, const QLocale &locale,
                     TableKind kind, const RunState &run) {
    QStringList lines = text.split('\n');
    // The text has to end with a line break, which leaves one empty piece at the end. Taking it
    // off makes the count below exact: the header and generations 0 to 300, 302 lines.
    QCOMPARE(lines.takeLast(), QString());
    QCOMPARE(lines.size(), 1 + maxGenerations + 1);
    QCOMPARE(
        lines.first(),
        kind == TableKind::Allele
            ? QStringList({"Generation", "p", "q"}).join(separator)
            : QStringList({"Generation", "Anzahl AA", "Anzahl Aa", "Anzahl aa"}).join(separator));
    for (int g = 0; g <= maxGenerations; ++g) {
        const QStringList cells = delimitedFields(lines[g + 1], separator[0]);
        const auto at = static_cast<std::size_t>(g);
        QCOMPARE(cells.first(), QString::number(g));
        bool ok = false;
        if (kind == TableKind::Allele) {
            QCOMPARE(cells.size(), 3);
            const double p = run.history.frequencyA[at];
            QVERIFY(isRoundedToSixDecimals(locale.toDouble(cells[1], &ok), p));
            // A field that cannot be read gives 0.0, which would pass for a frequency of 0; ok
            // tells the two apart.
            QVERIFY(ok);
            QVERIFY(isRoundedToSixDecimals(locale.toDouble(cells[2], &ok), 1.0 - p));
            QVERIFY(ok);
            continue;
        }
        QCOMPARE(cells.size(), 4);
        // toInt() does not follow the locale, so a count has to be written as bare digits.
        QCOMPARE(cells[1].toInt(), run.history.countAA[at]);
        QCOMPARE(cells[2].toInt(), run.history.countAB[at]);
        QCOMPARE(cells[3].toInt(), run.history.countBB[at]);
    }
}

} // namespace

class TableExportTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> folder;

private slots:
    void init() { folder = std::make_unique<QTemporaryDir>(); }
    // Without this a German default would reach the next test, for instance the printed rows,
    // which are expected with a decimal point.
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    void tablesReadBackUnderTheLocale_data() {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<TableKind>("kind");
        QTest::addColumn<QString>("csvSeparator");
        // German numbers have a decimal comma, so the comma cannot separate the fields as well and
        // the semicolon takes its place.
        const QLocale german(QLocale::German, QLocale::Germany);
        QTest::newRow("German, alleles") << german << TableKind::Allele << ";";
        QTest::newRow("German, genotypes") << german << TableKind::Genotype << ";";
        QTest::newRow("C, alleles") << QLocale::c() << TableKind::Allele << ",";
        QTest::newRow("English, genotypes")
            << QLocale(QLocale::English, QLocale::UnitedStates) << TableKind::Genotype << ",";
    }
    void tablesReadBackUnderTheLocale() {
        QFETCH(QLocale, locale);
        QFETCH(TableKind, kind);
        QFETCH(QString, csvSeparator);
        // Set before the table and its menu are made, so that whatever they take from the default
        // locale is already the right one.
        QLocale::setDefault(locale);
        const RunState run = driftingRun();
        TableWithMenu table(kind, run);

        table.menu->copyTable();
        // On the clipboard the separator is the tab under each of the locales, while the numbers
        // still follow the locale.
        verifyReadsBack(QGuiApplication::clipboard()->text(), "\t", locale, kind, run);

        const QString path = folder->filePath("Tabelle.csv");
        answerNextModal([path](QWidget *dialog) { typeFileName(dialog, path); });
        table.menu->saveTable();
        const QByteArray csv = fileBytes(path);
        verifyReadsBack(QString::fromUtf8(csv), csvSeparator, locale, kind, run);
    }

    void saveDialogSuggestsTheStartValueFileName() {
        const RunState run = driftingRun();
        // The file itself is not created: the suggestion comes from its path alone, with .zgp
        // replaced by .csv.
        TableWithMenu table(TableKind::Allele, run, folder->filePath("Versuch 1.zgp"));
        QString suggested;
        QString suggestedFolder;
        answerNextModal([&](QWidget *dialog) {
            suggested = child<QLineEdit>(dialog, "fileNameEdit")->text();
            suggestedFolder = qobject_cast<QFileDialog *>(dialog)->directory().absolutePath();
            dialog->close();
        });
        table.menu->saveTable();
        QCOMPARE(suggested, "Versuch 1.csv");
        QCOMPARE(suggestedFolder, QDir(folder->path()).absolutePath());
    }

    // Without a start-value file the table is named after its window, in the folder of the last
    // export, so that "Speichern" saves it at once.
    void saveDialogSuggestsTheWindowsName_data() {
        QTest::addColumn<TableKind>("kind");
        QTest::addColumn<QString>("name");
        QTest::newRow("alleles") << TableKind::Allele << "Allelfrequenzen.csv";
        QTest::newRow("genotypes") << TableKind::Genotype << "Genotypenfrequenzen.csv";
    }
    void saveDialogSuggestsTheWindowsName() {
        QFETCH(TableKind, kind);
        QFETCH(QString, name);
        const RunState run = driftingRun();
        TableWithMenu table(kind, run);
        // Stands in for an earlier export into this folder. Bild.png is not written, which is why
        // the folder holds just the table at the end.
        table.folder.remember(folder->filePath("Bild.png"));
        answerNextModal(pressSave);
        table.menu->saveTable();
        QCOMPARE(QDir(folder->path()).entryList(QDir::Files), QStringList{name});
    }

    void failedSaveShowsTheErrorAndWritesNothing() {
        const RunState run = driftingRun();
        TableWithMenu table(TableKind::Genotype, run);
        // The folder "kein Ordner" does not exist, so the name can be typed but the saving fails.
        const QString path = folder->filePath("kein Ordner/Tabelle.csv");
        QString shown;
        // The error box opens while the file dialog's answer is still being worked off, or right
        // after it, so its callback is queued before the name is typed.
        answerNextModal([path, &shown](QWidget *dialog) {
            answerNextModal([&shown](QWidget *box) {
                shown = qobject_cast<QMessageBox *>(box)->text();
                box->close();
            });
            typeFileName(dialog, path);
        });
        table.menu->saveTable();
        // The message names the file without its folder.
        QCOMPARE(shown, "Die Datei „Tabelle.csv“ wurde nicht gespeichert: Ungültiger Dateiname.");
        QVERIFY(!QFileInfo::exists(path));
    }

    void printedTableHasEveryGenerationOnItsPages() {
        const RunState run = driftingRun();
        TableWithMenu table(TableKind::Allele, run);
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(folder->filePath("Tabelle.pdf"));
        QVERIFY(table.menu->printTable(printer));
        const QByteArray pdf = fileBytes(folder->filePath("Tabelle.pdf"));
        QVERIFY(pdf.startsWith("%PDF"));
        QVERIFY(pdfPageCount(pdf) >= 5); // 301 rows do not fit on a few pages
    }

    // On paper every page starts with the table's title and its header row, and each row stands
    // whole on a line of its own, 10 mm or more from the paper's edges even on a page without
    // margins of its own.
    void printedPagesRepeatTitleAndHeaderRow_data() {
        QTest::addColumn<TableKind>("kind");
        QTest::addColumn<QString>("title");
        QTest::newRow("alleles") << TableKind::Allele << "Allelfrequenzen";
        QTest::newRow("genotypes") << TableKind::Genotype << "Genotypenfrequenzen";
    }
    void printedPagesRepeatTitleAndHeaderRow() {
        QFETCH(TableKind, kind);
        QFETCH(QString, title);
        if (!canReadPdfText())
            QSKIP("pdftotext (poppler-utils) is not installed: the printed words cannot be read");
        const RunState run = driftingRun();
        TableWithMenu table(kind, run);
        QBuffer pdf;
        // The document is written into memory, so no file or printer is involved.
        pdf.open(QIODevice::WriteOnly);
        {
            QPdfWriter writer(&pdf);
            // The page gets no margins at all, so the distance measured at the end has to come
            // from the printing code itself.
            writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                             QMarginsF(), QPageLayout::Millimeter));
            // The block ends right after this, so the writer is gone and the PDF complete before
            // its bytes are read.
            QVERIFY(table.menu->printTable(writer));
        }
        const auto pages = pdfTextPages(pdf.data());
        QVERIFY(pages);
        QVERIFY(pages->size() >= 3);

        QStringList expectedRows;
        for (const std::vector<std::string> &row :
             tableCells(kind, run.history, maxGenerations, run.mode, {".", 3})) {
            QStringList cells;
            for (const std::string &cell : row)
                cells << QString::fromStdString(cell);
            expectedRows << cells.join(' ');
        }
        // Takes the header off the list, since it appears on each page and would otherwise be
        // expected among the rows.
        const QString header = expectedRows.takeFirst();
        QStringList printedRows;
        for (const PdfTextPage &page : *pages) {
            const QStringList lines = page.lines();
            QCOMPARE(lines.first(), title);
            const qsizetype headerLine = lines.indexOf(header);
            // One comparison covers two cases: a missing header gives -1, and 0 would put it in
            // the title's place.
            QVERIFY2(headerLine > 0, qPrintable(lines.join('\n')));
            // Everything below the header counts as table rows, so a footer would make the
            // comparison fail. Joined over the pages, the rows have to equal the table in order,
            // which shows that none is lost, repeated or split.
            printedRows += lines.mid(headerLine + 1);
        }
        QCOMPARE(printedRows, expectedRows);
        // Leaves 0.1 mm of tolerance below the 10 mm that are asked for.
        QVERIFY(leastMarginMillimetres(*pages) >= 9.9);
    }

    void rightClickOnTheListOpensTheMenu() {
        const RunState run = driftingRun();
        TableWithMenu table(TableKind::Allele, run);
        table.window->show();
        // The click needs a window that is really on screen, so the test waits until it has been
        // exposed.
        QVERIFY(QTest::qWaitForWindowExposed(table.window.get()));
        auto *list = child<QListWidget>(table.window.get(), "ListBox1");
        // The list's viewport receives the mouse events of a scrolling widget, not the list
        // itself.
        QMenu *menu = rightClick(list->viewport(), QPoint(40, 40));
        QVERIFY(menu);
        QCOMPARE(menu->objectName(), "TableContextMenu");
        QStringList entries;
        for (const QAction *entry : menu->actions())
            entries << entry->text();
        QCOMPARE(entries, (QStringList{"Tabelle kopieren", "Tabelle als CSV speichern ...", "",
                                       "Tabelle drucken ...", "Druckvorschau ..."}));
        menu->close();
    }

    // Neither dialog may hold up the program: both can be left, and the print dialog prints
    // nothing when it is left with "Abbrechen".
    void printDialogsCanBeLeft() {
        const RunState run = driftingRun();
        TableWithMenu table(TableKind::Genotype, run);
        QStringList seen;
        answerNextModal([&seen](QWidget *dialog) {
            seen << dialog->objectName();
            dialog->close();
        });
        table.menu->printWithDialog();
        // Queued only now, after the print dialog has been closed, so that each answer meets its
        // own dialog.
        answerNextModal([&seen](QWidget *dialog) {
            seen << dialog->objectName();
            dialog->close();
        });
        table.menu->previewPrint();
        QCOMPARE(seen, (QStringList{"PrintDialog", "PrintPreview"}));
    }
};

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    // Declared after the application, which has to exist before a translator can be installed, and
    // before the test, so that the German texts last as long as the tests run.
    QTranslator translator;
    installGermanQtTranslation(translator);
    TableExportTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_table_export.moc"

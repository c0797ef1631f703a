/*
 * Drives the main window's picture through its context menu as a user would, and checks what the
 * entries leave behind. A test enters a run, right-clicks the picture, triggers an entry and lets
 * a callback queued beforehand answer the dialog that opens; then it inspects the file, the
 * clipboard, the tip or the pixels. For pixel comparisons the chart code draws the window's run
 * state again on a separate canvas. Window and folder are renewed before each test function, and
 * popups and tips, which belong to the whole application, are closed after it.
 */
#include "canvas/pixel_colours.h"
#include "core/charts/chart_reading.h"
#include "core/simulation/generation_step.h"
#include "desktop/canvas/qt_canvas.h"
#include "desktop/export/chart_pictures.h"
#include "desktop/export/picture_menu.h"
#include "file_test_support.h"
#include "mainwindow/main_window_driver.h"
#include "right_click.h"

#include <QClipboard>
#include <QHelpEvent>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QTemporaryDir>
#include <QToolTip>
#include <QtTest>

#include <memory>

using namespace zygora;

namespace {

// Identifiers handed to entryOf, not the German texts that the menu shows. These entries need a
// chart on screen, so they are enabled and disabled together.
const QStringList chartEntries{"CopyChart",    "SaveChartPng", "SaveChartSvg",
                               "SaveChartPdf", "PrintChart",   "PreviewChart"};

// The chart as the main window's state says it is, drawn on a surface of its own by the
// chart code alone, `times` times over (the picture's outline takes the pen of the last).
QImage chartDrawnDirectly(const TForm1 &form, int times) {
    const RunState &run = form.runState();
    const QSize outer = form.frameGeometry().size();
    const QSize picture = form.picture().size();
    const ChartScene scene{run.startValues.generationCount,
                           run.history,
                           run.mode,
                           form.chartStyle(),
                           true,
                           outer.width(),
                           outer.height(),
                           picture.width(),
                           picture.height()};
    QtCanvas canvas(picture);
    // The canvas keeps its pen between passes: the first pass outlines the picture with the
    // initial pen, a later one with the pen its predecessor left. Hence 1 matches a chart just
    // drawn and 2 a chart drawn anew.
    for (int i = 0; i < times; ++i)
        drawAlleleChart(canvas, scene);
    return canvas.image().copy();
}

// The genotype chart as the main window's state says it is, drawn on a surface of its own by
// the chart code alone, with the run without drift over it where given.
QImage genotypeChartDrawnDirectly(const TForm1 &form, const GenerationHistory *driftFree) {
    const RunState &run = form.runState();
    const QSize outer = form.frameGeometry().size();
    const QSize picture = form.picture().size();
    const ChartScene scene{run.startValues.generationCount,
                           run.history,
                           run.mode,
                           form.chartStyle(),
                           true,
                           outer.width(),
                           outer.height(),
                           picture.width(),
                           picture.height()};
    QtCanvas canvas(picture);
    drawGenotypeChart(canvas, scene); // leaves the pen with which the picture is outlined
    drawGenotypeChart(canvas, scene);
    // Drawn after both passes so that it lies on top of the chart; null leaves the plain genotype
    // chart.
    if (driftFree)
        drawDriftFreeGenotypes(canvas, scene, *driftFree);
    return canvas.image().copy();
}

} // namespace

class PictureMenuTest : public QObject {
    Q_OBJECT

private:
    ShownMainWindow window;
    // References to the owning pointers, not to the objects, so they follow along when a test
    // closes the window and opens it again.
    std::unique_ptr<TForm1> &form = window.form;
    std::unique_ptr<MainWindowUi> &ui = window.ui;
    std::unique_ptr<QTemporaryDir> folder;

    // Looked up on each call, so that the result belongs to the form open at that moment.
    PictureMenu &pictureMenu() const { return *child<PictureMenu>(form.get(), "PictureMenu"); }

    // Right-clicks the picture; the menu that opens.
    QMenu *rightClickPicture(QPoint at = QPoint(300, 200)) { return rightClick(ui->Image1, at); }

    // Chooses an entry of the picture's menu as a user does.
    void choose(const QString &entry) {
        QMenu *menu = rightClickPicture();
        // A failing check here leaves only this helper: the test is marked as failed, but its
        // caller carries on.
        QVERIFY(menu);
        QAction *action = entryOf(menu, entry);
        QVERIFY(action->isEnabled());
        // Returns only after a modal dialog opened by the entry has been closed, so the answer to
        // that dialog has to be queued before choose() is called.
        action->trigger();
        menu->close();
    }

    void saveChartAs(const QString &entry, const QString &path) {
        answerNextModal([path](QWidget *dialog) { typeFileName(dialog, path); });
        choose(entry);
    }

    // The tip's text at a point in Image1's own coordinates, or an empty string when no tip is
    // visible. The event is sent directly, so it is handled before the visibility is asked,
    // without waiting for the mouse to rest.
    QString readingAt(QPoint at) {
        QHelpEvent hover(QEvent::ToolTip, at, ui->Image1->mapToGlobal(at));
        QApplication::sendEvent(ui->Image1, &hover);
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    }

private slots:
    void init() {
        // Replacing the pointer deletes the previous test's folder together with its files.
        folder = std::make_unique<QTemporaryDir>();
        QVERIFY(window.open());
    }
    void cleanup() {
        // A test that fails half-way returns with its menu still open; left alone, that popup
        // would take the next test's mouse clicks.
        if (QWidget *popup = QApplication::activePopupWidget())
            popup->close();
        // The tip belongs to the application, not to the window, and readingAt() would take one
        // left over for its own.
        QToolTip::hideText();
        window.close();
    }

    void entriesAreEnabledOnceAChartIsShown() {
        QMenu *menu = rightClickPicture();
        QVERIFY(menu);
        QStringList texts;
        for (const QAction *entry : menu->actions())
            texts << entry->text();
        // Compares order and wording in one go; the empty strings are the separators, whose
        // actions have no text.
        QCOMPARE(texts,
                 (QStringList{"Grafik kopieren", "", "Grafik als PNG-Bild speichern ...",
                              "Grafik als SVG-Grafik speichern ...",
                              "Grafik als PDF-Dokument speichern ...", "", "Grafik drucken ...",
                              "Druckvorschau ...", "", "Lauf ohne Gendrift zeigen", "", "Versuche",
                              "Arbeitsblatt drucken ...", "Arbeitsblatt als PDF speichern ...", "",
                              "Versuchsreihe ..."}));
        for (const QString &entry : chartEntries)
            QVERIFY2(!entryOf(menu, entry)->isEnabled(), qPrintable(entry));
        QAction *driftFree = pictureMenu().driftFreeRunEntry();
        QVERIFY(!driftFree->isEnabled());
        QVERIFY(!driftFree->isChecked());
        menu->close();

        enterConstantRun(*form);
        menu = rightClickPicture();
        for (const QString &entry : chartEntries)
            QVERIFY2(entryOf(menu, entry)->isEnabled(), qPrintable(entry));
        QVERIFY(driftFree->isEnabled());
        menu->close();

        QTest::keyClick(form.get(), Qt::Key_F5); // the picture is cleared
        menu = rightClickPicture();
        for (const QString &entry : chartEntries)
            QVERIFY2(!entryOf(menu, entry)->isEnabled(), qPrintable(entry));
        // Clearing the picture disables the chart entries but not this switch: it depends on there
        // being a run, not on a chart being on screen.
        QVERIFY(driftFree->isEnabled());
        menu->close();
    }

    void rightClickLeavesThePictureAsItIs() {
        // The empty picture has to come first, because entering a run in the second round draws a
        // chart.
        for (const bool afterRun : {false, true}) {
            if (afterRun)
                enterStartValues(*form);
            const QImage before = form->picture().copy();
            QMenu *menu = rightClickPicture();
            QVERIFY(menu);
            // Runs the event loop for a moment, so that repaints caused by the opened menu have
            // happened before the comparison.
            QTest::qWait(20);
            menu->close();
            // A left double-click draws the chart anew; the right button must not do so. The click
            // may open the menu once more, which is why a popup is closed afterwards.
            QTest::mouseDClick(ui->Image1, Qt::RightButton, {}, QPoint(300, 200));
            if (QWidget *popup = QApplication::activePopupWidget())
                popup->close();
            QCOMPARE(form->picture(), before);
        }
    }

    void runWithoutDriftIsDrawnOnlyWhileSwitchedOn() {
        enterStartValues(*form); // with drift, so that the run without it differs
        // Straight after the run the chart has been drawn once, hence a single pass.
        QCOMPARE(form->picture(), chartDrawnDirectly(*form, 1));

        choose("DriftFreeRun");
        QVERIFY(pictureMenu().driftFreeRunEntry()->isChecked());
        const QImage withRun = form->picture().copy();
        // Switching on draws the chart anew, so the comparison uses two passes. With one pass the
        // outline's pen alone could make the pictures differ, and the check would pass without the
        // extra run.
        QVERIFY(withRun != chartDrawnDirectly(*form, 2));
        int dashes = 0;
        // Looks at 20 pixels of one line, x = 365 to 384. A solid line would count 20 and a
        // missing one 0, so 6 to 17 blue pixels mean a broken line.
        for (int x = 365; x < 385; ++x)
            dashes += withRun.pixel(x, 24) == blue;
        QVERIFY(dashes > 5 && dashes < 18); // a dashed legend sample in the colour of A
        QVERIFY(readingAt(QPoint(300, 200)).contains("ohne Gendrift: p = 0.500   q = 0.500"));

        choose("DriftFreeRun");
        QVERIFY(!pictureMenu().driftFreeRunEntry()->isChecked());
        // Two passes still match after switching on and off again, since further passes start with
        // the same pen as the second.
        QCOMPARE(form->picture(), chartDrawnDirectly(*form, 2));
    }

    // With the genotype chart on screen, the switch draws the genotypes of the run without drift
    // over it, and the chart stays the genotype chart, also when it is drawn anew.
    void runWithoutDriftOverTheGenotypeChart() {
        enterStartValues(*form); // with drift, so that the run without it differs
        ui->GrafikGenotypfrequenzen2->trigger();
        const QImage genotypeChart = form->picture().copy();
        // Computed from the window's start values alone, independently of the run that the menu
        // entry draws.
        const GenerationHistory driftFree = driftFreeRun(form->runState().startValues);

        choose("DriftFreeRun");
        QCOMPARE(pictureMenu().shownChart()->kind, ChartKind::Genotype);
        QCOMPARE(form->picture(), genotypeChartDrawnDirectly(*form, &driftFree));
        // With p = q = 0.5 the shares are p² = 0.25, 2pq = 0.5 and q² = 0.25. The leading line
        // break makes sure that they stand on a last line of their own, below the reading of the
        // run with drift.
        QVERIFY(readingAt(QPoint(300, 200))
                    .endsWith("\nohne Gendrift: h(AA) = 0.250   h(Aa) = 0.500   h(aa) = 0.250"));
        // The left double-click draws the chart anew; the overlay has to be drawn again with it.
        QTest::mouseDClick(ui->Image1, Qt::LeftButton, {}, QPoint(300, 200));
        QCOMPARE(form->picture(), genotypeChartDrawnDirectly(*form, &driftFree));

        choose("DriftFreeRun");
        QCOMPARE(pictureMenu().shownChart()->kind, ChartKind::Genotype);
        QCOMPARE(form->picture(), genotypeChart);
        QCOMPARE(form->picture(), genotypeChartDrawnDirectly(*form, nullptr));
    }

    void runWithoutDriftIsOffAtEveryStart() {
        enterConstantRun(*form);
        choose("DriftFreeRun");
        window.close();
        QVERIFY(window.open());
        QVERIFY(!pictureMenu().driftFreeRunEntry()->isChecked());
    }

    void hoveringShowsTheGenerationUnderTheMouse() {
        QCOMPARE(readingAt(QPoint(300, 200)), QString()); // no chart yet
        enterStartValues(*form);
        const QImage alleleChart = form->picture().copy();
        const RunState &run = form->runState();
        // The history starts at generation 0, so index 50 is the end of a run of 50 generations.
        // Only p is stored; q is its complement.
        const QString last = QString("Generation 50\np = %1   q = %2")
                                 .arg(run.history.frequencyA[50], 0, 'f', 3)
                                 .arg(1.0 - run.history.frequencyA[50], 0, 'f', 3);
        QCOMPARE(readingAt(QPoint(618, 200)), last);
        // Hiding a tip takes a while, so the hover is sent again and again until no tip is
        // visible.
        QTRY_COMPARE(readingAt(QPoint(20, 20)), QString()); // beside the chart: the tip fades
        // Reading values must not leave marks in the picture itself, which is also what gets
        // exported.
        QCOMPARE(form->picture(), alleleChart);

        ui->GrafikGenotypfrequenzen2->trigger();
        const QImage genotypeChart = form->picture().copy();
        const QString reading = readingAt(QPoint(66, 200));
        // The drift makes the share unpredictable beyond its first digit, so the count in
        // brackets, taken from the history, ties the reading to generation 1.
        QVERIFY2(reading.startsWith("Generation 1\nh(AA) = 0.") &&
                     reading.contains(QString(" (%1)   h(Aa) = ").arg(run.history.countAA[1])),
                 qPrintable(reading));
        QTRY_COMPARE(readingAt(QPoint(55, 200)), QString()); // the genotype chart starts at 1
        QCOMPARE(form->picture(), genotypeChart);
    }

    void pngFileIsThePictureWithItsCaption() {
        enterStartValues(*form);
        const QString path = folder->filePath("Grafik.png");
        saveChartAs("SaveChartPng", path);
        // Images of different pixel formats compare as unequal, whatever their colours, and the
        // PNG reader picks its own format.
        const QImage saved = QImage(path).convertToFormat(QImage::Format_RGB32);
        const QImage &picture = form->picture();
        QVERIFY(saved.height() > picture.height());
        // The file is higher than the picture and its top part equals it pixel for pixel, so the
        // caption stands below and the picture is not scaled.
        QCOMPARE(saved.copy(QRect(QPoint(0, 0), picture.size())), picture);
    }

    void vectorFilesAreWritten() {
        enterStartValues(*form);
        // Both names are typed without a suffix; the checks below expect .svg and .pdf to have
        // been added.
        saveChartAs("SaveChartSvg", folder->filePath("Grafik"));
        saveChartAs("SaveChartPdf", folder->filePath("Grafik"));
        QVERIFY(fileBytes(folder->filePath("Grafik.svg")).contains("<svg"));
        QVERIFY(fileBytes(folder->filePath("Grafik.pdf")).startsWith("%PDF"));
    }

    void saveDialogSuggestsTheStartValueFileName() {
        enterStartValues(*form);
        // Saving the start values first gives the window a file name, from which the chart's
        // suggestion is then derived.
        answerNextModal(
            [this](QWidget *dialog) { typeFileName(dialog, folder->filePath("Versuch 1")); });
        ui->StartwerteSpeichern1->trigger();
        QString suggested;
        answerNextModal([&suggested](QWidget *dialog) {
            suggested = child<QLineEdit>(dialog, "fileNameEdit")->text();
            typeFileName(dialog, suggested);
        });
        choose("SaveChartPdf");
        QCOMPARE(suggested, "Versuch 1.pdf");
        // The suggestion was typed back without a folder, so the file lands here only if the
        // dialog had opened in the start-value file's folder.
        QVERIFY(QFileInfo::exists(folder->filePath("Versuch 1.pdf")));
    }

    // Without a start-value file a chart is saved as "Schaubild" and a table after its window.
    // Each save dialog offers the folder that the last export went to, the ones used before in
    // another folder too, so that "Speichern" saves at once.
    void exportsSuggestARealNameInTheLastFolder() {
        enterStartValues(*form);
        const QDir first(folder->path());
        QVERIFY(first.mkdir("Klasse 7b"));
        const QDir second(first.filePath("Klasse 7b"));
        // Only queues the answers; the table opens when the caller triggers its menu entry
        // afterwards. The answer is copied into the callback, because that runs after saveTable
        // has returned.
        const auto saveTable = [](const std::function<void(QWidget *)> &answer) {
            answerNextModal([answer](QWidget *table) {
                auto *list = child<QListWidget>(table, "ListBox1");
                if (QMenu *menu = rightClick(list->viewport(), QPoint(30, 30))) {
                    answerNextModal(answer);
                    entryOf(menu, "SaveTableCsv")->trigger();
                    menu->close();
                }
                table->close();
            });
        };

        saveChartAs("SaveChartPng", first.filePath("Bild.png"));
        for (const char *entry : {"SaveChartSvg", "SaveChartPdf"}) {
            answerNextModal(pressSave);
            choose(entry);
        }
        // From here on the last export lies in the second folder. The PNG dialog, used before in
        // the first one, has to follow: its Schaubild.png is expected in the second folder.
        saveTable([&second](QWidget *dialog) { typeFileName(dialog, second.filePath("Tabelle")); });
        ui->Allelfrequenzen1->trigger();
        answerNextModal(pressSave);
        choose("SaveChartPng");
        saveTable(pressSave);
        ui->Genotypfrequenzen1->trigger();

        // The listing holds files only, sorted by name, so the subfolder does not appear in it.
        QCOMPARE(first.entryList(QDir::Files),
                 (QStringList{"Bild.png", "Schaubild.pdf", "Schaubild.svg"}));
        QCOMPARE(second.entryList(QDir::Files),
                 (QStringList{"Genotypenfrequenzen.csv", "Schaubild.png", "Tabelle.csv"}));
    }

    void failedSaveLeavesTheOldFile() {
        enterStartValues(*form);
        const QString path = folder->filePath("Grafik.png");
        QVERIFY(writeFile(path, "old"));
        // Set up after the old file has been written, and in force until the end of the function.
        const FileSizeLimit full(100); // the disk fills up part-way through the new file
        QString shown;
        // Three windows open out of one another: file dialog, question whether to replace, error
        // box. Each callback queues the next one before the click that opens the next window,
        // since that click does not return until the window is closed.
        answerNextModal([path, &shown](QWidget *dialog) {
            answerNextModal([&shown](QWidget *replaceQuestion) {
                answerNextModal([&shown](QWidget *box) {
                    shown = qobject_cast<QMessageBox *>(box)->text();
                    box->close();
                });
                clickButton(replaceQuestion, "&Ja");
            });
            typeFileName(dialog, path);
        });
        choose("SaveChartPng");
        QVERIFY(!shown.isEmpty());
        QCOMPARE(fileBytes(path), QByteArray("old"));
    }

    void copyPutsTheExportedChartOnTheClipboard() {
        enterStartValues(*form);
        choose("CopyChart");
        const QMimeData *data = QGuiApplication::clipboard()->mimeData();
        QVERIFY(data->hasImage());
        const QImage copied = qvariant_cast<QImage>(data->imageData());
        // The expected image comes from the export code itself: the test shows that the clipboard
        // holds the same image as an export would, caption included.
        QCOMPARE(copied, chartImage(chartDocument(form->picture(), *pictureMenu().shownChart())));
        QVERIFY(data->data("image/svg+xml").contains("<svg"));
    }

    void printDialogsCanBeLeft() {
        enterStartValues(*form);
        QStringList seen;
        for (const char *entry : {"PrintChart", "PreviewChart"}) {
            answerNextModal([&seen](QWidget *dialog) {
                seen << dialog->objectName();
                dialog->close();
            });
            choose(entry);
        }
        QCOMPARE(seen, (QStringList{"PrintDialog", "PrintPreview"}));
    }

    void windowEntryStandsLast() {
        // The form is the action's parent and deletes it when the window closes.
        auto *classExperiment = new QAction("Klassenversuch ...", form.get());
        pictureMenu().setWindowEntry(classExperiment);
        QMenu *menu = rightClickPicture();
        QCOMPARE(menu->actions().last(), classExperiment);
        QVERIFY(menu->actions()[menu->actions().size() - 2]->isSeparator());
        menu->close();
    }

    void tableMenusCopyTheRunFromGenerationZero() {
        enterConstantRun(*form);
        answerNextModal([](QWidget *table) {
            auto *list = child<QListWidget>(table, "ListBox1");
            if (QMenu *menu = rightClick(list->viewport(), QPoint(30, 30))) {
                entryOf(menu, "CopyTable")->trigger();
                menu->close();
            }
            table->close();
        });
        ui->Genotypfrequenzen1->trigger();
        const QStringList lines = QGuiApplication::clipboard()->text().split('\n');
        QCOMPARE(lines.first(), "Generation\tAnzahl AA\tAnzahl Aa\tAnzahl aa");
        QCOMPARE(lines[1], "0\t250\t500\t250");
        // The header, generations 0 to 50, and the empty piece that split() yields after the final
        // line break: 53 in all.
        QCOMPARE(lines.size(), 1 + 51 + 1);
    }
};

// The tests click buttons by their German captions, such as "&Ja", so Qt's own texts have to be
// German too.
int main(int argc, char *argv[]) {
    return runWithGermanQt<PictureMenuTest>(argc, argv);
}
#include "tst_picture_menu.moc"

/*
 * Drives the main window's commands for saving and loading start values and chart styles, and
 * checks the files, window state and message boxes that result. The answer to a file dialog is
 * arranged before the command that opens it, and the command follows by key, click or menu action.
 * Files to be loaded are mostly built with the program's own encoders, then damaged byte by byte
 * where a refusal is wanted. Each test gets a new window and a new temporary folder, so none
 * depends on what another left behind.
 */
#include "core/appearance/chart_style_file.h"
#include "core/startvalues/start_value_file.h"
#include "desktop/startvalues/start_value_dialog.h"
#include "file_test_support.h"
#include "main_window_driver.h"

#include <QCheckBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include <memory>

using namespace zygora;

namespace {

const QRgb white = qRgb(255, 255, 255);

// Copies the bytes, so a temporary record may be passed. size() is used as the byte count, which
// fits only containers with one-byte elements in contiguous memory.
QByteArray asBytes(const auto &record) {
    return QByteArray(reinterpret_cast<const char *>(record.data()),
                      static_cast<qsizetype>(record.size()));
}

// Chooses `path` in the file dialog that the command opens, then notes the box that follows.
void chooseFileThenNoteBox(const QString &path, BoxSeen &seen) {
    // `seen` is captured by reference and filled after this function has returned, so it must live
    // until the command has finished; `path` is copied.
    answerNextModal([path, &seen](QWidget *dialog) {
        // Arranged before the name is typed, because accepting the name can bring up the box at
        // once.
        noteAndCloseNextBox(seen);
        typeFileName(dialog, path);
    });
}

void chooseFile(const QString &path) {
    answerNextModal([path](QWidget *dialog) { typeFileName(dialog, path); });
}

} // namespace

class MainWindowFilesTest : public QObject {
    Q_OBJECT

private:
    ShownMainWindow window;
    // References to the pointers, not to the objects, so they stay valid when open() puts a new
    // window in place. `window` has to be declared before them.
    std::unique_ptr<TForm1> &form = window.form;
    std::unique_ptr<MainWindowUi> &ui = window.ui;
    std::unique_ptr<QTemporaryDir> folder;

    QString pathOf(const QString &name) const { return folder->filePath(name); }

private slots:
    void init() {
        // The assignment destroys the previous QTemporaryDir, which deletes that test's files.
        folder = std::make_unique<QTemporaryDir>();
        QVERIFY(window.open());
    }
    void cleanup() { window.close(); }

    void savingWritesTheLiveStartValuesAndNamesTheFile() {
        ui->Intermedir1->trigger();
        // Typed without an ending; the comparison reads "Versuch 1.zgp", so saving has to append
        // it.
        chooseFile(pathOf("Versuch 1"));
        QTest::keyClick(form.get(), Qt::Key_F2);
        QCOMPARE(
            fileBytes(pathOf("Versuch 1.zgp")),
            asBytes(encodeStartValueFile(defaultStartValues(), InheritanceMode::Intermediate)));
        QCOMPARE(form->windowTitle(), "  Versuch 1.zgp  -  Zygora");
    }

    void failedSaveKeepsTheCaption() {
        BoxSeen box;
        // The folder "missing" is never created, so the file cannot be opened for writing.
        chooseFileThenNoteBox(pathOf("missing/Versuch.zgp"), box);
        ui->StartwerteSpeichern1->trigger();
        QCOMPARE(box.text, "Ungültiger Dateiname.");
        QCOMPARE(form->windowTitle(), "  Zygora 1.06");
    }

    void loadingTakesTheFileAndComputesWithoutDrawing() {
        // A run comes first so that there is a chart for the load to clear. It has 50 generations,
        // so the 120 below can come only from the file.
        enterConstantRun(*form);
        StartValues stored = defaultStartValues();
        stored.generationCount = 120;
        stored.populationSize = 20; // safe, though outside the dialog's range
        stored.fitnessAA = 150;
        QVERIFY(writeFile(pathOf("Lauf.zgp"),
                          asBytes(encodeStartValueFile(stored, InheritanceMode::Intermediate))));
        chooseFile(pathOf("Lauf.zgp"));
        QTest::keyClick(form.get(), Qt::Key_F3);

        const StartValues &loaded = form->runState().startValues;
        QCOMPARE(loaded.generationCount, 120);
        QCOMPARE(loaded.populationSize, 20);
        QCOMPARE(loaded.fitnessAA, 150);
        QVERIFY(!loaded.driftEnabled); // the confirmed drift setting is not part of the file
        QVERIFY(ui->Intermedir1->isChecked());
        QCOMPARE(ui->statusPanels[panelFitnessAAValue]->text(), "150 %");
        QCOMPARE(ui->statusPanels[panelFitnessABName]->text(), "AB");
        QCOMPARE(form->windowTitle(), "  Lauf.zgp  -  Zygora");
        // Generation 120 lies beyond the earlier run's 50, so a value here speaks for a new
        // computation.
        QVERIFY(form->runState().history.frequencyA[120] != 0.0);
        QCOMPARE(form->picture().pixel(300, 191), white); // cleared, no chart
        QVERIFY(ui->SpeedButton2->isEnabled() && ui->GrafikAllelfrequenzen2->isEnabled());
        QVERIFY(!ui->SpeedButton8->isEnabled()); // follows the drift switch, which is off
    }

    void refusedFilesChangeNothing_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("title");
        // An empty text marks a row whose box is checked only for the words "Anzahl Generationen".
        QTest::addColumn<QString>("text");
        const QByteArray standard =
            asBytes(encodeStartValueFile(defaultStartValues(), InheritanceMode::Intermediate));
        QByteArray wrongMark = standard;
        wrongMark[0] = 0x48;
        QTest::newRow("wrong mark") << wrongMark << "Fehler – kaputt.zgp"
                                    << "         Falsche Datei !                     ";
        // Counted in four-byte records like the one replaced below, 43 bytes are ten whole records
        // and three bytes of the eleventh.
        QTest::newRow("ends inside a record") << standard.left(43) << "Zygora – kaputt.zgp"
                                              << "Versuch hinter dem Dateiende zu lesen.";
        QByteArray tooLong = standard;
        // Overwrites the generation count at bytes 16 to 19; 301 is stored as 2D 01 00 00. The
        // length stays the same, so the value alone is the reason for the refusal.
        tooLong.replace(16, 4, littleEndianRecords({301}));
        QTest::newRow("301 generations") << tooLong << "Zygora – kaputt.zgp"
                                         << "";
    }
    void refusedFilesChangeNothing() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, title);
        QFETCH(QString, text);
        enterConstantRun(*form);
        // Picture and history are copied before the attempt, to be compared with what the window
        // holds afterwards.
        const QImage picture = form->picture();
        const GenerationHistory history = form->runState().history;
        QVERIFY(writeFile(pathOf("kaputt.zgp"), bytes));
        BoxSeen box;
        chooseFileThenNoteBox(pathOf("kaputt.zgp"), box);
        QTest::mouseClick(ui->SpeedButton1, Qt::LeftButton);
        QCOMPARE(box.title, title);
        if (!text.isEmpty())
            QCOMPARE(box.text, text);
        else
            QVERIFY(box.text.contains("Anzahl Generationen"));
        QCOMPARE(form->runState().startValues.generationCount, 50);
        QVERIFY(ui->Dominantrezessiv1->isChecked());
        QCOMPARE(form->windowTitle(), "  Zygora 1.06");
        QCOMPARE(form->picture(), picture);
        QVERIFY(form->runState().history.frequencyA == history.frequencyA);
    }

    // Green is saved, replaced by the default style and loaded again, so the final green can come
    // only from the file.
    void chartStyleRoundTripRedrawsTheAlleleChart() {
        enterConstantRun(*form);
        chooseCurveAColour(*form, QColor(0, 255, 0), "OK");
        chooseFile(pathOf("gruen"));
        ui->Speichern1->trigger();
        QVERIFY(QFile::exists(pathOf("gruen.cfg")));

        QVERIFY(writeFile(pathOf("standard.cfg"), asBytes(encodeChartStyleFile(ChartStyle{}))));
        chooseFile(pathOf("standard.cfg"));
        ui->Laden1->trigger();
        QCOMPARE(form->chartStyle(), ChartStyle{});
        // With the genotype chart showing, the green pixel at the end proves that loading switches
        // to the allele chart and does not just repaint the current one.
        ui->GrafikGenotypfrequenzen2->trigger();
        chooseFile(pathOf("gruen.cfg"));
        ui->Laden1->trigger();
        QCOMPARE(form->chartStyle().colorA, 0x0000FF00u);
        QCOMPARE(form->picture().pixel(300, 191), qRgb(0, 255, 0)); // the allele chart
    }

    void chartStyleNamesOtherThanCfgAreIgnored() {
        ChartStyle wide;
        wide.widthA = 9;
        // The content is a valid style, so only the upper-case ending can keep it out.
        QVERIFY(writeFile(pathOf("stil.CFG"), asBytes(encodeChartStyleFile(wide))));
        chooseFile(pathOf("stil.CFG"));
        ui->Laden1->trigger();
        QCOMPARE(form->chartStyle(), ChartStyle{});
    }

    void chartStyleLoadBeforeAnyRunDrawsNothing() {
        ChartStyle loaded;
        loaded.colorBackground = 0x00C0C0C0;
        // A negative width has to come through the load unchanged, as the comparison with `loaded`
        // demands.
        loaded.widthB = -3;
        QVERIFY(writeFile(pathOf("stil.cfg"), asBytes(encodeChartStyleFile(loaded))));
        const QImage prompt = form->picture();
        chooseFile(pathOf("stil.cfg"));
        ui->Laden1->trigger();
        QCOMPARE(form->chartStyle(), loaded);
        QCOMPARE(form->picture(), prompt);
    }

    void shortChartStyleFileIsReportedAndChangesNothing() {
        // The bytes run out before a whole style is read, and nothing read up to then may be taken
        // over.
        QVERIFY(writeFile(pathOf("kurz.cfg"), QByteArray(51, '\0')));
        BoxSeen box;
        chooseFileThenNoteBox(pathOf("kurz.cfg"), box);
        ui->Laden1->trigger();
        QCOMPARE(box.text, "Versuch hinter dem Dateiende zu lesen.");
        QCOMPARE(form->chartStyle(), ChartStyle{});
    }
};

int main(int argc, char *argv[]) {
    return runWithGermanQt<MainWindowFilesTest>(argc, argv);
}
#include "tst_main_window_files.moc"

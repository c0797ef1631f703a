/*
 * Checks what openFiles() does with the names it is given: start-value files, chart styles,
 * refused names, names without extension and several names at once. init() makes a temporary
 * folder and enters a constant run in the window, so that a test writes its files there, takes a
 * Seen, calls openNoting() and compares the window with the Seen. Message boxes are modal and hold
 * up openFiles(), which is why a ModalWatch timer closes them and keeps their title and text. The
 * last test leaves the window aside and starts the program itself in separate processes.
 */
#include "core/appearance/chart_style_file.h"
#include "core/startvalues/start_value_file.h"
#include "desktop/appearance/chart_style_file_io.h"
#include "desktop/files/system_file_name.h"
#include "desktop/startvalues/start_value_file_io.h"
#include "file_test_support.h"
#include "main_window_driver.h"

#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

#include <cstdio>
#include <memory>
#include <vector>

using namespace zygora;

namespace {

// The bytes are copied, so the record may be a temporary of the calling expression, as the
// encoders' results are here.
QByteArray asBytes(const auto &record) {
    return QByteArray(reinterpret_cast<const char *>(record.data()),
                      static_cast<qsizetype>(record.size()));
}

// Later tests recognise a loaded file by its 120 generations.
QByteArray startValueFile(InheritanceMode mode = InheritanceMode::Intermediate) {
    StartValues stored = defaultStartValues();
    stored.generationCount = 120;
    stored.fitnessBB = 70;
    return asBytes(encodeStartValueFile(stored, mode));
}

// 0x0000FF00 has its one set byte in the green place whether red or blue comes first, so it can be
// compared with qRgb(0, 255, 0) without regard to that order.
QByteArray greenCurveStyle() {
    ChartStyle green;
    green.colorA = 0x0000FF00;
    return asBytes(encodeChartStyleFile(green));
}

// The style of greenCurveStyle() with a change.
template <class Change> QByteArray styleBytes(Change change) {
    // `change` must take the style by reference. It runs before the encoding, so the record keeps
    // its normal length and differs from the green style just in the fields that were set.
    ChartStyle style;
    style.colorA = 0x0000FF00;
    change(style);
    return asBytes(encodeChartStyleFile(style));
}

// The same bytes at every run of the test.
QByteArray randomBytes(int count) {
    QRandomGenerator generator(52);
    QByteArray bytes;
    // bounded() excludes its upper bound: the values run from 0 to 255 and can hit each possible
    // byte.
    for (int i = 0; i < count; ++i)
        bytes.append(static_cast<char>(generator.bounded(256)));
    return bytes;
}

// 300 letters and the extension make 304 characters, more than the 255 bytes that common file
// systems take for one name.
const QString longName = QString(300, 'x') + ".zgp";

// What a main window shows and holds, to compare two windows or one window before and after.
struct Seen {
    QString caption;
    StartValues values;
    InheritanceMode mode;
    GenerationHistory history;
    ChartStyle style;
    QImage picture;
    bool resultCommands;
    bool newCalculation;

    // Everything is held by value. The picture shares its pixels with the window's until one side
    // is written to, so a later redraw does not change what was noted here.
    explicit Seen(const ShownMainWindow &window)
        : caption(window.form->windowTitle()), values(window.form->runState().startValues),
          mode(window.form->runState().mode), history(window.form->runState().history),
          style(window.form->chartStyle()), picture(window.form->picture()),
          resultCommands(window.ui->SpeedButton2->isEnabled()),
          newCalculation(window.ui->SpeedButton8->isEnabled()) {}

    // A failing QCOMPARE returns from this function alone: the test is marked as failed, but its
    // caller goes on with the next statement. Of the history, frequencyA stands for the whole.
    void compare(const Seen &other) const {
        QCOMPARE(caption, other.caption);
        QCOMPARE(values, other.values);
        QCOMPARE(mode, other.mode);
        QVERIFY(history.frequencyA == other.history.frequencyA);
        QCOMPARE(style, other.style);
        QCOMPARE(picture, other.picture);
        QCOMPARE(resultCommands, other.resultCommands);
        QCOMPARE(newCalculation, other.newCalculation);
    }
};

// While it lives, answers the modal windows of a command: a file dialog gets `path`, a message
// box is noted and closed.
class ModalWatch {
public:
    // The timer ticks inside the event loop that a modal window runs, which is how a command can
    // be answered while its caller still waits. The handler keeps `this`, so a watch must stay
    // where it was made; the connection ends with the timer.
    explicit ModalWatch(const QString &path = {}) {
        QObject::connect(&timer, &QTimer::timeout, [this, path] {
            QWidget *modal = QApplication::activeModalWidget();
            // A window can be the active modal one before it is on the screen. Returning leaves it
            // to the next tick, 5 ms later.
            if (!modal || !modal->isVisible())
                return;
            if (auto *box = qobject_cast<QMessageBox *>(modal)) {
                // Read before the click, because the click ends the box. A second box overwrites
                // the first, so box() tells of the last one.
                box_ = {box->windowTitle(), box->text()};
                box->buttons().first()->click();
            } else if (qobject_cast<QFileDialog *>(modal)) {
                typeFileName(modal, path);
            } else {
                // Any other modal window is closed too, as the command under test would otherwise
                // not return.
                modal->close();
            }
        });
        timer.start(5);
    }
    const BoxSeen &box() const { return box_; }

private:
    QTimer timer;
    BoxSeen box_;
};

// Without a message box the returned title and text are empty, and the tests read an empty text as
// "nothing was reported". The result is a copy, since the watch ends with this function.
BoxSeen openNoting(ShownMainWindow &window, const QStringList &paths) {
    const ModalWatch watch;
    window.form->openFiles(paths);
    return watch.box();
}

} // namespace

// Qt Test uses one object for all tests and calls init() and cleanup() around each data row, so
// window and folder are shared members but renewed in between. The functions ending in _data run
// before init() and cannot use the row's folder.
class CommandLineFilesTest : public QObject {
    Q_OBJECT

private:
    ShownMainWindow window;
    // Giving it a new folder in init() deletes the previous one together with the files of the row
    // before.
    std::unique_ptr<QTemporaryDir> folder;

    QString pathOf(const QString &name) const { return folder->filePath(name); }

private slots:
    // The constant run gives the window a history, a chart and enabled result commands. A refused
    // file thus has something it could spoil, which the comparison of two Seen would show.
    void init() {
        folder = std::make_unique<QTemporaryDir>();
        QVERIFY(window.open());
        enterConstantRun(*window.form);
    }
    void cleanup() { window.close(); }

    // A start-value file named on the command line is taken as F3 takes it: two windows in the
    // same state, one given the name, the other choosing it in the dialog, end alike and say
    // the same.
    void startValueFileLoadsAsF3Does_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("loads");
        const QByteArray good = startValueFile();
        QByteArray wrongMark = good;
        // Changes a single byte and keeps the length, so the file differs from the good one in its
        // mark alone.
        wrongMark[3] = 0x02;
        QByteArray unsafe = good;
        // Overwrites bytes 16 to 19 in place. Length and mark stay good, and the refusal has to
        // come from the value 301.
        unsafe.replace(16, 4, littleEndianRecords({301}));
        QTest::newRow("intermediate, 120 generations") << "Lauf.zgp" << good << true;
        QTest::newRow("dominant-recessive")
            << "Versuch 1.zgp" << startValueFile(InheritanceMode::DominantRecessive) << true;
        QTest::newRow("extension in capitals") << "LAUF.ZGP" << good << true;
        // Four bytes more than a good file, which by this row's name has 44. Surplus bytes at the
        // end do not hinder the load.
        QTest::newRow("48 bytes") << "lang.zgp" << good + QByteArray(4, '\x7F') << true;
        QTest::newRow("wrong mark") << "kaputt.zgp" << wrongMark << false;
        // One byte short of the 44, so the last four-byte record is incomplete.
        QTest::newRow("ends inside a record") << "kurz.zgp" << good.left(43) << false;
        QTest::newRow("empty") << "leer.zgp" << QByteArray() << false;
        QTest::newRow("301 generations") << "zuviel.zgp" << unsafe << false;
        QTest::newRow("missing") << "fehlt.zgp" << QByteArray("<none>") << false;
    }
    void startValueFileLoadsAsF3Does() {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(bool, loads);
        if (bytes != "<none>")
            QVERIFY(writeFile(pathOf(name), bytes));
        // The second window gets the same constant run as init() gave the first, so that any
        // difference at the end comes from the way the file was opened.
        ShownMainWindow byDialog;
        QVERIFY(byDialog.open());
        enterConstantRun(*byDialog.form);

        BoxSeen dialogBox;
        {
            // The block ends this watch before openNoting() starts its own. With two timers
            // running, one could close the box before the other had noted it.
            const ModalWatch watch(pathOf(name));
            QTest::keyClick(byDialog.form.get(), Qt::Key_F3);
            dialogBox = watch.box();
        }
        const BoxSeen argumentBox = openNoting(window, {pathOf(name)});

        QCOMPARE(argumentBox.title, dialogBox.title);
        QCOMPARE(argumentBox.text, dialogBox.text);
        // Holds for refused files as well: both windows must then still show the constant run.
        Seen(window).compare(Seen(byDialog));
        if (loads) {
            // The name appears as it was given, capitals included: "LAUF.ZGP" gives "  LAUF.ZGP  -
            // Zygora".
            QCOMPARE(window.form->windowTitle(), "  " + name + "  -  Zygora");
            QVERIFY(argumentBox.text.isEmpty());
        } else {
            // Still the caption of the start: neither the constant run nor the refused file has
            // changed it.
            QCOMPARE(window.form->windowTitle(), "  Zygora 1.06");
            QVERIFY(!argumentBox.text.isEmpty());
        }
        byDialog.close();
    }

    // Names that the start-value dialog cannot hand over: the same checks still refuse them,
    // with what the file layer says of them.
    void unopenableStartValueNamesAreReported_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("folder") << "ordner.zgp";
        QTest::newRow("name longer than the system takes") << longName;
        QTest::newRow("folder that does not exist") << "fehlt/Lauf.zgp";
    }
    void unopenableStartValueNamesAreReported() {
        QFETCH(QString, name);
        // A folder whose name ends like a start-value file passes the look at the extension, so
        // the failure must come from reading it.
        QVERIFY(QDir(folder->path()).mkpath("ordner.zgp"));
        // The expected text is taken from the loader itself and not written out, so the test
        // compares the window's message with whatever the file layer says for each name.
        const auto reading = loadStartValueFile(pathOf(name));
        // Must stand before the std::get below, which would throw if the file had loaded.
        QVERIFY(std::holds_alternative<StartValueFileRefusal>(reading));
        const Seen before(window);
        const BoxSeen box = openNoting(window, {pathOf(name)});
        // The title has the last part of the path alone: "fehlt/Lauf.zgp" is announced as
        // "Lauf.zgp".
        QCOMPARE(box.title, "Zygora – " + QFileInfo(name).fileName());
        QCOMPARE(box.text,
                 QString::fromStdString(std::get<StartValueFileRefusal>(reading).message));
        Seen(window).compare(before);
    }

    void chartStyleFileLoadsAsTheStyleCommandDoes_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("52 bytes") << "gruen.cfg" << greenCurveStyle();
        QTest::newRow("51 bytes") << "kurz.cfg" << greenCurveStyle().left(51);
        QTest::newRow("missing") << "fehlt.cfg" << QByteArray("<none>");
        QTest::newRow("folder") << "ordner.cfg" << QByteArray("<folder>");
    }
    void chartStyleFileLoadsAsTheStyleCommandDoes() {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        if (bytes == "<folder>")
            QVERIFY(QDir(folder->path()).mkpath(name));
        else if (bytes != "<none>")
            QVERIFY(writeFile(pathOf(name), bytes));
        // Changes to the genotype chart first. A loaded style must bring back the allele chart,
        // while a refused one must leave this chart standing, and the two pictures tell these
        // cases apart.
        window.ui->GrafikGenotypfrequenzen2->trigger();
        const Seen before(window);

        const BoxSeen box = openNoting(window, {pathOf(name)});
        // The loader called directly decides which outcome is expected: an IoError asks for its
        // message and an unchanged window, anything else for the green curve. The rows do not
        // state it themselves.
        const auto loaded = loadChartStyleFile(pathOf(name));
        if (const auto *error = std::get_if<IoError>(&loaded)) {
            QCOMPARE(box.title, "Zygora – " + name);
            QCOMPARE(box.text, QString::fromStdString(ioErrorText(*error)));
            Seen(window).compare(before);
            return;
        }
        QVERIFY(box.text.isEmpty());
        QCOMPARE(window.form->chartStyle().colorA, 0x0000FF00u);
        QCOMPARE(window.form->picture().pixel(300, 191), qRgb(0, 255, 0)); // the allele chart
        // A style changes neither the caption nor the start values, unlike a start-value file.
        QCOMPARE(window.form->windowTitle(), before.caption);
        QCOMPARE(window.form->runState().startValues, before.values);
    }

    // Anything that is neither kind gets one message and changes nothing, whatever it names.
    void otherArgumentsAreRefusedWithAMessage_data() {
        QTest::addColumn<QString>("argument");
        QTest::addColumn<QString>("shown");
        QTest::newRow("empty") << ""
                               << "„“";
        QTest::newRow("a start-value file under another name") << "<folder>/Lauf.txt"
                                                               << "/Lauf.txt“";
        // Capitals matter for this extension, whereas "LAUF.ZGP" is accepted above for start
        // values.
        QTest::newRow("chart style in capitals") << "<folder>/stil.CFG"
                                                 << "/stil.CFG“";
        QTest::newRow("folder") << "<folder>"
                                << "„/";
        QTest::newRow("option") << "--version"
                                << "„--version“";
        // The argument has 5001 characters and is shown as its first 38, an ellipsis and its last
        // 38, 77 in all. The single z at the end shows that the tail is really the end of the
        // name.
        QTest::newRow("very long name") << QString(5000, 'y') + "z"
                                        << "„" + QString(38, 'y') + "…" + QString(37, 'y') + "z“";
    }
    void otherArgumentsAreRefusedWithAMessage() {
        QFETCH(QString, argument);
        QFETCH(QString, shown);
        // The rows were made before this folder existed, so they carry a placeholder that is
        // filled in here.
        argument.replace("<folder>", folder->path());
        // Both files exist with good content, so their names are the reason for the refusal.
        QVERIFY(writeFile(pathOf("Lauf.txt"), startValueFile()));
        QVERIFY(writeFile(pathOf("stil.CFG"), greenCurveStyle()));
        const Seen before(window);

        const BoxSeen box = openNoting(window, {argument});
        QCOMPARE(box.title, "Zygora");
        QVERIFY2(box.text.startsWith("Diese Datei kann Zygora nicht laden:\n"),
                 qPrintable(box.text));
        QVERIFY2(box.text.contains(shown), qPrintable(box.text));
        // Keeps the box readable: the argument of 5001 characters has to arrive shortened.
        QVERIFY(box.text.size() < 250);
        Seen(window).compare(before);
    }

    // A name without extension, as a file manager offers a file it recognises by its content,
    // is judged by the content: a chart style only as its dialog can make it, anything else goes
    // to the start-value load, which refuses what has not its mark.
    void aNameWithoutExtensionIsJudgedByItsContent_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("loaded"); // "start values", "chart style" or the refusal
        // Built from pointer and length, so the text need not end with a null byte.
        const QString wrongFile = QString::fromUtf8(wrongStartValueFileMarkText.data(),
                                                    wrongStartValueFileMarkText.size());
        QTest::newRow("start values") << startValueFile() << "start values";
        QTest::newRow("start values, longer") << startValueFile() + "xyz"
                                              << "start values";
        QTest::newRow("chart style") << greenCurveStyle() << "chart style";
        // 1 and 5 are the ends of the accepted range of widths; the rows with 0 and 6 lie just
        // outside it.
        QTest::newRow("chart style, widths 1 and 5") << styleBytes([](ChartStyle &style) {
            style.widthA = 1;
            style.widthBB = 5;
        }) << "chart style";
        // The right length for a chart style is not enough; the fields have to be plausible too.
        QTest::newRow("52 random bytes") << randomBytes(52) << wrongFile;
        QTest::newRow("a width of 0")
            << styleBytes([](ChartStyle &style) { style.widthAB = 0; }) << wrongFile;
        QTest::newRow("a width of 6")
            << styleBytes([](ChartStyle &style) { style.widthB = 6; }) << wrongFile;
        // Colours are accepted up to 0x00FFFFFF, and this value is the first one beyond.
        QTest::newRow("a colour with its highest byte set")
            << styleBytes([](ChartStyle &style) { style.colorText = 0x01000000; }) << wrongFile;
        // A style must have exactly 52 bytes when only its content speaks for it. One byte more or
        // less sends the file to the start-value load, although start values themselves may be
        // longer than needed.
        QTest::newRow("53 bytes") << greenCurveStyle() + "x" << wrongFile;
        QTest::newRow("51 bytes") << greenCurveStyle().left(51) << wrongFile;
        QTest::newRow("text") << QByteArray("Aufgabe 1: Selektion\n") << wrongFile;
        // An empty file ends before there is a mark to compare, hence a message about the end of
        // the file and not about the wrong mark.
        QTest::newRow("empty") << QByteArray() << "Versuch hinter dem Dateiende zu lesen.";
    }
    void aNameWithoutExtensionIsJudgedByItsContent() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, loaded);
        // The byte FF occurs in no valid UTF-8 text, so this name survives the way through a
        // QString only if fileNameFromSystem() and systemFileName() undo each other.
        const QByteArray name = "Aufgabe1 \xff";
        const QString path = fileNameFromSystem(QFile::encodeName(folder->path()) + "/" + name);
        // The file is written under a plain name first and then renamed with the raw bytes, so
        // writeFile() does not have to cope with the odd name.
        QFile file(QFile::decodeName(QFile::encodeName(folder->path()) + "/Aufgabe1"));
        QVERIFY(writeFile(file.fileName(), bytes));
        QVERIFY(::rename(QFile::encodeName(file.fileName()).constData(),
                         systemFileName(path).constData()) == 0);
        const Seen before(window);

        const BoxSeen box = openNoting(window, {path});
        // `loaded` has two meanings: one of two fixed words for success, otherwise the full text
        // of the expected message.
        if (loaded != "start values" && loaded != "chart style") {
            QCOMPARE(box.text, loaded);
            Seen(window).compare(before);
            return;
        }
        QVERIFY2(box.text.isEmpty(), qPrintable(box.text));
        if (loaded == "start values") {
            QCOMPARE(window.form->runState().startValues.generationCount, 120);
            // Compares just the readable part, as the display of the last byte is left open.
            QVERIFY(window.form->windowTitle().contains("Aufgabe1"));
        } else {
            QCOMPARE(window.form->chartStyle().colorA, 0x0000FF00u);
            QCOMPARE(window.form->windowTitle(), before.caption);
        }
    }

    void onlyTheFirstOfSeveralFilesLoads() {
        QVERIFY(writeFile(pathOf("Lauf.zgp"), startValueFile()));
        QVERIFY(writeFile(pathOf("gruen.cfg"), greenCurveStyle()));
        // One box tells of the whole call: it names the loaded file and counts the rest, 3 - 1 =
        // 2. "--version" is counted like a file and gets no message of its own.
        const BoxSeen box =
            openNoting(window, {pathOf("Lauf.zgp"), pathOf("gruen.cfg"), "--version"});
        QCOMPARE(box.title, "Zygora");
        QVERIFY2(box.text.contains(pathOf("Lauf.zgp") + "“"), qPrintable(box.text));
        QVERIFY2(box.text.contains("übrigen 2"), qPrintable(box.text));
        QCOMPARE(window.form->windowTitle(), "  Lauf.zgp  -  Zygora");
        QCOMPARE(window.form->runState().startValues.generationCount, 120);
        // The default style shows that gruen.cfg, though good, was not loaded.
        QCOMPARE(window.form->chartStyle(), ChartStyle{});
    }

    // The program itself, started with each list of arguments, is still up and waiting for
    // the user after a while instead of having ended or crashed.
    void programStartsWithAnyArguments() {
        QVERIFY(writeFile(pathOf("Lauf.zgp"), startValueFile()));
        // Cut after 20 bytes, so the program has to report it at its start and still be running.
        QVERIFY(writeFile(pathOf("kaputt.zgp"), startValueFile().left(20)));
        QVERIFY(writeFile(pathOf("gruen.cfg"), greenCurveStyle()));
        // An empty list and a list with one empty string are different cases. The 100000 letters
        // stay below the 131072 bytes that Linux allows for a single argument, so the start itself
        // can succeed.
        const QList<QStringList> argumentLists{
            {},
            {pathOf("Lauf.zgp")},
            {pathOf("kaputt.zgp")},
            {pathOf("gruen.cfg")},
            {pathOf("fehlt.zgp")},
            {folder->path()},
            {""},
            {longName},
            {QString(100000, 'z')},
            {pathOf("Lauf.zgp"), pathOf("gruen.cfg"), "", "-"},
        };
        // A QProcess can be neither copied nor moved, so the vector holds pointers. Entry i
        // belongs to argument list i, which the loop below relies on.
        std::vector<std::unique_ptr<QProcess>> programs;
        for (const QStringList &arguments : argumentLists) {
            auto &program = programs.emplace_back(std::make_unique<QProcess>());
            // Puts the error output into the same channel, so that readAll() below can show it
            // when a program has ended early.
            program->setProcessChannelMode(QProcess::MergedChannels);
            program->start(ZYGORA_PROGRAM, arguments);
            QVERIFY(program->waitForStarted());
        }
        // One wait serves all ten programs, since they are already running side by side. It also
        // keeps the event loop going, through which QProcess learns that a program has ended.
        QTest::qWait(3000);
        for (std::size_t i = 0; i < programs.size(); ++i) {
            QProcess &program = *programs[i];
            const QString arguments = argumentLists[i].join(' ').left(60);
            QVERIFY2(program.state() == QProcess::Running,
                     qPrintable(arguments + ": " + program.readAll()));
            // The programs wait for a user and would not end by themselves. Waiting after the kill
            // avoids destroying a QProcess whose program is still running.
            program.kill();
            program.waitForFinished();
        }
    }
};

int main(int argc, char *argv[]) {
    return runWithGermanQt<CommandLineFilesTest>(argc, argv);
}
#include "tst_command_line_files.moc"

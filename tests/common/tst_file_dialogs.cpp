/*
 * Drives the program's dialogs for start value and chart style files, and the boxes that report
 * failures, as a user would. A modal dialog blocks the code that opens it, so each test first
 * queues a step for the next modal widget, then opens the dialog, and checks what the step noted
 * once the call has returned. Some tests work on single dialogs under a plain window, others run
 * file commands in the whole main window. The executable also has a second role: started with the
 * session argument, it plays one user session in a process of its own, whose traces on disk a test
 * then inspects.
 */
#include "desktop/appearance/chart_style_file_io.h"
#include "desktop/files/file_dialog.h"
#include "desktop/files/file_error_box.h"
#include "desktop/files/system_file_name.h"
#include "desktop/startvalues/start_value_file_io.h"

#include "core/appearance/chart_style_file.h"
#include "core/startvalues/start_value_file.h"
#include "file_commands.h"
#include "file_test_support.h"
#include "mainwindow/main_window_driver.h"

#include <QAbstractButton>
#include <QDialogButtonBox>
#include <QDirIterator>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QtTest>

#include <algorithm>
#include <functional>
#include <tuple>

using namespace zygora;

namespace {

// The name is the one Qt gives the field in its own file dialog, so this finds nothing in a native
// dialog.
QLineEdit *fileNameEdit(QWidget *dialog) {
    return dialog->findChild<QLineEdit *>("fileNameEdit");
}

// Runs `step` on the modal widget that shows up next.
void onNextModal(std::function<void(QWidget *)> step) {
    // The zero timer fires in the next event loop that runs, which is the modal widget's own if
    // the caller opens it straight away. Nothing that processes events may come between. The step
    // is copied, as this function returns before it runs.
    QTimer::singleShot(0, [step] {
        QWidget *modal = QApplication::activeModalWidget();
        // Leaves only this lambda on failure. The test is marked as failed but goes on after the
        // blocking call.
        QVERIFY(modal);
        step(modal);
    });
}

void typeName(QWidget *dialog, const QString &name) {
    QLineEdit *edit = fileNameEdit(dialog);
    QVERIFY(edit);
    // setText doesn't emit textEdited as typing does. Tests that need the suggestions go key by
    // key through typeWithSuggestions instead.
    edit->setText(name);
    QTest::keyClick(edit, Qt::Key_Return);
}

struct BoxShown {
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QStringList buttons;
};

// Shows a box through `show`, notes what it says and closes it with its first button.
BoxShown boxShownBy(const std::function<void()> &show) {
    // Captured by reference below, which holds because show() doesn't return before the box has
    // closed. If no message box appears, the defaults remain and the caller's comparisons fail.
    BoxShown seen;
    onNextModal([&seen](QWidget *modal) {
        auto *box = qobject_cast<QMessageBox *>(modal);
        QVERIFY(box);
        // Copied while the box is open; the click below ends it, and the box may be gone
        // afterwards.
        seen = {box->windowTitle(), box->text(), box->icon(), {}};
        for (QAbstractButton *button : box->buttons())
            seen.buttons << button->text();
        box->buttons().first()->click();
    });
    show();
    return seen;
}

// Copies the record's memory as it is. The size is taken as a number of bytes, so the elements
// have to be one byte wide.
QByteArray asBytes(const auto &record) {
    return QByteArray(reinterpret_cast<const char *>(record.data()),
                      static_cast<qsizetype>(record.size()));
}

// The names the dialog's list shows.
QStringList listedNames(QWidget *dialog) {
    auto *view = dialog->findChild<QAbstractItemView *>("listView");
    QStringList names;
    // Only rows under the root index belong to the folder shown. Without a view the loop doesn't
    // start and the list stays empty.
    for (int row = 0; view && row < view->model()->rowCount(view->rootIndex()); ++row)
        names << view->model()->index(row, 0, view->rootIndex()).data().toString();
    // Sorted, so the result doesn't depend on the order of the view; lists compared with it must
    // be sorted too.
    names.sort();
    return names;
}

// Types a name key by key into the dialog's name field, as a user does, and presses Return
// while the field suggests the files of the folder that begin with it.
void typeWithSuggestions(QWidget *dialog, const QString &folder, const QString &name) {
    auto *edit = fileNameEdit(dialog);
    QVERIFY(edit);
    static_cast<QFileDialog *>(dialog)->setDirectory(folder);
    // The suggestions come from the dialog's list, which fills in the background file by file.
    const auto suggested = [&] {
        const QStringList names = listedNames(dialog);
        return std::any_of(names.begin(), names.end(),
                           [&](const QString &listed) { return listed.startsWith(name); });
    };
    // Typing before the list holds a match would bring up no popup. For "La" this waits until
    // "Lauf.zgp" is listed.
    QTRY_VERIFY(suggested());
    // The field suggests only while it has the keyboard: on a busy machine the dialog may show
    // before the window system makes it the active window.
    QVERIFY(QTest::qWaitForWindowActive(dialog));
    edit->setFocus();
    QTRY_VERIFY(edit->hasFocus());
    edit->clear();
    // Keys go to the window, not to the field, so they take the route of real input and reach
    // whatever holds the keyboard. The conversion limits the names to Latin-1 characters.
    for (const QChar key : name)
        QTest::keyClick(dialog->windowHandle(), key.toLatin1());
    QTRY_VERIFY(QApplication::activePopupWidget());
    // Sent while the popup is open, so the popup meets the key first. This is the moment when
    // suggestions could outlive the dialog.
    QTest::keyClick(dialog->windowHandle(), Qt::Key_Return);
}

// A key pressed as the window system delivers it: to the popup, should one hold the keyboard.
void pressKey(QWidget *window, Qt::Key key) {
    QTest::keyClick(window->windowHandle(), key);
}

const char *const sessionArgument = "--use-the-dialogs-and-end";
// Used on both sides: the session process saves under this name, and the test that started it
// looks for the same name.
const QString sessionFile = "Sitzung.zgp";

} // namespace

class FileDialogsTest : public QObject {
    Q_OBJECT

private:
    // One folder and one window serve all the tests of the class, so files written by one test are
    // still there for the next. The window is declared second and hence destroyed first, together
    // with the dialogs it owns.
    QTemporaryDir dir;
    QWidget window;

private slots:
    void offerTheirFileKind_data() {
        QTest::addColumn<QString>("objectName");
        QTest::addColumn<QFileDialog::AcceptMode>("acceptMode");
        QTest::addColumn<QStringList>("filters");
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<QString>("initialName");
        const QStringList zgp{"Zygora Parameter (*.zgp)", "Alle Dateien (*)"};
        const QStringList cfg{"Konfiguration (*.cfg)", "Alle Dateien (*)"};
        QTest::newRow("SaveDialog1") << "SaveDialog1" << QFileDialog::AcceptSave << zgp << "zgp"
                                     << "*.zgp";
        QTest::newRow("OpenDialog1") << "OpenDialog1" << QFileDialog::AcceptOpen << zgp << ""
                                     << "*.zgp";
        QTest::newRow("SaveDialog2") << "SaveDialog2" << QFileDialog::AcceptSave << cfg << "cfg"
                                     << "*.cfg";
        QTest::newRow("OpenDialog2") << "OpenDialog2" << QFileDialog::AcceptOpen << cfg << "cfg"
                                     << "*.cfg";
    }
    void offerTheirFileKind() {
        QFETCH(QString, objectName);
        QFETCH(QFileDialog::AcceptMode, acceptMode);
        QFETCH(QStringList, filters);
        QFETCH(QString, suffix);
        QFETCH(QString, initialName);
        // Creates all four for each row, so a dialog is found by its object name alone, and a name
        // used twice would show up as wrong properties.
        createStartValueSaveDialog(&window);
        createStartValueOpenDialog(&window);
        createChartStyleSaveDialog(&window);
        createChartStyleOpenDialog(&window);
        auto *dialog = window.findChild<QFileDialog *>(objectName);
        QVERIFY(dialog);
        QCOMPARE(dialog->acceptMode(), acceptMode);
        QCOMPARE(dialog->nameFilters(), filters);
        QCOMPARE(dialog->selectedNameFilter(), filters.first());
        QCOMPARE(dialog->defaultSuffix(), suffix);
        // The tests reach into the dialog's name field and list, which exist as child widgets only
        // in Qt's own dialog.
        QVERIFY(dialog->testOption(QFileDialog::DontUseNativeDialog));
        QVERIFY(!dialog->testOption(QFileDialog::DontConfirmOverwrite));
        QCOMPARE(fileNameEdit(dialog)->text(), initialName);
        // The next row creates the four again under the same parent; left here, the old ones would
        // be found by name first.
        qDeleteAll(window.findChildren<QFileDialog *>());
    }

    void saveDialogAddsTheExtensionAndRemembersTheName() {
        QFileDialog *dialog = createStartValueSaveDialog(&window);
        dialog->setDirectory(dir.path());
        // Typed without an extension; the path that comes back must end in ".zgp".
        onNextModal([](QWidget *modal) { typeName(modal, "Versuch 1"); });
        QCOMPARE(chooseFile(*dialog), std::optional<QString>(dir.filePath("Versuch 1.zgp")));

        QString offeredName;
        QString offeredFolder;
        // The second opening of the same dialog changes nothing. It only reads what is offered and
        // then rejects, which chooseFile reports as an empty optional.
        onNextModal([&](QWidget *modal) {
            offeredName = fileNameEdit(modal)->text();
            offeredFolder = static_cast<QFileDialog *>(modal)->directory().path();
            static_cast<QDialog *>(modal)->reject();
        });
        QCOMPARE(chooseFile(*dialog), std::nullopt);
        QCOMPARE(offeredName, "Versuch 1.zgp");
        QCOMPARE(offeredFolder, dir.path());
    }

    void saveDialogAsksBeforeReplacingAFile() {
        QVERIFY(writeFile(dir.filePath("alt.zgp"), "old"));
        QFileDialog *dialog = createStartValueSaveDialog(&window);
        dialog->setDirectory(dir.path());
        // Builds the step for one round: answer the question as told, and note through the pointer
        // that it was asked.
        const auto answerAndType = [](QMessageBox::StandardButton answer, bool *asked) {
            return [answer, asked](QWidget *modal) {
                // Queued before the name is typed, because Return opens the question inside
                // typeName, which doesn't come back until the question is answered.
                onNextModal([answer, asked](QWidget *question) {
                    auto *box = qobject_cast<QMessageBox *>(question);
                    QVERIFY(box);
                    *asked = true;
                    box->button(answer)->click();
                });
                typeName(modal, "alt.zgp");
                // After No the file dialog stays open for another name, so it has to be rejected
                // or chooseFile would never return. Yes closes it by itself.
                if (answer == QMessageBox::No)
                    static_cast<QDialog *>(modal)->reject();
            };
        };

        bool asked = false;
        onNextModal(answerAndType(QMessageBox::No, &asked));
        QCOMPARE(chooseFile(*dialog), std::nullopt);
        QVERIFY(asked);

        asked = false;
        onNextModal(answerAndType(QMessageBox::Yes, &asked));
        QCOMPARE(chooseFile(*dialog), std::optional<QString>(dir.filePath("alt.zgp")));
        QVERIFY(asked);
        // Agreeing to replace the file only chooses its name; the dialog itself leaves the old
        // contents alone.
        QCOMPARE(fileBytes(dir.filePath("alt.zgp")), QByteArray("old"));
    }

    // A file whose name is no valid text shows in the dialogs with U+FFFD for the bytes that
    // are not. Chosen as shown, it is that file that is opened and saved, and a save asks
    // before replacing it, as for any other file.
    void namesThatAreNoValidTextAreChosenAsShown() {
        // The byte FF occurs nowhere in valid UTF-8. The escape ends at the dot, which is no
        // hexadecimal digit.
        const QByteArray native = QFile::encodeName(dir.path()) + "/bad\xFF.zgp";
        const FileWithNativeName file(native, "old");
        QVERIFY(file.isCreated());
        const QString shown = QStringLiteral("bad\uFFFD.zgp");
        // Makes sure that no file bears the replacement character itself, so the name as shown can
        // lead to the file only by being mapped back to its bytes.
        QVERIFY(!QFile::exists(dir.filePath(shown)));

        QFileDialog *open = createStartValueOpenDialog(&window);
        open->setDirectory(dir.path());
        onNextModal([shown](QWidget *modal) { typeName(modal, shown); });
        const auto opened = chooseFile(*open);
        QVERIFY(opened);
        // Compares bytes, not text: the path chosen has to turn back into the exact name on disk,
        // including the invalid byte.
        QCOMPARE(systemFileName(*opened), native);

        QFileDialog *save = createStartValueSaveDialog(&window);
        save->setDirectory(dir.path());
        // No comes first, so the file is still the old one when the second round agrees to replace
        // it.
        for (const auto answer : {QMessageBox::No, QMessageBox::Yes}) {
            QString question;
            onNextModal([shown, answer, &question](QWidget *modal) {
                // The inner step must be waiting before the name is typed, as the question opens
                // during that call.
                onNextModal([answer, &question](QWidget *asking) {
                    auto *box = qobject_cast<QMessageBox *>(asking);
                    QVERIFY(box);
                    question = box->text();
                    box->button(answer)->click();
                });
                typeName(modal, shown);
                if (answer == QMessageBox::No)
                    static_cast<QDialog *>(modal)->reject();
            });
            const auto saved = chooseFile(*save);
            QCOMPARE(question,
                     "Die Datei " + shown + " existiert bereits.\nSoll sie überschrieben werden?");
            QCOMPARE(saved.has_value(), answer == QMessageBox::Yes);
            // The round answered with No ends here, as there is no name to save under.
            if (!saved)
                continue;
            QVERIFY(
                !saveStartValueFile(*saved, defaultStartValues(), InheritanceMode::Intermediate));
            // Reads through the name the open dialog gave earlier. That file held just "old", so
            // start values found in it show that the save replaced this very file and didn't
            // create a second one beside it.
            QVERIFY(std::holds_alternative<StartValueFileContent>(loadStartValueFile(*opened)));
        }
    }

    void openDialogsPassOnNamesOfMissingFiles_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<bool>("chartStyle");
        QTest::newRow("start values") << "fehlt.zgp"
                                      << "fehlt.zgp" << false;
        // The same kind of input as in the next row, with the opposite outcome: the dialog for
        // start values returns a bare name unchanged, while the one for chart styles completes
        // "stil" to "stil.cfg".
        QTest::newRow("start values, no extension added") << "fehlt"
                                                          << "fehlt" << false;
        QTest::newRow("chart style, extension added") << "stil"
                                                      << "stil.cfg" << true;
        // A name that already has its extension, even in capitals, must not become "STIL.CFG.cfg".
        QTest::newRow("chart style, CFG kept") << "STIL.CFG"
                                               << "STIL.CFG" << true;
    }
    void openDialogsPassOnNamesOfMissingFiles() {
        QFETCH(QString, typed);
        QFETCH(QString, chosen);
        QFETCH(bool, chartStyle);
        QFileDialog *dialog =
            chartStyle ? createChartStyleOpenDialog(&window) : createStartValueOpenDialog(&window);
        dialog->setDirectory(dir.path());
        onNextModal([typed](QWidget *modal) { typeName(modal, typed); });
        // The path comes back although no such file exists, so dealing with a missing file is left
        // to the code that called the dialog.
        QCOMPARE(chooseFile(*dialog), std::optional<QString>(dir.filePath(chosen)));
    }

    // The name field suggests the files that begin with what is typed. The suggestions must
    // close with the dialog, and never hold the keyboard and the next click of the main window.
    void closingLeavesTheMainWindowInCharge_data() {
        QTest::addColumn<FileCommand>("command");
        QTest::addColumn<QString>("typed"); // saves a new file, loads an existing one
        // "La" begins "Lauf.zgp", so suggestions appear, yet no file bears that name and no
        // question about replacing gets in the way.
        QTest::newRow("Startwerte speichern") << FileCommand::SaveStartValues << "La";
        QTest::newRow("Startwerte laden") << FileCommand::LoadStartValues << "Lauf.zgp";
        QTest::newRow("Einstellungen speichern") << FileCommand::SaveChartStyle << "St";
        QTest::newRow("Einstellungen laden") << FileCommand::LoadChartStyle << "Stil.cfg";
    }
    void closingLeavesTheMainWindowInCharge() {
        QFETCH(FileCommand, command);
        QFETCH(QString, typed);
        const QTemporaryDir folder;
        const QStringList files{"Lauf.zgp", "Stil.cfg"};
        ShownMainWindow shown;
        QVERIFY(shown.open());
        TForm1 &form = *shown.form;
        enterConstantRun(form);

        // twice: the dialog, kept for the run, suggests again at its next opening
        for (int opening = 0; opening < 2; ++opening) {
            // Empties the folder before each opening. The file saved in the first round would
            // otherwise bring up the question about replacing it in the second.
            for (const QString &file : QDir(folder.path()).entryList(QDir::Files))
                QFile::remove(folder.filePath(file));
            // Valid contents, because the load commands really read these files and a refusal
            // would open a box that nobody answers.
            QVERIFY(writeFile(folder.filePath(files[0]),
                              asBytes(encodeStartValueFile(defaultStartValues(),
                                                           InheritanceMode::DominantRecessive))));
            QVERIFY(writeFile(folder.filePath(files[1]), asBytes(encodeChartStyleFile({}))));
            bool chosen = false;
            answerNextModal([&](QWidget *dialog) {
                typeWithSuggestions(dialog, folder.path(), typed);
                // Return should have closed the dialog, even with the suggestions open. The flag
                // carries this out of the step, to be checked after the command has returned.
                chosen = !dialog->isVisible();
                if (!chosen) // the test goes on and fails
                    dialog->close();
            });
            runFileCommand(form, command);
            QVERIFY(chosen);
            QTest::qWait(200); // time for suggestions that come late
            QCOMPARE(QApplication::activePopupWidget(), nullptr);
        }

        // A key and a click now have to reach the main window. A popup left behind would take
        // them, and neither the start value dialog nor the changed picture would appear.
        bool startValuesAsked = false;
        answerNextModal([&](QWidget *modal) {
            startValuesAsked = modal->objectName() == "dia_zygora1";
            modal->close();
        });
        pressKey(&form, Qt::Key_F10);
        QVERIFY(startValuesAsked);

        pressKey(&form, Qt::Key_F5);
        // Taken before the click, so that the comparison below shows whether the click had an
        // effect.
        const QImage cleared = form.picture();
        QWidget *picture = shown.ui->Image1;
        QTest::mouseClick(form.windowHandle(), Qt::LeftButton, {},
                          picture->mapTo(&form, picture->rect().center()));
        QVERIFY(form.picture() != cleared); // the allele chart
        shown.close();
    }

    // Return on a name with wildcards, such as the "*.zgp" a dialog offers at first, lists the
    // matching files, as the pattern suggests; it never names a file.
    void patternsFilterTheListAndNameNoFile_data() {
        QTest::addColumn<FileCommand>("command");
        QTest::addColumn<QString>("typed"); // empty: Return on the offered name
        QTest::addColumn<QStringList>("listed");
        QTest::newRow("Startwerte speichern, *.zgp offered")
            << FileCommand::SaveStartValues << "" << QStringList{"Lauf.zgp"};
        QTest::newRow("Startwerte laden, *.zgp offered")
            << FileCommand::LoadStartValues << "" << QStringList{"Lauf.zgp"};
        QTest::newRow("Einstellungen speichern, *.cfg offered")
            << FileCommand::SaveChartStyle << "" << QStringList{"Stil.cfg"};
        QTest::newRow("Einstellungen laden, *.cfg offered")
            << FileCommand::LoadChartStyle << "" << QStringList{"Stil.cfg"};
        QTest::newRow("another pattern")
            << FileCommand::SaveStartValues << "*.txt" << QStringList{"Notiz.txt", "Stil.txt"};
        // Needs exactly one character and then an "a": "Lauf.zgp" fits, while "Notiz.txt" and both
        // "Stil" files have another second letter.
        QTest::newRow("a question mark")
            << FileCommand::SaveChartStyle << "?a*" << QStringList{"Lauf.zgp"};
        // The temporary folder doesn't exist yet when the rows are built, so the test puts its
        // path in place of %1.
        QTest::newRow("a pattern with its folder")
            << FileCommand::LoadStartValues << "%1/N*" << QStringList{"Notiz.txt"};
    }
    void patternsFilterTheListAndNameNoFile() {
        QFETCH(FileCommand, command);
        QFETCH(QString, typed);
        QFETCH(QStringList, listed);
        const QTemporaryDir folder;
        // In alphabetical order, as this list is later compared with the sorted listing of the
        // folder.
        const QStringList files{"Lauf.zgp", "Notiz.txt", "Stil.cfg", "Stil.txt"};
        for (const QString &file : files)
            QVERIFY(writeFile(folder.filePath(file), "x"));
        ShownMainWindow shown;
        QVERIFY(shown.open());

        bool stayedOpen = false;
        QStringList shownNames;
        answerNextModal([&](QWidget *modal) {
            auto *dialog = qobject_cast<QFileDialog *>(modal);
            QVERIFY(dialog);
            // This row leaves the dialog's folder as it is, so the pattern alone has to lead the
            // dialog to the right one.
            if (typed.contains("%1")) {
                fileNameEdit(dialog)->setText(typed.arg(folder.path()));
            } else {
                dialog->setDirectory(folder.path());
                if (!typed.isEmpty())
                    fileNameEdit(dialog)->setText(typed);
            }
            QTest::keyClick(fileNameEdit(dialog), Qt::Key_Return);
            // Read directly after Return: a dialog that took the pattern for a file name would
            // have closed by now.
            stayedOpen = dialog->isVisible();
            // The list fills in the background. The outcome of the wait is ignored on purpose,
            // since the comparison after the command prints the names really listed.
            std::ignore = QTest::qWaitFor([&] { return listedNames(dialog) == listed; });
            shownNames = listedNames(dialog);
            dialog->reject();
        });
        runFileCommand(*shown.form, command);

        QVERIFY(stayedOpen);
        QCOMPARE(shownNames, listed);
        // No file was created under the pattern's name, and none was lost.
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files), files);
        QCOMPARE(shown.form->windowTitle(), "  Zygora 1.06");
        shown.close();
    }

    // Qt's own dialogs would keep their history and custom colours in the user's settings; a
    // whole session with them writes nothing under the home folder but the file saved.
    void aSessionWritesNothingUnderTheHomeFolder() {
        const QTemporaryDir home;
        const QTemporaryDir saved;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("HOME", home.path());
        // Set one by one, because values inherited from the user's environment would take
        // precedence over HOME and lead the session's files out of the folder being checked.
        environment.insert("XDG_CONFIG_HOME", home.filePath(".config"));
        environment.insert("XDG_DATA_HOME", home.filePath(".local/share"));
        environment.insert("XDG_CACHE_HOME", home.filePath(".cache"));
        QProcess session;
        session.setProcessEnvironment(environment);
        session.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        // Starts this same executable again; the extra arguments make main() run the session
        // instead of the tests.
        session.start(QCoreApplication::applicationFilePath(), {sessionArgument, saved.path()});
        QVERIFY(session.waitForFinished(60000));
        // 1 means that the main window didn't open, 2 that the colour wasn't added or the file
        // wasn't saved.
        QCOMPARE(session.exitCode(), 0);
        QVERIFY(QFile::exists(QDir(saved.path()).filePath(sessionFile)));

        QStringList written;
        // Hidden entries have to be included, as names such as ".config" begin with a dot and
        // would otherwise go unnoticed.
        QDirIterator entries(home.path(),
                             QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                             QDirIterator::Subdirectories);
        while (entries.hasNext())
            written << entries.next();
        // Joined into one text, so that a failure names each path that was written.
        QCOMPARE(written.join(", "), QString());
    }

    void wrongMarkBoxOffersOnlyCancel() {
        const BoxShown seen = boxShownBy([this] {
            showStartValueFileRefusal(
                &window, "/tmp/Lauf.zgp",
                {StartValueFileFault::WrongMark, std::string(wrongStartValueFileMarkText)});
        });
        // The title carries just the last part of the path, without "/tmp/".
        QCOMPARE(seen.title, "Fehler – Lauf.zgp");
        // The spaces belong to the text and are compared along with it.
        QCOMPARE(seen.text, "         Falsche Datei !                     ");
        QCOMPARE(seen.icon, QMessageBox::Critical);
        QCOMPARE(seen.buttons, QStringList{"&Abbrechen"});
    }

    void otherFailuresShowTheProgramsErrorBox_data() {
        // The fault travels as a plain number and is cast back to its enumeration when the box is
        // shown.
        QTest::addColumn<int>("fault");
        QTest::addColumn<QString>("text");
        QTest::newRow("unreadable")
            << int(StartValueFileFault::Unreadable) << "Versuch hinter dem Dateiende zu lesen.";
        QTest::newRow("unsafe value") << int(StartValueFileFault::UnsafeValue)
                                      << "Die Datei enthält einen ungültigen Wert:\nAnzahl "
                                         "Generationen = 0 (erlaubt: 1 bis 300).";
    }
    void otherFailuresShowTheProgramsErrorBox() {
        QFETCH(int, fault);
        QFETCH(QString, text);
        const BoxShown seen = boxShownBy([&] {
            // The row's text goes in as the message and must come out unchanged, line break
            // included.
            showStartValueFileRefusal(
                &window, "/tmp/Lauf.zgp",
                {static_cast<StartValueFileFault>(fault), text.toStdString()});
        });
        QCOMPARE(seen.title, "Zygora – Lauf.zgp");
        QCOMPARE(seen.text, text);
        QCOMPARE(seen.icon, QMessageBox::Critical);
        QCOMPARE(seen.buttons.size(), 1);
    }

    void errorBoxShowsTheTextOfAnIoError() {
        // This error is given without a path, so the title is the program's name alone.
        const BoxShown seen = boxShownBy([this] {
            showFileErrorBox(&window, IoError{IoErrorKind::FileNotFound, 2});
        });
        QCOMPARE(seen.title, "Zygora");
        QCOMPARE(seen.text, "Datei nicht gefunden.");
        QCOMPARE(seen.icon, QMessageBox::Critical);
    }
};

// A user's session, run as a program of its own: saves start values into the folder given,
// adds a custom colour in the chart style dialog, and ends.
int useTheDialogsAndEnd(int argc, char *argv[]) {
    QApplication app(argc, argv);
    QTranslator translator;
    // The session finds a button by its German label, so the translation has to be in place before
    // any dialog is built.
    installGermanQtTranslation(translator);
    const QString savedFile = QDir(QString::fromLocal8Bit(argv[2])).filePath(sessionFile);
    ShownMainWindow shown;
    if (!shown.open())
        return 1;
    {
        // The inner block ends the life of this object before the steps for the next dialog are
        // set up.
        const FileCommandAnswers answers(savedFile);
        runFileCommand(*shown.form, FileCommand::SaveStartValues);
    }
    bool colourAdded = false;
    answerNextModal([&colourAdded](QWidget *styleDialog) {
        // Queued before the button is clicked, because that click opens the colour dialog and
        // returns only after it has closed.
        answerNextModal([&colourAdded](QWidget *chooser) {
            for (auto *button : chooser->findChildren<QPushButton *>())
                if (button->text().contains("benutzerdefinierten")) {
                    button->click();
                    colourAdded = true;
                }
            // Pressed whether or not the button was found, so the chooser closes and the session
            // ends with code 2 instead of hanging.
            chooser->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
        });
        child<QPushButton>(styleDialog, "BitBtn1")->click();
        child<QPushButton>(styleDialog, "OKBtn")->click();
    });
    // Returns once the steps queued above have closed the style dialog.
    shown.ui->Schaubilder1->trigger();
    shown.close();
    return colourAdded && QFile::exists(savedFile) ? 0 : 2;
}

int main(int argc, char *argv[]) {
    // Decided before any application object exists, since each branch sets up its own. Other
    // command lines, such as the test library's options, go to the tests; the count is checked
    // first, so argv[1] is there to read.
    if (argc == 3 && QByteArray(argv[1]) == sessionArgument)
        return useTheDialogsAndEnd(argc, argv);
    return runWithGermanQt<FileDialogsTest>(argc, argv);
}
#include "tst_file_dialogs.moc"

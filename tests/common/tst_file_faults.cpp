// The file commands of the main window under failing file calls and on files that are no
// plain files, driven as a user drives them. Needs Linux: the fault injection stands in front
// of the C library's file calls.

#include "core/startvalues/start_value_file.h"
#include "file_commands.h"
#include "file_faults/file_faults.h"
#include "file_test_support.h"
#include "mainwindow/main_window_driver.h"

#include <QAction>
#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

using namespace zygora;

namespace {

const QString startCaption = "  Zygora 1.06";
const QByteArray oldContent = "the old file, which no failed save may change";

// What the folder holds before the command.
enum class Layout {
    NoFile,
    OldFile,
    OtherGroup,
    TwoNames,
    ShortTwoNames,   // an old content shorter than what is saved over it
    LongTwoNames,    // an old content copied in many steps
    LongSecondOwner, // an old file of another owner, longer than a few megabytes
    StartValueFile,
    ChartStyleFile
};

// The old content of the layout's file: of a long file, one that no new head and old tail
// can pass for.
QByteArray oldContentOf(Layout layout) {
    if (layout == Layout::TwoNames)
        return oldContent.repeated(30000); // over a megabyte
    if (layout == Layout::ShortTwoNames)
        return oldContent.left(10);
    if (layout == Layout::LongTwoNames || layout == Layout::LongSecondOwner)
        return oldContent.repeated(220000); // about ten megabytes
    return oldContent;
}

struct Case {
    const char *name;
    FileCommand command;
    Layout layout;
    QString file;
};

const Case saveCases[] = {
    {"replacing a file", FileCommand::SaveStartValues, Layout::OldFile, "Versuch.zgp"},
    {"a new file", FileCommand::SaveStartValues, Layout::NoFile, "Versuch.zgp"},
    {"a file with two names", FileCommand::SaveStartValues, Layout::TwoNames, "Versuch.zgp"},
    {"replacing a chart style", FileCommand::SaveChartStyle, Layout::OldFile, "Stil.cfg"},
    {"replacing a file of another group", FileCommand::SaveStartValues, Layout::OtherGroup,
     "Versuch.zgp"},
    {"a long file with two names", FileCommand::SaveStartValues, Layout::LongTwoNames,
     "Versuch.zgp"},
    {"a long chart style of another owner", FileCommand::SaveChartStyle, Layout::LongSecondOwner,
     "Stil.cfg"},
    {"a short file with two names", FileCommand::SaveStartValues, Layout::ShortTwoNames,
     "Versuch.zgp"},
};

const gid_t nobodysGroup = 65534;
const uid_t nobody = 65534;

// What the command says of EIO, the error every chosen call fails with: the chart style
// commands give the standard text with the error's number, the start-value commands name the
// file and say what happened in words.
QString failedCallText(const Case &which) {
    switch (which.command) {
    case FileCommand::SaveStartValues:
        return "Die Datei „" + which.file +
               "“ wurde nicht gespeichert: Fehler beim Lesen oder Schreiben des Datenträgers.";
    case FileCommand::LoadStartValues:
        return "Die Datei „" + which.file +
               "“ wurde nicht geladen: Fehler beim Lesen oder Schreiben des Datenträgers.";
    case FileCommand::SaveChartStyle:
    case FileCommand::LoadChartStyle:
        break;
    }
    return "E/A-Fehler 5.";
}

const Case loadCases[] = {
    {"start values", FileCommand::LoadStartValues, Layout::StartValueFile, "Lauf.zgp"},
    {"chart style", FileCommand::LoadChartStyle, Layout::ChartStyleFile, "Stil.cfg"},
};

QByteArray savedStartValues() {
    const auto bytes =
        encodeStartValueFile(defaultStartValues(), InheritanceMode::DominantRecessive);
    return QByteArray(reinterpret_cast<const char *>(bytes.data()),
                      static_cast<qsizetype>(bytes.size()));
}

QByteArray encoded(const QString &path) {
    return QFile::encodeName(path);
}

ino_t inodeOf(const QString &path) {
    struct stat status {};
    return ::stat(encoded(path).constData(), &status) == 0 ? status.st_ino : 0;
}

// A temporary folder for one command, named as the system names it, so that the watched
// folder and the paths the program uses agree.
class Scene {
public:
    Scene() : folder_(QFileInfo(dir_.path()).canonicalFilePath()) {}

    QString path(const QString &name) const { return folder_ + "/" + name; }
    std::string folder() const { return folder_.toStdString(); }
    QStringList names() const {
        return QDir(folder_).entryList(
            QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    }

    // Lays out the folder for a command on `file`; the names it then holds.
    QStringList prepare(Layout layout, const QString &file) const {
        switch (layout) {
        case Layout::NoFile:
            break;
        case Layout::OldFile:
            writeFile(path(file), oldContent);
            break;
        case Layout::OtherGroup: // only root may give the file to a group it is not in
            writeFile(path(file), oldContent);
            if (::chown(encoded(path(file)).constData(), static_cast<uid_t>(-1), nobodysGroup) != 0)
                QTest::qFail("the file could not be given to another group", __FILE__, __LINE__);
            break;
        case Layout::TwoNames:
        case Layout::ShortTwoNames:
        case Layout::LongTwoNames:
            writeFile(path(file), oldContentOf(layout));
            if (const QByteArray secondName = encoded(path("Zweitname"));
                ::link(encoded(path(file)).constData(), secondName.constData()) != 0)
                QTest::qFail("the file could not be given a second name", __FILE__, __LINE__);
            break;
        case Layout::LongSecondOwner: // only root may give a file away
            writeFile(path(file), oldContentOf(layout));
            if (::chown(encoded(path(file)).constData(), nobody, static_cast<gid_t>(-1)) != 0)
                QTest::qFail("the file could not be given away", __FILE__, __LINE__);
            break;
        case Layout::StartValueFile:
            writeFile(path(file), savedStartValues());
            break;
        case Layout::ChartStyleFile:
            writeFile(path(file), QByteArray(52, '\x7F'));
            break;
        }
        return names();
    }

private:
    QTemporaryDir dir_;
    QString folder_;
};

// Runs the command on the file in the scene, failing the `failingCall`th watched call with
// `error` (none for 0); the texts of the boxes it shows.
QStringList runWatched(TForm1 &form, const Scene &scene, const Case &which, int failingCall = 0,
                       int error = EIO) {
    file_faults::watch(scene.folder());
    file_faults::failCall(failingCall, error);
    QStringList boxes;
    {
        const FileCommandAnswers answers(scene.path(which.file));
        runFileCommand(form, which.command);
        boxes = answers.boxTexts();
    }
    file_faults::stopWatching();
    return boxes;
}

// The calls of the command that touch the folder, none of them failing.
QStringList watchedCalls(const Case &which) {
    ShownMainWindow window;
    if (!window.open())
        return {};
    const Scene scene;
    scene.prepare(which.layout, which.file);
    runWatched(*window.form, scene, which);
    window.close();
    QStringList names;
    for (const std::string &call : file_faults::stopWatching())
        names << QString::fromStdString(call);
    return names;
}

bool writesInPlace(Layout layout) {
    return layout == Layout::TwoNames || layout == Layout::ShortTwoNames ||
           layout == Layout::LongTwoNames || layout == Layout::LongSecondOwner;
}

bool needsRoot(Layout layout) {
    return layout == Layout::OtherGroup || layout == Layout::LongSecondOwner;
}

void addRowForEveryCall(std::span<const Case> cases) {
    QTest::addColumn<int>("caseIndex");
    QTest::addColumn<int>("failingCall");
    for (std::size_t index = 0; index < cases.size(); ++index) {
        if (needsRoot(cases[index].layout) && ::geteuid() != 0)
            continue;
        const QStringList calls = watchedCalls(cases[index]);
        QVERIFY(!calls.isEmpty());
        for (int number = 1; number <= calls.size(); ++number)
            QTest::addRow("%s, call %d: %s", cases[index].name, number,
                          qPrintable(calls[number - 1]))
                << static_cast<int>(index) << number;
    }
}

} // namespace

class FileFaultsTest : public QObject {
    Q_OBJECT

private:
    ShownMainWindow window;
    std::unique_ptr<Scene> scene;

    TForm1 &form() { return *window.form; }
    bool resultsShown() { return window.ui->Genotypfrequenzen1->isEnabled(); }

private slots:
    void init() {
        scene = std::make_unique<Scene>();
        QVERIFY(window.open());
    }
    void cleanup() {
        file_faults::stopWatching();
        window.close();
    }

    // The steps each of which fails in turn below, in the order a save must take them (the
    // data written and synced before the new file takes the old one's name); the log lists
    // every call watched.
    void watchesEveryStepOfASaveInItsOrder_data() {
        QTest::addColumn<int>("caseIndex");
        QTest::addColumn<QStringList>("steps");
        QTest::newRow("replacing a file")
            << 0 << QStringList{"open O_TMPFILE", "pwrite",    "ftruncate", "fdatasync", "linkat",
                                "close",          "renameat2", "fsync",     "unlink"};
        QTest::newRow("a new file") << 1 << QStringList{"open O_TMPFILE", "pwrite", "fdatasync",
                                                        "linkat",         "close",  "fsync"};
        QTest::newRow("a file of another group")
            << 4 << QStringList{"open O_TMPFILE", "fstat", "fchown", "fchmod", "renameat2"};
        // In place: a copy of the old content first, named only once complete and synced,
        // removed only once the new content is synced.
        const QStringList inPlace{"open",      "open O_TMPFILE", "pread",     "pwrite", "fdatasync",
                                  "linkat",    "fsync",          "fallocate", "pwrite", "ftruncate",
                                  "fdatasync", "close",          "unlink",    "fsync"};
        QTest::newRow("a file with two names") << 2 << inPlace;
        QTest::newRow("a long file with two names")
            << 5 << QStringList{"open O_TMPFILE", "pread", "pwrite", "pread", "pwrite", "linkat"};
    }
    void watchesEveryStepOfASaveInItsOrder() {
        QFETCH(int, caseIndex);
        QFETCH(QStringList, steps);
        if (needsRoot(saveCases[caseIndex].layout) && ::geteuid() != 0)
            QSKIP("only root may give a file to a group it is not in");
        const QStringList calls = watchedCalls(saveCases[caseIndex]);
        qInfo().noquote() << saveCases[caseIndex].name << "watched:" << calls.join(", ");
        qsizetype from = 0;
        for (const QString &step : steps) {
            const qsizetype at = calls.indexOf(step, from);
            QVERIFY2(at >= 0,
                     qPrintable(step + " not among, or before its place in, " + calls.join(", ")));
            from = at + 1;
        }
    }

    void everyFailingCallOfASaveKeepsTheOldFile_data() { addRowForEveryCall(saveCases); }
    void everyFailingCallOfASaveKeepsTheOldFile() {
        QFETCH(int, caseIndex);
        QFETCH(int, failingCall);
        const Case &which = saveCases[caseIndex];
        // A file written in place is safe once the copy of its old content is removed: a
        // failure after that concerns no file.
        const bool afterTheSave = writesInPlace(which.layout) &&
                                  failingCall > watchedCalls(which).lastIndexOf("unlink") + 1;
        const QStringList before = scene->prepare(which.layout, which.file);

        const QStringList boxes = runWatched(form(), *scene, which, failingCall);

        QVERIFY(file_faults::chosenCallFailed());
        if (afterTheSave) {
            QCOMPARE(boxes, QStringList{});
            QCOMPARE(scene->names(), before);
            QCOMPARE(fileBytes(scene->path(which.file)).size(),
                     which.file.endsWith(".cfg") ? 52 : 44);
            return;
        }
        QCOMPARE(boxes, QStringList{failedCallText(which)});
        QCOMPARE(form().windowTitle(), startCaption);
        QCOMPARE(scene->names(), before);
        if (which.layout != Layout::NoFile)
            QVERIFY(fileBytes(scene->path(which.file)) == oldContentOf(which.layout));
        if (which.layout == Layout::TwoNames || which.layout == Layout::ShortTwoNames ||
            which.layout == Layout::LongTwoNames)
            QVERIFY(fileBytes(scene->path("Zweitname")) == oldContentOf(which.layout));
    }

    void everyFailingCallOfALoadChangesNothing_data() { addRowForEveryCall(loadCases); }
    void everyFailingCallOfALoadChangesNothing() {
        QFETCH(int, caseIndex);
        QFETCH(int, failingCall);
        const Case &which = loadCases[caseIndex];
        scene->prepare(which.layout, which.file);
        const QImage picture = form().picture();

        const QStringList boxes = runWatched(form(), *scene, which, failingCall);

        QVERIFY(file_faults::chosenCallFailed());
        QCOMPARE(boxes, QStringList{failedCallText(which)});
        QCOMPARE(form().windowTitle(), startCaption);
        QVERIFY(!resultsShown());
        QCOMPARE(form().picture(), picture);
    }

    // Where a folder lets the user change a file but not create one, as on school network
    // shares, the file is written in place; a new file there is refused.
    void aFolderThatRefusesNewFiles_data() {
        QTest::addColumn<int>("caseIndex");
        QTest::addColumn<int>("error");
        QTest::addColumn<QString>("message");
        QTest::newRow("replacing, access denied") << 0 << EACCES << "";
        QTest::newRow("replacing, not permitted") << 0 << EPERM << "";
        QTest::newRow("a new file, access denied") << 1 << EACCES << "Dateizugriff verweigert.";
    }
    void aFolderThatRefusesNewFiles() {
        QFETCH(int, caseIndex);
        QFETCH(int, error);
        QFETCH(QString, message);
        const Case &which = saveCases[caseIndex];
        const int creation = watchedCalls(which).indexOf("open O_TMPFILE") + 1;
        QVERIFY(creation > 0);
        scene->prepare(which.layout, which.file);
        const QString file = scene->path(which.file);
        const ino_t inode = inodeOf(file);

        const QStringList boxes = runWatched(form(), *scene, which, creation, error);

        QVERIFY(file_faults::chosenCallFailed());
        if (!message.isEmpty()) {
            QCOMPARE(boxes, QStringList{message});
            QCOMPARE(form().windowTitle(), startCaption);
            QCOMPARE(scene->names(), QStringList{});
            return;
        }
        QCOMPARE(boxes, QStringList{});
        QCOMPARE(form().windowTitle(), "  Versuch.zgp  -  Zygora");
        QCOMPARE(fileBytes(file), savedStartValues());
        QCOMPARE(inodeOf(file), inode);
        QCOMPARE(scene->names(), QStringList{"Versuch.zgp"});
    }

    // A named pipe is refused at once, whichever command meets it.
    void namedPipesAreRefusedWithoutWaiting_data() {
        QTest::addColumn<FileCommand>("command");
        QTest::addColumn<QString>("name");
        QTest::newRow("start values, F3") << FileCommand::LoadStartValues << "Rohr.zgp";
        QTest::newRow("chart style, Laden") << FileCommand::LoadChartStyle << "Rohr.cfg";
        QTest::newRow("start values, F2") << FileCommand::SaveStartValues << "Rohr.zgp";
        QTest::newRow("chart style, Speichern") << FileCommand::SaveChartStyle << "Rohr.cfg";
    }
    void namedPipesAreRefusedWithoutWaiting() {
        QFETCH(FileCommand, command);
        QFETCH(QString, name);
        const QString pipe = scene->path(name);
        QVERIFY(::mkfifo(encoded(pipe).constData(), 0666) == 0);
        const QImage picture = form().picture();
        PipeRelease release(pipe);
        QStringList boxes;
        {
            const FileCommandAnswers answers(pipe);
            runFileCommand(form(), command);
            boxes = answers.boxTexts();
        }
        QVERIFY2(!release.releasedAReader(), "the command waited for a writer");
        QCOMPARE(boxes, QStringList{"Keine gewöhnliche Datei."});
        QCOMPARE(form().windowTitle(), startCaption);
        QCOMPARE(form().picture(), picture);
        QVERIFY(!resultsShown());
        struct stat status {};
        QVERIFY(::lstat(encoded(pipe).constData(), &status) == 0 && S_ISFIFO(status.st_mode));
        QCOMPARE(scene->names(), QStringList{name});
    }
};

int main(int argc, char *argv[]) {
    return runWithGermanQt<FileFaultsTest>(argc, argv);
}
#include "tst_file_faults.moc"

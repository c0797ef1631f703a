// Saves over a file that must keep its place, under failing file calls and cut short by kill -9,
// and what the next start of the program makes of them: the file ends wholly old or wholly
// new, no hidden file or record of the save stays behind, and the messages name the file.
// Needs Linux: the fault injection stands in front of the C library's file calls.

#include "core/files/file_failure_text.h"
#include "desktop/files/binary_file.h"
#include "desktop/files/file_error_box.h"
#include "desktop/files/interrupted_saves.h"
#include "file_faults/file_faults.h"
#include "file_test_support.h"
#include "modal_answer.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <csignal>
#include <memory>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace zygora;

namespace {

const QString fileName = "Versuch.zgp";

// Two mebibytes that no new head over an old tail can pass for.
QByteArray longOldContent() {
    QByteArray bytes(2 << 20, '\0');
    QRandomGenerator draws(20240611);
    for (char &byte : bytes)
        byte = static_cast<char>(draws.bounded(256));
    return bytes;
}

const QByteArray oldContent = longOldContent();
const QByteArray newContent = QByteArray::fromHex("47042A0100000000E8030000320000003200000000000000"
                                                  "0000000064000000640000006400000001000000");

std::span<const std::uint8_t> asSpan(const QByteArray &bytes) {
    return {reinterpret_cast<const std::uint8_t *>(bytes.constData()),
            static_cast<std::size_t>(bytes.size())};
}

QString savedText(const std::optional<IoError> &error) {
    return error ? QString::fromStdString(
                       namedFailureText(fileName.toStdString(), FileDeed::Saving, *error))
                 : QString();
}

QString wordsOf(int systemError) {
    return QString::fromStdString(failureWords(ioErrorFromSystemError(systemError)));
}

// How a save is to end.
enum class Outcome { Old, New, Damaged };

// How the file is saved: in place, as a file with two names, or by a new file put in its place.
enum class SaveKind { InPlace, Replacing };

} // namespace

Q_DECLARE_METATYPE(Outcome)
Q_DECLARE_METATYPE(SaveKind)

class InterruptedSavesTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir runtime; // the user's runtime folder, which holds the records of saves
    std::unique_ptr<QTemporaryDir> dir;
    QString folder;

    QString path(const QString &name = fileName) const { return folder + "/" + name; }
    QStringList hiddenNames() const {
        return QDir(folder)
            .entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name)
            .filter(QRegularExpression("^\\."));
    }
    QStringList records() const {
        return QDir(runtime.path() + "/zygora").entryList(QDir::Files | QDir::Hidden);
    }

    // The old content under the file's name, and for a save in place under a second name too.
    void prepare(SaveKind kind) {
        QFile::remove(path());
        QFile::remove(path("Zweitname"));
        QVERIFY(writeFile(path(), oldContent));
        if (kind == SaveKind::InPlace)
            QVERIFY(::link(QFile::encodeName(path()).constData(),
                           QFile::encodeName(path("Zweitname")).constData()) == 0);
    }

    void verifyWhole(SaveKind kind, const QByteArray &content) {
        QVERIFY(fileBytes(path()) == content);
        if (kind == SaveKind::InPlace)
            QVERIFY(fileBytes(path("Zweitname")) == content);
    }

    // Saves in a child process that the fault library slows down, so that kill -9 can meet
    // any of its steps; the child's process id.
    pid_t startSlowSave(int delayMicroseconds) const {
        const pid_t child = ::fork();
        if (child == 0) {
            file_faults::watch(folder.toStdString());
            file_faults::delayCalls(delayMicroseconds);
            const bool saved = !writeWholeFile(path(), asSpan(newContent));
            ::_exit(saved ? 0 : 1);
        }
        return child;
    }

private slots:
    void initTestCase() {
        QVERIFY(runtime.isValid());
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    }
    void init() {
        dir = std::make_unique<QTemporaryDir>();
        folder = QFileInfo(dir->path()).canonicalFilePath();
    }
    void cleanup() {
        file_faults::stopWatching();
        for (const QString &record : records()) // of a copy that could not be put back
            QFile::remove(runtime.path() + "/zygora/" + record);
    }

    // Calls failing over a hard-linked file of two mebibytes: the file ends old or new, byte for
    // byte, or, where not even the old content can be written back, the message says that the
    // file is damaged and names the copy that holds its old content.
    void failingCallsLeaveTheFileOldOrNew_data() {
        QTest::addColumn<QString>("call");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("error");
        QTest::addColumn<Outcome>("outcome");
        QTest::newRow("every write fails") << "pwrite" << 1 << EIO << Outcome::Old;
        QTest::newRow("the copy's second write fails") << "pwrite" << 2 << EIO << Outcome::Old;
        QTest::newRow("writes fail once the copy is made")
            << "pwrite" << 3 << EIO << Outcome::Damaged;
        QTest::newRow("syncs fail once the copy is made")
            << "fdatasync" << 2 << EIO << Outcome::Damaged;
        QTest::newRow("no room can be reserved") << "fallocate" << 1 << ENOSPC << Outcome::Old;
        QTest::newRow("the disk fails to reserve room") << "fallocate" << 1 << EIO << Outcome::Old;
        QTest::newRow("the copy cannot be named") << "linkat" << 1 << EIO << Outcome::Old;
        QTest::newRow("the folder refuses names") << "linkat" << 1 << EPERM << Outcome::New;
        QTest::newRow("the folder refuses new files")
            << "open O_TMPFILE" << 1 << EACCES << Outcome::New;
        QTest::newRow("no unnamed files") << "open O_TMPFILE" << 1 << EOPNOTSUPP << Outcome::New;
        QTest::newRow("the folder fails to sync") << "fsync" << 1 << EIO << Outcome::Old;
    }
    void failingCallsLeaveTheFileOldOrNew() {
        QFETCH(QString, call);
        QFETCH(int, from);
        QFETCH(int, error);
        QFETCH(Outcome, outcome);
        prepare(SaveKind::InPlace);

        file_faults::watch(folder.toStdString());
        file_faults::failCallsFrom(call.toStdString(), from, error);
        const auto failure = writeWholeFile(path(), asSpan(newContent));
        file_faults::stopWatching();

        QVERIFY(file_faults::chosenCallFailed());
        switch (outcome) {
        case Outcome::Old:
            QCOMPARE(savedText(failure), "Die Datei „" + fileName +
                                             "“ wurde nicht gespeichert: " + wordsOf(error) + ".");
            verifyWhole(SaveKind::InPlace, oldContent);
            break;
        case Outcome::New:
            QCOMPARE(savedText(failure), QString());
            verifyWhole(SaveKind::InPlace, newContent);
            break;
        case Outcome::Damaged: {
            QVERIFY(failure);
            const QString copy = QString::fromStdString(failure->damagedFileBackup);
            QCOMPARE(savedText(failure), "Die Datei „" + fileName +
                                             "“ ist beschädigt: " + wordsOf(error) +
                                             ". Ihr alter Inhalt liegt in „" + copy + "“.");
            QVERIFY(fileBytes(copy) == oldContent);
            // The next start, on a disk that works again, makes sure of the old content.
            for (const InterruptedSave &save : recoverInterruptedSaves())
                QVERIFY(!save.damage);
            verifyWhole(SaveKind::InPlace, oldContent);
            break;
        }
        }
        QCOMPARE(hiddenNames(), QStringList{});
        QCOMPARE(records(), QStringList{});
        QCOMPARE(QDir(folder).entryList(QDir::Files).size(), 2);
    }

    // A copy of the old content beside the file whose record is gone, as after a restart of the
    // computer, is put back before the next save of the file, so that a save failing then
    // leaves the old content, not the half-written one.
    void theNextSaveFindsTheCopyBesideTheFile() {
        prepare(SaveKind::InPlace);
        file_faults::watch(folder.toStdString());
        file_faults::failCallsFrom("pwrite", 3, EIO);
        const auto damaged = writeWholeFile(path(), asSpan(newContent));
        file_faults::stopWatching();
        QVERIFY(damaged && !damaged->damagedFileBackup.empty());
        for (const QString &record : records())
            QVERIFY(QFile::remove(runtime.path() + "/zygora/" + record));

        file_faults::watch(folder.toStdString());
        file_faults::failCallsFrom("fallocate", 1, EIO);
        const auto failure = writeWholeFile(path(), asSpan(newContent));
        file_faults::stopWatching();

        QCOMPARE(savedText(failure),
                 "Die Datei „" + fileName + "“ wurde nicht gespeichert: " + wordsOf(EIO) + ".");
        verifyWhole(SaveKind::InPlace, oldContent);
        QCOMPARE(hiddenNames(), QStringList{});
    }

    // kill -9 at random moments of a save slowed down at every step; then the start-up's
    // recovery. Seeded, so that a failing moment comes again.
    void killedSavesLeaveTheFileOldOrNew_data() {
        QTest::addColumn<SaveKind>("kind");
        QTest::newRow("in place, a file with two names") << SaveKind::InPlace;
        QTest::newRow("replacing the file") << SaveKind::Replacing;
    }
    void killedSavesLeaveTheFileOldOrNew() {
        QFETCH(SaveKind, kind);
        constexpr int kills = 40;
        constexpr int delayMicroseconds = 2000;
        prepare(kind);
        QElapsedTimer clock;
        clock.start();
        int status = 0;
        QVERIFY(::waitpid(startSlowSave(delayMicroseconds), &status, 0) > 0);
        const qint64 saveMicroseconds = clock.nsecsElapsed() / 1000;
        QVERIFY(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        verifyWhole(kind, newContent);

        QRandomGenerator draws(kind == SaveKind::InPlace ? 1 : 2);
        int old = 0;
        int restored = 0;
        for (int kill = 0; kill < kills; ++kill) {
            prepare(kind);
            const pid_t child = startSlowSave(delayMicroseconds);
            ::usleep(static_cast<useconds_t>(draws.bounded(saveMicroseconds)));
            ::kill(child, SIGKILL);
            QVERIFY(::waitpid(child, &status, 0) == child);

            const auto interrupted = recoverInterruptedSaves();

            const QByteArray content = fileBytes(path());
            QVERIFY2(content == oldContent || content == newContent,
                     qPrintable(QString("kill %1 left %2 bytes").arg(kill).arg(content.size())));
            verifyWhole(kind, content);
            QCOMPARE(hiddenNames(), QStringList{});
            QCOMPARE(records(), QStringList{});
            for (const InterruptedSave &save : interrupted)
                QVERIFY(!save.damage);
            old += content == oldContent;
            restored += static_cast<int>(interrupted.size());
        }
        qInfo("%d of %d kills left the old content, %d of them put back at the start", old, kills,
              restored);
        QVERIFY2(old > 0 && old < kills, "the kills missed the save");
    }

    // At the start, one box per file whose old content came back, or could not.
    void theStartTellsOfEachFileItPutBack_data() {
        QTest::addColumn<bool>("copyCutShort");
        QTest::newRow("put back") << false;
        QTest::newRow("the copy is cut short") << true;
    }
    void theStartTellsOfEachFileItPutBack() {
        QFETCH(bool, copyCutShort);
        prepare(SaveKind::InPlace);
        file_faults::watch(folder.toStdString());
        file_faults::failCallsFrom("fdatasync", 2, EIO);
        const auto failure = writeWholeFile(path(), asSpan(newContent));
        file_faults::stopWatching();
        QVERIFY(failure);
        const QString copy = QString::fromStdString(failure->damagedFileBackup);
        if (copyCutShort)
            QVERIFY(::truncate(QFile::encodeName(copy).constData(), 1000) == 0);
        // What the disk may hold after such a failure: the new head over the old tail.
        QFile mixed(path());
        QVERIFY(mixed.open(QIODevice::ReadWrite) && mixed.write(newContent) == newContent.size());
        mixed.close();

        const auto interrupted = recoverInterruptedSaves();
        QWidget window;
        BoxSeen box;
        noteAndCloseNextBox(box);
        showInterruptedSaves(&window, interrupted);

        QCOMPARE(box.title, "Zygora – " + fileName);
        if (copyCutShort) {
            QCOMPARE(box.text, "Die Datei „" + path() +
                                   "“ ist beschädigt: Versuch hinter dem Dateiende zu lesen. Ihr "
                                   "alter Inhalt liegt in „" +
                                   copy + "“.");
            QVERIFY(QFile::exists(copy));
            return;
        }
        QCOMPARE(box.text, "Die Datei „" + path() +
                               "“ wurde beim letzten Speichern unterbrochen; ihr alter Inhalt ist "
                               "wiederhergestellt.");
        verifyWhole(SaveKind::InPlace, oldContent);
        QCOMPARE(hiddenNames(), QStringList{});
        QCOMPARE(records(), QStringList{});
    }
};

QTEST_MAIN(InterruptedSavesTest)
#include "tst_interrupted_saves.moc"

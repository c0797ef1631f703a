// What the file layer reads and writes: only plain files, never waiting, and a saved file stays
// the same file for its other names and its owner. Needs a system with named pipes (Linux).

#include "desktop/files/binary_file.h"

#include "file_test_support.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

using namespace zygora;

namespace {

const std::vector<std::uint8_t> newContent{0x47, 0x04, 0x2A, 0x01, 1, 2, 3, 4};
const QByteArray newBytes = QByteArray::fromHex("47042A0101020304");
const QByteArray oldBytes = "the old content, longer than the new one";

QByteArray encoded(const QString &path) {
    return QFile::encodeName(path);
}

struct stat statusOf(const QString &path) {
    struct stat status {};
    ::lstat(encoded(path).constData(), &status);
    return status;
}

QString errorText(const std::optional<IoError> &error) {
    return error ? QString::fromStdString(ioErrorText(*error)) : QString();
}

QString errorText(const std::variant<std::vector<std::uint8_t>, IoError> &read) {
    const auto *error = std::get_if<IoError>(&read);
    return error ? QString::fromStdString(ioErrorText(*error)) : QString();
}

// The kinds of file that are no plain file, made at `path`; false where the system refuses.
enum class SpecialFile { Pipe, Device, LinkToPipe };

bool make(SpecialFile kind, const QString &path, const QString &helper) {
    switch (kind) {
    case SpecialFile::Pipe:
        return ::mkfifo(encoded(path).constData(), 0666) == 0;
    case SpecialFile::Device: // like /dev/null
        return ::mknod(encoded(path).constData(), S_IFCHR | 0666, makedev(1, 3)) == 0;
    case SpecialFile::LinkToPipe:
        return ::mkfifo(encoded(helper).constData(), 0666) == 0 &&
               ::symlink(encoded(helper).constData(), encoded(path).constData()) == 0;
    }
    return false;
}

} // namespace

Q_DECLARE_METATYPE(SpecialFile)

class PlainFilesTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> dir;
    QString path(const QString &name) const { return dir->filePath(name); }
    QStringList names() const {
        return QDir(dir->path())
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                       QDir::Name);
    }

    void specialFiles() {
        QTest::addColumn<SpecialFile>("kind");
        QTest::newRow("named pipe") << SpecialFile::Pipe;
        QTest::newRow("device node") << SpecialFile::Device;
        QTest::newRow("link to a named pipe") << SpecialFile::LinkToPipe;
    }

private slots:
    void init() { dir = std::make_unique<QTemporaryDir>(); }

    void readsOnlyPlainFilesAndNeverWaits_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("message");
        QTest::newRow("named pipe") << "Rohr.zgp"
                                    << "Keine gewöhnliche Datei.";
        QTest::newRow("zero device") << "/dev/zero"
                                     << "Keine gewöhnliche Datei.";
        QTest::newRow("null device") << "/dev/null"
                                     << "Keine gewöhnliche Datei.";
    }
    void readsOnlyPlainFilesAndNeverWaits() {
        QFETCH(QString, name);
        QFETCH(QString, message);
        const QString file = name.startsWith('/') ? name : path(name);
        if (!name.startsWith('/'))
            QVERIFY(::mkfifo(encoded(file).constData(), 0666) == 0);
        PipeRelease release(file);
        QCOMPARE(errorText(readFileStart(file, 44)), message);
        QVERIFY(!release.releasedAReader());
    }

    void refusesToReplaceWhatIsNoPlainFile_data() { specialFiles(); }
    void refusesToReplaceWhatIsNoPlainFile() {
        QFETCH(SpecialFile, kind);
        const QString file = path("Ziel.zgp");
        if (!make(kind, file, path("Rohr")))
            QSKIP("the system does not let this user make such a file");
        const QStringList before = names();
        const struct stat status = statusOf(file);
        PipeRelease release(path("Rohr"));

        QCOMPARE(errorText(writeWholeFile(file, newContent)), "Keine gewöhnliche Datei.");
        QVERIFY(!release.releasedAReader());
        QCOMPARE(names(), before);
        QCOMPARE(statusOf(file).st_mode, status.st_mode);
        QCOMPARE(statusOf(file).st_rdev, status.st_rdev);
    }

    void keepsAFileWithOtherNamesOneFile() {
        const QString file = path("Versuch.zgp");
        QVERIFY(writeFile(file, oldBytes));
        QVERIFY(::link(encoded(file).constData(), encoded(path("Zweitname.zgp")).constData()) == 0);
        const ino_t inode = statusOf(file).st_ino;

        QCOMPARE(errorText(writeWholeFile(file, newContent)), QString());
        QCOMPARE(fileBytes(file), newBytes);
        QCOMPARE(fileBytes(path("Zweitname.zgp")), newBytes);
        QCOMPARE(statusOf(file).st_ino, inode);
        QCOMPARE(names(), (QStringList{"Versuch.zgp", "Zweitname.zgp"}));
    }

    void keepsTheOwnerOfAnotherUsersFile() {
        if (::geteuid() != 0)
            QSKIP("only root can give a file to another user");
        const QString file = path("Versuch.zgp");
        QVERIFY(writeFile(file, oldBytes));
        const uid_t nobody = 65534;
        QVERIFY(::chown(encoded(file).constData(), nobody, nobody) == 0);
        const ino_t inode = statusOf(file).st_ino;

        QCOMPARE(errorText(writeWholeFile(file, newContent)), QString());
        QCOMPARE(fileBytes(file), newBytes);
        QCOMPARE(statusOf(file).st_uid, nobody);
        QCOMPARE(statusOf(file).st_gid, nobody);
        QCOMPARE(statusOf(file).st_ino, inode);
        QCOMPARE(names(), QStringList{"Versuch.zgp"});
    }

    void replacesAnOwnFileWithItsModeAndGroup() {
        const QString file = path("Versuch.zgp");
        QVERIFY(writeFile(file, oldBytes));
        QVERIFY(::chmod(encoded(file).constData(), 0604) == 0);
        const gid_t group = ::geteuid() == 0 ? 65534 : statusOf(file).st_gid; // root: nogroup
        QVERIFY(::chown(encoded(file).constData(), static_cast<uid_t>(-1), group) == 0);

        QCOMPARE(errorText(writeWholeFile(file, newContent)), QString());
        QCOMPARE(fileBytes(file), newBytes);
        QCOMPARE(statusOf(file).st_mode & 07777, 0604u);
        QCOMPARE(statusOf(file).st_gid, group);
        QCOMPARE(names(), QStringList{"Versuch.zgp"});
    }

    void givesANewFileTheUsualMode() {
        const mode_t mask = ::umask(022);
        ::umask(mask);
        QCOMPARE(errorText(writeWholeFile(path("Neu.zgp"), newContent)), QString());
        QCOMPARE(statusOf(path("Neu.zgp")).st_mode & 07777, 0666u & ~mask);
        QCOMPARE(names(), QStringList{"Neu.zgp"});
    }

    void savesThroughALinkIntoTheFileItNames() {
        QVERIFY(writeFile(path("Ziel.zgp"), oldBytes));
        QVERIFY(::symlink("Ziel.zgp", encoded(path("Verweis.zgp")).constData()) == 0);

        QCOMPARE(errorText(writeWholeFile(path("Verweis.zgp"), newContent)), QString());
        QVERIFY(S_ISLNK(statusOf(path("Verweis.zgp")).st_mode));
        QCOMPARE(fileBytes(path("Ziel.zgp")), newBytes);
        QCOMPARE(names(), (QStringList{"Verweis.zgp", "Ziel.zgp"}));
    }
};

QTEST_GUILESS_MAIN(PlainFilesTest)
#include "tst_plain_files.moc"

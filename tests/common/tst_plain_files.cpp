// What the file layer reads and writes: only plain files, never waiting, and a saved file stays
// the same file for its other names and its owner. Needs a system with named pipes (Linux).

#include "desktop/files/binary_file.h"
#include "desktop/files/system_file_name.h"

#include "file_test_support.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

using namespace zygora;

namespace {

// The same eight bytes twice, as the vector that is saved and as the QByteArray that is compared
// with the file. Both have to change together.
const std::vector<std::uint8_t> newContent{0x47, 0x04, 0x2A, 0x01, 1, 2, 3, 4};
const QByteArray newBytes = QByteArray::fromHex("47042A0101020304");
// At 40 bytes against 8, this content shows a save that writes over the file without cutting it:
// 32 old bytes would remain behind the new ones.
const QByteArray oldBytes = "the old content, longer than the new one";

QByteArray encoded(const QString &path) {
    return QFile::encodeName(path);
}

struct stat statusOf(const QString &path) {
    // lstat describes a link itself and not what it leads to, which the checks for surviving links
    // need. The zeroed start means that a path that cannot be looked up gives mode 0, which is no
    // link.
    struct stat status {};
    ::lstat(encoded(path).constData(), &status);
    return status;
}

QString errorText(const std::optional<IoError> &error) {
    return error ? QString::fromStdString(ioErrorText(*error)) : QString();
}

// An empty text stands for success here as in the overload above, so comparing with QString() asks
// for a call without error, and a failing test prints the error's text.
QString errorText(const std::variant<std::vector<std::uint8_t>, IoError> &read) {
    const auto *error = std::get_if<IoError>(&read);
    return error ? QString::fromStdString(ioErrorText(*error)) : QString();
}

// The kinds of file that are no plain file, made at `path`; false where the system refuses.
enum class SpecialFile { Pipe, Device, LinkToPipe };

// Only the link row uses `helper`: the pipe is made there and the link to it at `path`. The other
// kinds are made at `path` itself.
bool make(SpecialFile kind, const QString &path, const QString &helper) {
    switch (kind) {
    case SpecialFile::Pipe:
        return ::mkfifo(encoded(path).constData(), 0666) == 0;
    case SpecialFile::Device: // like /dev/null
        // Making a device node usually takes root's rights. The caller then skips the row instead
        // of failing.
        return ::mknod(encoded(path).constData(), S_IFCHR | 0666, makedev(1, 3)) == 0;
    case SpecialFile::LinkToPipe:
        return ::mkfifo(encoded(helper).constData(), 0666) == 0 &&
               ::symlink(encoded(helper).constData(), encoded(path).constData()) == 0;
    }
    return false;
}

// The names in a folder as the system holds them, in byte order.
QList<QByteArray> systemNames(const QString &folder) {
    QList<QByteArray> names;
    if (DIR *listing = ::opendir(encoded(folder).constData())) {
        while (const dirent *entry = ::readdir(listing))
            if (QByteArray(entry->d_name) != "." && QByteArray(entry->d_name) != "..")
                names << entry->d_name;
        ::closedir(listing);
    }
    // readdir gives names in no fixed order.
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace

Q_DECLARE_METATYPE(SpecialFile)

class PlainFilesTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> dir;
    QString path(const QString &name) const { return dir->filePath(name); }
    // The System flag is needed to list pipes, device nodes and links whose file is missing. The
    // Hidden flag shows temporary files that start with a dot, so comparing with this list also
    // finds what a save left behind.
    QStringList names() const {
        return QDir(dir->path())
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                       QDir::Name);
    }

    // A private function and no slot, so Qt Test does not run it as a test. A _data slot calls it
    // for its rows.
    void specialFiles() {
        QTest::addColumn<SpecialFile>("kind");
        QTest::newRow("named pipe") << SpecialFile::Pipe;
        QTest::newRow("device node") << SpecialFile::Device;
        QTest::newRow("link to a named pipe") << SpecialFile::LinkToPipe;
    }

private slots:
    // Runs before every test and every row. Assigning the new folder destroys the one before it
    // together with its files, so no row sees what another left.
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
        // A name with a leading slash is a device the system already has and is used as it stands.
        // Any other name becomes a pipe in the test's own folder.
        const QString file = name.startsWith('/') ? name : path(name);
        if (!name.startsWith('/'))
            QVERIFY(::mkfifo(encoded(file).constData(), 0666) == 0);
        // Must be set up before the read: opening a pipe for reading normally waits for a writer,
        // and a call stuck there would never reach a later line.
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
        // Taken before the save and compared after it. For a link this is the link's own status,
        // so a save that put a plain file in its place would show in the mode; st_rdev does the
        // same for the device number.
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
        // The same inode afterwards means that the save wrote into the existing file. Putting a
        // new file in its place would leave "Zweitname.zgp" with the old content.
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
        // A file newly made by root would belong to root, so owner, group and inode together show
        // that the other user's file was written in place.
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
        // An unusual mode on purpose: it is neither the 0644 that a new file gets under umask 022
        // nor the 0600 common for temporary files, so finding it again means that it was carried
        // over.
        QVERIFY(::chmod(encoded(file).constData(), 0604) == 0);
        // Root can give the file a group other than its own, which makes the later check telling.
        // Other users may not choose freely, so they keep the group the file has.
        const gid_t group = ::geteuid() == 0 ? 65534 : statusOf(file).st_gid; // root: nogroup
        // An owner of -1 tells chown to leave the owner alone and set only the group.
        QVERIFY(::chown(encoded(file).constData(), static_cast<uid_t>(-1), group) == 0);

        QCOMPARE(errorText(writeWholeFile(file, newContent)), QString());
        QCOMPARE(fileBytes(file), newBytes);
        // The mask 07777 drops the file type from st_mode and keeps the permissions with the
        // set-id and sticky bits.
        QCOMPARE(statusOf(file).st_mode & 07777, 0604u);
        QCOMPARE(statusOf(file).st_gid, group);
        QCOMPARE(names(), QStringList{"Versuch.zgp"});
    }

    void givesANewFileTheUsualMode() {
        // The umask can only be read by setting it, so the second call puts the old one back at
        // once. With a mask of 022 the new file must have 0644, with 077 it must have 0600.
        const mode_t mask = ::umask(022);
        ::umask(mask);
        QCOMPARE(errorText(writeWholeFile(path("Neu.zgp"), newContent)), QString());
        QCOMPARE(statusOf(path("Neu.zgp")).st_mode & 07777, 0666u & ~mask);
        QCOMPARE(names(), QStringList{"Neu.zgp"});
    }

    void savesThroughALinkIntoTheFileItNames() {
        QVERIFY(writeFile(path("Ziel.zgp"), oldBytes));
        // The link holds a bare name, which counts from the link's folder and not from the
        // program's working folder. A save that resolved it wrongly would leave "Ziel.zgp" with
        // its old content.
        QVERIFY(::symlink("Ziel.zgp", encoded(path("Verweis.zgp")).constData()) == 0);

        QCOMPARE(errorText(writeWholeFile(path("Verweis.zgp"), newContent)), QString());
        QVERIFY(S_ISLNK(statusOf(path("Verweis.zgp")).st_mode));
        QCOMPARE(fileBytes(path("Ziel.zgp")), newBytes);
        QCOMPARE(names(), (QStringList{"Verweis.zgp", "Ziel.zgp"}));
    }

    // A link whose file is missing stays a link: the save creates the file it names.
    void savesThroughALinkWhoseFileIsMissing_data() {
        // Read two at a time: "Verweis.zgp", "Mitte.zgp", "Mitte.zgp", "Ziel.zgp" makes
        // Verweis.zgp lead to Mitte.zgp and that to Ziel.zgp. The save always starts at
        // Verweis.zgp, so each row needs a link of that name.
        QTest::addColumn<QStringList>("links"); // pairs of link name and what it names
        QTest::addColumn<QString>("file");
        QTest::newRow("a link") << QStringList{"Verweis.zgp", "Ziel.zgp"} << "Ziel.zgp";
        QTest::newRow("a chain of links")
            << QStringList{"Verweis.zgp", "Mitte.zgp", "Mitte.zgp", "Ziel.zgp"} << "Ziel.zgp";
        QTest::newRow("a link into a folder")
            << QStringList{"Verweis.zgp", "Ordner/Ziel.zgp"} << "Ordner/Ziel.zgp";
    }
    void savesThroughALinkWhoseFileIsMissing() {
        QFETCH(QStringList, links);
        QFETCH(QString, file);
        // Only the last row saves into this folder, but it is made for all of them to keep the
        // test free of cases.
        QVERIFY(QDir(dir->path()).mkdir("Ordner"));
        for (qsizetype i = 0; i < links.size(); i += 2)
            QVERIFY(::symlink(encoded(links[i + 1]).constData(),
                              encoded(path(links[i])).constData()) == 0);

        QCOMPARE(errorText(writeWholeFile(path("Verweis.zgp"), newContent)), QString());
        QCOMPARE(fileBytes(path(file)), newBytes);
        for (qsizetype i = 0; i < links.size(); i += 2)
            QVERIFY(S_ISLNK(statusOf(path(links[i])).st_mode));
    }

    void refusesALinkThatLeadsNowhere_data() {
        QTest::addColumn<QStringList>("links");
        QTest::addColumn<QString>("message");
        // A missing folder on the way gives the text for a bad name, not "Datei nicht gefunden.".
        // The circle gives Linux's ELOOP, number 40, which has no standard text of its own.
        QTest::newRow("into a missing folder")
            << QStringList{"Verweis.zgp", "Fehlt/Ziel.zgp"} << "Ungültiger Dateiname.";
        QTest::newRow("in a circle")
            << QStringList{"Verweis.zgp", "Kreis.zgp", "Kreis.zgp", "Verweis.zgp"}
            << "E/A-Fehler 40.";
    }
    void refusesALinkThatLeadsNowhere() {
        QFETCH(QStringList, links);
        QFETCH(QString, message);
        for (qsizetype i = 0; i < links.size(); i += 2)
            QVERIFY(::symlink(encoded(links[i + 1]).constData(),
                              encoded(path(links[i])).constData()) == 0);

        QCOMPARE(errorText(writeWholeFile(path("Verweis.zgp"), newContent)), message);
        for (qsizetype i = 0; i < links.size(); i += 2)
            QVERIFY(S_ISLNK(statusOf(path(links[i])).st_mode));
        // Two entries in `links` make one name in the folder, so 1 is expected in the first row
        // and 2 in the second. One more would be a file that the refused save had made.
        QCOMPARE(names().size(), links.size() / 2);
    }

    // A save ended by a crash or a kill may have left a hidden file of the target's name; the
    // next save of that file removes it, and nothing else.
    void removesTemporaryFilesThatAnEarlierSaveLeft_data() {
        QTest::addColumn<bool>("existing");
        QTest::newRow("replacing the file") << true;
        QTest::newRow("a new file") << false;
    }
    void removesTemporaryFilesThatAnEarlierSaveLeft() {
        QFETCH(bool, existing);
        if (existing)
            QVERIFY(writeFile(path("Versuch.zgp"), oldBytes));
        // Each name misses the pattern of a leading dot, the target's name, a dot and eight hex
        // digits in one way: another target, something after the digits, letters that are no hex
        // digits, seven digits instead of eight, no leading dot.
        const QStringList kept{".Andere.zgp.0123abcd", ".Versuch.zgp.0123abcd.zgp",
                               ".Versuch.zgp.Notizen", ".Versuch.zgp.0123abc",
                               "Versuch.zgp.89abcdef"};
        for (const QString &name :
             kept + QStringList{".Versuch.zgp.0123abcd", ".Versuch.zgp.89abcdef"})
            QVERIFY(writeFile(path(name), oldBytes));

        QCOMPARE(errorText(writeWholeFile(path("Versuch.zgp"), newContent)), QString());
        QCOMPARE(fileBytes(path("Versuch.zgp")), newBytes);
        QStringList expected = kept + QStringList{"Versuch.zgp"};
        // Both lists are sorted by the same rule, because QDir's order by name need not match that
        // of QStringList::sort.
        expected.sort();
        QStringList found = names();
        found.sort();
        QCOMPARE(found, expected);
    }

    // A name is bytes: whatever the system holds, UTF-8 or not, loads and saves.
    void readsAndWritesAnyNameTheSystemHolds_data() {
        QTest::addColumn<QByteArray>("name");
        QTest::newRow("UTF-8") << QByteArray("\xc3\x84rger.zgp");
        QTest::newRow("a byte that is no UTF-8") << QByteArray("bad\xff.zgp");
        // The literal is cut into pieces because a hex escape takes in all hex digits that follow:
        // "\xfcber" would be read as \xfcbe and "r".
        QTest::newRow("Latin-1") << QByteArray("\xc4"
                                               "rger \xfc"
                                               "ber M\xfc"
                                               "nster.zgp");
        QTest::newRow("a cut sequence at the end") << QByteArray("Versuch\xc3");
        QTest::newRow("an encoded surrogate") << QByteArray("\xed\xa0\x80.zgp");
        // The bytes C0 AF are a forbidden long form of "/". A lenient decoder would make a path
        // into a folder "a" out of this name.
        QTest::newRow("an overlong slash") << QByteArray("a\xc0\xaf"
                                                         "b.zgp");
        QTest::newRow("a four-byte character") << QByteArray("\xf0\x9f\xa7\xac.zgp");
    }
    void readsAndWritesAnyNameTheSystemHolds() {
        QFETCH(QByteArray, name);
        const QByteArray systemPath = encoded(dir->path()) + "/" + name;
        const QString file = fileNameFromSystem(systemPath);
        // The name has to survive the way into QString and back byte for byte. A decoder that puts
        // a replacement character for bad bytes would fail here, and the file could not be found
        // again.
        QCOMPARE(systemFileName(file), systemPath);
        // Made with the system's own call, so that the file surely has these bytes as its name,
        // whatever the functions under test do with it.
        const int created = ::open(systemPath.constData(), O_WRONLY | O_CREAT, 0644);
        QVERIFY(created >= 0 && ::write(created, oldBytes.constData(), 8) == 8);
        ::close(created);

        const auto read = readFileStart(file, 8);
        QCOMPARE(errorText(read), QString());
        QCOMPARE(std::get<std::vector<std::uint8_t>>(read).size(), 8u);
        QCOMPARE(errorText(writeWholeFile(file, newContent)), QString());
        // Exactly one name, with the same bytes: a save that encoded the name differently would
        // have left a second file beside the first.
        QCOMPARE(systemNames(dir->path()), QList<QByteArray>{name});
        // Larger than the eight bytes expected, so that a file that came out too long is noticed.
        // The resize after the read cuts the buffer to what was really there.
        QByteArray saved(64, '\0');
        const int reopened = ::open(systemPath.constData(), O_RDONLY);
        QVERIFY(reopened >= 0);
        saved.resize(::read(reopened, saved.data(), saved.size()));
        ::close(reopened);
        QCOMPARE(saved, newBytes);
    }

    void takesTheCommandLineAsBytes() {
        char program[] = "zygora";
        char first[] = "bad\xff.zgp";
        char second[] = "/tmp/\xc3\x84rger.zgp";
        char *const arguments[] = {program, first, second};
        const QStringList files = fileArguments(arguments);
        // Three arguments give two files, as the first is the program's own name.
        QCOMPARE(files.size(), 2);
        QCOMPARE(systemFileName(files[0]), QByteArray(first));
        QCOMPARE(files[1], QString::fromUtf8(second));
    }
};

// Starts only a QCoreApplication, so the test needs no display.
QTEST_GUILESS_MAIN(PlainFilesTest)
#include "tst_plain_files.moc"

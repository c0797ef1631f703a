// What a desktop sees after installing Zygora: the menu entry, the AppStream metadata, the icons
// and the file type of start-value files, installed from this build into a fresh prefix.

#include "core/startvalues/start_value_file.h"
#include "desktop/info/program_icon.h"

#include "file_test_support.h"

#include <QHash>
#include <QImage>
#include <QMimeDatabase>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

namespace {

// These paths are relative to the install prefix, and installed() joins them to the temporary
// folder.
const QString desktopEntryPath = QStringLiteral("share/applications/zygora.desktop");
const QString metainfoPath = QStringLiteral("share/metainfo/io.github.zygora.Zygora.metainfo.xml");
const QString mimePackagePath = QStringLiteral("share/mime/packages/zygora.xml");
// The type name has to agree in the desktop entry, the MIME package and the AppStream metadata, so
// a rename in one of them alone fails filesNameEachOther().
const QString startValueType = QStringLiteral("application/x-zygora-start-values");

// The exit code -1 stands for a tool that never started, timed out or crashed. The output then
// holds the reason, so callers can test for 0 and print the output in either case.
struct ToolRun {
    int exitCode = -1;
    QString output;
};

ToolRun runTool(const QString &program, const QStringList &arguments) {
    QProcess process;
    // Standard error is merged in, so a check that the output is empty also catches warnings.
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    // waitForFinished() also returns false when the program could not be started. A crashed
    // process needs the second test, because its exit code means nothing.
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit)
        return {-1, program + QStringLiteral(" did not finish: ") + process.errorString()};
    return {process.exitCode(), QString::fromUtf8(process.readAll())};
}

// What troff warns about while man formats the page, as lintian has man format it.
QString troffWarnings(const QString &page) {
    QProcess man;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The fixed locale keeps the messages and the character encoding independent of the machine
    // that runs the test.
    environment.insert("LC_ALL", "C.UTF-8");
    environment.insert("MANROFFSEQ", "");
    man.setProcessEnvironment(environment);
    // The formatted page is discarded, since the warnings arrive on standard error.
    man.setStandardOutputFile(QProcess::nullDevice());
    man.start("man", {"--warnings", "-E", "UTF-8", "-l", "-Tutf8", "-Z", page});
    if (!man.waitForFinished(60000) || man.exitStatus() != QProcess::NormalExit)
        return QStringLiteral("man did not finish: ") + man.errorString();
    const QString warnings = QString::fromUtf8(man.readAllStandardError());
    // The appended text keeps the result from being empty when man fails without a message, so an
    // empty string means both success and no warnings.
    return man.exitCode() == 0 ? warnings : warnings + QStringLiteral("man failed");
}

// The keys of the group [Desktop Entry] of a desktop file.
QHash<QString, QString> desktopEntryKeys(const QString &path) {
    QHash<QString, QString> keys;
    bool inEntry = false;
    for (const QByteArray &rawLine : fileBytes(path).split('\n')) {
        const QString line = QString::fromUtf8(rawLine).trimmed();
        // A group header switches collecting on or off, so equal keys in later groups cannot
        // replace those of the main entry. Values are cut at the first equals sign: "Exec=a --b=c"
        // gives the key "Exec" and the value "a --b=c". Spaces around that sign would stay in the
        // key and value.
        if (line.startsWith('['))
            inEntry = line == QStringLiteral("[Desktop Entry]");
        else if (inEntry && line.contains('='))
            keys.insert(line.section('=', 0, 0), line.section('=', 1));
    }
    return keys;
}

// Every value of `attribute` (or the text, if `attribute` is empty) of the elements `element`.
QStringList xmlValues(const QString &path, const QString &element, const QString &attribute = {}) {
    QStringList values;
    QXmlStreamReader xml(fileBytes(path));
    // A parse error also ends the loop, so a malformed file yields just the values found before
    // the error. Callers compare whole lists, which exposes missing values and surplus ones alike.
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement || xml.name() != element)
            continue;
        // readElementText() reads on to the end tag and raises an error if it meets a child
        // element, so the text form suits elements that hold text alone. A missing attribute adds
        // an empty string and still counts as an entry.
        values << (attribute.isEmpty() ? xml.readElementText()
                                       : xml.attributes().value(attribute).toString());
    }
    return values;
}

// The sample comes from the program's own encoder, so the installed type rules are tested against
// the bytes Zygora writes and not against a copy kept here.
QByteArray programStartValueFile() {
    const auto bytes = zygora::encodeStartValueFile(zygora::defaultStartValues(),
                                                    zygora::InheritanceMode::DominantRecessive);
    // QByteArray copies the bytes, so the result outlives the local buffer.
    return QByteArray(reinterpret_cast<const char *>(bytes.data()), bytes.size());
}

// Why a tool cannot run, or nothing when it is installed.
QString missingTool(const QString &program, const QString &package) {
    if (!QStandardPaths::findExecutable(program).isEmpty())
        return {};
    return program + QStringLiteral(" is missing: apt-get install ") + package;
}

} // namespace

// Qt Test runs initTestCase() once before the other slots, which then work on the tree it
// installed. A slot ending in _data supplies the rows for the test of the same name. Tests that
// need an optional tool skip themselves when it is missing, while a failed installation stops the
// whole run.
class TestDesktopIntegration : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void validatorsAccept_data();
    void validatorsAccept();
    void filesNameEachOther();
    void iconsHaveTheirSizes_data();
    void iconsHaveTheirSizes();
    void zygoraOpensStartValueFiles();
    void startValueFilesAreRecognised_data();
    void startValueFilesAreRecognised();
    void manualPagesRead_data();
    void manualPagesRead();

private:
    QString installed(const QString &path) const { return prefix.filePath(path); }

    // The folder is deleted with its QTemporaryDir, so both are members and last through all the
    // tests.
    QTemporaryDir prefix;
    QTemporaryDir files;
};

void TestDesktopIntegration::initTestCase() {
    QVERIFY(prefix.isValid());
    // The --prefix option redirects the installation into the temporary folder without configuring
    // the build again.
    const ToolRun install = runTool(QStringLiteral(ZYGORA_CMAKE_COMMAND),
                                    {"--install", ZYGORA_BUILD_DIR, "--prefix", prefix.path()});
    QVERIFY2(install.exitCode == 0, qPrintable(install.output));

    // The installed file types come before the system's, as for a package under /usr.
    const QByteArray systemFolders = qEnvironmentVariableIsSet("XDG_DATA_DIRS")
                                         ? qgetenv("XDG_DATA_DIRS")
                                         : QByteArray("/usr/local/share:/usr/share");
    // This has to happen before the first QMimeDatabase lookup in the process. The system folders
    // stay in the list, and tools started later inherit the variable.
    qputenv("XDG_DATA_DIRS", QFile::encodeName(installed("share")) + ':' + systemFolders);
    // Lookups use the files this tool generates from the package XML, so the new type is unknown
    // until it has run. Any output counts as a failure, even with exit code 0.
    const ToolRun update = runTool("update-mime-database", {installed("share/mime")});
    QVERIFY2(update.exitCode == 0 && update.output.isEmpty(), qPrintable(update.output));
}

void TestDesktopIntegration::validatorsAccept_data() {
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("package");

    QTest::newRow("desktop entry")
        << "desktop-file-validate" << QStringList{installed(desktopEntryPath)}
        << "desktop-file-utils";
    // With --no-net the result does not depend on whether the links in the metadata can be
    // reached.
    QTest::newRow("AppStream metadata")
        << "appstreamcli" << QStringList{"validate", "--no-net", installed(metainfoPath)}
        << "appstream";
}

void TestDesktopIntegration::validatorsAccept() {
    QFETCH(QString, program);
    QFETCH(QStringList, arguments);
    QFETCH(QString, package);
    if (const QString missing = missingTool(program, package); !missing.isEmpty())
        QSKIP(qPrintable(missing));

    const ToolRun validation = runTool(program, arguments);
    QVERIFY2(validation.exitCode == 0, qPrintable(validation.output));
}

void TestDesktopIntegration::filesNameEachOther() {
    const auto entry = desktopEntryKeys(installed(desktopEntryPath));
    QCOMPARE(entry.value("Exec"), QStringLiteral("zygora %f"));
    QVERIFY(QFileInfo(installed("bin/zygora")).isExecutable());
    QCOMPARE(entry.value("Icon"), QStringLiteral("zygora"));
    QCOMPARE(xmlValues(installed("share/icons/hicolor/scalable/apps/zygora.svg"), "svg", "viewBox"),
             QStringList{"0 0 32 32"});
    // Lists in desktop entries end with a semicolon. The exact comparison also fails if a further
    // type is added.
    QCOMPARE(entry.value("MimeType"), startValueType + ';');

    QCOMPARE(xmlValues(installed(mimePackagePath), "mime-type", "type"),
             QStringList{startValueType});
    QCOMPARE(xmlValues(installed(mimePackagePath), "icon", "name"),
             QStringList{entry.value("Icon")});
    QCOMPARE(xmlValues(installed(metainfoPath), "launchable"), QStringList{"zygora.desktop"});
    QCOMPARE(xmlValues(installed(metainfoPath), "binary"), QStringList{"zygora"});
    QCOMPARE(xmlValues(installed(metainfoPath), "mediatype"), QStringList{startValueType});
}

void TestDesktopIntegration::iconsHaveTheirSizes_data() {
    QTest::addColumn<int>("size");
    // The build passes the sizes as a comma-separated list. With "16,48" the rows are 16x16, 48x48
    // and the 32x32 added below, which is tested even if the list is empty.
    QStringList sizes = QStringLiteral(ZYGORA_RENDERED_ICON_SIZES).split(',', Qt::SkipEmptyParts);
    sizes << "32";
    for (const QString &size : sizes)
        QTest::addRow("%sx%s", qPrintable(size), qPrintable(size)) << size.toInt();
}

void TestDesktopIntegration::iconsHaveTheirSizes() {
    QFETCH(int, size);
    const QString folder = QStringLiteral("share/icons/hicolor/%1x%1/apps/").arg(size);
    // A missing or unreadable file gives a null image of size 0x0, so the size comparison reports
    // it.
    const QImage icon(installed(folder + "zygora.png"));
    QCOMPARE(icon.size(), QSize(size, size));
    // At 32 pixels the installed file must match the program's own icon pixel for pixel. Both are
    // converted first, because images of different formats do not compare equal.
    if (size == 32)
        QCOMPARE(icon.convertToFormat(QImage::Format_ARGB32),
                 zygoraIcon().pixmap(32, 32).toImage().convertToFormat(QImage::Format_ARGB32));
}

void TestDesktopIntegration::zygoraOpensStartValueFiles() {
    if (const QString missing = missingTool("update-desktop-database", "desktop-file-utils");
        !missing.isEmpty())
        QSKIP(qPrintable(missing));
    // The tool collects the MimeType keys of the installed entries into mimeinfo.cache, which maps
    // a type to the programs that open it.
    const ToolRun update = runTool("update-desktop-database", {installed("share/applications")});
    QVERIFY2(update.exitCode == 0 && update.output.isEmpty(), qPrintable(update.output));

    const QString cache =
        QString::fromUtf8(fileBytes(installed("share/applications/mimeinfo.cache")));
    QVERIFY2(cache.contains(startValueType + "=zygora.desktop;"), qPrintable(cache));
}

void TestDesktopIntegration::startValueFilesAreRecognised_data() {
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("isStartValueFile");

    const QByteArray saved = programStartValueFile();
    QTest::newRow("saved file, by its extension") << "Versuch 1.zgp" << saved << true;
    QTest::newRow("extension in capitals") << "VERSUCH2.ZGP" << saved << true;
    QTest::newRow("no extension, by the file mark") << "Versuch 3" << saved << true;
    // This row guards against a rule so broad that it claims any file without an extension.
    QTest::newRow("no extension, other bytes")
        << "Versuch 4" << littleEndianRecords({1, 0, 1000, 50, 50, 0, 0, 100, 100, 100, 1})
        << false;
}

void TestDesktopIntegration::startValueFilesAreRecognised() {
    QFETCH(QString, fileName);
    QFETCH(QByteArray, content);
    QFETCH(bool, isStartValueFile);

    const QString path = files.filePath(fileName);
    QVERIFY(writeFile(path, content));
    const QMimeType type = QMimeDatabase().mimeTypeForFile(path);
    // Comparing two truth values lets one check serve the rows that must match and the one that
    // must not.
    QCOMPARE(type.name() == startValueType, isStartValueFile);
    if (isStartValueFile)
        QCOMPARE(type.iconName(), QStringLiteral("zygora"));
}

void TestDesktopIntegration::manualPagesRead_data() {
    QTest::addColumn<QString>("page");
    QTest::newRow("English") << "share/man/man1/zygora.1.gz";
    QTest::newRow("German") << "share/man/de/man1/zygora.1.gz";
}

// man formats each page without a warning, and its name line gives whatis and apropos the
// program's summary.
void TestDesktopIntegration::manualPagesRead() {
    QFETCH(QString, page);
    // The man-db package supplies both lexgrog and man, so this one check covers the two tools
    // used below.
    if (const QString missing = missingTool("lexgrog", "man-db"); !missing.isEmpty())
        QSKIP(qPrintable(missing));

    const QString warnings = troffWarnings(installed(page));
    QVERIFY2(warnings.isEmpty(), qPrintable(warnings));
    const ToolRun nameLine = runTool("lexgrog", {installed(page)});
    QVERIFY2(nameLine.exitCode == 0, qPrintable(nameLine.output));
    // lexgrog prints the name and summary it parsed in quotes after the file name. The opening
    // quote in the pattern ensures that the name starts with "zygora".
    QVERIFY2(nameLine.output.contains(QStringLiteral(": \"zygora - ")),
             qPrintable(nameLine.output));
}

// The icon test creates a pixmap, which needs the application object that this macro sets up.
QTEST_MAIN(TestDesktopIntegration)
#include "tst_desktop_integration.moc"

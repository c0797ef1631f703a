/*
 * Checks how start values are written to a file of eleven little-endian 32-bit records, 44 bytes
 * in all, and read back, down to the exact bytes and messages. Reading is tested with bytes built
 * by hand from a standard set, often with one record changed, written to a test folder and loaded
 * from there. A reading holds either the content or a refusal, and two helpers pick the side a
 * test expects. The folder lasts through the run, so the slots write under file names of their
 * own.
 */
#include "desktop/startvalues/start_value_file_io.h"

#include "file_test_support.h"

#include <QtTest>

using namespace zygora;

// The test tables carry these enums in typed columns, which needs them declared as metatypes. The
// macro specialises a Qt template, so it has to stand at global scope, outside the anonymous
// namespace below.
Q_DECLARE_METATYPE(zygora::InheritanceMode)
Q_DECLARE_METATYPE(zygora::StartValueFileFault)

namespace {

constexpr std::uint32_t mark = 0x012A0447;

// Records of the standard start values: mark, mode, population, frequency, generations,
// mutations, fitness AA/AB/BB, selection start.
QList<std::int32_t> standardRecords() {
    return {static_cast<std::int32_t>(mark), 0, 1000, 50, 50, 0, 0, 100, 100, 100, 1};
}

// Changes one record of a fresh standard set, so the file departs from a loadable one in a single
// place. The index runs from 0 for the mark to 10 for the selection start, and record n begins at
// byte 4 * n. A larger index would run past the list.
QByteArray withRecord(int index, std::int32_t value) {
    auto records = standardRecords();
    records[index] = value;
    return littleEndianRecords(records);
}

// Gives a null pointer when the file was refused, so the tests check it with QVERIFY before they
// use it. It points into the reading passed in, which therefore has to be a named variable that
// outlives it, not the temporary returned by loadStartValueFile.
const StartValueFileContent *content(const StartValueFileReading &reading) {
    return std::get_if<StartValueFileContent>(&reading);
}

const StartValueFileRefusal *refusal(const StartValueFileReading &reading) {
    return std::get_if<StartValueFileRefusal>(&reading);
}

} // namespace

// QtTest calls a slot ending in _data first, then runs its partner once per row. Columns are
// fetched by name and type, so a change to one of the two slots has to be made in the other as
// well.
class StartValueFileTest : public QObject {
    Q_OBJECT

private:
    // The tests of bad paths rely on two things in this folder: folder.zgp is a directory, and
    // "plain file" is a regular file that holds the bytes "keep".
    FileTestFolder folder{"folder.zgp"};
    QString path(const QString &name) const { return folder.path(name); }

private slots:
    // QtTest runs this slot first and skips the tests when it fails, so a folder that could not be
    // set up shows here and not as misleading file errors later.
    void initTestCase() { QVERIFY(folder.isReady()); }

    void savesTheStandardValuesByteExact_data() {
        QTest::addColumn<InheritanceMode>("mode");
        QTest::addColumn<QByteArray>("expected");
        // fromHex skips the spaces, which only part the records. Each group starts with its lowest
        // byte: E8030000 is 0xE8 + 3 * 256 = 1000 for the population, and 32000000 is 50 for a
        // frequency of 0.50 kept in hundredths.
        const QByteArray dominant = QByteArray::fromHex("47042A01 00000000 E8030000 32000000"
                                                        "32000000 00000000 00000000 64000000"
                                                        "64000000 64000000 01000000");
        QByteArray intermediate = dominant;
        intermediate[4] = 1;
        QTest::newRow("dominant-recessive") << InheritanceMode::DominantRecessive << dominant;
        QTest::newRow("intermediate, only record 2 differs")
            << InheritanceMode::Intermediate << intermediate;
    }
    void savesTheStandardValuesByteExact() {
        QFETCH(InheritanceMode, mode);
        QFETCH(QByteArray, expected);
        const QString file = path("standard.zgp");
        QVERIFY(!saveStartValueFile(file, defaultStartValues(), mode));
        QCOMPARE(fileBytes(file), expected);

        const auto reading = loadStartValueFile(file);
        QVERIFY(content(reading));
        QCOMPARE(content(reading)->mode, mode);
        QCOMPARE(content(reading)->appliedTo(defaultStartValues()), defaultStartValues());
    }

    void roundTripsTheStoredQuotients_data() {
        QTest::addColumn<double>("frequency");
        QTest::addColumn<double>("mutationAB");
        QTest::addColumn<double>("mutationBA");
        QTest::addColumn<QList<std::int32_t>>("records"); // frequency, mutation AB, mutation BA
        QTest::newRow("0.33 as 33, 2.5 % as 25")
            << 0.33 << 2.5 << 0.1 << QList<std::int32_t>{33, 25, 1};
        QTest::newRow("0.07 as 7, 10 % as 100")
            << 0.07 << 10.0 << 0.0 << QList<std::int32_t>{7, 100, 0};
        // Halves go to the even neighbour: 0.125 * 100 = 12.5 gives 12, 0.25 * 10 = 2.5 gives 2
        // and 0.35 * 10 = 3.5 gives 4. Rounding halves up would store 13 and 3 for the first two.
        QTest::newRow("a half record rounds to even")
            << 0.125 << 0.25 << 0.35 << QList<std::int32_t>{12, 2, 4};
    }
    void roundTripsTheStoredQuotients() {
        QFETCH(double, frequency);
        QFETCH(double, mutationAB);
        QFETCH(double, mutationBA);
        QFETCH(QList<std::int32_t>, records);
        StartValues values = defaultStartValues();
        values.initialFrequency = frequency;
        values.mutationAB = mutationAB;
        values.mutationBA = mutationBA;
        const QString file = path("quotients.zgp");
        QVERIFY(!saveStartValueFile(file, values, InheritanceMode::DominantRecessive));
        const QByteArray bytes = fileBytes(file);
        QCOMPARE(recordAt(bytes, 3), records[0]);
        QCOMPARE(recordAt(bytes, 5), records[1]);
        QCOMPARE(recordAt(bytes, 6), records[2]);

        const auto reading = loadStartValueFile(file);
        QVERIFY(content(reading));
        // Compared with the stored record and not with the input, since rounding loses what lies
        // between two steps: 0.125 is stored as 12 and comes back as 0.12.
        QCOMPARE(content(reading)->values.initialFrequency, records[0] / 100.0);
        QCOMPARE(content(reading)->values.mutationAB, records[1] / 10.0);
        QCOMPARE(content(reading)->values.mutationBA, records[2] / 10.0);
    }

    void loadsEveryStoredValue() {
        // The nine values after the mode differ from one another, so two records read in the wrong
        // order would show. On loading, 33 becomes 33 / 100 = 0.33, while 25 and 7 become 2.5 and
        // 0.7.
        const QList<std::int32_t> records{
            static_cast<std::int32_t>(mark), 0, 250, 33, 120, 25, 7, 90, 80, 70, 12};
        const QString file = path("values.zgp");
        QVERIFY(writeFile(file, littleEndianRecords(records)));
        StartValues current = defaultStartValues();
        current.driftEnabled = false;

        const auto reading = loadStartValueFile(file);
        QVERIFY(content(reading));
        QCOMPARE(content(reading)->mode, InheritanceMode::DominantRecessive);
        const StartValues loaded = content(reading)->appliedTo(current);
        StartValues expected;
        expected.populationSize = 250;
        expected.initialFrequency = 0.33;
        expected.generationCount = 120;
        expected.mutationAB = 2.5;
        expected.mutationBA = 0.7;
        expected.fitnessAA = 90;
        expected.fitnessAB = 80;
        expected.fitnessBB = 70;
        expected.selectionStart = 12;
        expected.driftEnabled = false; // kept from the program, not part of the file
        QCOMPARE(loaded, expected);
    }

    // An unusual mode is no reason to refuse a file: 0 is dominant-recessive, and 1, 7 and -1 are
    // all taken as intermediate. The number itself is not kept, so a file with 7 would be saved
    // again with 1.
    void takesTheModeFromItsRecord_data() {
        QTest::addColumn<std::int32_t>("record");
        QTest::addColumn<InheritanceMode>("mode");
        QTest::newRow("0") << 0 << InheritanceMode::DominantRecessive;
        QTest::newRow("1") << 1 << InheritanceMode::Intermediate;
        QTest::newRow("7") << 7 << InheritanceMode::Intermediate;
        QTest::newRow("-1") << -1 << InheritanceMode::Intermediate;
    }
    void takesTheModeFromItsRecord() {
        QFETCH(std::int32_t, record);
        QFETCH(InheritanceMode, mode);
        const QString file = path("mode.zgp");
        QVERIFY(writeFile(file, withRecord(1, record)));
        const auto reading = loadStartValueFile(file);
        QVERIFY(content(reading));
        QCOMPARE(content(reading)->mode, mode);
    }

    void ignoresBytesAfterTheRecord() {
        const QString file = path("long.zgp");
        QVERIFY(writeFile(file, littleEndianRecords(standardRecords()) +
                                    QByteArray::fromHex("DEADBEEF")));
        QCOMPARE(fileBytes(file).size(), 48);
        const auto reading = loadStartValueFile(file);
        QVERIFY(content(reading));
        QCOMPARE(content(reading)->mode, InheritanceMode::DominantRecessive);
        QCOMPARE(content(reading)->appliedTo(defaultStartValues()), defaultStartValues());
    }

    // The rows fix the order of the checks. The mark is judged as soon as its 4 bytes are read:
    // "ZGP!" is refused for its mark though the file is short, while the right mark alone passes
    // and then meets the end of the file. With 3 bytes there is no mark to judge, so the end of
    // the file is reported.
    void refusesShortOrForeignFiles_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<StartValueFileFault>("fault");
        QTest::addColumn<QString>("message");
        const QString beyondEnd = "Versuch hinter dem Dateiende zu lesen.";
        // The spaces at both ends belong to the message and are compared with it.
        const QString wrongMark = "         Falsche Datei !                     ";
        const QByteArray standard = littleEndianRecords(standardRecords());
        QTest::newRow("0 bytes") << QByteArray() << StartValueFileFault::Unreadable << beyondEnd;
        QTest::newRow("3 bytes of the mark")
            << standard.left(3) << StartValueFileFault::Unreadable << beyondEnd;
        QTest::newRow("the mark alone")
            << standard.left(4) << StartValueFileFault::Unreadable << beyondEnd;
        QTest::newRow("43 bytes") << standard.left(43) << StartValueFileFault::Unreadable
                                  << beyondEnd;
        QTest::newRow("wrong mark, 44 bytes")
            << withRecord(0, 0x012A0448) << StartValueFileFault::WrongMark << wrongMark;
        // Written in little-endian order, 0x47042A01 gives the bytes 01 2A 04 47, the mark turned
        // round. A loader that read its records in big-endian order would accept it.
        QTest::newRow("mark in big-endian order")
            << withRecord(0, 0x47042A01) << StartValueFileFault::WrongMark << wrongMark;
        QTest::newRow("wrong mark, 4 bytes")
            << QByteArray("ZGP!") << StartValueFileFault::WrongMark << wrongMark;
    }
    void refusesShortOrForeignFiles() {
        QFETCH(QByteArray, bytes);
        QFETCH(StartValueFileFault, fault);
        QFETCH(QString, message);
        const QString file = path("refused.zgp");
        QVERIFY(writeFile(file, bytes));
        const auto reading = loadStartValueFile(file);
        QVERIFY(refusal(reading));
        QCOMPARE(refusal(reading)->fault, fault);
        QCOMPARE(QString::fromStdString(refusal(reading)->message), message);
    }

    // The message gives the value in the user's unit and not as the raw record: 101 is named as
    // 1.01, and 1001 as 100.1 %. For population and fitness it states a lower limit only.
    void refusesValuesTheRunCannotWorkWith_data() {
        QTest::addColumn<int>("recordIndex");
        QTest::addColumn<std::int32_t>("value");
        QTest::addColumn<QString>("named");
        QTest::newRow("population 0") << 2 << 0 << "Größe der Population = 0 (erlaubt: ab 1)";
        QTest::newRow("population -5") << 2 << -5 << "Größe der Population = -5 (erlaubt: ab 1)";
        QTest::newRow("frequency -1")
            << 3 << -1 << "Rel. Allelfrequenz p = -0.01 (erlaubt: 0.00 bis 1.00)";
        QTest::newRow("frequency 101")
            << 3 << 101 << "Rel. Allelfrequenz p = 1.01 (erlaubt: 0.00 bis 1.00)";
        QTest::newRow("0 generations") << 4 << 0 << "Anzahl Generationen = 0 (erlaubt: 1 bis 300)";
        QTest::newRow("301 generations")
            << 4 << 301 << "Anzahl Generationen = 301 (erlaubt: 1 bis 300)";
        QTest::newRow("mutation A->a -1")
            << 5 << -1 << "Mutationsrate A -> a = -0.1 % (erlaubt: 0.0 % bis 100.0 %)";
        QTest::newRow("mutation A->a 1001")
            << 5 << 1001 << "Mutationsrate A -> a = 100.1 % (erlaubt: 0.0 % bis 100.0 %)";
        // The lowest 32-bit value has no positive counterpart in its type, so text built by
        // negating the record would overflow. The full -2147483648 / 10 = -214748364.8 is
        // expected.
        QTest::newRow("mutation a->A smallest int")
            << 6 << std::numeric_limits<std::int32_t>::min()
            << "Mutationsrate a -> A = -214748364.8 % (erlaubt: 0.0 % bis 100.0 %)";
        QTest::newRow("fitness AA -1")
            << 7 << -1 << "Rel. reproduktive Fitness AA = -1 % (erlaubt: ab 0 %)";
        QTest::newRow("fitness Aa -100")
            << 8 << -100 << "Rel. reproduktive Fitness Aa = -100 % (erlaubt: ab 0 %)";
        QTest::newRow("fitness aa -1")
            << 9 << -1 << "Rel. reproduktive Fitness aa = -1 % (erlaubt: ab 0 %)";
    }
    void refusesValuesTheRunCannotWorkWith() {
        QFETCH(int, recordIndex);
        QFETCH(std::int32_t, value);
        QFETCH(QString, named);
        const QString file = path("unsafe.zgp");
        QVERIFY(writeFile(file, withRecord(recordIndex, value)));
        const auto reading = loadStartValueFile(file);
        QVERIFY(refusal(reading));
        QCOMPARE(refusal(reading)->fault, StartValueFileFault::UnsafeValue);
        QCOMPARE(QString::fromStdString(refusal(reading)->message),
                 "Die Datei enthält einen ungültigen Wert:\n" + named +
                     ".\nDie Startwerte bleiben unverändert.");
    }

    void namesRatesAndFitnessInTheModeOfTheFile() {
        auto records = standardRecords();
        records[1] = 1;
        records[6] = 2000;
        const QString file = path("intermediate.zgp");
        QVERIFY(writeFile(file, littleEndianRecords(records)));
        auto reading = loadStartValueFile(file);
        QVERIFY(refusal(reading));
        QVERIFY(refusal(reading)->message.find("Mutationsrate B -> A = 200.0 %") !=
                std::string::npos);
        // Put back to a valid rate first, or the file would hold two bad values and the message
        // could name the rate in place of the fitness.
        records[6] = 0;
        records[9] = -1;
        QVERIFY(writeFile(file, littleEndianRecords(records)));
        reading = loadStartValueFile(file);
        QVERIFY(refusal(reading));
        QVERIFY(refusal(reading)->message.find("Rel. reproduktive Fitness BB = -1 %") !=
                std::string::npos);
    }

    // The limits themselves are allowed: frequency 0 and 100, generations 1 and 300, and 1000 for
    // a rate of 100 %. The selection start is taken even when it is negative or lies past 300
    // generations, and a fitness may exceed 100.
    void loadsSafeValuesOutsideTheDialogRanges_data() {
        QTest::addColumn<int>("recordIndex");
        QTest::addColumn<std::int32_t>("value");
        QTest::newRow("population 1") << 2 << 1;
        QTest::newRow("population 20") << 2 << 20;
        QTest::newRow("largest population") << 2 << std::numeric_limits<std::int32_t>::max();
        QTest::newRow("frequency 0") << 3 << 0;
        QTest::newRow("frequency 100") << 3 << 100;
        QTest::newRow("1 generation") << 4 << 1;
        QTest::newRow("300 generations") << 4 << 300;
        QTest::newRow("mutation 100 %") << 5 << 1000;
        QTest::newRow("fitness 150") << 7 << 150;
        QTest::newRow("fitness 0") << 9 << 0;
        QTest::newRow("selection start 0") << 10 << 0;
        QTest::newRow("selection start 5000") << 10 << 5000;
        QTest::newRow("selection start negative") << 10 << -3;
    }
    void loadsSafeValuesOutsideTheDialogRanges() {
        QFETCH(int, recordIndex);
        QFETCH(std::int32_t, value);
        const QString file = path("safe.zgp");
        const QByteArray bytes = withRecord(recordIndex, value);
        QVERIFY(writeFile(file, bytes));
        const auto reading = loadStartValueFile(file);
        QVERIFY(content(reading));
        // Saving what was loaded gives the same file back.
        const QString saved = path("saved.zgp");
        QVERIFY(!saveStartValueFile(saved, content(reading)->values, content(reading)->mode));
        QCOMPARE(fileBytes(saved), bytes);
    }

    void reportsFilesThatCannotBeRead_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("message");
        QTest::newRow("missing file") << "missing.zgp"
                                      << "Datei nicht gefunden.";
        QTest::newRow("missing folder") << "no folder/missing.zgp"
                                        << "Ungültiger Dateiname.";
        QTest::newRow("a file as folder") << "plain file/x.zgp"
                                          << "Ungültiger Dateiname.";
        QTest::newRow("a folder as name") << "folder.zgp"
                                          << "Dateizugriff verweigert.";
        QTest::newRow("empty name") << QString() << "Ungültiger Dateiname.";
    }
    void reportsFilesThatCannotBeRead() {
        QFETCH(QString, name);
        QFETCH(QString, message);
        // The empty name does not go through path, so that the loader itself has to cope with an
        // empty string.
        const auto reading = loadStartValueFile(name.isEmpty() ? QString() : path(name));
        QVERIFY(refusal(reading));
        QCOMPARE(refusal(reading)->fault, StartValueFileFault::Unreadable);
        QCOMPARE(QString::fromStdString(refusal(reading)->message), message);
    }

    void reportsAReadErrorInWordsWithTheFileName() {
        // Reading a process's memory from address 0 fails with EIO, for root as well.
        const auto reading = loadStartValueFile("/proc/self/mem");
        QVERIFY(refusal(reading));
        QCOMPARE(QString::fromStdString(refusal(reading)->message),
                 "Die Datei „mem“ wurde nicht geladen: Fehler beim Lesen oder Schreiben des "
                 "Datenträgers.");
    }

    void reportsFilesThatCannotBeWritten_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("message");
        QTest::newRow("missing folder") << "no folder/new.zgp"
                                        << "Ungültiger Dateiname.";
        QTest::newRow("a file as folder") << "plain file/new.zgp"
                                          << "Ungültiger Dateiname.";
        QTest::newRow("a folder as name") << "folder.zgp"
                                          << "Dateizugriff verweigert.";
    }
    void reportsFilesThatCannotBeWritten() {
        QFETCH(QString, name);
        QFETCH(QString, message);
        const auto error = saveStartValueFile(path(name), defaultStartValues(),
                                              InheritanceMode::DominantRecessive);
        QVERIFY(error);
        QCOMPARE(QString::fromStdString(ioErrorText(*error)), message);
        QCOMPARE(fileBytes(path("plain file")), QByteArray("keep"));
        QVERIFY(QFileInfo(path("folder.zgp")).isDir());
    }

    void keepsTheOldFileWhenASaveCannotBeCompleted() {
        const QString file = path("old.zgp");
        const QByteArray old = withRecord(2, 250);
        QVERIFY(writeFile(file, old));
        std::optional<IoError> error;
        {
            // A full set of records takes 44 bytes, so a limit of 10 stops the save midway. The
            // inner block ends the life of the limit right after the save, before the checks go
            // on.
            const FileSizeLimit limit(10); // the new record can be written only in part
            error = saveStartValueFile(file, defaultStartValues(), InheritanceMode::Intermediate);
        }
        QVERIFY(error);
        QCOMPARE(QString::fromStdString(ioErrorText(*error)), "Zu wenig Speicherplatz.");
        QCOMPARE(fileBytes(file), old);
        // The wildcards at both ends would also find a leftover work file whose name adds a prefix
        // or a suffix to old.zgp.
        QCOMPARE(folder.files("*old.zgp*"), QStringList{"old.zgp"});
    }

    void captionNamesTheFileWithoutItsFolder() {
        QCOMPARE(QString::fromStdString(startValueFileCaption(path("Versuch 1.zgp").toStdString())),
                 "  Versuch 1.zgp  -  Zygora");
        QCOMPARE(QString::fromStdString(startValueFileCaption("Versuch")), "  Versuch  -  Zygora");
    }
};

QTEST_GUILESS_MAIN(StartValueFileTest)
#include "tst_start_value_file.moc"

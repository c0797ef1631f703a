/*
 * Fills a temporary folder with start-value and chart style files, sound and damaged, and hands
 * out paths to them by chance. The constructor builds each file's bytes from the random source and
 * writes them through add(), which also records the path in files_. pathToOpen() and pathToSave()
 * draw from that list, and saving adds new names to it, so a later open may pick a file the
 * program was told to save.
 */
#include "monkey_files.h"

#include "core/appearance/chart_style_file.h"
#include "core/simulation/run_state.h"
#include "core/startvalues/start_value_file.h"
#include "file_test_support.h"

#include <QDir>

using namespace zygora;

namespace {

// Each round writes eight files, so six rounds and the four single ones make 52 paths at the
// start.
constexpr int filesOfEachKind = 6;

QByteArray asBytes(const auto &record) {
    return QByteArray(reinterpret_cast<const char *>(record.data()),
                      static_cast<qsizetype>(record.size()));
}

QByteArray randomBytes(MonkeyRandom &random, int length) {
    QByteArray bytes(length, '\0');
    for (char &byte : bytes)
        byte = static_cast<char>(random.below(256));
    return bytes;
}

// Start values as a file may bring them: within the ranges that loading accepts, which
// reach well beyond those of the start-value dialog.
StartValues loadableStartValues(MonkeyRandom &random) {
    StartValues values;
    values.populationSize =
        random.pick<std::int32_t>({1, 2, 26, 27, 100, 1000, 30000, int32Max,
                                   static_cast<std::int32_t>(random.between(1, 1'000'000))});
    // Drawn as whole hundredths, 37 giving 0.37, so both ends can turn up exactly; the mutation
    // rates below are whole tenths in the same way, 125 giving 12.5.
    values.initialFrequency = static_cast<double>(random.between(0, 100)) / 100.0;
    values.generationCount = random.pick<std::int32_t>(
        {1, 2, 50, 200, 299, 300, static_cast<std::int32_t>(random.between(1, 300))});
    values.mutationAB = static_cast<double>(random.between(0, 1000)) / 10.0;
    values.mutationBA = static_cast<double>(random.between(0, 1000)) / 10.0;
    if (random.percent(50))
        values.mutationAB = values.mutationBA = 0.0; // let selection and drift show
    for (std::int32_t *fitness : {&values.fitnessAA, &values.fitnessAB, &values.fitnessBB})
        *fitness = random.pick<std::int32_t>({0, 1, 99, 100, 100, 101, 200, 1000, int32Max,
                                              static_cast<std::int32_t>(random.between(0, 300))});
    values.selectionStart =
        random.pick<std::int32_t>({int32Min, -1, 0, 1, 2, 50, 299, 300, int32Max,
                                   static_cast<std::int32_t>(random.between(-5, 305))});
    return values;
}

QByteArray loadableStartValueFile(MonkeyRandom &random) {
    const auto mode =
        random.percent(50) ? InheritanceMode::DominantRecessive : InheritanceMode::Intermediate;
    return asBytes(encodeStartValueFile(loadableStartValues(random), mode));
}

// A file with the right mark whose records 2 .. 10 hold one value that loading refuses.
QByteArray unsafeStartValueFile(MonkeyRandom &random) {
    QByteArray bytes = loadableStartValueFile(random);
    const int record = static_cast<int>(random.between(2, 9));
    const std::int32_t value = random.pick<std::int32_t>({int32Min, -1, 101, 301, 1001, int32Max});
    // Each record takes four bytes, so record 3 is bytes 12 to 15. Replacing them in place leaves
    // the mark and the file's length as they were.
    bytes.replace(4 * record, 4, littleEndianRecords({value}));
    return bytes;
}

QByteArray anyChartStyleFile(MonkeyRandom &random) {
    // Eight colours come first and then five widths, 13 records or 52 bytes; the order is the
    // file's layout.
    QList<std::int32_t> records;
    for (int colour = 0; colour < 8; ++colour)
        records << (random.percent(70) ? static_cast<std::int32_t>(random.between(0, 0xFFFFFF))
                                       : random.anyInt32());
    for (int width = 0; width < 5; ++width)
        records << random.pick<std::int32_t>({int32Min, -1, 0, 1, 2, 5, 6, 100, 1000, int32Max,
                                              static_cast<std::int32_t>(random.between(-3, 10))});
    return littleEndianRecords(records);
}

} // namespace

MonkeyFiles::MonkeyFiles(MonkeyRandom &random) {
    // A folder in the place of a file: both path functions hand it out now and then, though it is
    // not in files_.
    QDir(folder_.path()).mkdir("ordner");
    for (int i = 1; i <= filesOfEachKind; ++i) {
        const QString n = QString::number(i);
        const QByteArray startValues = loadableStartValueFile(random);
        add("gueltig" + n + ".zgp", startValues);
        // A start-value file has 11 records of four bytes, 44 in all, so keeping 0 to 43 bytes
        // cuts it short each time.
        add("kurz" + n + ".zgp", startValues.left(random.below(44)));
        // The + 1 makes sure that at least one byte is too many.
        add("lang" + n + ".zgp", startValues + randomBytes(random, random.below(64) + 1));
        add("unsicher" + n + ".zgp", unsafeStartValueFile(random));
        QByteArray noise = randomBytes(random, random.below(100));
        if (random.percent(50))
            noise.replace(0, 4, startValues.left(4)); // the right mark, then anything
        add("zufall" + n + ".zgp", noise);

        const QByteArray style = anyChartStyleFile(random);
        add("stil" + n + ".cfg", style);
        add("stilkurz" + n + ".cfg", style.left(random.below(52)));
        add("stilzufall" + n + ".cfg", randomBytes(random, random.below(100)));
    }
    add("Versuch ä 1.zgp", loadableStartValueFile(random));
    add("STIL.CFG", anyChartStyleFile(random));
    add("stil ohne Endung", anyChartStyleFile(random));
    add("gross.zgp", loadableStartValueFile(random) + randomBytes(random, 1 << 16));
}

void MonkeyFiles::add(const QString &name, const QByteArray &bytes) {
    const QString path = folder_.filePath(name);
    writeFile(path, bytes);
    files_ << path;
}

QString MonkeyFiles::pathToOpen(MonkeyRandom &random) const {
    // One roll splits the cases: 0 to 84 a listed file, 85 to 89 the folder, 90 to 99 a missing
    // path.
    const int choice = random.below(100);
    if (choice < 85)
        return random.pick(files_);
    if (choice < 90)
        return folder_.filePath("ordner");
    return folder_.filePath(random.pick<const char *>({"fehlt.zgp", "fehlt.cfg", "fehlt/x.zgp"}));
}

QString MonkeyFiles::pathToSave(MonkeyRandom &random) {
    const int choice = random.below(100);
    if (choice < 40)
        return random.pick(files_);
    if (choice < 85) {
        // The counter wraps, so the names run neu1 to neu19, then neu0 and round again; with four
        // endings at most 80 paths are added however long the run.
        const QString name = "neu" + QString::number(++newNames_ % 20);
        const QString path =
            folder_.filePath(name + random.pick<const char *>({"", ".zgp", ".cfg", ".txt"}));
        // Listed once only, and before anything is saved: if the dialog is cancelled, the path
        // stays in the list without a file behind it.
        if (!files_.contains(path))
            files_ << path;
        return path;
    }
    if (choice < 95)
        return folder_.filePath("fehlt/neu.zgp");
    return folder_.filePath("ordner");
}

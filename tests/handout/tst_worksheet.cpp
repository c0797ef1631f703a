/*
 * Checks the layout of a one-page worksheet as plain geometry and text. worksheetLayout turns a
 * set-up, a link and a title into placed texts, writing lines, a QR code square and a chart frame.
 * The tests turn these into rectangles to see that they keep to the margins and apart, and join
 * the placed texts again to find the task, the set-up and the link in them. longestSetup supplies
 * the fullest page for several tests. Tests with a _data partner run once for each row that the
 * partner adds.
 */
#include "core/handout/guided_experiments.h"
#include "core/handout/worksheet.h"

#include <QtTest>

#include <limits>
#include <string>
#include <vector>

// Qt Test keeps row values in QVariants, so a type used with addColumn and QFETCH has to be known
// to Qt's meta-type system.
Q_DECLARE_METATYPE(zygora::LessonSetup)
Q_DECLARE_METATYPE(std::string)

using namespace zygora;

namespace {

// What a text line may cover: accents on capitals above, descenders below.
PageRect boxOf(const PlacedText &text) {
    return {text.x, text.baseline - 0.95 * text.fontSize,
            printedTextWidth(text.text, text.fontSize), 1.2 * text.fontSize};
}

// Gives the line a height of 1, half of it above and half below its y, so that text set right on
// the line counts as an overlap.
PageRect boxOf(const WritingLine &line) {
    return {line.x, line.y - 0.5, line.width, 1.0};
}

// The strict comparisons let boxes touch: one that ends at x = 100 and one that starts at x = 100
// don't overlap.
bool overlap(const PageRect &a, const PageRect &b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
           b.y < a.y + a.height;
}

// A box lying exactly on the margin still counts as inside.
bool insideMargins(const PageRect &r) {
    const double margin = 36.0;
    return r.x >= margin && r.y >= margin && r.x + r.width <= worksheetPageWidth - margin &&
           r.y + r.height <= worksheetPageHeight - margin;
}

std::string describe(const PageRect &r) {
    return std::to_string(r.x) + "," + std::to_string(r.y) + " " + std::to_string(r.width) + "x" +
           std::to_string(r.height);
}

// A task of the longest length, in words of various lengths and one too long for any line.
std::string longestTask() {
    std::string task = "Populationsgenetik-Grundbegriffe-Zusammenfassung-ohne-Leerzeichen-und-"
                       "noch-viel-länger-als-eine-ganze-Zeile ";
    const std::string words[] = {"Wie",           "verändert", "sich",  "die",
                                 "Allelfrequenz", "über",      "viele", "Generationen?"};
    // size() counts bytes, and an umlaut takes two of them in UTF-8. The loop runs past the 480
    // bytes kept below, so substr has enough to cut from.
    for (std::size_t i = 0; task.size() < 600; ++i)
        task += words[i % 8] + ' ';
    // The cut after byte 480 falls just behind the G of a "Generationen?": 109 bytes of first word
    // and blank, five rounds of 64 bytes, then 51 more. It therefore splits no umlaut; after a
    // change to the words this has to be counted again.
    return std::string(task.substr(0, 480)) + "ÄÖÜäöüßÄÖÜäöüßÄÖÜäöüß";
}

// Starts from Versuch 8, at index 7, because its set-up holds an experiment: the next two lines
// write through setup.experiment, which must not be empty.
LessonSetup longestSetup() {
    LessonSetup setup = guidedExperiments().at(7).setup;
    setup.experiment->migration = 0.015;
    // The largest 64-bit number has twenty digits, the most that a seed can take up on the page.
    setup.experiment->seed = std::numeric_limits<std::uint64_t>::max();
    setup.mode = InheritanceMode::Intermediate;
    setup.values.mutationAB = 10.0;
    setup.task = longestTask();
    return setup;
}

// The separator goes in front of a line once there is some text, so neither the start nor the end
// gets one.
std::string joined(const std::vector<std::string> &lines, const std::string &between) {
    std::string text;
    for (const std::string &line : lines)
        text += (text.empty() ? "" : between) + line;
    return text;
}

// Wrapping swallows the blank at a line break but adds none inside a broken word, so texts are
// compared with the blanks taken out on both sides.
std::string withoutBlanks(std::string text) {
    std::erase(text, ' ');
    return text;
}

} // namespace

class TestWorksheet : public QObject {
    Q_OBJECT

private slots:
    void wrapsWithinTheWidth_data() {
        QTest::addColumn<std::string>("text");
        QTest::addColumn<double>("width");
        QTest::addColumn<int>("lines");
        // 60 pt at 10 pt: ten characters a line.
        QTest::newRow("fits on one line") << std::string("Allel Gen") << 60.0 << 1;
        QTest::newRow("exactly one line") << std::string("Allel Gene") << 60.0 << 1;
        QTest::newRow("breaks at the blank") << std::string("Allel Genotyp") << 60.0 << 2;
        QTest::newRow("long word broken") << std::string("Heterozygotie") << 60.0 << 2;
        // Ten letters but twenty bytes in UTF-8: measured in bytes, this would need two lines.
        QTest::newRow("umlauts count once") << std::string("ÄÖÜäöüßÄÖÜ") << 60.0 << 1;
        QTest::newRow("blanks in a row vanish") << std::string("a    b") << 60.0 << 1;
        // Not even one character fits, yet the wrapping has to move on; it puts one character on a
        // line instead of looping or dropping text.
        QTest::newRow("narrower than a character") << std::string("abc") << 1.0 << 3;
    }

    void wrapsWithinTheWidth() {
        QFETCH(std::string, text);
        QFETCH(double, width);
        QFETCH(int, lines);
        const auto wrapped = wrappedLines(text, width, 10.0);
        QCOMPARE(int(wrapped.size()), lines);
        // At 10 pt one character is 6 wide, which is the least a line with text can have. The max
        // lets the row with width 1 pass with its single characters.
        for (const std::string &line : wrapped)
            QVERIFY2(line.empty() || printedTextWidth(line, 10.0) <= std::max(width, 6.0),
                     line.c_str());
    }

    void fitsOnePage_data() {
        QTest::addColumn<LessonSetup>("setup");
        QTest::addColumn<std::string>("title");
        QTest::newRow("standard set-up, no task, no title") << LessonSetup{} << std::string();
        QTest::newRow("longest task and a full Versuchsreihe")
            << longestSetup()
            << std::string("Versuch 8: Ein Engpass in einer Population mit einem langen Titel");
        // Without a blank there is nowhere to break but inside the word.
        LessonSetup oneWord;
        oneWord.task = std::string(maxTaskLength, 'W');
        QTest::newRow("one word of 500 characters") << oneWord << std::string("Arbeitsblatt");
    }

    void fitsOnePage() {
        QFETCH(LessonSetup, setup);
        QFETCH(std::string, title);
        // The link carries the set-up, so the longest task also makes the longest link to be
        // placed.
        const std::string link =
            "https://schule.example/zygora/zygora.html#" + setupLinkFragment(setup);
        const WorksheetLayout sheet = worksheetLayout(setup, link, title);

        // Everything on the page goes into one list with a name, so that a failure tells which two
        // things collide.
        std::vector<std::pair<std::string, PageRect>> items = {{"QR code", sheet.qrCode},
                                                               {"chart", sheet.chart}};
        for (const PlacedText &text : sheet.texts)
            items.emplace_back(text.text, boxOf(text));
        for (const WritingLine &line : sheet.fieldLines)
            items.emplace_back("field line", boxOf(line));
        for (const WritingLine &line : sheet.answerLines)
            items.emplace_back("answer line", boxOf(line));
        for (std::size_t i = 0; i < items.size(); ++i) {
            QVERIFY2(insideMargins(items[i].second),
                     (items[i].first + " at " + describe(items[i].second)).c_str());
            // Starting at i + 1 compares each pair once and no box with itself.
            for (std::size_t k = i + 1; k < items.size(); ++k)
                QVERIFY2(!overlap(items[i].second, items[k].second),
                         (items[i].first + " / " + items[k].first).c_str());
        }

        // Least sizes for the QR code, the chart and the answer space; without them a layout could
        // pass the checks above simply by shrinking these.
        QVERIFY(sheet.qrCode.width >= 120.0 && sheet.qrCode.height == sheet.qrCode.width);
        QVERIFY(sheet.chart.height >= 0.33 * worksheetPageHeight);
        QVERIFY(sheet.answerLines.size() >= 3);
    }

    // The sheet carries the task and every line of the set-up, character for character; lines
    // break at blanks or inside a word too long for a line.
    void saysTaskAndSetup() {
        const LessonSetup setup = longestSetup();
        const WorksheetLayout sheet = worksheetLayout(setup, "#v1", "");
        std::vector<std::string> lines;
        for (const PlacedText &text : sheet.texts)
            lines.push_back(text.text);
        const std::string all = withoutBlanks(joined(lines, ""));
        // The empty title makes the sheet fall back on the heading "Arbeitsblatt", which comes
        // first among the texts.
        QVERIFY(all.starts_with("Arbeitsblatt"));
        QVERIFY(all.find(withoutBlanks(setup.task)) != std::string::npos);
        for (const std::string &line : setupInWords(setup))
            QVERIFY2(all.find(withoutBlanks(line)) != std::string::npos, line.c_str());
        QCOMPARE(int(setupInWords(setup).size()), 1 + 10 + 6);
    }

    void linkUnderTheCode_data() {
        QTest::addColumn<std::string>("link");
        QTest::addColumn<bool>("whole");
        QTest::newRow("short link whole")
            << "https://schule.example/zygora.html#" + setupLinkFragment(LessonSetup{}) << true;
        QTest::newRow("link of the longest task cut")
            << "https://schule.example/zygora.html#" + setupLinkFragment(longestSetup()) << false;
    }

    void linkUnderTheCode() {
        QFETCH(std::string, link);
        QFETCH(bool, whole);
        const WorksheetLayout sheet = worksheetLayout(LessonSetup{}, link, "");
        std::vector<std::string> lines;
        // Lines of the link are known by their place: they start at the code's left edge and lie
        // below it. The comparison of x is exact, so the layout must give them the very same x as
        // the code.
        for (const PlacedText &text : sheet.texts)
            if (text.x == sheet.qrCode.x && text.baseline > sheet.qrCode.y + sheet.qrCode.height)
                lines.push_back(text.text);
        const std::string shown = joined(lines, "");
        if (whole) {
            QCOMPARE(shown, link);
            return;
        }
        QVERIFY(shown.ends_with("…"));
        // The ellipsis is one character but three bytes, hence its size() and not 1. What stands
        // before it has to be the unchanged start of the link.
        QVERIFY(link.starts_with(shown.substr(0, shown.size() - std::string("…").size())));
    }

    // The steps build on one another. With drift, as in the standard set-up, runs differ and the
    // frame stays empty; without drift the run is drawn; with an experiment added the frame is
    // empty again, although drift is still off.
    void chartShowsTheRunOnlyWhereItIsAlwaysTheSame() {
        LessonSetup setup;
        QCOMPARE(worksheetLayout(setup, "", "").chartContent, WorksheetChart::EmptyFrame);
        setup.values.driftEnabled = false;
        QCOMPARE(worksheetLayout(setup, "", "").chartContent, WorksheetChart::Run);
        setup.experiment = ExperimentSetup{};
        QCOMPARE(worksheetLayout(setup, "", "").chartContent, WorksheetChart::EmptyFrame);
    }
};

QTEST_GUILESS_MAIN(TestWorksheet)
#include "tst_worksheet.moc"

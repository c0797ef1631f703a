/*
 * Checks the chart in its page layout, which a text size above 0 selects, where fonts, pens and
 * margins grow with the text. The helpers build a scene, draw it through drawChartOfKind and turn
 * recorded texts and lines into boxes, so that overlaps can be found without a real font. The
 * tests cover the room between texts and lines, the pen widths, curves that stop at a shown
 * generation with a marker there, and the way back from a point to a generation. The window
 * layout, with text size 0, serves once as a contrast.
 */
#include "chart_scene_fixture.h"
#include "core/charts/chart_layout.h"
#include "core/charts/chart_reading.h"
#include "core/charts/page_chart_layout.h"

#include <QtTest>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

using namespace zygora;
using Line = RecordingCanvas::Line;
using Text = RecordingCanvas::Text;

Q_DECLARE_METATYPE(zygora::ChartKind)
Q_DECLARE_METATYPE(zygora::InheritanceMode)

namespace {

// Right and bottom are the first column and row outside the box. Boxes that merely touch, such as
// 0 to 10 and 10 to 20, therefore do not overlap, and a box may end exactly at the picture's
// width.
struct Box {
    int left, top, right, bottom;

    bool overlaps(const Box &other) const {
        return left < other.right && other.left < right && top < other.bottom && other.top < bottom;
    }
    bool liesWithin(int width, int height) const {
        return left >= 0 && top >= 0 && right <= width && bottom <= height;
    }
};

// A text's box as a sans-serif face of this pixel size takes it: 0.6 of the size for each
// character, the size high.
Box textBox(const Text &text, int textSize) {
    // Counts characters, not bytes: in UTF-8 the bytes after the first of a character have 10 as
    // their top bits and are skipped. A text such as p² has three bytes but counts as two.
    const auto characters = std::ranges::count_if(
        text.text, [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; });
    // Rounded up, so the estimate is not too narrow: h(A) at size 16 takes 4 * 9.6 = 38.4 and gets
    // 39 pixels.
    const auto width =
        static_cast<int>(std::ceil(0.6 * textSize * static_cast<double>(characters)));
    return {text.x, text.y, text.x + width, text.y + textSize};
}

// The box a line's pen covers.
Box lineBox(const Line &line) {
    // Half the pen width, rounded up: 1 for widths 1 and 2, 2 for 3, 3 for 5. This gives a level
    // or upright line a box with some area. A slanting line gets its whole bounding rectangle,
    // which is stricter than the line itself.
    const int half = (line.penWidth + 1) / 2;
    return {std::min(line.fromX, line.toX) - half, std::min(line.fromY, line.toY) - half,
            std::max(line.fromX, line.toX) + half, std::max(line.fromY, line.toY) + half};
}

QByteArray boxText(const Text &text, const Box &box) {
    return QByteArray::fromStdString(text.text + " at " + std::to_string(box.left) + "," +
                                     std::to_string(box.top) + ".." + std::to_string(box.right) +
                                     "," + std::to_string(box.bottom));
}

// A run in which allele A rises evenly from 0 to 1, so that the curves reach both levels.
GenerationHistory risingHistory(int generationCount) {
    // The count must be above 0, as it is the divisor, and within the length of the history. The
    // cast makes the division a floating-point one; with integers the values would be 0 up to the
    // last generation. Generation 25 of 50 gets 0.5.
    GenerationHistory history;
    for (int generation = 0; generation <= generationCount; ++generation)
        history.frequencyA[static_cast<std::size_t>(generation)] =
            static_cast<double>(generation) / generationCount;
    return history;
}

SceneInputs pageInputs(int width, int height, int textSize) {
    SceneInputs inputs;
    inputs.pictureWidth = width;
    inputs.pictureHeight = height;
    inputs.textSize = textSize;
    // The history rises over the default count. A test that changes generationCount afterwards has
    // to build the history again, or the curves no longer reach the upper level at the end.
    inputs.history = risingHistory(inputs.generationCount);
    return inputs;
}

RecordingCanvas drawn(const SceneInputs &inputs, ChartKind kind,
                      const std::optional<GenerationHistory> &driftFree) {
    RecordingCanvas canvas;
    // An empty driftFree draws the chart without the dashed curves and their legend entry.
    drawChartOfKind(canvas, inputs.scene(), kind, driftFree);
    return canvas;
}

// The dotted vertical lines from the x axis up to the frequency-1 level.
std::vector<Line> fullHeightDottedLines(const RecordingCanvas &canvas, const ChartGeometry &g) {
    // Compares the ends exactly and in the direction drawn, from the axis up, so a line drawn
    // downwards would not be found.
    std::vector<Line> found;
    for (const Line &line : canvas.lines())
        if (line.penStyle == PenStyle::Dotted && line.fromX == line.toX &&
            line.fromY == g.originY && line.toY == g.originY - g.lengthY)
            found.push_back(line);
    return found;
}

bool samePlaces(const std::vector<Text> &a, const std::vector<Text> &b) {
    // Lists of different length are unequal too. Colours are not compared, here or in sameLines.
    return std::ranges::equal(a, b, [](const Text &x, const Text &y) {
        return x.x == y.x && x.y == y.y && x.text == y.text;
    });
}

bool sameLines(const std::vector<Line> &a, const std::vector<Line> &b) {
    return std::ranges::equal(a, b, [](const Line &x, const Line &y) {
        return x.fromX == y.fromX && x.fromY == y.fromY && x.toX == y.toX && x.toY == y.toY &&
               x.penWidth == y.penWidth && x.penStyle == y.penStyle;
    });
}

} // namespace

class PageChartTest : public QObject {
    Q_OBJECT

private slots:
    void textsStayApartAndInsideThePicture_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("textSize");
        QTest::addColumn<ChartKind>("kind");
        QTest::addColumn<int>("generationCount");
        QTest::addColumn<InheritanceMode>("mode");
        const auto genotype = ChartKind::Genotype;
        const auto allele = ChartKind::Allele;
        const auto dominant = InheritanceMode::DominantRecessive;
        const auto intermediate = InheritanceMode::Intermediate;
        QTest::newRow("portrait iPad, text 16, genotypes, 300 generations")
            << 740 << 480 << 16 << genotype << 300 << dominant;
        QTest::newRow("portrait iPad, text 16, alleles, 10 generations")
            << 740 << 480 << 16 << allele << 10 << intermediate;
        QTest::newRow("projector, text 24, genotypes, 50 generations")
            << 1300 << 800 << 24 << genotype << 50 << intermediate;
        QTest::newRow("projector, text 24, alleles, 200 generations")
            << 1300 << 800 << 24 << allele << 200 << dominant;
        // Both least pictures measure 30 by 20 text sizes: 480 by 320 for size 16 and 720 by 480
        // for size 24. If the layout needs more room, these rows fail first.
        QTest::newRow("least picture for text 16, genotypes, 100 generations")
            << 480 << 320 << 16 << genotype << 100 << dominant;
        QTest::newRow("least picture for text 24, genotypes, 300 generations")
            << 720 << 480 << 24 << genotype << 300 << intermediate;
        QTest::newRow("least width for text 16, legend below the title, 10 generations")
            << 480 << 480 << 16 << genotype << 10 << dominant;
    }
    void textsStayApartAndInsideThePicture() {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(int, textSize);
        QFETCH(ChartKind, kind);
        QFETCH(int, generationCount);
        QFETCH(InheritanceMode, mode);
        SceneInputs inputs = pageInputs(width, height, textSize);
        inputs.generationCount = generationCount;
        inputs.mode = mode;
        inputs.history = risingHistory(generationCount);
        // The run without drift is drawn in each case, because its legend entry takes the most
        // room at the right.
        const RecordingCanvas canvas = drawn(inputs, kind, constantHistory(0.3));

        // Makes sure that these two texts are there; otherwise a layout that left them out would
        // pass the overlap checks below.
        QVERIFY(canvas.findText(valueAxisTitle));
        QVERIFY(canvas.findText(driftFreeLegend));
        const std::vector<Text> texts = canvas.texts();
        const std::vector<Line> lines = canvas.lines();
        for (std::size_t i = 0; i < texts.size(); ++i) {
            const Box box = textBox(texts[i], textSize);
            QVERIFY2(box.liesWithin(width, height), boxText(texts[i], box));
            // Starting at i + 1 compares each pair once and spares a text the comparison with
            // itself.
            for (std::size_t j = i + 1; j < texts.size(); ++j)
                QVERIFY2(!box.overlaps(textBox(texts[j], textSize)),
                         boxText(texts[i], box) + " meets " +
                             QByteArray::fromStdString(texts[j].text));
            // These are the recorded lines of the entire picture, so axes, ticks, curves and
            // legend samples must keep clear of the texts as well.
            for (const Line &line : lines)
                QVERIFY2(!box.overlaps(lineBox(line)),
                         boxText(texts[i], box) + " meets a line from " +
                             QByteArray::number(line.fromX) + "," + QByteArray::number(line.fromY));
        }
    }

    void curvesAndAxesAreDrawnWide() {
        SceneInputs inputs = pageInputs(740, 480, 16);
        // One width below what the page asks for and one above it: 1 is raised to 3, while 5 is
        // kept.
        inputs.style.widthA = 1;
        inputs.style.widthB = 5;
        const RecordingCanvas canvas = drawn(inputs, ChartKind::Allele, constantHistory(0.3));
        const std::vector<Line> lines = canvas.lines();
        // The x axis with its arrow head, then the y axis with its.
        for (std::size_t axisLine = 0; axisLine < 8; ++axisLine)
            QVERIFY(lines[axisLine].penWidth >= 2);
        for (const Line &line : curveAfterLegend(canvas, "h(A)").lines)
            QCOMPARE(line.penWidth, 3);
        for (const Line &line : curveAfterLegend(canvas, "h(a)").lines)
            QCOMPARE(line.penWidth, 5);
        // Found by the entry of the run without drift, so this is the first dashed curve, with 50
        // lines from generation 0 on. On the page it is 2 wide instead of 1.
        const RecordedCurve dashed = curveAfterLegend(canvas, driftFreeLegend);
        QCOMPARE(dashed.lines.size(), std::size_t{50});
        for (const Line &line : dashed.lines) {
            QCOMPARE(line.penStyle, PenStyle::Dashed);
            QCOMPARE(line.penWidth, 2);
        }

        // Text size 0 goes back to the window layout, where the chosen width of 1 is used as it
        // is.
        inputs.textSize = 0;
        const RecordingCanvas window = drawn(inputs, ChartKind::Allele, std::nullopt);
        QCOMPARE(curveAfterLegend(window, "h(A)").lines.front().penWidth, 1);
    }

    void curvesEndAtTheShownGeneration_data() {
        QTest::addColumn<ChartKind>("kind");
        QTest::addColumn<int>("shownGenerations");
        QTest::addColumn<int>("lastDrawn");
        const auto allele = ChartKind::Allele;
        const auto genotype = ChartKind::Genotype;
        QTest::newRow("alleles up to 20 of 50") << allele << 20 << 20;
        QTest::newRow("alleles at the start") << allele << 0 << 0;
        QTest::newRow("alleles up to the last but one") << allele << 49 << 49;
        QTest::newRow("alleles, all 50 shown") << allele << 50 << 50;
        // A value beyond the run is treated as the whole run, and so is -1 in the rows marked as
        // such; neither gets a marker.
        QTest::newRow("alleles, more than the run shown") << allele << 70 << 50;
        QTest::newRow("alleles, whole run") << allele << -1 << 50;
        QTest::newRow("genotypes up to 20 of 50") << genotype << 20 << 20;
        // One generation is a single point, so there is no genotype line yet, but the marker is
        // expected.
        QTest::newRow("genotypes at generation 1") << genotype << 1 << 1;
        QTest::newRow("genotypes at the start show none") << genotype << 0 << 0;
        QTest::newRow("genotypes, whole run") << genotype << -1 << 50;
    }
    void curvesEndAtTheShownGeneration() {
        QFETCH(ChartKind, kind);
        QFETCH(int, shownGenerations);
        QFETCH(int, lastDrawn);
        SceneInputs inputs = pageInputs(740, 480, 16);
        // Without the grid the marker is the one dotted full-height line to expect, and the line
        // count below can allow for just one extra line.
        inputs.gridLines = false;
        const GenerationHistory driftFree = constantHistory(0.3);
        const RecordingCanvas whole = drawn(inputs, kind, driftFree);
        inputs.shownGenerations = shownGenerations;
        const RecordingCanvas partial = drawn(inputs, kind, driftFree);

        // The same frame, texts and legend; the axes keep their length.
        QVERIFY(samePlaces(partial.texts(), whole.texts()));
        const std::vector<Line> partialLines = partial.lines();
        const std::vector<Line> wholeLines = whole.lines();
        const auto axes = [](const std::vector<Line> &lines) {
            // The first 8 lines are the two axes with their arrow heads, recorded before anything
            // else.
            return std::vector<Line>(lines.begin(), lines.begin() + 8);
        };
        QVERIFY(sameLines(axes(partialLines), axes(wholeLines)));

        // Each curve, solid or dashed, loses its lines beyond the last shown generation; a
        // curve that would have none is not begun.
        const bool alleles = kind == ChartKind::Allele;
        // Allele curves start at generation 0 and have as many lines as the last generation;
        // genotype curves start at 1 and have one fewer, but not less than 0.
        const auto curveLines = [alleles](int last) {
            return static_cast<std::size_t>(alleles ? last : std::max(last - 1, 0));
        };
        // The solid curves and as many dashed ones.
        const std::size_t curves = alleles ? 2 + 2 : 3 + 3;
        const std::size_t marker = lastDrawn < 50 ? 1 : 0;
        // Written as a sum on both sides so that the unsigned sizes cannot go below zero. For
        // alleles up to 20, 4 * (50 - 20) = 120 lines are missing and one marker is added; for
        // genotypes at the start it is 6 * 49 = 294.
        QCOMPARE(partialLines.size() + curves * (curveLines(50) - curveLines(lastDrawn)),
                 wholeLines.size() + marker);
        // With no lines there is no curve after the legend to look for.
        if (curveLines(lastDrawn) > 0) {
            for (const std::string_view legend : {alleles ? "h(a)" : "h(Aa)", "ohne Gendrift"}) {
                const std::vector<Line> wholeCurve = curveAfterLegend(whole, legend).lines;
                const std::vector<Line> curve = curveAfterLegend(partial, legend).lines;
                const auto end = static_cast<std::ptrdiff_t>(curveLines(lastDrawn));
                // The partial curve must equal the beginning of the whole one: stopping early may
                // not stretch or shift the points.
                QVERIFY(sameLines(curve, {wholeCurve.begin(), wholeCurve.begin() + end}));
            }
        }

        const auto layout = chartLayout(inputs.scene());
        const std::vector<Line> markers = fullHeightDottedLines(partial, layout->frame.geometry);
        if (lastDrawn == 50) {
            QVERIFY(markers.empty());
            // There is no marker to look at, and front() needs one.
            return;
        }
        QCOMPARE(markers.size(), std::size_t{1});
        // The marker stands in the column where the curves place that generation, and stays 1 wide
        // although the axes are drawn wider.
        QCOMPARE(markers.front().fromX, curveX(*layout, lastDrawn));
        QCOMPARE(markers.front().penColor, inputs.style.colorAxes);
        QCOMPARE(markers.front().penWidth, 1);
    }

    void readingFindsTheGenerationOnThePage_data() {
        QTest::addColumn<ChartKind>("kind");
        QTest::addColumn<int>("shownGenerations");
        QTest::addColumn<int>("pointedAt");
        QTest::addColumn<int>("generation"); // -1 for none
        const auto allele = ChartKind::Allele;
        QTest::newRow("generation 0") << allele << -1 << 0 << 0;
        QTest::newRow("generation 17") << allele << -1 << 17 << 17;
        QTest::newRow("the last generation") << allele << -1 << 50 << 50;
        QTest::newRow("the shown generation") << allele << 20 << 20 << 20;
        // Generation 30 has its place on the axis but its curve is not drawn yet, so pointing
        // there gives nothing.
        QTest::newRow("beyond the shown generation") << allele << 20 << 30 << -1;
        QTest::newRow("genotypes before any is shown") << ChartKind::Genotype << 0 << 1 << -1;
    }
    void readingFindsTheGenerationOnThePage() {
        QFETCH(ChartKind, kind);
        QFETCH(int, shownGenerations);
        QFETCH(int, pointedAt);
        QFETCH(int, generation);
        SceneInputs inputs = pageInputs(740, 480, 16);
        inputs.shownGenerations = shownGenerations;
        // Has to be given the same size and text size as pageInputs above, since the point is
        // computed from this frame and looked up in that scene.
        const FrameMetrics frame = pageFrameMetrics(740, 480, 16);
        const ChartGeometry &g = frame.geometry;
        // 50.0 stands for the default generation count and avoids an integer division. Rounding
        // moves the point by half a pixel at most, which is less than half a step here, so the
        // same generation remains the nearest.
        const int x = g.originX + static_cast<int>(std::lrint(pointedAt * g.lengthX / 50.0));
        const auto found = generationAtPoint(inputs.scene(), kind, x, g.originY - g.lengthY / 2);
        QCOMPARE(found.value_or(-1), generation);
    }
};

QTEST_APPLESS_MAIN(PageChartTest)
#include "tst_page_chart.moc"

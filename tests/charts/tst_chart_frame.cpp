/*
 * Pins down the frame around a chart to the pixel: axes with arrow heads, ticks, labels, captions
 * and grid. The frame is drawn on a RecordingCanvas, and small predicates pick ticks and grid
 * lines out of the recorded lines by their coordinates and pen, so the checks follow the drawing
 * order within each group. The geometry and the tick step are also tested by themselves, because
 * they decide where the frame lies and whether it is drawn at all. The pen state left behind is
 * checked too, as later drawing inherits it.
 */
#include "canvas/recording_canvas.h"
#include "core/charts/chart_frame.h"

#include <QtTest>

#include <climits>
#include <string>
#include <vector>

using namespace zygora;
using Line = RecordingCanvas::Line;

namespace {

// The geometry expected for the design window of 792x550, written out so that the drawing tests do
// not depend on GetChartGeometry. Generations cover columns 55 to 618, and frequency 1.0 lies at
// row 330 - 275 = 55.
const ChartGeometry designGeometry{55, 330, 563, 275};
// Two colours that differ from each other, so that a line drawn in the text colour, or a text in
// the axes' colour, is noticed.
constexpr Color axesColor = 0x00112233;
constexpr Color textColor = 0x00445566;

ChartStyle frameStyle() {
    ChartStyle style;
    style.colorAxes = axesColor;
    style.colorText = textColor;
    return style;
}

// 563.0 keeps the division in floating point: with 50 generations each is 11.26 pixels wide, where
// whole numbers would give 11.
RecordingCanvas drawDesignFrame(int generationCount, bool gridLines) {
    RecordingCanvas canvas;
    DrawChartFrame(canvas, frameStyle(), designGeometry, generationCount, 563.0 / generationCount,
                   "Relative Allelfrequenzen", gridLines);
    return canvas;
}

// Starts on the x axis and runs 11 rows down. Vertical grid lines start at the same row but go up
// to row 55, so they are not counted.
bool isGenerationTick(const Line &line) {
    return line.penStyle == PenStyle::Solid && line.penWidth == 1 && line.fromX == line.toX &&
           line.fromY == 330 && line.toY == 341;
}

// Runs 11 columns to the left of the y axis, where horizontal grid lines go right to 618.
bool isFrequencyTick(const Line &line) {
    return line.penWidth == 1 && line.fromX == 55 && line.toX == 44 && line.fromY == line.toY;
}

std::vector<int> generationTickColumns(const RecordingCanvas &canvas) {
    std::vector<int> columns;
    for (const Line &line : canvas.lines())
        if (isGenerationTick(line))
            columns.push_back(line.fromX);
    return columns;
}

std::vector<Line> dottedLines(const RecordingCanvas &canvas) {
    std::vector<Line> dotted;
    for (const Line &line : canvas.lines())
        if (line.penStyle == PenStyle::Dotted)
            dotted.push_back(line);
    return dotted;
}

} // namespace

class ChartFrameTest : public QObject {
    Q_OBJECT

private slots:
    void geometryFollowsTheWindowSize_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("originY");
        QTest::addColumn<int>("lengthX");
        QTest::addColumn<int>("lengthY");
        QTest::newRow("design size 792x550") << 792 << 550 << 330 << 563 << 275;
        QTest::newRow("800x600") << 800 << 600 << 365 << 570 << 310;
        // In these rows the origin is 7 * height / 10 - 55, and the y length another 55 less. As a
        // double, 0.7 * 340 falls just under 238 and would truncate to 237, moving the origin to
        // row 182.
        QTest::newRow("height 340: 7*340/10 is exactly 238") << 792 << 340 << 183 << 563 << 128;
        // Negative lengths are expected as they come out, not raised to 0.
        QTest::newRow("tiny window gives a degenerate frame") << 100 << 100 << 15 << -25 << -40;
    }
    void geometryFollowsTheWindowSize() {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(int, originY);
        QFETCH(int, lengthX);
        QFETCH(int, lengthY);
        const ChartGeometry geometry = GetChartGeometry(width, height);
        QCOMPARE(geometry.originX, 55);
        QCOMPARE(geometry.originY, originY);
        QCOMPARE(geometry.lengthX, lengthX);
        QCOMPARE(geometry.lengthY, lengthY);
    }

    void tickStepFollowsTheGenerationCount_data() {
        QTest::addColumn<int>("generationCount");
        QTest::addColumn<int>("step");
        // Each step is tested at both ends of its range, so a boundary that moves by one is
        // caught. A step of 0 stands for a count outside 1 to 400.
        const std::vector<std::pair<int, int>> rows = {
            {1, 1},    {10, 1},   {11, 5},   {50, 5}, {51, 10}, {100, 10}, {101, 20},
            {200, 20}, {201, 50}, {400, 50}, {0, 0},  {-1, 0},  {401, 0},  {INT_MIN, 0}};
        for (const auto &[count, step] : rows)
            QTest::addRow("G=%d", count) << count << step;
    }
    void tickStepFollowsTheGenerationCount() {
        QFETCH(int, generationCount);
        QFETCH(int, step);
        QCOMPARE(tickStep(generationCount), step);
    }

    void designFrameWithFiftyGenerations() {
        const RecordingCanvas canvas = drawDesignFrame(50, false);
        const std::vector<Line> lines = canvas.lines();

        // Each axis is a line followed by a closed arrow head, every line starting where the last
        // one ended. The tips lie 8 pixels beyond the plotted area: 618 + 8 = 626 and 55 - 8 = 47.
        const std::vector<std::vector<int>> axes = {
            {55, 330, 626, 330}, {626, 330, 621, 325}, {621, 325, 621, 335}, {621, 335, 626, 330},
            {55, 330, 55, 47},   {55, 47, 50, 52},     {50, 52, 60, 52},     {60, 52, 55, 47}};
        // The loop below indexes the recorded lines by the axes, and the ticks must come after
        // them.
        QVERIFY(lines.size() > axes.size());
        for (std::size_t i = 0; i < axes.size(); ++i) {
            const Line &line = lines[i];
            QCOMPARE((std::vector<int>{line.fromX, line.fromY, line.toX, line.toY}), axes[i]);
            QCOMPARE(line.penWidth, 2);
        }
        for (std::size_t i = axes.size(); i < lines.size(); ++i)
            QCOMPARE(lines[i].penWidth, 1);
        for (const Line &line : lines)
            QCOMPARE(line.penColor, axesColor);

        // Columns are truncated, not rounded: generation 15 lies at 15 * 11.26 = 168.9, so at 55 +
        // 168 = 223. The last tick is expected at 617, one column before 55 + 563 = 618.
        const std::vector<int> tickColumns = {55, 111, 167, 223, 280, 336, 392, 449, 505, 561, 617};
        QCOMPARE(generationTickColumns(canvas), tickColumns);
        for (std::size_t k = 0; k < tickColumns.size(); ++k) {
            const auto *label = canvas.findText(std::to_string(5 * k));
            QVERIFY(label);
            QCOMPARE(label->x, tickColumns[k] - 8);
            QCOMPARE(label->y, 343);
        }

        // The height above the axis is truncated, so a half ends up in the lower row: frequency
        // 0.1 is 27.5 pixels up, taken as 27, which gives 330 - 27 = 303.
        const std::vector<int> tickRows = {330, 303, 275, 248, 220, 193, 165, 138, 110, 83, 55};
        std::vector<int> rows;
        for (const Line &line : lines)
            if (isFrequencyTick(line))
                rows.push_back(line.fromY);
        QCOMPARE(rows, tickRows);
        const char *frequencyLabels[] = {"0.0", "0.1", "0.2", "0.3", "0.4", "0.5",
                                         "0.6", "0.7", "0.8", "0.9", "1.0"};
        for (std::size_t i = 0; i < tickRows.size(); ++i) {
            const auto *label = canvas.findText(frequencyLabels[i]);
            QVERIFY2(label, frequencyLabels[i]);
            QCOMPARE(label->x, 19);
            QCOMPARE(label->y, tickRows[i] - 5);
        }

        const auto *title = canvas.findText("Relative Allelfrequenzen");
        QVERIFY(title);
        QCOMPARE(title->x, 28);
        QCOMPARE(title->y, 19);
        const auto *caption = canvas.findText("Generation");
        QVERIFY(caption);
        QCOMPARE(caption->x, 607);
        QCOMPARE(caption->y, 357);
        // Title and caption, eleven generation labels and eleven frequency labels; an extra or
        // doubled text would break the sum.
        QCOMPARE(canvas.texts().size(), std::size_t{2 + 11 + 11});
        for (const auto &text : canvas.texts())
            QCOMPARE(text.fontColor, textColor);
        // The axes were drawn 2 wide, so this makes sure that their width does not carry over into
        // what is drawn next.
        QCOMPARE(canvas.penWidth, 1);
    }

    void tickLabelsFollowTheGenerationCount_data() {
        QTest::addColumn<int>("generationCount");
        QTest::addColumn<std::vector<int>>("labels");
        QTest::newRow("20 in fives") << 20 << std::vector<int>{0, 5, 10, 15, 20};
        QTest::newRow("100 in tens")
            << 100 << std::vector<int>{0, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100};
        QTest::newRow("101 in twenties, last tick 100")
            << 101 << std::vector<int>{0, 20, 40, 60, 80, 100};
        QTest::newRow("200 in twenties")
            << 200 << std::vector<int>{0, 20, 40, 60, 80, 100, 120, 140, 160, 180, 200};
    }
    void tickLabelsFollowTheGenerationCount() {
        QFETCH(int, generationCount);
        QFETCH(std::vector<int>, labels);
        const RecordingCanvas canvas = drawDesignFrame(generationCount, false);
        const std::vector<int> columns = generationTickColumns(canvas);
        // Must hold before the loop, which indexes the columns by the labels.
        QCOMPARE(columns.size(), labels.size());
        for (std::size_t k = 0; k < labels.size(); ++k) {
            const auto *label = canvas.findText(std::to_string(labels[k]));
            QVERIFY(label);
            QCOMPARE(label->x, columns[k] - 8);
        }
        QCOMPARE(columns.front(), 55);
        QVERIFY(columns.back() <= 618);
        QCOMPARE(canvas.lines().front().toX,
                 626); // the axis always reaches past the last generation
        if (generationCount == 101)
            QCOMPARE(columns.back(), 612); // 55 + trunc(100 * 563/101), short of the axis end
    }

    void gridLinesFollowTheSwitch_data() {
        QTest::addColumn<bool>("gridLines");
        QTest::newRow("grid on") << true;
        QTest::newRow("grid off") << false;
    }
    void gridLinesFollowTheSwitch() {
        QFETCH(bool, gridLines);
        const RecordingCanvas canvas = drawDesignFrame(50, gridLines);
        const std::vector<Line> dotted = dottedLines(canvas);
        // Checked with and without the grid: a pen left dotted would carry over into the curves.
        QCOMPARE(canvas.penStyle, PenStyle::Solid);
        if (!gridLines) {
            QVERIFY(dotted.empty());
            return;
        }
        // Ten columns and ten rows: generation 0 and frequency 0 get no grid line, as the axes
        // already run there.
        QCOMPARE(dotted.size(), std::size_t{20});
        std::vector<int> columns;
        std::vector<int> rows;
        for (const Line &line : dotted) {
            QCOMPARE(line.penWidth, 1);
            QCOMPARE(line.penColor, axesColor);
            if (line.fromX == line.toX) {
                QCOMPARE(line.fromY, 330);
                QCOMPARE(line.toY, 55);
                columns.push_back(line.fromX);
            } else {
                QCOMPARE(line.fromY, line.toY);
                QCOMPARE(line.fromX, 55);
                QCOMPARE(line.toX, 618);
                rows.push_back(line.fromY);
            }
        }
        QCOMPARE(columns, (std::vector<int>{111, 167, 223, 280, 336, 392, 449, 505, 561, 617}));
        QCOMPARE(rows, (std::vector<int>{303, 275, 248, 220, 193, 165, 138, 110, 83, 55}));
    }

    void clearPictureLeavesPenWidthAndStyleAlone_data() {
        QTest::addColumn<int>("penWidth");
        QTest::newRow("new surface: width 1") << 1;
        QTest::newRow("after a curve of width 5") << 5;
    }
    void clearPictureLeavesPenWidthAndStyleAlone() {
        QFETCH(int, penWidth);
        RecordingCanvas canvas;
        canvas.setPenWidth(penWidth);
        canvas.setPenColor(colorRed);
        // Drops the calls made above, so what is recorded from here on comes from ClearPicture
        // alone. The red pen shows that it sets the black of the outline itself instead of finding
        // it.
        canvas.clearCalls();
        ChartStyle style;
        style.colorBackground = 0x00ABCDEF;
        ClearPicture(canvas, style, 713, 440);
        const auto rectangles = canvas.rectangles();
        QCOMPARE(rectangles.size(), std::size_t{1});
        const auto &picture = rectangles.front();
        QCOMPARE((std::vector<int>{picture.left, picture.top, picture.right, picture.bottom}),
                 (std::vector<int>{0, 0, 713, 440}));
        QCOMPARE(picture.penColor, colorBlack);
        QCOMPARE(picture.penWidth, penWidth);
        QCOMPARE(picture.brushColor, Color{0x00ABCDEF});
        // Looks for the calls, not the resulting values: setting the width or style to what it
        // already was would fail as well.
        QVERIFY(canvas.all<RecordingCanvas::PenWidthSet>().empty());
        QVERIFY(canvas.all<RecordingCanvas::PenStyleSet>().empty());
    }

    void frameWithoutTickStepDrawsNothing_data() {
        QTest::addColumn<int>("generationCount");
        QTest::newRow("G=0") << 0;
        QTest::newRow("G=-5") << -5;
        QTest::newRow("G=401") << 401;
    }
    void frameWithoutTickStepDrawsNothing() {
        QFETCH(int, generationCount);
        RecordingCanvas canvas;
        // These counts have a tick step of 0. No call at all may be recorded, so the step has to
        // be known before the first pen setting.
        DrawChartFrame(canvas, frameStyle(), designGeometry, generationCount, 1.0, "Titel", true);
        QVERIFY(canvas.calls.empty());
    }
};

QTEST_APPLESS_MAIN(ChartFrameTest)
#include "tst_chart_frame.moc"

/*
 * Draws the allele and genotype charts onto a RecordingCanvas, which keeps the drawing calls, and
 * compares their pixels, pens and texts with fixed numbers. Most tests fill a SceneInputs, draw,
 * and then pick one curve with curveAfterLegend, which finds it by its legend text. The expected
 * rows pin down the rounding of each curve, so a change in arithmetic that moves a curve by one
 * pixel shows up here. The canvas also keeps its pen between drawings, and one test depends on
 * that state.
 */
#include "chart_scene_fixture.h"
#include "core/charts/chart_frame.h"

#include <QtTest>

#include <climits>
#include <string>
#include <vector>

using namespace zygora;
using Line = RecordingCanvas::Line;

Q_DECLARE_METATYPE(zygora::InheritanceMode)

namespace {

// Every line of the curve runs at the given row, from startX on, and the last ends at endX.
void verifyLevelCurve(const RecordedCurve &curve, int startX, int startY, int row, int endX,
                      std::size_t lineCount, Color color, int width) {
    // The start point has its own row because the genotype curves begin on a row that can differ
    // from the one their lines run to. A failing QCOMPARE returns from this helper and marks the
    // test as failed, but the calling test function goes on.
    QCOMPARE(curve.startX, startX);
    QCOMPARE(curve.startY, startY);
    QCOMPARE(curve.lines.size(), lineCount);
    // The size was compared first, so back() has a line to return as long as the caller expects at
    // least one.
    QCOMPARE(curve.lines.back().toX, endX);
    for (const Line &line : curve.lines) {
        QCOMPARE(line.toY, row);
        QCOMPARE(line.penColor, color);
        QCOMPARE(line.penWidth, width);
        QCOMPARE(line.penStyle, PenStyle::Solid);
        // Strictly to the right: a line of zero length or one running back would mean two
        // generations share a column or are out of order.
        QVERIFY(line.toX > line.fromX);
    }
}

// Five different widths, so a curve drawn with the pen of another one fails the width comparison.
ChartStyle distinctWidths() {
    ChartStyle style;
    style.widthA = 3;
    style.widthB = 5;
    style.widthAA = 1;
    style.widthAB = 4;
    style.widthBB = 6;
    return style;
}

struct LegendEntry {
    std::string text;
    Color color;
};

} // namespace

class ChartsTest : public QObject {
    Q_OBJECT

private slots:
    void alleleCurvesForConstantFrequency_data() {
        QTest::addColumn<double>("p");
        QTest::addColumn<int>("rowA");
        QTest::addColumn<int>("rowB");
        // 0.5 * 275 is 137.5, which rounds to the even 138. A is measured up from the axis, 330 -
        // 138 = 192, and a down from the 1 level, 55 + 138 = 193, so the two curves lie one row
        // apart although their frequencies are equal.
        QTest::newRow("p=0.5: A at 192, a at 193") << 0.5 << 192 << 193;
        QTest::newRow("p=1: A at the 1 level, a on the axis") << 1.0 << 55 << 330;
        QTest::newRow("p=0: A on the axis, a at the 1 level") << 0.0 << 330 << 55;
    }
    void alleleCurvesForConstantFrequency() {
        QFETCH(double, p);
        QFETCH(int, rowA);
        QFETCH(int, rowB);
        SceneInputs inputs;
        inputs.history = constantHistory(p);
        inputs.style = distinctWidths();
        RecordingCanvas canvas;
        drawAlleleChart(canvas, inputs.scene());
        const auto &style = inputs.style;
        // 50 generations give 51 points from generation 0 on, and so 50 lines; the last ends at 55
        // + 563 = 618.
        verifyLevelCurve(curveAfterLegend(canvas, "h(A)"), 55, rowA, rowA, 618, 50, style.colorA,
                         style.widthA);
        verifyLevelCurve(curveAfterLegend(canvas, "h(a)"), 55, rowB, rowB, 618, 50, style.colorB,
                         style.widthB);
    }

    void alleleChartStartsAtGenerationZero_data() {
        QTest::addColumn<double>("start");
        QTest::addColumn<int>("rowA");
        QTest::addColumn<int>("rowB");
        QTest::newRow("p=0.3: 82.5 rounds to even for A") << 0.3 << 248 << 137;
        // In double the product 0.18 * 275 comes to 49.5, which rounds to the even 50 and puts A
        // at 330 - 50 = 280. The exact product lies just below, so a moves down by 49 to row 104.
        // The two curves need their different precision to hit both rows.
        QTest::newRow("p=0.18: a from the exact product 49.4999...") << 0.18 << 280 << 104;
    }
    void alleleChartStartsAtGenerationZero() {
        QFETCH(double, start);
        QFETCH(int, rowA);
        QFETCH(int, rowB);
        SceneInputs inputs;
        inputs.history = constantHistory(0.5);
        // Only generation 0 differs from 0.5, so its value shows in the start point while the
        // first line already ends on the usual row.
        inputs.history.frequencyA[0] = start;
        RecordingCanvas canvas;
        drawAlleleChart(canvas, inputs.scene());
        const RecordedCurve curveA = curveAfterLegend(canvas, "h(A)");
        const RecordedCurve curveB = curveAfterLegend(canvas, "h(a)");
        QCOMPARE(curveA.startX, 55);
        QCOMPARE(curveA.startY, rowA);
        QCOMPARE(curveA.lines.front().toY, 192);
        QCOMPARE(curveB.startX, 55);
        QCOMPARE(curveB.startY, rowB);
        QCOMPARE(curveB.lines.front().toY, 193);
    }

    // At a scale that is not whole, the allele chart rounds each point's x and the genotype
    // chart truncates it. With 101 generations no product g * 563 / 101 below g = 101 is whole
    // or half, so exact integer quotients tell both apart at every point.
    void curvePointsRoundOrTruncateTheirX() {
        SceneInputs inputs;
        inputs.generationCount = 101;
        inputs.history = constantHistory(0.5);
        const ChartGeometry geometry = GetChartGeometry(inputs.windowWidth, inputs.windowHeight);
        const int length = geometry.lengthX;
        const int count = inputs.generationCount;

        RecordingCanvas alleles;
        drawAlleleChart(alleles, inputs.scene());
        const RecordedCurve curveA = curveAfterLegend(alleles, "h(A)");
        QCOMPARE(curveA.lines.size(), std::size_t(count));
        RecordingCanvas genotypes;
        drawGenotypeChart(genotypes, inputs.scene());
        const RecordedCurve curveAA = curveAfterLegend(genotypes, "h(AA)");
        QCOMPARE(curveAA.lines.size(), std::size_t(count - 1));
        QCOMPARE(curveAA.startX, geometry.originX + length / count);

        // Line g - 1 of the allele curve ends at generation g, but the genotype curve starts one
        // generation later, so there it is line g - 2. That is why the loop begins at 2.
        for (int g = 2; g < count; ++g) {
            // Adding half the divisor before the integer division rounds to the nearest. For g =
            // 3, 1689 / 101 is 16.72: this gives 3479 / 202 = 17, the plain quotient below gives
            // 16.
            const int rounded = (2 * g * length + count) / (2 * count);
            const int truncated = g * length / count;
            QCOMPARE(curveA.lines[std::size_t(g - 1)].toX, geometry.originX + rounded);
            QCOMPARE(curveAA.lines[std::size_t(g - 2)].toX, geometry.originX + truncated);
        }
    }

    void alleleChartFollowsTheWindowSize() {
        SceneInputs inputs;
        inputs.history = constantHistory(0.5);
        inputs.windowWidth = 800;
        inputs.windowHeight = 600;
        inputs.pictureWidth = 720;
        inputs.pictureHeight = 480;
        RecordingCanvas canvas;
        drawAlleleChart(canvas, inputs.scene());
        // The background rectangle takes the picture size, while the axes and curves below follow
        // the window size; the two are set apart here to tell them from each other.
        const auto picture = canvas.rectangles().front();
        QCOMPARE(picture.right, 720);
        QCOMPARE(picture.bottom, 480);
        const Line xAxis = canvas.lines().front();
        QCOMPARE(xAxis.fromY, 365);
        // The axis runs 8 pixels past the last generation.
        QCOMPARE(xAxis.toX, 55 + 570 + 8);
        const auto &style = inputs.style;
        // The vertical length is now 365 - 55 = 310 and half of it is 155, a whole number, so
        // nothing is rounded and both alleles meet on row 210.
        verifyLevelCurve(curveAfterLegend(canvas, "h(A)"), 55, 210, 210, 625, 50, style.colorA,
                         style.widthA);
        verifyLevelCurve(curveAfterLegend(canvas, "h(a)"), 55, 210, 210, 625, 50, style.colorB,
                         style.widthB);
    }

    void genotypeCurvesForConstantFrequency_data() {
        QTest::addColumn<double>("p");
        QTest::addColumn<std::vector<int>>("startRows");
        QTest::addColumn<std::vector<int>>("rows");
        // Genotype heights are cut off, not rounded: 0.25 * 275 = 68.75 gives 68 and row 262,
        // 137.5 gives 137 and row 193. The line ends of the second curve are then lifted by 1 and
        // those of the third by 2, but the start points are not, hence the two lists.
        QTest::newRow("p=0.5: aa lifted 2 above AA")
            << 0.5 << std::vector<int>{262, 193, 262} << std::vector<int>{262, 192, 260};
        // Without the lift the second and third curve would both run along row 330 and cover each
        // other and the axis.
        QTest::newRow("p=1: AA at the 1 level, Aa and aa lifted off the axis")
            << 1.0 << std::vector<int>{55, 330, 330} << std::vector<int>{55, 329, 328};
        QTest::newRow("p=0: aa two above the 1 level")
            << 0.0 << std::vector<int>{330, 330, 55} << std::vector<int>{330, 329, 53};
        // 0.6 squared times 275 would be 99 on paper; the product lies just below it and is cut to
        // 98, so the curve starts at 330 - 98 = 232.
        QTest::newRow("p=0.4: aa from the extended product 98.99...")
            << 0.4 << std::vector<int>{286, 198, 232} << std::vector<int>{286, 197, 230};
        QTest::newRow("p=0.6: AA from the extended product 98.99...")
            << 0.6 << std::vector<int>{232, 198, 286} << std::vector<int>{232, 197, 284};
    }
    void genotypeCurvesForConstantFrequency() {
        QFETCH(double, p);
        QFETCH(std::vector<int>, startRows);
        QFETCH(std::vector<int>, rows);
        SceneInputs inputs;
        inputs.history = constantHistory(p);
        inputs.style = distinctWidths();
        RecordingCanvas canvas;
        drawGenotypeChart(canvas, inputs.scene());
        const auto &style = inputs.style;
        // The first point is generation 1 at 55 + 11 = 66, with 11.26 cut to 11; from there 49
        // lines lead to generation 50.
        verifyLevelCurve(curveAfterLegend(canvas, "h(AA)"), 66, startRows[0], rows[0], 618, 49,
                         style.colorAA, style.widthAA);
        verifyLevelCurve(curveAfterLegend(canvas, "h(Aa)"), 66, startRows[1], rows[1], 618, 49,
                         style.colorAB, style.widthAB);
        verifyLevelCurve(curveAfterLegend(canvas, "h(aa)"), 66, startRows[2], rows[2], 618, 49,
                         style.colorBB, style.widthBB);
    }

    void genotypeChartStartsAtGenerationOne() {
        SceneInputs inputs;
        inputs.history = constantHistory(0.5);
        inputs.history.frequencyA[0] = 0.3;
        RecordingCanvas canvas;
        drawGenotypeChart(canvas, inputs.scene());
        const RecordedCurve curve = curveAfterLegend(canvas, "h(AA)");
        QCOMPARE(curve.startX, 66);
        QCOMPARE(curve.startY, 262);                   // p=0.5, not the 306 of p=0.3
        QCOMPARE(curve.lines.size(), std::size_t{49}); // generation 0 is not drawn
    }

    void legendsInBothModes_data() {
        QTest::addColumn<bool>("genotypes");
        QTest::addColumn<InheritanceMode>("mode");
        QTest::addColumn<std::vector<std::string>>("texts");
        const auto dominant = InheritanceMode::DominantRecessive;
        const auto intermediate = InheritanceMode::Intermediate;
        QTest::newRow("alleles, dominant-recessive")
            << false << dominant << std::vector<std::string>{"h(A)", "h(a)"};
        QTest::newRow("alleles, intermediate")
            << false << intermediate << std::vector<std::string>{"h(A)", "h(B)"};
        QTest::newRow("genotypes, dominant-recessive")
            << true << dominant << std::vector<std::string>{"h(AA)", "h(Aa)", "h(aa)"};
        QTest::newRow("genotypes, intermediate")
            << true << intermediate << std::vector<std::string>{"h(AA)", "h(AB)", "h(BB)"};
    }
    void legendsInBothModes() {
        QFETCH(bool, genotypes);
        QFETCH(InheritanceMode, mode);
        QFETCH(std::vector<std::string>, texts);
        SceneInputs inputs;
        inputs.history = constantHistory(0.5);
        inputs.mode = mode;
        // A text colour set here, so that the comparison below does not rest on the default.
        inputs.style.colorText = 0x00010203;
        const ChartStyle &style = inputs.style;
        const std::vector<Color> colors =
            genotypes ? std::vector<Color>{style.colorAA, style.colorAB, style.colorBB}
                      : std::vector<Color>{style.colorA, style.colorB};
        RecordingCanvas canvas;
        if (genotypes)
            drawGenotypeChart(canvas, inputs.scene());
        else
            drawAlleleChart(canvas, inputs.scene());

        std::vector<Line> samples;
        // Legend samples are told from other lines by their pen width of 4 alone. If a default
        // curve or axis width became 4, its lines would be collected too and the size comparison
        // below would fail.
        for (const Line &line : canvas.lines())
            if (line.penWidth == 4)
                samples.push_back(line);
        QCOMPARE(samples.size(), texts.size());
        for (std::size_t slot = 0; slot < texts.size(); ++slot) {
            // The slots are 80 pixels apart: samples start at 205, 285 and 365, and each text 30
            // pixels after its sample starts.
            const int left = 205 + 80 * static_cast<int>(slot);
            const Line &sample = samples[slot];
            // The extra parentheses keep the commas inside the braces from splitting the macro's
            // arguments.
            QCOMPARE((std::vector<int>{sample.fromX, sample.fromY, sample.toX, sample.toY}),
                     (std::vector<int>{left, 27, left + 20, 27}));
            QCOMPARE(sample.penColor, colors[slot]);
            const auto *text = canvas.findText(texts[slot]);
            // findText gives a pointer, which must be checked before the members are read.
            QVERIFY2(text, texts[slot].c_str());
            QCOMPARE(text->x, left + 30);
            QCOMPARE(text->y, 18);
            QCOMPARE(text->fontColor, style.colorText);
            QCOMPARE(text->brushColor, style.colorBackground);
        }
    }

    void penKeepsTheLastCurveWidthForTheNextClear_data() {
        QTest::addColumn<bool>("genotypes");
        QTest::newRow("allele chart leaves widthB") << false;
        QTest::newRow("genotype chart leaves widthBB") << true;
    }
    void penKeepsTheLastCurveWidthForTheNextClear() {
        QFETCH(bool, genotypes);
        SceneInputs inputs;
        inputs.history = constantHistory(0.5);
        inputs.style.widthB = 5;
        inputs.style.widthBB = 7;
        const int lastWidth = genotypes ? 7 : 5;
        RecordingCanvas canvas;
        // Both functions need the same signature for this choice to compile.
        const auto draw = genotypes ? drawGenotypeChart : drawAlleleChart;
        draw(canvas, inputs.scene());
        QCOMPARE(canvas.rectangles().front().penWidth, 1); // a new surface
        QCOMPARE(canvas.penWidth, lastWidth);

        // clearCalls drops the recorded calls but leaves the pen as it is, so the next rectangle
        // is outlined with the width of the last curve drawn.
        canvas.clearCalls();
        ClearPicture(canvas, inputs.style, 713, 440);
        QCOMPARE(canvas.rectangles().front().penWidth, lastWidth);

        canvas.clearCalls();
        draw(canvas, inputs.scene());
        QCOMPARE(canvas.rectangles().front().penWidth, lastWidth);
    }

    void unchartableGenerationCountsDrawNothing_data() {
        QTest::addColumn<int>("generationCount");
        // The x of a point is found by dividing by the count, so 0 has to be turned away before
        // any point is computed.
        QTest::newRow("G=0") << 0;
        QTest::newRow("G=-1") << -1;
        QTest::newRow("G=INT_MIN") << INT_MIN;
        QTest::newRow("G=301 lies beyond the history") << 301;
        QTest::newRow("G=401 has no tick step") << 401;
        QTest::newRow("G=INT_MAX") << INT_MAX;
    }
    void unchartableGenerationCountsDrawNothing() {
        QFETCH(int, generationCount);
        SceneInputs inputs;
        inputs.history = constantHistory(0.5);
        inputs.generationCount = generationCount;
        RecordingCanvas canvas;
        drawAlleleChart(canvas, inputs.scene());
        drawGenotypeChart(canvas, inputs.scene());
        // Not even the background rectangle may be drawn, so whatever was on the canvas stays.
        QVERIFY(canvas.calls.empty());
        QVERIFY(!isChartableGenerationCount(generationCount));
    }

    void damagedFrequenciesLieFarOffThePicture_data() {
        QTest::addColumn<double>("p");
        QTest::addColumn<std::vector<int>>("alleleRows");
        QTest::addColumn<std::vector<int>>("genotypeStartRows");
        // 2e7 * 275 is 5.5e9, too large for a 32-bit int, so the height is limited to a million
        // pixels either way. The squares of p and 1 - p are positive and go up, while 2p(1 - p) is
        // negative and goes down. With p = -2e7 the signs of the genotypes come out the same.
        QTest::newRow("p=2e7") << 2e7 << std::vector<int>{330 - 1000000, 55 + 1000000}
                               << std::vector<int>{330 - 1000000, 330 + 1000000, 330 - 1000000};
        QTest::newRow("p=-2e7") << -2e7 << std::vector<int>{330 + 1000000, 55 - 1000000}
                                << std::vector<int>{330 - 1000000, 330 + 1000000, 330 - 1000000};
    }
    void damagedFrequenciesLieFarOffThePicture() {
        QFETCH(double, p);
        QFETCH(std::vector<int>, alleleRows);
        QFETCH(std::vector<int>, genotypeStartRows);
        SceneInputs inputs;
        inputs.history = constantHistory(p);
        RecordingCanvas alleles;
        drawAlleleChart(alleles, inputs.scene());
        QCOMPARE(curveAfterLegend(alleles, "h(A)").lines.back().toY, alleleRows[0]);
        QCOMPARE(curveAfterLegend(alleles, "h(a)").lines.back().toY, alleleRows[1]);
        RecordingCanvas genotypes;
        drawGenotypeChart(genotypes, inputs.scene());
        // The start rows are compared here because they carry no lift.
        QCOMPARE(curveAfterLegend(genotypes, "h(AA)").startY, genotypeStartRows[0]);
        QCOMPARE(curveAfterLegend(genotypes, "h(Aa)").startY, genotypeStartRows[1]);
        QCOMPARE(curveAfterLegend(genotypes, "h(aa)").startY, genotypeStartRows[2]);
    }

    void longestRunIsCharted() {
        SceneInputs inputs;
        inputs.history = constantHistory(0.5);
        inputs.generationCount = maxGenerations;
        RecordingCanvas canvas;
        drawAlleleChart(canvas, inputs.scene());
        const RecordedCurve curve = curveAfterLegend(canvas, "h(A)");
        // maxGenerations is the longest run that is drawn: 300 lines of under two pixels each,
        // still ending in the same column as a short run.
        QCOMPARE(curve.lines.size(), std::size_t{300});
        QCOMPARE(curve.lines.back().toX, 618);
    }
};

QTEST_APPLESS_MAIN(ChartsTest)
#include "tst_charts.moc"

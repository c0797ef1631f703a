/*
 * Draws the run without drift over the allele or genotype chart and checks its dashed curves, its
 * legend entry and the pen it leaves behind. The two overlay helpers draw the chart first, clear
 * the recorded calls and then draw the overlay, so the lines they return belong to the overlay
 * alone. In those lines the legend samples come first, followed by one curve after the other, and
 * the tests find a curve by its index.
 */
#include "chart_scene_fixture.h"

#include <QtTest>

using namespace zygora;
using Line = RecordingCanvas::Line;

namespace {

// The lines drawn after the allele chart, by the run without drift.
std::vector<Line> overlayLines(const SceneInputs &inputs, const GenerationHistory &driftFree) {
    // The chart has to come first, so that the overlay starts from the pen the chart leaves;
    // clearCalls keeps that pen.
    RecordingCanvas canvas;
    drawAlleleChart(canvas, inputs.scene());
    canvas.clearCalls();
    drawDriftFreeRun(canvas, inputs.scene(), driftFree);
    return canvas.lines();
}

// The lines drawn after the genotype chart, by the run without drift.
std::vector<Line> genotypeOverlayLines(const SceneInputs &inputs,
                                       const GenerationHistory &driftFree) {
    RecordingCanvas canvas;
    drawGenotypeChart(canvas, inputs.scene());
    canvas.clearCalls();
    drawDriftFreeGenotypes(canvas, inputs.scene(), driftFree);
    return canvas.lines();
}

// The lines of the three curves that the genotype chart of `history` draws, one after the other.
std::vector<Line> genotypeCurveLines(SceneInputs inputs, const GenerationHistory &history) {
    // The inputs are passed by value, so replacing the history here does not touch the caller's
    // scene.
    inputs.history = history;
    RecordingCanvas canvas;
    drawGenotypeChart(canvas, inputs.scene());
    std::vector<Line> lines;
    // These legend texts belong to the dominant-recessive mode. With another mode in the inputs
    // the last two would read h(AB) and h(BB), and the search would not match.
    for (const char *legend : {"h(AA)", "h(Aa)", "h(aa)"}) {
        const RecordedCurve curve = curveAfterLegend(canvas, legend);
        lines.insert(lines.end(), curve.lines.begin(), curve.lines.end());
    }
    return lines;
}

} // namespace

class DriftFreeRunTest : public QObject {
    Q_OBJECT

private slots:
    void curvesAreThinDashedInTheAlleleColours() {
        // The chart's own run stays at 0.5 and the overlay gets 0.3, so a curve drawn from the
        // wrong history would end on row 192 or 193 instead of 248 or 137.
        SceneInputs inputs;
        inputs.history = constantHistory(0.5);
        inputs.style.colorA = 0x00112233;
        inputs.style.colorB = 0x00445566;
        const std::vector<Line> lines = overlayLines(inputs, constantHistory(0.3));
        // Two legend samples, then 50 lines for each allele.
        QCOMPARE(lines.size(), std::size_t{2 + 50 + 50});
        for (const Line &line : lines) {
            QCOMPARE(line.penStyle, PenStyle::Dashed);
            QCOMPARE(line.penWidth, 1);
        }
        // Indices 0 and 1 are the samples, 2 to 51 the lines of A, and 52 to 101 those of a.
        const Line &lastOfA = lines[2 + 49];
        const Line &lastOfB = lines.back();
        // 0.3 of 275 is 82.5, rounded to the even 82.
        QCOMPARE(lastOfA.toY, 330 - 82);
        QCOMPARE(lastOfB.toY, 55 + 82);
        QCOMPARE(lastOfA.toX, 618);
        QCOMPARE(lastOfB.toX, 618);
        QCOMPARE(lastOfA.penColor, inputs.style.colorA);
        QCOMPARE(lastOfB.penColor, inputs.style.colorB);
        QCOMPARE(lines[2].fromX, 55); // from generation 0 on the y axis
        QCOMPARE(lines[2].fromY, 330 - 82);
    }

    void legendEntryStandsRightOfTheOthers() {
        SceneInputs inputs;
        inputs.history = constantHistory(0.5);
        RecordingCanvas canvas;
        // No chart is drawn first: the place of the entry follows from the scene and not from
        // earlier calls.
        drawDriftFreeRun(canvas, inputs.scene(), constantHistory(0.5));
        const RecordingCanvas::Text *text = canvas.findText("ohne Gendrift");
        QVERIFY(text);
        // The entry takes the third legend slot, 205 + 2 * 80 = 365, with its text 30 pixels
        // further on.
        QCOMPARE(text->x, 395);
        QCOMPARE(text->y, 18);
        const std::vector<Line> lines = canvas.lines();
        QCOMPARE(lines[0].fromX, 365);
        QCOMPARE(lines[0].toX, 385);
        // Two samples share the slot, 3 rows above and 3 below row 27, where the other entries
        // have their single sample.
        QCOMPARE(lines[0].fromY, 24);
        QCOMPARE(lines[0].penColor, inputs.style.colorA);
        QCOMPARE(lines[1].fromY, 30);
        QCOMPARE(lines[1].penColor, inputs.style.colorB);
    }

    // The next ClearPicture outlines the picture as it would after the allele chart alone.
    void penIsLeftAsTheAlleleChartLeavesIt() {
        SceneInputs inputs;
        inputs.style.widthB = 7;
        RecordingCanvas canvas;
        drawAlleleChart(canvas, inputs.scene());
        drawDriftFreeRun(canvas, inputs.scene(), constantHistory(0.2));
        // The overlay draws with a dashed pen of width 1, so it must put back the solid pen and
        // the width of the last curve.
        QCOMPARE(canvas.penWidth, 7);
        QCOMPARE(canvas.penStyle, PenStyle::Solid);
    }

    // Over the genotype chart the run without drift shows its genotypes where the genotype chart
    // of that run draws them, thin and dashed in their colours.
    void genotypeCurvesFollowTheRunWithoutDrift_data() {
        QTest::addColumn<double>("drifting");
        QTest::addColumn<double>("withoutDrift");
        QTest::newRow("apart") << 0.5 << 0.3;
        // At 1.0 the second and third genotype are both 0, so this row also checks that the
        // overlay lifts them off the axis by 1 and 2 rows as the chart does.
        QTest::newRow("fixed without drift") << 0.2 << 1.0;
    }
    void genotypeCurvesFollowTheRunWithoutDrift() {
        QFETCH(double, drifting);
        QFETCH(double, withoutDrift);
        SceneInputs inputs;
        inputs.history = constantHistory(drifting);
        inputs.style.colorAA = 0x00112233;
        inputs.style.colorAB = 0x00445566;
        inputs.style.colorBB = 0x00778899;
        const GenerationHistory driftFree = constantHistory(withoutDrift);
        const std::vector<Line> lines = genotypeOverlayLines(inputs, driftFree);
        // Three legend samples, then 49 lines for each genotype (generations 1 to 50).
        QCOMPARE(lines.size(), std::size_t{3 + 3 * 49});
        // The expected places come from the genotype chart itself, drawn with the other history,
        // so rounding and lift need not be repeated here. Pen style and width are left out of that
        // comparison because the chart draws solid curves.
        const std::vector<Line> expected = genotypeCurveLines(inputs, driftFree);
        QCOMPARE(expected.size(), std::size_t{3 * 49});
        const Color colours[] = {inputs.style.colorAA, inputs.style.colorAB, inputs.style.colorBB};
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const Line &line = lines[i];
            QCOMPARE(line.penStyle, PenStyle::Dashed);
            QCOMPARE(line.penWidth, 1);
            // The first three lines are the samples in the order of the colours. After them 49
            // lines belong to each genotype: index 51 gives 48 / 49 = 0, index 52 gives 1, index
            // 101 gives 2.
            QCOMPARE(line.penColor, colours[i < 3 ? i : (i - 3) / 49]);
            if (i < 3)
                continue;
            const Line &drawn = expected[i - 3];
            QCOMPARE(QPoint(line.fromX, line.fromY), QPoint(drawn.fromX, drawn.fromY));
            QCOMPARE(QPoint(line.toX, line.toY), QPoint(drawn.toX, drawn.toY));
        }
    }

    void genotypeLegendEntryStandsRightOfTheGenotypes() {
        SceneInputs inputs;
        RecordingCanvas canvas;
        drawDriftFreeGenotypes(canvas, inputs.scene(), constantHistory(0.5));
        const RecordingCanvas::Text *text = canvas.findText("ohne Gendrift");
        QVERIFY(text);
        // Three genotypes fill three slots, so the entry starts at 205 + 3 * 80 = 445 and its text
        // at 475.
        QCOMPARE(QPoint(text->x, text->y), QPoint(475, 18));
        const std::vector<Line> lines = canvas.lines();
        for (const int i : {0, 1, 2}) {
            // Three samples, 6 rows apart, centred on row 27: 21, 27 and 33.
            QCOMPARE(QPoint(lines[i].fromX, lines[i].fromY), QPoint(445, 21 + 6 * i));
            QCOMPARE(QPoint(lines[i].toX, lines[i].toY), QPoint(465, 21 + 6 * i));
        }
    }

    void penIsLeftAsTheGenotypeChartLeavesIt() {
        SceneInputs inputs;
        inputs.style.widthBB = 5;
        RecordingCanvas canvas;
        drawGenotypeChart(canvas, inputs.scene());
        drawDriftFreeGenotypes(canvas, inputs.scene(), constantHistory(0.2));
        QCOMPARE(canvas.penWidth, 5);
        QCOMPARE(canvas.penStyle, PenStyle::Solid);
    }

    void nothingForAnUnchartableCount() {
        SceneInputs inputs;
        // The overlays must refuse the count on their own, since they can be called without a
        // chart before them.
        inputs.generationCount = 0;
        RecordingCanvas canvas;
        drawDriftFreeRun(canvas, inputs.scene(), constantHistory(0.5));
        drawDriftFreeGenotypes(canvas, inputs.scene(), constantHistory(0.5));
        QVERIFY(canvas.calls.empty());
    }
};

QTEST_APPLESS_MAIN(DriftFreeRunTest)
#include "tst_drift_free_run.moc"

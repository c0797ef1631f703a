#include "chart_scene_fixture.h"

#include <QtTest>

using namespace zygora;
using Line = RecordingCanvas::Line;

namespace {

// The lines drawn after the allele chart, by the run without drift.
std::vector<Line> overlayLines(const SceneInputs &inputs, const GenerationHistory &driftFree) {
    RecordingCanvas canvas;
    drawAlleleChart(canvas, inputs.scene());
    canvas.clearCalls();
    drawDriftFreeRun(canvas, inputs.scene(), driftFree);
    return canvas.lines();
}

} // namespace

class DriftFreeRunTest : public QObject {
    Q_OBJECT

private slots:
    void curvesAreThinDashedInTheAlleleColours() {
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
        drawDriftFreeRun(canvas, inputs.scene(), constantHistory(0.5));
        const RecordingCanvas::Text *text = canvas.findText("ohne Gendrift");
        QVERIFY(text);
        QCOMPARE(text->x, 395);
        QCOMPARE(text->y, 18);
        const std::vector<Line> lines = canvas.lines();
        QCOMPARE(lines[0].fromX, 365);
        QCOMPARE(lines[0].toX, 385);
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
        QCOMPARE(canvas.penWidth, 7);
        QCOMPARE(canvas.penStyle, PenStyle::Solid);
    }

    void nothingForAnUnchartableCount() {
        SceneInputs inputs;
        inputs.generationCount = 0;
        RecordingCanvas canvas;
        drawDriftFreeRun(canvas, inputs.scene(), constantHistory(0.5));
        QVERIFY(canvas.calls.empty());
    }
};

QTEST_APPLESS_MAIN(DriftFreeRunTest)
#include "tst_drift_free_run.moc"

#include "canvas/recording_canvas.h"
#include "core/charts/chart_frame.h"
#include "core/experiment/experiment_chart.h"

#include <QtTest>

#include <cmath>
#include <vector>

using namespace zygora;
using Line = RecordingCanvas::Line;
using Text = RecordingCanvas::Text;

Q_DECLARE_METATYPE(ExperimentModel)

namespace {

constexpr int width = 580;
constexpr int height = 390;
constexpr int generations = 7;

ChartStyle testStyle() {
    ChartStyle style;
    style.colorA = 0x00010203;
    style.colorAB = 0x00040506;
    style.colorAxes = 0x00070809;
    style.colorText = 0x000A0B0C;
    style.colorBackground = 0x000D0E0F;
    return style;
}

// Three populations over seven generations: one fixed, one lost, one mixed.
ExperimentResult threePopulations(ExperimentModel model, double mutation = 0.0) {
    ExperimentSettings settings;
    settings.model = model;
    settings.populationCount = 3;
    settings.values.populationSize = 20;
    settings.values.initialFrequency = 0.5;
    settings.values.generationCount = generations;
    settings.values.mutationAB = mutation;
    return summarizeExperiment(settings, {0.5, 0.6,  0.7,  0.9, 1.0,  1.0,  1.0,  1.0, //
                                          0.5, 0.4,  0.2,  0.1, 0.0,  0.0,  0.0,  0.0, //
                                          0.5, 0.55, 0.45, 0.5, 0.52, 0.61, 0.33, 0.4});
}

struct Polyline {
    std::vector<QPoint> points;
    Color color = 0;
    int penWidth = 0;
    PenStyle penStyle = PenStyle::Solid;
};

// Every run of lines drawn on from a move, in the order drawn.
std::vector<Polyline> polylines(const RecordingCanvas &canvas) {
    std::vector<Polyline> found;
    for (const RecordingCanvas::Call &call : canvas.calls) {
        if (const auto *move = std::get_if<RecordingCanvas::MoveTo>(&call))
            found.push_back({{QPoint(move->x, move->y)}});
        else if (const auto *line = std::get_if<Line>(&call)) {
            Polyline &polyline = found.back();
            polyline.points.emplace_back(line->toX, line->toY);
            polyline.color = line->penColor;
            polyline.penWidth = line->penWidth;
            polyline.penStyle = line->penStyle;
        }
    }
    return found;
}

// The polylines through every generation: the curves, not the frame or the legend.
std::vector<Polyline> curves(const RecordingCanvas &canvas) {
    std::vector<Polyline> found;
    for (const Polyline &polyline : polylines(canvas))
        if (polyline.points.size() == generations + 1)
            found.push_back(polyline);
    return found;
}

std::vector<QPoint> expectedPoints(const std::vector<double> &values) {
    const ChartGeometry g = experimentChartGeometry(width, height);
    const double scaleX = static_cast<double>(g.lengthX) / generations;
    std::vector<QPoint> points;
    for (std::size_t i = 0; i < values.size(); ++i)
        points.emplace_back(g.originX +
                                static_cast<int>(std::lrint(static_cast<double>(i) * scaleX)),
                            g.originY - static_cast<int>(std::nearbyint(g.lengthY * values[i])));
    return points;
}

bool sameLine(const Line &a, const Line &b) {
    return a.fromX == b.fromX && a.fromY == b.fromY && a.toX == b.toX && a.toY == b.toY &&
           a.penColor == b.penColor && a.penWidth == b.penWidth && a.penStyle == b.penStyle;
}

bool sameText(const Text &a, const Text &b) {
    return a.x == b.x && a.y == b.y && a.text == b.text && a.fontColor == b.fontColor;
}

} // namespace

class ExperimentChartTest : public QObject {
    Q_OBJECT

private slots:
    void geometryKeepsTheFrameMarginsAllRound() {
        const ChartGeometry g = experimentChartGeometry(width, height);
        QCOMPARE(g.originX, 55);
        QCOMPARE(g.originY - g.lengthY, 55);
        QCOMPARE(g.originY, height - 55);
        QCOMPARE(g.originX + g.lengthX, width - 55);
    }

    void clearsThePictureAndDrawsTheFrameOfTheChartFrameCode() {
        const ChartStyle style = testStyle();
        RecordingCanvas chart;
        drawExperimentChart(chart, threePopulations(ExperimentModel::WrightFisher), style, width,
                            height);
        RecordingCanvas frame;
        const ChartGeometry g = experimentChartGeometry(width, height);
        DrawChartFrame(frame, style, g, generations, static_cast<double>(g.lengthX) / generations,
                       "Allelfrequenz p", false);

        QCOMPARE(chart.rectangles().size(), 1u);
        const auto clear = chart.rectangles().front();
        QCOMPARE(QRect(clear.left, clear.top, clear.right, clear.bottom),
                 QRect(0, 0, width, height));
        QCOMPARE(clear.brushColor, style.colorBackground);
        const auto chartLines = chart.lines();
        const auto frameLines = frame.lines();
        QVERIFY(frameLines.size() > 20);
        for (std::size_t i = 0; i < frameLines.size(); ++i)
            QVERIFY2(sameLine(chartLines[i], frameLines[i]), qPrintable(QString::number(i)));
        const auto chartTexts = chart.texts();
        for (std::size_t i = 0; i < frame.texts().size(); ++i)
            QVERIFY(sameText(chartTexts[i], frame.texts()[i]));
    }

    void drawsEachPopulationThinAndTheMeansBoldOnTop_data() {
        QTest::addColumn<ExperimentModel>("model");
        QTest::addColumn<double>("mutation");
        QTest::addColumn<bool>("withExpectedHeterozygosity");
        QTest::newRow("Wright-Fisher without selection or mutation: expected 2pq dotted")
            << ExperimentModel::WrightFisher << 0.0 << true;
        QTest::newRow("Wright-Fisher with mutation: expected 2pq dotted")
            << ExperimentModel::WrightFisher << 1.0 << true;
        QTest::newRow("main window's model: no theory")
            << ExperimentModel::MainWindow << 0.0 << false;
    }
    void drawsEachPopulationThinAndTheMeansBoldOnTop() {
        QFETCH(ExperimentModel, model);
        QFETCH(double, mutation);
        QFETCH(bool, withExpectedHeterozygosity);
        const ChartStyle style = testStyle();
        const ExperimentResult result = threePopulations(model, mutation);
        RecordingCanvas canvas;
        drawExperimentChart(canvas, result, style, width, height);

        const std::vector<Polyline> drawn = curves(canvas);
        QCOMPARE(drawn.size(), 3u + 2u + (withExpectedHeterozygosity ? 1u : 0u));
        for (int i = 0; i < 3; ++i) {
            const auto curve = result.curve(i);
            QCOMPARE(drawn[i].points, expectedPoints({curve.begin(), curve.end()}));
            QCOMPARE(drawn[i].penWidth, 1);
            QCOMPARE(drawn[i].penStyle, PenStyle::Solid);
        }
        QVERIFY(drawn[0].color != drawn[1].color && drawn[1].color != drawn[2].color);

        std::vector<double> meanP, meanH;
        for (const GenerationSummary &summary : result.generations) {
            meanP.push_back(summary.meanFrequency);
            meanH.push_back(summary.meanHeterozygosity);
        }
        const Polyline &heterozygosity = drawn[3];
        QCOMPARE(heterozygosity.points, expectedPoints(meanH));
        QCOMPARE(heterozygosity.color, style.colorAB);
        QCOMPARE(heterozygosity.penWidth, 3);
        const Polyline &frequency = drawn[4];
        QCOMPARE(frequency.points, expectedPoints(meanP));
        QCOMPARE(frequency.color, style.colorA);
        QCOMPARE(frequency.penWidth, 3);
        QCOMPARE(frequency.penStyle, PenStyle::Solid);
        QCOMPARE(canvas.findText("Mittel p") != nullptr, true);
        QCOMPARE(canvas.findText("2pq erwartet") != nullptr, withExpectedHeterozygosity);
        if (!withExpectedHeterozygosity)
            return;
        const Polyline &expected = drawn[5];
        std::vector<double> expectedH;
        for (const ExpectedGeneration &g : result.expectation->course.generations)
            expectedH.push_back(g.meanHeterozygosity);
        QCOMPARE(expected.points, expectedPoints(expectedH));
        QCOMPARE(expected.penStyle, PenStyle::Dotted);
        QCOMPARE(expected.color, style.colorAxes);
        QCOMPARE(canvas.penStyle, PenStyle::Solid);
    }

    void runWithoutGenerationsLeavesTheClearedPicture() {
        ExperimentSettings settings;
        settings.populationCount = 2;
        settings.values.generationCount = 0;
        RecordingCanvas canvas;
        drawExperimentChart(canvas, summarizeExperiment(settings, {0.5, 0.5}), testStyle(), width,
                            height);
        QCOMPARE(canvas.rectangles().size(), 1u);
        QVERIFY(canvas.lines().empty());
        QVERIFY(canvas.texts().empty());
    }

    void histogramBarsAreAsHighAsTheirClasses() {
        ExperimentSettings settings;
        settings.populationCount = 6;
        settings.values.generationCount = 1;
        // Final p in the classes 0.0 (twice), 0.5, and 0.9 (three times, 1.0 included).
        const ExperimentResult result = summarizeExperiment(
            settings, {0.5, 0.0, 0.5, 0.09, 0.5, 0.55, 0.5, 0.9, 0.5, 0.95, 0.5, 1.0});
        const ChartStyle style = testStyle();
        constexpr int w = 340, h = 146; // bars up to 90 pixels high
        RecordingCanvas canvas;
        drawFinalFrequencyHistogram(canvas, result, style, w, h);

        const auto rectangles = canvas.rectangles();
        QCOMPARE(rectangles.size(), 1u + 3u); // the cleared picture, then one bar per filled class
        QCOMPARE(rectangles[0].brushColor, style.colorBackground);
        const auto barHeight = [](const RecordingCanvas::Rectangle &bar) {
            return bar.bottom - bar.top;
        };
        const auto &classZero = rectangles[1], &classFive = rectangles[2],
                   &classNine = rectangles[3];
        QVERIFY(classZero.right <= classFive.left && classFive.right <= classNine.left);
        QCOMPARE(classZero.bottom, classNine.bottom);
        QCOMPARE(barHeight(classNine), 3 * barHeight(classFive));
        QCOMPARE(barHeight(classZero), 2 * barHeight(classFive));
        QCOMPARE(classNine.brushColor, style.colorA);
        for (const char *count : {"0", "1", "2", "3"})
            QVERIFY2(canvas.findText(count), count);
        QCOMPARE(canvas.findText("3")->y + 14, classNine.top);
        for (const char *label : {"0.0", "0.5", "1.0"})
            QVERIFY2(canvas.findText(label), label);
        for (const Text &text : canvas.texts()) {
            QVERIFY2(text.x >= 0 && text.x + 20 <= w, text.text.c_str());
            QCOMPARE(text.brushColor, style.colorBackground);
        }
    }
};

QTEST_APPLESS_MAIN(ExperimentChartTest)
#include "tst_experiment_chart.moc"

/*
 * Draws the experiment chart and the final-frequency histogram on a canvas that records its calls,
 * and checks the recorded points, colours and texts. Helpers build small results from hand-written
 * frequencies, cut the recorded calls into polylines and compute where the same values should land
 * on a panel. Curves are identified by their place in the drawing order, so drawing them in
 * another order moves the indices used in the checks. The layout comes from experimentChartPanels,
 * called with the picture size that is also used for drawing, and is checked by itself as well.
 */
#include "canvas/recording_canvas.h"
#include "core/charts/chart_frame.h"
#include "core/experiment/experiment_chart.h"
#include "core/text/number_text.h"

#include <QtTest>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

using namespace zygora;
using Line = RecordingCanvas::Line;
using Text = RecordingCanvas::Text;

Q_DECLARE_METATYPE(ExperimentModel)

namespace {

constexpr int width = 580;
constexpr int height = 390;
// Each row of frequencies below holds one value more than this, the start included, so a curve has
// 8 points. curves() recognises curves by that count, and the rows must grow or shrink with it.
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
    // The values run population by population, eight for each. The third population stays strictly
    // between 0 and 1, so F_ST has a value in every generation and the tests may call value() on
    // it.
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
            // A line extends the newest polyline, so a move has to come first. Only its end is
            // stored, as its start is the point already there.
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
    // Keeps the order of drawing, which the tests rely on for their indices. With 7 generations a
    // curve has 8 points, while a stroke of one line has two and drops out.
    for (const Polyline &polyline : polylines(canvas))
        if (polyline.points.size() == generations + 1)
            found.push_back(polyline);
    return found;
}

// The points of values 0 .. 1 (0 .. top) on the panel.
std::vector<QPoint> expectedPoints(const std::vector<double> &values, const ChartPanel &panel) {
    const ChartGeometry &g = panel.geometry;
    // Needs at least two values, as the axis is divided by the number of steps. On the 580-pixel
    // picture it is 470 pixels long, so eight values lie 470 / 7 = 67.14 apart and the second
    // lands at x = 55 + 67 = 122.
    const double scaleX = static_cast<double>(g.lengthX) / static_cast<double>(values.size() - 1);
    std::vector<QPoint> points;
    // Rows count downwards, so the height of a value is subtracted from the axis row. Dividing by
    // top spreads the panel's range over its height: with top 0.5 a value of 0.25 lies half way
    // up. The drawing has to round to the same pixels, as the points are compared exactly.
    for (std::size_t i = 0; i < values.size(); ++i)
        points.emplace_back(
            g.originX + static_cast<int>(std::lrint(static_cast<double>(i) * scaleX)),
            g.originY - static_cast<int>(std::nearbyint(g.lengthY / panel.top * values[i])));
    return points;
}

ExperimentChartPanels panelsOf(const ExperimentResult &result) {
    return experimentChartPanels(width, height, result.islands.has_value());
}

// Islands of 50 with migration: F_ST observed and expected.
ExperimentResult islands() {
    // With migration set, the result carries the island model but no expected 2pq, unlike
    // threePopulations() under Wright-Fisher.
    ExperimentSettings settings;
    settings.populationCount = 3;
    settings.values.populationSize = 50;
    settings.values.generationCount = generations;
    settings.migration = 0.1;
    return summarizeExperiment(settings, {0.5, 0.6,  0.7,  0.9, 1.0,  1.0,  0.9,  0.8, //
                                          0.5, 0.4,  0.2,  0.1, 0.0,  0.1,  0.2,  0.3, //
                                          0.5, 0.55, 0.45, 0.5, 0.52, 0.61, 0.33, 0.4});
}

// Texts that stand between the rows `top` and `bottom`.
std::vector<std::string> textsBetween(const RecordingCanvas &canvas, int top, int bottom) {
    std::vector<std::string> found;
    for (const Text &text : canvas.texts())
        if (text.y >= top && text.y < bottom)
            found.push_back(text.text);
    return found;
}

bool holds(const std::vector<std::string> &texts, const std::string &text) {
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

} // namespace

class ExperimentChartTest : public QObject {
    Q_OBJECT

private slots:
    void panelsStackWithinTheMarginsWithoutOverlapping_data() {
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<bool>("withFixationIndex");
        QTest::newRow("window's size, 2pq below p") << QSize(580, 390) << false;
        QTest::newRow("window's size, with F_ST") << QSize(580, 390) << true;
        QTest::newRow("projector, with F_ST") << QSize(1500, 900) << true;
    }
    void panelsStackWithinTheMarginsWithoutOverlapping() {
        QFETCH(QSize, picture);
        QFETCH(bool, withFixationIndex);
        const ExperimentChartPanels panels =
            experimentChartPanels(picture.width(), picture.height(), withFixationIndex);
        std::vector<ChartPanel> stack{panels.frequency, panels.heterozygosity};
        if (panels.fixationIndex)
            stack.push_back(*panels.fixationIndex);
        QCOMPARE(stack.size(), withFixationIndex ? 3u : 2u);
        QCOMPARE(stack.front().geometry.originY - stack.front().geometry.lengthY, 55);
        QCOMPARE(stack.back().geometry.originY, picture.height() - 55);
        for (std::size_t i = 0; i < stack.size(); ++i) {
            const ChartGeometry &g = stack[i].geometry;
            QCOMPARE(g.originX, 55);
            QCOMPARE(g.originX + g.lengthX, picture.width() - 55);
            // The frequency panel is twice as high as the one below it, and the two lower panels
            // are equally high. Three pixels of slack absorb the rounding to whole rows, so
            // heights of 101, 50 and 50 pass.
            if (i > 0) {
                const ChartGeometry &above = stack[i - 1].geometry;
                QVERIFY(g.originY - g.lengthY >= above.originY + 40);
                QVERIFY(std::abs(above.lengthY - (i == 1 ? 2 : 1) * g.lengthY) <= 3);
            }
        }
        // 2pq is largest at p = 0.5, where it is 2 * 0.5 * 0.5 = 0.5, so its panel ends there and
        // not at 1.
        QCOMPARE(panels.frequency.top, 1.0);
        QCOMPARE(panels.heterozygosity.top, 0.5);
        if (withFixationIndex)
            QCOMPARE(panels.fixationIndex->top, 1.0);
    }

    void everyPanelSaysWhatItCarriesAndTheLowestNumbersTheGenerations_data() {
        QTest::addColumn<bool>("withFixationIndex");
        QTest::newRow("main window's model: p and 2pq") << false;
        QTest::newRow("islands: p, 2pq and F_ST") << true;
    }
    void everyPanelSaysWhatItCarriesAndTheLowestNumbersTheGenerations() {
        QFETCH(bool, withFixationIndex);
        const ExperimentResult result =
            withFixationIndex ? islands() : threePopulations(ExperimentModel::MainWindow);
        const ChartStyle style = testStyle();
        RecordingCanvas chart;
        drawExperimentChart(chart, result, style, width, height);
        const ExperimentChartPanels panels = panelsOf(result);

        // The background is the only rectangle of the chart. QRect takes a width and a height
        // where right and bottom are passed, which comes to the same here because left and top are
        // 0.
        QCOMPARE(chart.rectangles().size(), 1u);
        const auto clear = chart.rectangles().front();
        QCOMPARE(QRect(clear.left, clear.top, clear.right, clear.bottom),
                 QRect(0, 0, width, height));
        QCOMPARE(clear.brushColor, style.colorBackground);

        std::vector<std::pair<ChartPanel, std::string>> titled{
            {panels.frequency, "Allelfrequenz p"}, {panels.heterozygosity, "Heterozygotie 2pq"}};
        if (withFixationIndex)
            titled.emplace_back(*panels.fixationIndex, "Fixierungsindex F_ST");
        // Walks down the picture. Title and scale of a panel are looked for from below the
        // previous axis down to its own axis row, so a label of one panel cannot satisfy the check
        // of the next.
        int above = 0;
        for (const auto &[panel, title] : titled) {
            const ChartGeometry &g = panel.geometry;
            const auto texts = textsBetween(chart, above, g.originY + 1);
            QVERIFY2(holds(texts, title), title.c_str());
            QVERIFY2(holds(texts, "0.0") && holds(texts, fixedText(panel.top, 1)), title.c_str());
            // The loop binds references into titled, so comparing addresses finds the last panel.
            // If the loop copied its elements, no address would match.
            const bool lowest = &panel == &titled.back().first;
            // These rows lie in the gap of at least 40 below an axis. The axis title and the last
            // generation's number have to stand there under the lowest panel and be missing under
            // the others.
            const auto below = textsBetween(chart, g.originY + 1, g.originY + 40);
            QCOMPARE(holds(below, "Generation"), lowest);
            QCOMPARE(holds(below, std::to_string(generations)), lowest);
            above = g.originY + 1;
        }
        for (const Text &text : chart.texts())
            QVERIFY2(text.x >= 0 && text.x < width && text.y >= 0 && text.y + 14 <= height,
                     text.text.c_str());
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
        const ExperimentChartPanels panels = panelsOf(result);
        RecordingCanvas canvas;
        drawExperimentChart(canvas, result, style, width, height);

        // The order is the populations (0 to 2), mean p (3) and mean 2pq (4), then under
        // Wright-Fisher the expected 2pq (5), F_ST (6) and its expectation (7). Later lines cover
        // earlier ones, which puts the bold means over the thin curves.
        const std::vector<Polyline> drawn = curves(canvas);
        // Wright-Fisher adds the expected 2pq, and the F_ST of its populations with the island
        // model's beside it.
        QCOMPARE(drawn.size(), 3u + 2u + (withExpectedHeterozygosity ? 3u : 0u));
        for (int i = 0; i < 3; ++i) {
            const auto curve = result.curve(i);
            QCOMPARE(drawn[i].points,
                     expectedPoints({curve.begin(), curve.end()}, panels.frequency));
            QCOMPARE(drawn[i].penWidth, 1);
            QCOMPARE(drawn[i].penStyle, PenStyle::Solid);
        }
        QVERIFY(drawn[0].color != drawn[1].color && drawn[1].color != drawn[2].color);

        std::vector<double> meanP, meanH;
        for (const GenerationSummary &summary : result.generations) {
            meanP.push_back(summary.meanFrequency);
            meanH.push_back(summary.meanHeterozygosity);
        }
        const Polyline &frequency = drawn[3];
        QCOMPARE(frequency.points, expectedPoints(meanP, panels.frequency));
        QCOMPARE(frequency.color, style.colorA);
        QCOMPARE(frequency.penWidth, 3);
        QCOMPARE(frequency.penStyle, PenStyle::Solid);
        const Polyline &heterozygosity = drawn[4];
        QCOMPARE(heterozygosity.points, expectedPoints(meanH, panels.heterozygosity));
        QCOMPARE(heterozygosity.color, style.colorAB);
        QCOMPARE(heterozygosity.penWidth, 3);
        QVERIFY(canvas.findText("Mittel p"));
        QCOMPARE(canvas.findText("erwartet") != nullptr, withExpectedHeterozygosity);
        // From here on expectation, islands and the F_ST panel are dereferenced, and the main
        // window's model has none of them.
        if (!withExpectedHeterozygosity)
            return;
        const Polyline &expected = drawn[5];
        std::vector<double> expectedH;
        for (const ExpectedGeneration &g : result.expectation->course.generations)
            expectedH.push_back(g.meanHeterozygosity);
        QCOMPARE(expected.points, expectedPoints(expectedH, panels.heterozygosity));
        QCOMPARE(expected.penStyle, PenStyle::Dotted);
        QCOMPARE(expected.color, style.colorAxes);
        // After the dotted curve the pen has to be solid again, or whatever is drawn next would
        // come out dotted.
        QCOMPARE(canvas.penStyle, PenStyle::Solid);

        // Without migration the populations drift apart towards F_ST = 1.
        std::vector<double> observedF;
        for (const GenerationSummary &summary : result.generations)
            observedF.push_back(fixationIndex(summary).value());
        QCOMPARE(drawn[6].points, expectedPoints(observedF, *panels.fixationIndex));
        QCOMPARE(drawn[7].points,
                 expectedPoints(result.islands->fixationIndex, *panels.fixationIndex));
        QCOMPARE(drawn[7].penStyle, PenStyle::Dotted);
    }

    // Without an expected 2pq the observed F_ST moves up to index 5 and its expectation to 6. The
    // observed curve is bold like the means.
    void islandsShowTheirFixationIndexAndTheIslandModels() {
        const ExperimentResult result = islands();
        const ExperimentChartPanels panels = panelsOf(result);
        const ChartStyle style = testStyle();
        RecordingCanvas canvas;
        drawExperimentChart(canvas, result, style, width, height);

        const std::vector<Polyline> drawn = curves(canvas);
        // Populations, mean p, mean 2pq (no chain with migration), F_ST and its expectation.
        QCOMPARE(drawn.size(), 3u + 2u + 2u);
        std::vector<double> observed;
        for (const GenerationSummary &summary : result.generations)
            observed.push_back(fixationIndex(summary).value());
        QCOMPARE(drawn[5].points, expectedPoints(observed, *panels.fixationIndex));
        QCOMPARE(drawn[5].penWidth, 3);
        QCOMPARE(drawn[6].points,
                 expectedPoints(result.islands->fixationIndex, *panels.fixationIndex));
        QCOMPARE(drawn[6].penStyle, PenStyle::Dotted);
    }

    void thousandGenerationsAreNumberedInHundreds() {
        ExperimentSettings settings;
        settings.populationCount = 1;
        settings.values.generationCount = 1000;
        RecordingCanvas canvas;
        drawExperimentChart(canvas, summarizeExperiment(settings, std::vector<double>(1001, 0.5)),
                            testStyle(), width, height);
        for (const char *label : {"0", "100", "500", "1000"})
            QVERIFY2(canvas.findText(label), label);
        // Numbering in steps of 100 leaves out 50. The label 500 contains those digits, so the
        // search has to match whole texts for this check to hold.
        QVERIFY(!canvas.findText("50"));
    }

    // With no generations each population has its start value alone, and there is no second point
    // to draw a line to. The chart then stops after clearing, before any frame, scale or legend.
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
        // The fullest class holds three populations and takes 90 pixels, so each population is
        // worth 30 and the bars are 60, 30 and 90 high. As 90 divides by 3, no rounding disturbs
        // the exact multiples.
        QCOMPARE(barHeight(classNine), 3 * barHeight(classFive));
        QCOMPARE(barHeight(classZero), 2 * barHeight(classFive));
        QCOMPARE(classNine.brushColor, style.colorA);
        for (const char *count : {"0", "1", "2", "3"})
            QVERIFY2(canvas.findText(count), count);
        // A text is taken as 14 rows high with y at its top, so the count stands directly on its
        // bar.
        QCOMPARE(canvas.findText("3")->y + 14, classNine.top);
        for (const char *label : {"0.0", "0.5", "1.0"})
            QVERIFY2(canvas.findText(label), label);
        for (const Text &text : canvas.texts()) {
            QVERIFY2(text.x >= 0 && text.x + 20 <= w, text.text.c_str());
            QCOMPARE(text.brushColor, style.colorBackground);
        }
    }
};

// The canvas only records, so no application object is needed. The moc include has to follow the
// class, because Q_OBJECT in a .cpp file needs its generated code in the same file.
QTEST_APPLESS_MAIN(ExperimentChartTest)
#include "tst_experiment_chart.moc"

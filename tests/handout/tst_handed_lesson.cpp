/*
 * Covers the way a lesson travels with a run: telling a link from a file name on the command line,
 * printing a link that decodes to the same setup, and deciding whether a finished run still
 * belongs to the lesson that was loaded. It also compares the empty chart with the full one by
 * recording the drawing calls of both on canvases. The helpers at the top reduce recorded calls to
 * tuples, so that one sequence can be tested as the beginning of another.
 */
#include "charts/chart_scene_fixture.h"
#include "core/charts/chart_layout.h"
#include "core/handout/handed_lesson.h"

#include <QtTest>

#include <tuple>

using namespace zygora;

namespace {

// Both overloads must be declared before begins, whose unqualified call would otherwise not find
// them in this unnamed namespace.
auto fieldsOf(const RecordingCanvas::Line &line) {
    return std::tuple(line.fromX, line.fromY, line.toX, line.toY, line.penColor, line.penWidth,
                      line.penStyle);
}

auto fieldsOf(const RecordingCanvas::Text &text) {
    return std::tuple(text.x, text.y, text.text, text.fontColor, text.brushColor);
}

// Whether `part` is how `whole` begins.
template <typename Call>
bool begins(const std::vector<Call> &whole, const std::vector<Call> &part) {
    // Keeps the loop from reading past the end of the shorter sequence.
    if (part.size() > whole.size())
        return false;
    for (std::size_t i = 0; i < part.size(); ++i)
        if (fieldsOf(whole[i]) != fieldsOf(part[i]))
            return false;
    return true;
}

// Gives the third guided experiment an ExperimentSetup so the tests can see whether it is kept or
// dropped. The rows that change the run need a lesson whose mode is not Intermediate and whose
// chart is Genotype; with another choice the mode row would change nothing.
GuidedExperiment loaded() {
    GuidedExperiment lesson = guidedExperiments().at(2);
    lesson.setup.experiment = ExperimentSetup{};
    return lesson;
}

} // namespace

class HandedLessonTest : public QObject {
    Q_OBJECT

private slots:
    void linkArgumentsAreTold_data() {
        QTest::addColumn<QString>("argument");
        QTest::addColumn<bool>("link");
        QTest::newRow("whole address") << "https://schule.example/zygora.html#v1&N=100" << true;
        QTest::newRow("fragment with #") << "#v1&N=100" << true;
        QTest::newRow("a hash alone") << "#" << true;
        QTest::newRow("fragment alone") << "v1&N=100" << true;
        // A number other than 1 after the "v" still marks a link, as long as an "&" follows.
        QTest::newRow("another version") << "v23&N=100" << true;
        QTest::newRow("file name") << "Versuch 1.zgp" << false;
        QTest::newRow("version without entries") << "v1" << false;
        // Starts with "v" and contains "&" like a link, but letters instead of digits stand
        // between them, so it is taken as a file name.
        QTest::newRow("name beginning with v") << "verlauf&alt.zgp" << false;
        QTest::newRow("v and no number") << "v&N=100" << false;
        QTest::newRow("option") << "--version" << false;
        QTest::newRow("empty") << "" << false;
    }
    void linkArgumentsAreTold() {
        QFETCH(QString, argument);
        QFETCH(bool, link);
        QCOMPARE(looksLikeSetupLink(argument.toStdString()), link);
    }

    void printedLinkLeadsToThePublishedPage() {
        const LessonSetup setup = loaded().setup;
        const std::string link = pageLink(setup);
        QVERIFY(link.starts_with(std::string(defaultPageAddress) + "#v1&"));
        // The whole address is decoded here, not just the fragment, and std::get throws if the
        // result is not a setup.
        QVERIFY(std::get<LessonSetup>(decodeSetupLink(link)) == setup);
    }

    void lessonHoldsWhileTheRunIsItsOwn_data() {
        QTest::addColumn<int>("change"); // 0 none, 1 a start value, 2 the drift, 3 the mode
        QTest::addColumn<bool>("holds");
        QTest::newRow("unchanged") << 0 << true;
        QTest::newRow("population changed") << 1 << false;
        QTest::newRow("drift confirmed otherwise") << 2 << false;
        QTest::newRow("other mode") << 3 << false;
    }
    void lessonHoldsWhileTheRunIsItsOwn() {
        QFETCH(int, change);
        QFETCH(bool, holds);
        const GuidedExperiment lesson = loaded();
        StartValues values = lesson.setup.values;
        InheritanceMode mode = lesson.setup.mode;
        if (change == 1)
            values.populationSize += 1;
        if (change == 2)
            values.driftEnabled = !values.driftEnabled;
        if (change == 3)
            mode = InheritanceMode::Intermediate;

        // Allele is passed because the lesson has Genotype, so the chart in the result tells whose
        // choice won. Values and mode come from the run in each case; title, task, lookFor and
        // experiment stay only while the lesson holds.
        const GuidedExperiment inUse = lessonInUse(lesson, values, mode, ChartKind::Allele);
        QCOMPARE(inUse.setup.values, values);
        QCOMPARE(inUse.setup.mode, mode);
        QCOMPARE(inUse.title, holds ? lesson.title : std::string());
        QCOMPARE(inUse.setup.task, holds ? lesson.setup.task : std::string());
        QCOMPARE(inUse.lookFor, holds ? lesson.lookFor : std::string());
        QCOMPARE(inUse.setup.experiment.has_value(), holds);
        QVERIFY(inUse.setup.chart == (holds ? ChartKind::Genotype : ChartKind::Allele));
    }

    // With no lesson there is nothing to hold, so the texts are empty and the chart and mode
    // passed in are kept.
    void withoutLessonTheRunStandsAlone() {
        const GuidedExperiment inUse = lessonInUse(
            std::nullopt, defaultStartValues(), InheritanceMode::Intermediate, ChartKind::Genotype);
        QVERIFY(inUse.title.empty() && inUse.setup.task.empty() && !inUse.setup.experiment);
        QVERIFY(inUse.setup.chart == ChartKind::Genotype);
        QCOMPARE(inUse.setup.mode, InheritanceMode::Intermediate);
    }

    // The empty chart is its chart's beginning: the frame and title, then no legend or curve.
    void emptyChartIsTheFrameOfItsChart_data() {
        QTest::addColumn<bool>("genotypes");
        QTest::newRow("allele chart") << false;
        QTest::newRow("genotype chart") << true;
    }
    void emptyChartIsTheFrameOfItsChart() {
        QFETCH(bool, genotypes);
        const ChartKind kind = genotypes ? ChartKind::Genotype : ChartKind::Allele;
        SceneInputs inputs;
        inputs.history = constantHistory(0.3);
        RecordingCanvas full, empty;
        // Both canvases record the same scene, so a difference between them comes from the drawing
        // function alone.
        drawChartOfKind(full, inputs.scene(), kind, std::nullopt);
        drawEmptyChartOfKind(empty, inputs.scene(), kind);

        // Order counts as well as content: the empty chart's calls must be the first calls of the
        // full chart.
        QVERIFY(begins(full.lines(), empty.lines()));
        QVERIFY(begins(full.texts(), empty.texts()));
        QVERIFY(empty.findText(genotypes ? genotypeChartTitle : alleleChartTitle));
        // The check of begins above has already ensured that the full chart has at least as many
        // texts, so this unsigned difference cannot wrap around.
        QVERIFY(empty.findText("Generation"));
        // Only the legend's texts are missing, one for each curve.
        QCOMPARE(full.texts().size() - empty.texts().size(), std::size_t(genotypes ? 3 : 2));
        // The curves must add more than 40 lines, so a full chart that lost them would not pass as
        // complete.
        QVERIFY(full.lines().size() > empty.lines().size() + 40);
        QCOMPARE(empty.rectangles().size(), std::size_t(1)); // the picture cleared
    }
};

// Runs without an application object, which suffices because the charts are drawn on recording
// canvases and no window is opened.
QTEST_APPLESS_MAIN(HandedLessonTest)
#include "tst_handed_lesson.moc"

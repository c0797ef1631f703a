/*
 * Checks the list of guided experiments against what it promises to readers. Each setup must
 * survive being written as a link and decoded again, and its text must agree with its drift
 * setting. For some experiments the claimed outcome is recomputed with a drift-free run, so a
 * change to start values or to the simulation can make a text untrue and fail here.
 */
#include "core/handout/guided_experiments.h"
#include "core/simulation/generation_step.h"

#include <QtTest>

#include <cmath>
#include <set>

using namespace zygora;

namespace {

// Numbers count from 1, so 3 means index 2. at() throws for a number outside the list, and 0 is
// caught too because -1 becomes a huge index.
GuidedExperiment numbered(int number) {
    return guidedExperiments().at(static_cast<std::size_t>(number - 1));
}

double frequencyAAt(const GuidedExperiment &experiment, int generation) {
    return driftFreeRun(experiment.setup.values).frequencyA[static_cast<std::size_t>(generation)];
}

} // namespace

class TestGuidedExperiments : public QObject {
    Q_OBJECT

private slots:
    void eachLoadsThroughItsLink() {
        const auto experiments = guidedExperiments();
        QCOMPARE(experiments.size(), std::size_t(8));
        std::set<std::string> titles;
        for (const GuidedExperiment &experiment : experiments) {
            titles.insert(experiment.title);
            const std::string link = setupLinkFragment(experiment.setup);
            const SetupLinkReading reading = decodeSetupLink(link);
            // Null when the reading holds something other than a setup; the check that follows
            // leaves the test before the pointer is used.
            const auto *decoded = std::get_if<LessonSetup>(&reading);
            QVERIFY2(decoded, experiment.title.c_str());
            QVERIFY2(*decoded == experiment.setup, experiment.title.c_str());
            QVERIFY2(!experiment.setup.task.empty() && !experiment.lookFor.empty(),
                     experiment.title.c_str());
            if (experiment.setup.experiment)
                QVERIFY2(isRunnable(experimentSettings(experiment.setup)),
                         experiment.title.c_str());
        }
        // The set drops repeated titles, so equal sizes mean that no two experiments share one.
        QCOMPARE(titles.size(), experiments.size());
    }

    // A task that says drift is off has drift off; drift off elsewhere would go unmentioned.
    void driftIsOffWhereTheTaskSaysSo() {
        for (const GuidedExperiment &experiment : guidedExperiments()) {
            // The phrase is matched word for word, so rewording it in a task makes this test fail.
            const bool saysOff =
                experiment.setup.task.find("Gendrift ist ausgeschaltet") != std::string::npos;
            QCOMPARE(!experiment.setup.values.driftEnabled, saysOff);
        }
    }

    // What the texts to look for claim, from the runs themselves.
    void lethalRecessiveFallsBelowFivePercentBy50() {
        QVERIFY(1.0 - frequencyAAt(numbered(3), 50) < 0.05);
        // The second bound shows that the fall takes time: the share is still above 5 percent at
        // generation 10.
        QVERIFY(1.0 - frequencyAAt(numbered(3), 10) > 0.05);
    }

    void heterozygoteAdvantageEndsNearOneHalf() {
        const GuidedExperiment experiment = numbered(4);
        QVERIFY(std::abs(frequencyAAt(experiment, experiment.setup.values.generationCount) - 0.5) <
                0.01);
    }

    void mutationLeavesAboutAnEighthAfter200() {
        const double p = frequencyAAt(numbered(5), 200);
        QVERIFY2(p > 0.12 && p < 0.145, std::to_string(p).c_str());
    }
};

QTEST_GUILESS_MAIN(TestGuidedExperiments)
#include "tst_guided_experiments.moc"

/*
 * Runs whole experiments and compares them with the main window's ComputeGenerations fed with the
 * same digits, with formulas of population genetics, and with pinned numbers. experiment() fills
 * the settings and run() insists on a result, while pooledEnd() and allowsFixationChance() turn
 * several seeded runs into one statistical check. Those checks use fixed seeds, so they come out
 * the same each time. Further tests cover the control object with its threads, progress and cancel
 * flag, and the settings that runExperiment refuses with an exception.
 */
#include "core/experiment/experiment_run.h"
#include "core/experiment/fixation_theory.h"
#include "core/experiment/population_models.h"
#include "core/experiment/population_random.h"
#include "core/simulation/generation_step.h"
#include "scripted_draws.h"

#include <QtTest>

#include <algorithm>
#include <atomic>
#include <bit>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <thread>
#include <vector>

using namespace zygora;

// Types used in QTest data columns have to be declared as meta types, and that in the global
// namespace.
Q_DECLARE_METATYPE(ExperimentModel)
Q_DECLARE_METATYPE(std::optional<Bottleneck>)

namespace {

ExperimentSettings experiment(ExperimentModel model, int populations, int populationSize, double p,
                              int generations, std::uint64_t seed) {
    // Fitness, mutation, migration and bottleneck stay at their defaults, and tests change them on
    // the returned copy. The seed is filled in, so a run with these settings can be repeated
    // exactly.
    ExperimentSettings settings;
    settings.model = model;
    settings.populationCount = populations;
    settings.seed = seed;
    settings.values.populationSize = populationSize;
    settings.values.initialFrequency = p;
    settings.values.generationCount = generations;
    return settings;
}

ExperimentResult run(const ExperimentSettings &settings, int threads = 2) {
    ExperimentControl control;
    control.threadCount = threads;
    auto result = runExperiment(settings, control);
    // QVERIFY cannot be used here, because on failure it returns without a value, so a missing
    // result ends the whole program. No cancel flag is set, hence an empty result has no
    // legitimate cause.
    if (!result)
        qFatal("an experiment without cancel ended without a result");
    return *std::move(result);
}

std::vector<double> history(const StartValues &values, const DrawSource &draw) {
    GenerationHistory history;
    ComputeGenerations(values, true, draw, history);
    // Cuts the history down to the start and the generations asked for. The count is clamped
    // before one is added: 50 generations give 51 values, and a negative count gives the start
    // alone.
    const auto length =
        static_cast<std::size_t>(std::clamp(values.generationCount, 0, maxGenerations)) + 1;
    return {history.frequencyA.begin(),
            history.frequencyA.begin() + static_cast<std::ptrdiff_t>(length)};
}

// Final counts of four experiments of the largest size, each with a seed of its own.
struct PooledEnd {
    double populations = 0;
    double fixed = 0;
    double mixed = 0;
    std::optional<ExperimentExpectation> expectation;
};

PooledEnd pooledEnd(ExperimentSettings settings) {
    PooledEnd pooled;
    // Each run takes the next seed, so the settings must carry one. They are a copy, and the
    // caller's seed stays as it was. The runs differ in nothing but the seed, which is why the
    // last expectation can stand for all four.
    for (int i = 0; i < 4; ++i, settings.seed = *settings.seed + 1) {
        const ExperimentResult result = run(settings);
        pooled.populations += settings.populationCount;
        pooled.fixed += result.finalGeneration().fixedCount;
        pooled.mixed += result.finalGeneration().mixedCount;
        pooled.expectation = result.expectation;
    }
    return pooled;
}

// Whether the observed ends allow the chance u of fixation: a population still mixed may yet
// go either way.
bool allowsFixationChance(const PooledEnd &end, double u, double standardDeviations) {
    // The share of fixed populations has the standard deviation sqrt(u (1 - u) / n), for u = 0.3
    // and 4000 populations sqrt(0.21 / 4000) = 0.0072. Four of these accept a fixed share of up to
    // 0.329, and a share of fixed and mixed together from 0.271 on.
    const double sd = std::sqrt(u * (1 - u) / end.populations);
    return end.fixed / end.populations - standardDeviations * sd <= u &&
           u <= (end.fixed + end.mixed) / end.populations + standardDeviations * sd;
}

QString share(const char *what, double observed, double expected, double sd) {
    return QStringLiteral("%1: observed %2, expected %3, standard deviation %4")
        .arg(what)
        .arg(observed)
        .arg(expected)
        .arg(sd);
}

} // namespace

class ExperimentRunTest : public QObject {
    Q_OBJECT

private slots:
    void mainWindowModelReplaysTheMainWindowsRun_data() {
        QTest::addColumn<int>("generations");
        QTest::addColumn<double>("mutationAB");
        QTest::addColumn<int>("fitnessBB");
        QTest::newRow("50 generations, drift alone") << 50 << 0.0 << 100;
        QTest::newRow("300 generations, mutation and selection") << 300 << 0.5 << 80;
        QTest::newRow("no generations") << 0 << 0.0 << 100;
    }
    void mainWindowModelReplaysTheMainWindowsRun() {
        QFETCH(int, generations);
        QFETCH(double, mutationAB);
        QFETCH(int, fitnessBB);
        StartValues values = defaultStartValues();
        values.populationSize = 100;
        values.initialFrequency = 0.3;
        values.generationCount = generations;
        values.mutationAB = mutationAB;
        values.fitnessBB = fitnessBB;
        values.selectionStart = 7;
        // Provides two digits for each generation. They begin 0, 7, 4, 2, 9 for i = 0 to 4, and
        // the term i / 3 breaks up the plain cycle of ten that i * 7 would give.
        std::vector<int> script;
        for (int i = 0; i < 2 * generations; ++i)
            script.push_back((i * 7 + i / 3) % 10);
        ScriptedDraws experimentDraws(script);
        ScriptedDraws mainWindowDraws(script);
        std::vector<double> curve(static_cast<std::size_t>(generations) + 1);
        // std::ref keeps the counting in this very object, as a copied source would advance on its
        // own and leave taken() behind.
        simulateMainWindowPopulation(values, std::ref(experimentDraws), curve);
        QCOMPARE(curve, history(values, std::ref(mainWindowDraws)));
        // Equal curves could hide a digit that was drawn and not used, so the number of digits
        // taken has to agree as well.
        QCOMPARE(experimentDraws.taken(), mainWindowDraws.taken());
    }

    void mainWindowExperimentDrawsEachPopulationsOwnDigits() {
        ExperimentSettings settings = experiment(ExperimentModel::MainWindow, 6, 100, 0.5, 200, 11);
        settings.values.fitnessAA = 90;
        const ExperimentResult result = run(settings, 2);
        for (int i = 0; i < settings.populationCount; ++i) {
            // Population i has a generator made from the seed and its index alone, so its digits
            // depend neither on the other populations nor on the thread that computes it. equal()
            // also fails when the lengths differ.
            PopulationRandom random(*settings.seed, i);
            const auto expected = history(settings.values, [&random] { return random.digit(); });
            QVERIFY2(std::ranges::equal(result.curve(i), expected), qPrintable(QString::number(i)));
        }
    }

    // With a huge population drift vanishes, and Wright-Fisher follows the main window's run
    // without drift: mutation and selection, and the selection start, mean the same in both.
    void hugeWrightFisherPopulationFollowsTheMainWindowWithoutDrift_data() {
        QTest::addColumn<double>("mutationAB");
        QTest::addColumn<double>("mutationBA");
        QTest::addColumn<int>("fitnessAA");
        QTest::addColumn<int>("fitnessBB");
        QTest::addColumn<int>("selectionStart");
        QTest::newRow("mutation both ways") << 2.0 << 1.0 << 100 << 100 << 1;
        // A start value of 10 makes generation 11 the first one under selection.
        QTest::newRow("selection from generation 11") << 0.0 << 0.0 << 100 << 80 << 10;
        QTest::newRow("mutation against selection") << 3.0 << 0.0 << 100 << 70 << 1;
    }
    void hugeWrightFisherPopulationFollowsTheMainWindowWithoutDrift() {
        QFETCH(double, mutationAB);
        QFETCH(double, mutationBA);
        QFETCH(int, fitnessAA);
        QFETCH(int, fitnessBB);
        QFETCH(int, selectionStart);
        // With 2 * 10^9 copies of the gene, drift shifts p by about sqrt(0.3 * 0.7 / (2 * 10^9)) =
        // 0.00001 in one generation and by about 0.0001 in a hundred, well within the 0.001
        // allowed below.
        ExperimentSettings settings =
            experiment(ExperimentModel::WrightFisher, 2, 1'000'000'000, 0.3, 100, 3);
        settings.values.mutationAB = mutationAB;
        settings.values.mutationBA = mutationBA;
        settings.values.fitnessAA = fitnessAA;
        settings.values.fitnessBB = fitnessBB;
        settings.values.selectionStart = selectionStart;
        const ExperimentResult result = run(settings);
        GenerationHistory expected;
        // Without drift no digits are asked for, so an empty script is enough.
        ScriptedDraws noDraws;
        ComputeGenerations(settings.values, false, std::ref(noDraws), expected);
        for (int g = 1; g <= 100; ++g)
            for (int i = 0; i < 2; ++i)
                QVERIFY2(std::abs(result.curve(i)[static_cast<std::size_t>(g)] -
                                  expected.frequencyA[static_cast<std::size_t>(g)]) < 1e-3,
                         qPrintable(QString::number(g)));
        QVERIFY(result.curve(0)[100] != expected.frequencyA[100]); // yet it does drift
    }

    // The classic result: without selection an allele fixes with its start frequency.
    void neutralAlleleFixesInTheShareOfItsStartFrequency_data() {
        QTest::addColumn<int>("populationSize");
        QTest::addColumn<double>("p0");
        QTest::newRow("N=20, p0=0.3") << 20 << 0.3;
        QTest::newRow("N=10, p0=0.5") << 10 << 0.5;
        QTest::newRow("N=25, p0=0.1") << 25 << 0.1;
        QTest::newRow("N=15, p0=0.9") << 15 << 0.9;
    }
    void neutralAlleleFixesInTheShareOfItsStartFrequency() {
        QFETCH(int, populationSize);
        QFETCH(double, p0);
        const auto settings = experiment(ExperimentModel::WrightFisher, maxPopulations,
                                         populationSize, p0, maxGenerations, 1234);
        const PooledEnd end = pooledEnd(settings);
        QVERIFY2(allowsFixationChance(end, p0, 4),
                 qPrintable(share("fixed", end.fixed / end.populations, p0,
                                  std::sqrt(p0 * (1 - p0) / end.populations))));
        // maxGenerations has to suffice for nearly all populations to settle. With N = 25, the
        // largest here, the expected 2pq falls to (1 - 1/50)^300 = 0.002 of its start, so few of
        // the pooled populations are still mixed.
        QVERIFY(end.mixed <= 20);
        QCOMPARE(*end.expectation->eventualFixation, p0);

        // Repeats the first of the pooled runs, as pooledEnd() advanced the seed in its own copy
        // only. The three counts have to share out all populations, and as p0 lies between 0 and
        // 1, nothing can be fixed before generation 1.
        const ExperimentResult result = run(settings);
        const GenerationSummary &last = result.finalGeneration();
        QCOMPARE(last.fixedCount + last.lostCount + last.mixedCount, maxPopulations);
        QVERIFY(result.fixationTimes && result.lossTimes);
        QVERIFY(result.fixationTimes->earliest >= 1);
        QVERIFY(result.fixationTimes->earliest <= result.fixationTimes->mean);
        QVERIFY(result.fixationTimes->mean <= result.fixationTimes->latest);
    }

    void heterozygosityFallsAsTheoryExpects_data() {
        QTest::addColumn<std::optional<Bottleneck>>("bottleneck");
        QTest::newRow("N = 50 throughout") << std::optional<Bottleneck>();
        QTest::newRow("N = 5 in generations 20 to 30")
            << std::optional<Bottleneck>(Bottleneck{20, 30, 5});
        // Both ends belong to the bottleneck, so equal ends make it last one generation.
        QTest::newRow("N = 2 in generation 20 alone")
            << std::optional<Bottleneck>(Bottleneck{20, 20, 2});
    }
    // Without selection and mutation E[2pq] in generation t is 2 p0 q0 times the product of
    // (1 - 1/(2 N_s)) over the generations s = 1 .. t.
    void heterozygosityFallsAsTheoryExpects() {
        QFETCH(std::optional<Bottleneck>, bottleneck);
        constexpr int populationSize = 50;
        auto settings = experiment(ExperimentModel::WrightFisher, maxPopulations, populationSize,
                                   0.5, maxGenerations, 77);
        settings.bottleneck = bottleneck;
        const auto result = run(settings);
        std::vector<double> expected;
        for (const ExpectedGeneration &generation : result.expectation->course.generations)
            expected.push_back(generation.meanHeterozygosity);
        QCOMPARE(expected.size(), static_cast<std::size_t>(maxGenerations) + 1);
        // Starts from 2 * 0.5 * 0.5. Each generation multiplies by the factor of its own
        // population size: 0.99 for N = 50, 0.9 for N = 5 and 0.75 for N = 2.
        double product = 0.5;
        for (int g = 0; g <= maxGenerations; ++g) {
            const bool narrow = bottleneck && g >= bottleneck->from && g <= bottleneck->to;
            if (g > 0)
                product *= 1.0 - 1.0 / (2.0 * (narrow ? bottleneck->size : populationSize));
            const auto generation = static_cast<std::size_t>(g);
            const double h = expected[generation];
            QVERIFY(std::abs(h - product) < 1e-12);
            if (g % 10 != 0)
                continue;
            // The standard error of the mean comes from the spread of the populations themselves.
            // In generation 0 they all start at 0.5 and the spread is zero, so there the added
            // 1e-12 is what lets rounding pass.
            double squares = 0.0;
            const double mean = result.generations[generation].meanHeterozygosity;
            for (int i = 0; i < maxPopulations; ++i) {
                const double p = result.curve(i)[generation];
                const double deviation = 2 * p * (1 - p) - mean;
                squares += deviation * deviation;
            }
            const double se = std::sqrt(squares / (maxPopulations - 1) / maxPopulations);
            QVERIFY2(std::abs(mean - h) <= 4 * se + 1e-12,
                     qPrintable(share(qPrintable(QStringLiteral("2pq in generation %1").arg(g)),
                                      mean, h, se)));
        }
    }

    // N = 100, m = 0.01: the island model's F_ST approaches 1/(1 + 4Nm) = 0.2. The F_ST of a
    // thousand islands varies by about 0.2 * sqrt(2/1000) = 0.009 from one generation to the
    // next and forgets within about 40 generations; over the 200 generations after equilibrium
    // its mean varies by about 0.004, so 0.02 is five standard deviations.
    void islandsApproachTheIslandModelsFixationIndex() {
        // The 400 generations go beyond maxGenerations, which limits the main window's model but
        // not Wright-Fisher.
        auto settings =
            experiment(ExperimentModel::WrightFisher, maxPopulations, 100, 0.5, 400, 2024);
        settings.migration = 0.01;
        const auto result = run(settings);
        // With migration the populations depend on one another, so the exact chain of a single
        // population does not apply and the island model stands alone.
        QVERIFY(!result.expectation);
        QVERIFY(result.islands);
        QCOMPARE(result.islands->equilibrium, 0.2);
        const auto &expected = result.islands->fixationIndex;
        double observed = 0.0;
        for (int g = 201; g <= 400; ++g)
            observed += *fixationIndex(result.generations[static_cast<std::size_t>(g)]) / 200;
        QVERIFY2(std::abs(observed - expected.back()) < 0.02,
                 qPrintable(share("F_ST", observed, expected.back(), 0.004)));
        // Without migration the same islands drift apart towards F_ST = 1, as the island model's
        // 1 - (1 - 1/200)^400 = 0.865 expects, beside the exact chain of each population.
        settings.migration = 0.0;
        const auto isolated = run(settings);
        QVERIFY(isolated.expectation);
        QVERIFY(isolated.islands);
        QCOMPARE(isolated.islands->equilibrium, 1.0);
        const double drifted = *fixationIndex(isolated.generations[400]);
        QVERIFY2(std::abs(drifted - isolated.islands->fixationIndex.back()) < 0.03,
                 qPrintable(share("F_ST", drifted, isolated.islands->fixationIndex.back(), 0.01)));
        // A single population differs from no other.
        settings.populationCount = 1;
        QVERIFY(!run(settings).islands);
    }

    void islandsRepeatWithTheirSeedAndCanBeCancelled() {
        auto settings = experiment(ExperimentModel::WrightFisher, 40, 30, 0.3, 100, 5);
        settings.migration = 0.05;
        std::vector<int> reports;
        ExperimentControl control;
        control.progress = [&](int finished, int total) {
            QCOMPARE(total, 40);
            reports.push_back(finished);
        };
        const auto first = runExperiment(settings, control);
        QVERIFY(first);
        // Sorted allows a number to be reported twice, unlike the progress test without migration.
        // The last report has to be the full count.
        QVERIFY(std::ranges::is_sorted(reports) && reports.back() == 40 && reports.size() > 10);
        // The first run used the control's default thread count and this one uses a single thread,
        // yet the curves have to be the same.
        QCOMPARE(run(settings, 1).frequencies, first->frequencies);
        std::atomic<bool> cancel{false};
        // The control only points to the flag, which therefore has to outlive the run. It is set
        // from within the callback, while the run is under way.
        control.cancel = &cancel;
        control.progress = [&](int finished, int) {
            if (finished >= 10)
                cancel = true;
        };
        QVERIFY(!runExperiment(settings, control));
    }

    // Selection acts from the first generation on, as the diffusion approximation assumes.
    void selectedAlleleFixesAsTheDiffusionApproximationSays_data() {
        QTest::addColumn<int>("populationSize");
        QTest::addColumn<double>("p0");
        QTest::addColumn<int>("fitnessAA");
        QTest::addColumn<int>("fitnessAB");
        QTest::addColumn<int>("fitnessBB");
        QTest::newRow("A favoured, additive") << 50 << 0.1 << 100 << 95 << 90;
        QTest::newRow("A favoured, dominant") << 50 << 0.2 << 100 << 100 << 90;
        QTest::newRow("A favoured, recessive") << 40 << 0.3 << 100 << 92 << 92;
        QTest::newRow("A disfavoured") << 30 << 0.5 << 90 << 95 << 100;
        QTest::newRow("heterozygote weaker") << 30 << 0.4 << 100 << 90 << 100;
    }
    void selectedAlleleFixesAsTheDiffusionApproximationSays() {
        QFETCH(int, populationSize);
        QFETCH(double, p0);
        QFETCH(int, fitnessAA);
        QFETCH(int, fitnessAB);
        QFETCH(int, fitnessBB);
        ExperimentSettings settings = experiment(ExperimentModel::WrightFisher, maxPopulations,
                                                 populationSize, p0, maxGenerations, 4321);
        settings.values.fitnessAA = fitnessAA;
        settings.values.fitnessAB = fitnessAB;
        settings.values.fitnessBB = fitnessBB;
        // With 0 selection already acts on the step to generation 1. The formula knows no delay,
        // so a later start would not fit it.
        settings.values.selectionStart = 0;
        const PooledEnd end = pooledEnd(settings);
        const double u = *end.expectation->eventualFixation;
        // The expectation delivered with the result and the formula called directly have to agree.
        // The simulated share is then judged against that one number.
        QVERIFY(std::abs(u - fixationProbability(p0, populationSize,
                                                 {double(fitnessAA), double(fitnessAB),
                                                  double(fitnessBB)})) < 1e-9);
        QVERIFY2(allowsFixationChance(end, u, 4),
                 qPrintable(share("fixed", end.fixed / end.populations, u,
                                  std::sqrt(u * (1 - u) / end.populations))));
        // Guards the test itself: if the populations also fitted p0, the chance without selection,
        // the row would pass even with selection ignored. Asking for six standard deviations
        // instead of four makes the gap clear.
        QVERIFY(!allowsFixationChance(end, p0, 6)); // selection made a clear difference
    }

    void sameSeedGivesTheSameResultWithAnyThreadCount_data() {
        QTest::addColumn<ExperimentModel>("model");
        QTest::newRow("Wright-Fisher") << ExperimentModel::WrightFisher;
        QTest::newRow("main window's model") << ExperimentModel::MainWindow;
    }
    void sameSeedGivesTheSameResultWithAnyThreadCount() {
        QFETCH(ExperimentModel, model);
        // 57 populations cannot be shared out evenly among 2 or 8 threads, so uneven loads are
        // covered too.
        ExperimentSettings settings = experiment(model, 57, 60, 0.4, 120, 987654321);
        settings.values.fitnessBB = 95;
        settings.values.mutationBA = 0.1;
        const ExperimentResult single = run(settings, 1);
        for (const int threads : {2, 3, 8}) {
            const ExperimentResult shared = run(settings, threads);
            // Compared without any tolerance. Floating-point sums depend on their order, so the
            // summaries must add up the populations in the same order whatever the thread count.
            QVERIFY(single.frequencies == shared.frequencies);
            QVERIFY(single.generations == shared.generations);
            QVERIFY(single.populations == shared.populations);
            QVERIFY(single.fixationTimes == shared.fixationTimes);
        }
        // The curves alone, for an expectation computed elsewhere.
        const auto curves = simulateExperiment(settings);
        QVERIFY(curves && curves->frequencies == single.frequencies);
        QVERIFY(curves->settings.seed == settings.seed);
        // A run that ignored its seed would pass everything above, so the next seed has to give
        // other curves.
        settings.seed = *settings.seed + 1;
        QVERIFY(run(settings, 2).frequencies != single.frequencies);
    }

    // Fresh seeds come from six digits, so two runs share one about once in a million: of
    // three runs, two differ.
    void withoutSeedEachRunIsNewAndNamesItsSeed() {
        ExperimentSettings settings = experiment(ExperimentModel::WrightFisher, 8, 500, 0.5, 60, 0);
        // experiment() has filled in a seed, which has to be removed for the run to choose its
        // own.
        settings.seed.reset();
        const std::vector<ExperimentResult> runs{run(settings), run(settings), run(settings)};
        for (const ExperimentResult &result : runs) {
            QVERIFY(result.settings.seed);
            QVERIFY(*result.settings.seed >= 1 && *result.settings.seed <= 999'999);
        }
        const ExperimentResult &first = runs[0];
        // Equal seeds would rightly give equal curves, so the comparison needs a run whose seed
        // differs from the first one's.
        const auto other = std::ranges::find_if(runs, [&](const ExperimentResult &result) {
            return result.settings.seed != first.settings.seed;
        });
        QVERIFY(other != runs.end());
        QVERIFY(other->frequencies != first.frequencies);
        // The settings in the result carry the chosen seed, so running them again has to repeat
        // the run, here even with another thread count.
        QVERIFY(run(first.settings, 1).frequencies == first.frequencies);
    }

    // Six digits at most, to be read out to a class, yet spread over all of them.
    void freshSeedsHaveAtMostSixDigits() {
        std::uint64_t smallest = std::numeric_limits<std::uint64_t>::max();
        std::uint64_t largest = 0;
        for (int i = 0; i < 10'000; ++i) {
            const std::uint64_t seed = freshSeed();
            smallest = std::min(smallest, seed);
            largest = std::max(largest, seed);
        }
        QVERIFY2(smallest >= 1 && largest <= 999'999,
                 qPrintable(QString("%1 .. %2").arg(smallest).arg(largest)));
        // If the seeds are spread evenly, 10,000 of them miss the lowest hundredth of the range
        // with a chance of 0.99^10000, which is below 1e-43. The same holds for the highest
        // hundredth.
        QVERIFY(smallest < 10'000 && largest > 990'000);
    }

    // Computed once; gcc and clang, on any machine, must give these same numbers.
    void seededRunIsPinned() {
        const auto wrightFisher =
            run(experiment(ExperimentModel::WrightFisher, 10, 1000, 0.5, 100, 20240607));
        std::vector<int> copies;
        // 1000 individuals carry 2000 copies of the gene, so p * 2000 is a number of copies: 869
        // stands for p = 0.4345. A change in the number or order of the random draws would change
        // these values.
        for (int i = 0; i < 4; ++i)
            copies.push_back(static_cast<int>(wrightFisher.curve(i)[100] * 2000));
        QCOMPARE(copies, (std::vector<int>{869, 1431, 715, 1031}));
        const auto mainWindow =
            run(experiment(ExperimentModel::MainWindow, 10, 100, 0.5, 100, 20240607));
        // QCOMPARE allows doubles a small difference, so their bits are compared instead. The
        // hexadecimal literals are exact: 0x1p+0 is 1, a population that has fixed, and the mean
        // below is about 0.355.
        QCOMPARE(std::bit_cast<std::uint64_t>(mainWindow.curve(1)[100]),
                 std::bit_cast<std::uint64_t>(0x1p+0));
        QCOMPARE(std::bit_cast<std::uint64_t>(mainWindow.finalGeneration().meanFrequency),
                 std::bit_cast<std::uint64_t>(0x1.6bbce24780816p-2));
    }

    void cancelEndsTheRunWithoutAResult_data() {
        QTest::addColumn<int>("threads");
        QTest::newRow("one thread") << 1;
        QTest::newRow("two threads") << 2;
    }
    void cancelEndsTheRunWithoutAResult() {
        QFETCH(int, threads);
        std::atomic<bool> cancel{false};
        int finishedAtCancel = -1;
        ExperimentControl control;
        control.threadCount = threads;
        control.cancel = &cancel;
        control.progress = [&](int finished, int) {
            // Keeps the first number from 3 on. Further reports may still arrive after the flag is
            // set, and they must not overwrite it.
            if (finished >= 3 && finishedAtCancel < 0) {
                finishedAtCancel = finished;
                cancel = true;
            }
        };
        const auto settings = experiment(ExperimentModel::WrightFisher, maxPopulations, 30000, 0.5,
                                         maxGenerations, 1);
        QVERIFY(!runExperiment(settings, control));
        // The missing result alone would not tell when the run was stopped. This number shows that
        // the flag was set before all populations were finished.
        QVERIFY(finishedAtCancel >= 3 && finishedAtCancel < maxPopulations);

        int calls = 0;
        control.progress = [&](int, int) { ++calls; };
        QVERIFY(!runExperiment(settings, control)); // cancelled before it began
        QCOMPARE(calls, 0);
    }

    void progressGrowsInTheCallingThreadUpToTheTotal_data() {
        QTest::addColumn<int>("threads");
        QTest::newRow("one thread") << 1;
        QTest::newRow("two threads") << 2;
    }
    void progressGrowsInTheCallingThreadUpToTheTotal() {
        QFETCH(int, threads);
        std::vector<int> reports;
        bool inCallingThread = true;
        const auto caller = std::this_thread::get_id();
        ExperimentControl control;
        control.threadCount = threads;
        control.progress = [&](int finished, int total) {
            // On failure QCOMPARE returns from the lambda only, so the failure is recorded while
            // the run itself goes on.
            QCOMPARE(total, 40);
            // The callback writes plain variables without a lock. That works because the reports
            // have to come in the thread that called runExperiment.
            inCallingThread = inCallingThread && std::this_thread::get_id() == caller;
            reports.push_back(finished);
        };
        QVERIFY(runExperiment(experiment(ExperimentModel::WrightFisher, 40, 1000, 0.5, 50, 2),
                              control));
        QVERIFY(inCallingThread);
        QVERIFY(!reports.empty());
        // Sorted and without equal neighbours means strictly growing. Numbers may be skipped, but
        // the last one has to be the total.
        QVERIFY(std::ranges::is_sorted(reports) &&
                std::ranges::adjacent_find(reports) == reports.end());
        QCOMPARE(reports.back(), 40);
    }

    void generationCountIsKeptWithinTheModelsLimits_data() {
        QTest::addColumn<ExperimentModel>("model");
        QTest::addColumn<int>("generations");
        QTest::addColumn<int>("last");
        const auto wf = ExperimentModel::WrightFisher;
        const auto mw = ExperimentModel::MainWindow;
        QTest::newRow("0: the start alone") << wf << 0 << 0;
        QTest::newRow("negative: the start alone") << mw << -3 << 0;
        QTest::newRow("main window's model: up to 300") << mw << 5000 << maxGenerations;
        QTest::newRow("Wright-Fisher: 1000") << wf << 1000 << 1000;
        QTest::newRow("Wright-Fisher: up to 1000") << wf << 5000 << 1000;
    }
    void generationCountIsKeptWithinTheModelsLimits() {
        QFETCH(ExperimentModel, model);
        QFETCH(int, generations);
        QFETCH(int, last);
        const auto result = run(experiment(model, 3, 100, 0.25, generations, 8));
        // A count outside the limits is clamped and not refused, and lastGeneration tells what was
        // really run. In the main window's model 5000 becomes 300, which makes 3 * 301
        // frequencies.
        QCOMPARE(result.lastGeneration, last);
        QCOMPARE(result.frequencies.size(), 3u * static_cast<std::size_t>(last + 1));
        QCOMPARE(result.generations.size(), static_cast<std::size_t>(last + 1));
        // The third curve starts after two whole curves, so its first value also checks how the
        // frequencies are laid out, even with no generations.
        QCOMPARE(result.curve(2)[0], 0.25);
    }

    void settingsOutOfRangeAreRefused_data() {
        QTest::addColumn<int>("populations");
        QTest::addColumn<int>("populationSize");
        QTest::addColumn<double>("p0");
        QTest::newRow("no populations") << 0 << 100 << 0.5;
        QTest::newRow("1001 populations") << 1001 << 100 << 0.5;
        QTest::newRow("population size 0") << 20 << 0 << 0.5;
        QTest::newRow("start frequency below 0") << 20 << 100 << -0.01;
        QTest::newRow("start frequency above 1") << 20 << 100 << 1.01;
        // Comparisons with NaN are false, so a check for p < 0 or p > 1 alone would let it
        // through.
        QTest::newRow("start frequency not a number")
            << 20 << 100 << std::numeric_limits<double>::quiet_NaN();
    }
    void settingsOutOfRangeAreRefused() {
        QFETCH(int, populations);
        QFETCH(int, populationSize);
        QFETCH(double, p0);
        const auto settings =
            experiment(ExperimentModel::WrightFisher, populations, populationSize, p0, 50, 1);
        QVERIFY(!isRunnable(settings));
        // The refusal has to be an exception, as an empty result already means a cancelled run.
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, runExperiment(settings));
    }

    void migrationAndBottleneckOutOfRangeAreRefused_data() {
        QTest::addColumn<ExperimentModel>("model");
        QTest::addColumn<double>("migration");
        QTest::addColumn<std::optional<Bottleneck>>("bottleneck");
        QTest::addColumn<bool>("runnable");
        const auto wf = ExperimentModel::WrightFisher;
        const auto mw = ExperimentModel::MainWindow;
        const std::optional<Bottleneck> none;
        QTest::newRow("m = 0.5") << wf << 0.5 << none << true;
        QTest::newRow("m above 0.5") << wf << 0.51 << none << false;
        QTest::newRow("m negative") << wf << -0.01 << none << false;
        QTest::newRow("m not a number")
            << wf << std::numeric_limits<double>::quiet_NaN() << none << false;
        QTest::newRow("migration in the main window's model") << mw << 0.1 << none << false;
        // The run below has 50 generations, so this bottleneck acts from 40 to 50. An end beyond
        // the run is no error.
        QTest::newRow("bottleneck beyond the last generation")
            << wf << 0.0 << std::optional(Bottleneck{40, 80, 5}) << true;
        QTest::newRow("bottleneck ending before it starts")
            << wf << 0.0 << std::optional(Bottleneck{30, 20, 5}) << false;
        // Generation 0 is the given start and is not drawn from a population, so generation 1 is
        // the earliest a bottleneck can begin.
        QTest::newRow("bottleneck from generation 0")
            << wf << 0.0 << std::optional(Bottleneck{0, 20, 5}) << false;
        QTest::newRow("bottleneck of no individuals")
            << wf << 0.0 << std::optional(Bottleneck{10, 20, 0}) << false;
        QTest::newRow("bottleneck in the main window's model")
            << mw << 0.0 << std::optional(Bottleneck{10, 20, 5}) << false;
    }
    void migrationAndBottleneckOutOfRangeAreRefused() {
        QFETCH(ExperimentModel, model);
        QFETCH(double, migration);
        QFETCH(std::optional<Bottleneck>, bottleneck);
        QFETCH(bool, runnable);
        auto settings = experiment(model, 20, 100, 0.5, 50, 1);
        settings.migration = migration;
        settings.bottleneck = bottleneck;
        QCOMPARE(isRunnable(settings), runnable);
        // isRunnable and runExperiment have to agree both ways: accepted settings run through to
        // their last generation, refused ones throw.
        if (runnable)
            QCOMPARE(run(settings).lastGeneration, 50);
        else
            QVERIFY_THROWS_EXCEPTION(std::invalid_argument, runExperiment(settings));
    }
};

// The moc include comes after the class whose Q_OBJECT code it supplies. No application object is
// created, as no test needs an event loop.
QTEST_APPLESS_MAIN(ExperimentRunTest)
#include "tst_experiment_run.moc"

/*
 * Checks the conversion between whole bar steps and the values they stand for, in both directions:
 * a frequency is its steps over 100, a rate in percent its steps over 10.
 */
#include "core/startvalues/start_value_steps.h"

#include <QtTest>

using namespace zygora;

class StartValueStepsTest : public QObject {
    Q_OBJECT

private slots:
    // Every position of the frequency bar (0 .. 100) and of a rate bar (0 .. 100) comes back
    // from its value; the file keeps rates up to 1000 steps the same way.
    void everyBarPositionRoundTrips() {
        for (std::int32_t steps = 0; steps <= 100; ++steps)
            QCOMPARE(frequencySteps(frequencyFromSteps(steps)), steps);
        for (std::int32_t steps = 0; steps <= 1000; ++steps)
            QCOMPARE(mutationSteps(mutationFromSteps(steps)), steps);
    }

    void valuesAreStepsOverTheirScale() {
        QCOMPARE(frequencyFromSteps(37), 0.37);
        QCOMPARE(mutationFromSteps(25), 2.5);
    }

    void valuesBetweenStepsRoundHalfToEven_data() {
        QTest::addColumn<double>("frequency");
        QTest::addColumn<int>("frequencySteps");
        QTest::addColumn<double>("percent");
        QTest::addColumn<int>("mutationSteps");
        QTest::newRow("just below a half") << 0.124 << 12 << 0.24 << 2;
        // 0.125 * 100 = 12.5 goes down to 12, while 0.375 * 100 = 37.5 in the next row goes up to
        // 38.
        QTest::newRow("half to even, down") << 0.125 << 12 << 0.25 << 2;
        QTest::newRow("half to even, up") << 0.375 << 38 << 0.75 << 8;
        QTest::newRow("ends of the range") << 1.0 << 100 << 100.0 << 1000;
    }
    void valuesBetweenStepsRoundHalfToEven() {
        QFETCH(double, frequency);
        QFETCH(double, percent);
        // QTEST compares with the column of that name directly. Fetching it with QFETCH would
        // create a local variable that hides the function of the same name.
        QTEST(int(frequencySteps(frequency)), "frequencySteps");
        QTEST(int(mutationSteps(percent)), "mutationSteps");
    }
};

QTEST_APPLESS_MAIN(StartValueStepsTest)
#include "tst_start_value_steps.moc"

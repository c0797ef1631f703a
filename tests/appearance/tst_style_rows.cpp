#include "core/appearance/style_rows.h"

#include <QtTest>

#include <climits>

using namespace zygora;

Q_DECLARE_METATYPE(zygora::InheritanceMode)

class StyleRowsTest : public QObject {
    Q_OBJECT

private slots:
    void captions_data();
    void captions();
    void widthSteps_data();
    void widthSteps();
};

void StyleRowsTest::captions_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<InheritanceMode>("mode");
    QTest::addColumn<QString>("caption");
    const auto dominant = InheritanceMode::DominantRecessive;
    const auto intermediate = InheritanceMode::Intermediate;
    QTest::newRow("allele A, dominant") << 0 << dominant << "Farbe h(A)";
    QTest::newRow("allele A, intermediate") << 0 << intermediate << "Farbe h(A)";
    QTest::newRow("allele a") << 1 << dominant << "Farbe h(a)";
    QTest::newRow("allele B") << 1 << intermediate << "Farbe h(B)";
    QTest::newRow("AA, dominant") << 2 << dominant << "Farbe h(AA)";
    QTest::newRow("AA, intermediate") << 2 << intermediate << "Farbe h(AA)";
    QTest::newRow("Aa") << 3 << dominant << "Farbe h(Aa)";
    QTest::newRow("AB") << 3 << intermediate << "Farbe h(AB)";
    QTest::newRow("aa") << 4 << dominant << "Farbe h(aa)";
    QTest::newRow("BB") << 4 << intermediate << "Farbe h(BB)";
    QTest::newRow("background") << 5 << intermediate << "Hintergrund";
    QTest::newRow("axes, seven trailing blanks") << 6 << dominant << "Achsen       ";
    QTest::newRow("text") << 7 << intermediate << "Beschriftung";
}

void StyleRowsTest::captions() {
    QFETCH(int, row);
    QFETCH(InheritanceMode, mode);
    QFETCH(QString, caption);
    QCOMPARE(QString::fromStdString(styleRowCaption(row, mode)), caption);
}

void StyleRowsTest::widthSteps_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("raised");
    QTest::addColumn<int>("lowered");
    QTest::newRow("smallest width goes only up") << 1 << 2 << 1;
    QTest::newRow("inside the range both ways") << 3 << 4 << 2;
    QTest::newRow("largest width goes only down") << 5 << 5 << 4;
    QTest::newRow("9 from a file comes down a step") << 9 << 9 << 8;
    QTest::newRow("0 from a file goes up a step") << 0 << 1 << 0;
    QTest::newRow("most negative width from a file") << INT_MIN << INT_MIN + 1 << INT_MIN;
    QTest::newRow("largest width from a file") << INT_MAX << INT_MAX << INT_MAX - 1;
}

void StyleRowsTest::widthSteps() {
    QFETCH(int, width);
    QFETCH(int, raised);
    QFETCH(int, lowered);
    QCOMPARE(raisedCurveWidth(width), raised);
    QCOMPARE(loweredCurveWidth(width), lowered);
}

QTEST_APPLESS_MAIN(StyleRowsTest)
#include "tst_style_rows.moc"

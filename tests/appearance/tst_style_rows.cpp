/*
 * Table-driven checks of the captions, width steps and previews belonging to the rows 0 to 7 of a
 * style list. Qt Test runs a slot ending in _data first and then calls the slot of the same name
 * once per table row, where QFETCH reads the columns by name and type. Previews are drawn on a
 * RecordingCanvas, so colours and widths are compared as recorded arguments and no pixels are
 * involved.
 */
#include "core/appearance/style_rows.h"

#include "canvas/recording_canvas.h"

#include <QtTest>

#include <climits>

using namespace zygora;

// Table columns are stored by meta-type, so the enum has to be known to Qt before addColumn and
// QFETCH use it. The macro specialises a Qt template and therefore stands outside any namespace.
Q_DECLARE_METATYPE(zygora::InheritanceMode)

class StyleRowsTest : public QObject {
    Q_OBJECT

private slots:
    void captions_data();
    void captions();
    void widthSteps_data();
    void widthSteps();
    void rowPreviews_data();
    void rowPreviews();
};

// Rows 1, 3 and 4 change their caption with the mode, for example row 3 from h(Aa) to h(AB). Rows
// 0 and 2 are listed under both modes to pin that theirs stays the same.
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
    // The comparison covers the whole string, so trimming the blanks in this literal makes the row
    // fail.
    QTest::newRow("axes, seven trailing blanks") << 6 << dominant << "Achsen       ";
    QTest::newRow("text") << 7 << intermediate << "Beschriftung";
}

void StyleRowsTest::captions() {
    QFETCH(int, row);
    QFETCH(InheritanceMode, mode);
    QFETCH(QString, caption);
    QCOMPARE(QString::fromStdString(styleRowCaption(row, mode)), caption);
}

// Steps stop at 1 and 5, but a width already outside is not pulled into the range: 9 stays 9 when
// raised and becomes 8, not 5, when lowered.
void StyleRowsTest::widthSteps_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("raised");
    QTest::addColumn<int>("lowered");
    QTest::newRow("smallest width goes only up") << 1 << 2 << 1;
    QTest::newRow("inside the range both ways") << 3 << 4 << 2;
    QTest::newRow("largest width goes only down") << 5 << 5 << 4;
    QTest::newRow("9 from a file comes down a step") << 9 << 9 << 8;
    QTest::newRow("0 from a file goes up a step") << 0 << 1 << 0;
    // Lowering INT_MIN or raising INT_MAX by one would overflow a signed int, so both must come
    // back unchanged.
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

namespace {

// Every colour and width different, so that a preview shows which of them it took.
ChartStyle distinctStyle() {
    // The expected values in rowPreviews_data follow this order: colours 1 to 5 and widths 11 to
    // 15 belong to rows 0 to 4, colours 6, 7 and 8 to background, axes and text.
    return {0x000001, 0x000002, 0x000003, 0x000004, 0x000005, 0x000006, 0x000007,
            0x000008, 11,       12,       13,       14,       15};
}

} // namespace

void StyleRowsTest::rowPreviews_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<uint>("sampleColour"); // of the line or the text
    QTest::addColumn<int>("lineWidth");     // 0: no line
    QTest::addColumn<uint>("fill");
    QTest::newRow("allele A") << 0 << 0x01u << 11 << uint(colorWhite);
    QTest::newRow("allele a or B") << 1 << 0x02u << 12 << uint(colorWhite);
    QTest::newRow("AA") << 2 << 0x03u << 13 << uint(colorWhite);
    QTest::newRow("Aa or AB") << 3 << 0x04u << 14 << uint(colorWhite);
    QTest::newRow("aa or BB") << 4 << 0x05u << 15 << uint(colorWhite);
    // The sample colour 0 is a filler here: with no line and no text, nothing compares it.
    QTest::newRow("background: the fill alone") << 5 << 0u << 0 << 0x06u;
    QTest::newRow("axes: 1 pixel, whatever the widths") << 6 << 0x07u << 1 << uint(colorWhite);
    QTest::newRow("text") << 7 << 0x08u << 0 << uint(colorWhite);
}

void StyleRowsTest::rowPreviews() {
    QFETCH(int, row);
    QFETCH(uint, sampleColour);
    QFETCH(int, lineWidth);
    QFETCH(uint, fill);
    RecordingCanvas canvas;
    // A new RecordingCanvas already has width 1, which would hide a preview of the axes that
    // forgot to set its pen. With 4 left over, row 6 would record 4 instead of 1.
    canvas.setPenWidth(4); // drawn on before, with a wider pen
    drawStyleRowPreview(canvas, distinctStyle(), row);

    QCOMPARE(canvas.rectangles().size(), std::size_t{1});
    QCOMPARE(canvas.rectangles()[0].brushColor, fill);
    const auto lines = canvas.lines();
    // QCOMPARE leaves the slot when it fails, so the element access below is reached only if the
    // line exists.
    QCOMPARE(lines.size(), std::size_t{lineWidth > 0 ? 1u : 0u});
    if (lineWidth > 0) {
        QCOMPARE(lines[0].penColor, sampleColour);
        QCOMPARE(lines[0].penWidth, lineWidth);
    }
    const auto texts = canvas.texts();
    QCOMPARE(texts.size(), std::size_t{row == 7 ? 1u : 0u});
    if (row == 7)
        QCOMPARE(texts[0].fontColor, sampleColour);
}

QTEST_APPLESS_MAIN(StyleRowsTest)
#include "tst_style_rows.moc"

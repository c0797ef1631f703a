/*
 * Checks the drawing of the style previews and the wording of their colours without a window. A
 * recording canvas stands in for the screen and keeps each rectangle, line and text together with
 * the pen, brush and font colour in force. One test draws a whole preview, another redraws only
 * the sample after a colour change, and the last turns colours into German words.
 */
#include "core/appearance/color_words.h"
#include "core/appearance/style_previews.h"

#include "canvas/recording_canvas.h"

#include <QtTest>

using namespace zygora;

// Needed at global scope so that the enum can be a column of a test table.
Q_DECLARE_METATYPE(zygora::PreviewKind)

namespace {

constexpr Color green = 0x0000FF00;

// A surface that has already been drawn on with a wide pen, as a preview is when it is drawn
// again.
RecordingCanvas usedCanvas() {
    RecordingCanvas canvas;
    canvas.setPenWidth(4);
    canvas.setBrushColor(colorRed);
    // Forgets what was recorded but keeps the pen and brush, so that a drawing routine that fails
    // to set its own would show the leftover width 4 or red.
    canvas.clearCalls();
    return canvas;
}

// The frame spans the whole 90 by 25 area in black, one pixel wide, even on a canvas left with a
// wide pen.
void verifyOutline(const RecordingCanvas::Rectangle &outline, Color fill) {
    QCOMPARE(outline.left, 0);
    QCOMPARE(outline.top, 0);
    QCOMPARE(outline.right, 90);
    QCOMPARE(outline.bottom, 25);
    QCOMPARE(outline.penColor, colorBlack);
    QCOMPARE(outline.penWidth, 1);
    QCOMPARE(outline.brushColor, fill);
}

// The line runs level from x 30 to 60, at half the height of 25 rounded down.
void verifySampleLine(const RecordingCanvas::Line &line, int width) {
    QCOMPARE(line.fromX, 30);
    QCOMPARE(line.fromY, 12);
    QCOMPARE(line.toX, 60);
    QCOMPARE(line.toY, 12);
    QCOMPARE(line.penColor, green);
    QCOMPARE(line.penWidth, width);
    QCOMPARE(line.penStyle, PenStyle::Solid);
}

void verifySampleText(const RecordingCanvas::Text &text) {
    QCOMPARE(text.x, 35);
    QCOMPARE(text.y, 7);
    QCOMPARE(text.text, std::string("120"));
    QCOMPARE(text.fontColor, green);
    QCOMPARE(text.brushColor, colorWhite);
}

} // namespace

class StylePreviewsTest : public QObject {
    Q_OBJECT

private slots:
    void wholePreview_data();
    void wholePreview();
    void sampleAgain_data();
    void sampleAgain();
    void colourInWords_data();
    void colourInWords();
};

void StylePreviewsTest::wholePreview_data() {
    QTest::addColumn<PreviewKind>("kind");
    QTest::addColumn<Color>("fill");
    // The count of expected lines follows from this column: 0 means that none may be recorded.
    QTest::addColumn<int>("lineWidth"); // 0: no line
    QTest::addColumn<bool>("hasText");
    QTest::newRow("curve: white, line as wide as the curve")
        << PreviewKind::Curve << colorWhite << 3 << false;
    QTest::newRow("curve of width 9 from a file") << PreviewKind::Curve << colorWhite << 9 << false;
    QTest::newRow("background: filled with its colour, nothing else")
        << PreviewKind::Background << green << 0 << false;
    QTest::newRow("axes: line 1 pixel wide whatever the curve width")
        << PreviewKind::Axes << colorWhite << 1 << false;
    QTest::newRow("text: 120 on white") << PreviewKind::Text << colorWhite << 0 << true;
}

void StylePreviewsTest::wholePreview() {
    QFETCH(PreviewKind, kind);
    QFETCH(Color, fill);
    QFETCH(int, lineWidth);
    QFETCH(bool, hasText);
    RecordingCanvas canvas = usedCanvas();

    // Kinds other than the curve get a width of 3 that they must ignore. That makes the axes row
    // telling, since it expects a line of width 1.
    drawPreview(canvas, kind, green, kind == PreviewKind::Curve ? lineWidth : 3);

    QCOMPARE(canvas.rectangles().size(), size_t(1));
    verifyOutline(canvas.rectangles().front(), fill);
    QCOMPARE(canvas.lines().size(), size_t(lineWidth > 0 ? 1 : 0));
    if (lineWidth > 0)
        verifySampleLine(canvas.lines().front(), lineWidth);
    QCOMPARE(canvas.texts().size(), size_t(hasText ? 1 : 0));
    if (hasText)
        verifySampleText(canvas.texts().front());
}

void StylePreviewsTest::sampleAgain_data() {
    QTest::addColumn<PreviewKind>("kind");
    QTest::newRow("curve") << PreviewKind::Curve;
    QTest::newRow("background") << PreviewKind::Background;
    QTest::newRow("axes") << PreviewKind::Axes;
    QTest::newRow("text") << PreviewKind::Text;
}

// After a colour choice only the sample is drawn again, over the preview as it stands.
void StylePreviewsTest::sampleAgain() {
    QFETCH(PreviewKind, kind);
    RecordingCanvas canvas = usedCanvas();
    // Draws in blue first and then drops the record, so only the calls of the redraw are checked
    // below.
    drawPreview(canvas, kind, colorBlue, 4);
    canvas.clearCalls();

    // No width is passed. The curve's expected 4 therefore has to come from the pen that
    // drawPreview() left on the canvas, which must not be changed in between.
    redrawPreviewSample(canvas, kind, green);

    switch (kind) {
    case PreviewKind::Curve:
    case PreviewKind::Axes:
        // Curves and axes redraw just the line, since the new one covers the old one exactly.
        QVERIFY(canvas.rectangles().empty());
        QCOMPARE(canvas.lines().size(), size_t(1));
        verifySampleLine(canvas.lines().front(), kind == PreviewKind::Curve ? 4 : 1);
        break;
    case PreviewKind::Background:
        // For the background the fill is the sample, so the framed rectangle is drawn again as a
        // whole.
        QCOMPARE(canvas.rectangles().size(), size_t(1));
        verifyOutline(canvas.rectangles().front(), green);
        QVERIFY(canvas.lines().empty());
        break;
    case PreviewKind::Text:
        QVERIFY(canvas.rectangles().empty());
        QCOMPARE(canvas.texts().size(), size_t(1));
        verifySampleText(canvas.texts().front());
        break;
    }
}

// What a screen reader says of a preview's colour: a basic colour by its name, any other by its
// parts, red first although the layout keeps red in the lowest byte.
void StylePreviewsTest::colourInWords_data() {
    QTest::addColumn<Color>("colour");
    QTest::addColumn<QString>("words");
    QTest::newRow("blue, the curve of A") << colorBlue << "Blau";
    QTest::newRow("red, the curve of a") << colorRed << "Rot";
    QTest::newRow("fuchsia, the heterozygotes") << colorFuchsia << "Magenta";
    QTest::newRow("white") << colorWhite << "Weiß";
    QTest::newRow("black") << colorBlack << "Schwarz";
    // Red is the lowest byte, so 0x000080 is red 128 and gets the name of dark red, while 0x800000
    // is blue 128.
    QTest::newRow("maroon, half red") << Color{0x000080} << "Dunkelrot";
    QTest::newRow("navy, half blue") << Color{0x800000} << "Marineblau";
    QTest::newRow("silver") << Color{0xC0C0C0} << "Silbergrau";
    // Read from the lowest byte: C8 is red 200, 1E is green 30 and 1E is blue 30.
    QTest::newRow("mixed colour by its parts") << Color{0x1E1EC8} << "Rot 200, Grün 30, Blau 30";
    QTest::newRow("parts in their order") << Color{0x030201} << "Rot 1, Grün 2, Blau 3";
    // The top byte 02 is left out of account, and the remaining FF0000 is plain blue.
    QTest::newRow("the unshown top byte of a file's colour") << Color{0x02FF0000} << "Blau";
}

void StylePreviewsTest::colourInWords() {
    QFETCH(Color, colour);
    QFETCH(QString, words);
    // fromStdString() decodes UTF-8, which the umlaut in "Grün" and the ß in "Weiß" depend on.
    QCOMPARE(QString::fromStdString(colorInWords(colour)), words);
}

// Drawing goes to the recording canvas and the words are plain strings, so no application object
// is created.
QTEST_APPLESS_MAIN(StylePreviewsTest)
#include "tst_style_previews.moc"

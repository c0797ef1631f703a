/*
 * Paints with QtCanvas and reads back the resulting image to pin which pixels each drawing call
 * covers. The tests set pen, brush or font state, draw, then compare single pixels or count a
 * colour over the whole image, so a stray or missing pixel shows up. They also cover surfaces with
 * two device pixels per pixel, resizing, and agreement with a PainterCanvas that follows the
 * vector line rules. Thin lines leave out their end pixel while wide ones have round ends, and
 * many expected numbers below follow from that difference.
 */
#include "canvas/enlarged_bitmap.h"
#include "canvas/pixel_colours.h"
#include "desktop/canvas/qt_canvas.h"

#include <QPainter>

#include <QtTest>

#include <climits>
#include <cstdlib>

using namespace zygora;

namespace {

// Coordinates are those of the image, which equal drawing coordinates only at a device pixel ratio
// of 1. For an RGB32 image QImage::pixel reports the alpha byte as 0xFF, as the colour constants
// have it.
QRgb pixel(const QtCanvas &canvas, int x, int y) {
    return canvas.image().pixel(x, y);
}

// Only exact matches count, so a blended shade at an edge is not included. On a finer surface the
// result is in device pixels.
int countPixels(const QtCanvas &canvas, QRgb color) {
    int count = 0;
    const QImage &image = canvas.image();
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += image.pixel(x, y) == color;
    return count;
}

} // namespace

// Every test builds its own canvas, so no pen state or picture carries over from one to the next.
class QtCanvasTest : public QObject {
    Q_OBJECT

private slots:
    void newSurfaceIsWhiteRgb32() {
        const QtCanvas canvas(QSize(40, 30));
        QCOMPARE(canvas.image().size(), QSize(40, 30));
        QCOMPARE(canvas.image().format(), QImage::Format_RGB32);
        QCOMPARE(countPixels(canvas, white), 40 * 30);
    }

    // With two device pixels per pixel the bitmap has twice the pixels each way, the drawing
    // calls keep their coordinates, and lines and text are drawn with device pixels: neither
    // as the 2 x 2 blocks of an enlarged bitmap nor with gaps between the pixels of a line.
    void finerSurfaceDrawsAtItsResolution_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("text");
        QTest::newRow("one-pixel slope") << 1 << false;
        QTest::newRow("three-pixel slope") << 3 << false;
        QTest::newRow("text") << 1 << true;
    }
    void finerSurfaceDrawsAtItsResolution() {
        QFETCH(int, width);
        QFETCH(bool, text);
        QtCanvas canvas(QSize(60, 40), 2);
        QCOMPARE(canvas.size(), QSize(60, 40));
        QCOMPARE(canvas.image().size(), QSize(120, 80));
        QCOMPARE(canvas.devicePixelRatio(), 2.0);
        // The white fill must reach all device pixels, not just the first 60 x 40.
        QCOMPARE(countPixels(canvas, white), 120 * 80);
        canvas.setPenColor(colorBlack);
        canvas.setPenWidth(width);
        if (text) {
            canvas.textOut(10, 10, "0.5");
        } else {
            canvas.moveTo(5, 30);
            canvas.lineTo(45, 10); // rises one pixel every second pixel
        }
        const QImage &image = canvas.image();
        QVERIFY2(!drawnInBlocks(image, black), "drawn as an enlarged bitmap");
        for (int y = 0; y < image.height(); ++y) // nothing strays from the drawn place
            for (int x = 0; x < image.width(); ++x)
                if (image.pixel(x, y) == black) {
                    // Halving turns device pixels back into drawing pixels. The bounds are the
                    // line's box, x 5 to 45 and y 10 to 30, widened by two or three pixels for the
                    // three-pixel pen; the text at (10, 10) has to fit into the same box.
                    QVERIFY(x / 2 >= 3 && x / 2 <= 47);
                    QVERIFY(y / 2 >= 7 && y / 2 <= 32);
                }
        // Text has blank columns between its characters, so the check for gaps applies to lines
        // only.
        if (text)
            return;
        // The range is device columns 10 to 88. Drawing column 45 holds the end point, which a
        // thin line leaves out, so its device columns 90 and 91 are not asked for.
        for (int x = 2 * 5; x < 2 * 45 - 1; ++x) { // every device column of the line is inked
            bool inked = false;
            for (int y = 0; y < image.height(); ++y)
                inked = inked || image.pixel(x, y) == black;
            QVERIFY2(inked, qPrintable(QString("column %1").arg(x)));
        }
    }

    // The last painted pixel is one step before the end along the longer axis. For the steep rise
    // from (10, 28) to (12, 2) that is row 3, where x, less than a tenth short of 12, rounds to
    // 12.
    void thinLineLeavesOutItsEndPixelInEveryDirection_data() {
        QTest::addColumn<QPoint>("start");
        QTest::addColumn<QPoint>("end");
        QTest::addColumn<QPoint>("lastPainted");
        QTest::newRow("rightwards") << QPoint(5, 10) << QPoint(20, 10) << QPoint(19, 10);
        QTest::newRow("leftwards") << QPoint(20, 10) << QPoint(5, 10) << QPoint(6, 10);
        QTest::newRow("downwards") << QPoint(12, 3) << QPoint(12, 25) << QPoint(12, 24);
        QTest::newRow("upwards") << QPoint(12, 25) << QPoint(12, 3) << QPoint(12, 4);
        QTest::newRow("diagonal up-left") << QPoint(30, 20) << QPoint(20, 10) << QPoint(21, 11);
        QTest::newRow("steep rise") << QPoint(10, 28) << QPoint(12, 2) << QPoint(12, 3);
    }
    void thinLineLeavesOutItsEndPixelInEveryDirection() {
        QFETCH(QPoint, start);
        QFETCH(QPoint, end);
        QFETCH(QPoint, lastPainted);
        QtCanvas canvas(QSize(40, 30));
        canvas.setPenColor(colorBlack);
        canvas.moveTo(start.x(), start.y());
        canvas.lineTo(end.x(), end.y());
        QCOMPARE(pixel(canvas, start.x(), start.y()), black);
        QCOMPARE(pixel(canvas, lastPainted.x(), lastPainted.y()), black);
        QCOMPARE(pixel(canvas, end.x(), end.y()), white);
        // The longer axis decides the number of steps: the steep rise has max(2, 26) = 26, the
        // rows 28 down to 3. Fewer black pixels mean a hole, more mean a doubled step or a painted
        // end.
        const int length = std::max(std::abs(end.x() - start.x()), std::abs(end.y() - start.y()));
        QCOMPARE(countPixels(canvas, black), length); // one pixel per step, no holes
    }

    // An even width cannot be centred on a pixel row, and the extra row goes above: width w covers
    // rows 10 - w/2 to 10 + w/2 - 1, so 4 gives 8 to 11. Widths below 1 are treated as 1.
    void lineWidthsPaintTheirRows_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("firstRow");
        QTest::addColumn<int>("lastRow");
        QTest::newRow("width 1 paints row 10") << 1 << 10 << 10;
        QTest::newRow("width 2 paints rows 9-10") << 2 << 9 << 10;
        QTest::newRow("width 4 paints rows 8-11") << 4 << 8 << 11;
        QTest::newRow("width 0 paints like width 1") << 0 << 10 << 10;
        QTest::newRow("negative width paints like width 1") << -7 << 10 << 10;
    }
    void lineWidthsPaintTheirRows() {
        QFETCH(int, width);
        QFETCH(int, firstRow);
        QFETCH(int, lastRow);
        QtCanvas canvas(QSize(40, 30));
        canvas.setPenColor(colorBlack);
        canvas.setPenWidth(width);
        canvas.moveTo(5, 10);
        canvas.lineTo(20, 10);
        // Column 12 lies well inside the line, away from its ends. All rows are compared, so paint
        // beyond the expected band fails as well.
        for (int y = 0; y < 30; ++y)
            QCOMPARE(pixel(canvas, 12, y), y >= firstRow && y <= lastRow ? black : white);
    }

    // A wide pen has round ends: the line reaches its end point, and a steep stretch of a
    // curve stays one smooth band.
    void widePenEndsAndJoinsRound() {
        QtCanvas canvas(QSize(60, 60));
        canvas.setPenColor(colorBlack);
        canvas.setPenWidth(2);
        canvas.moveTo(5, 10);
        canvas.lineTo(20, 10);
        // A thin line would leave this end pixel white; the round cap of the wide pen covers it
        // but stops before column 22.
        QCOMPARE(pixel(canvas, 20, 10), black);
        QCOMPARE(pixel(canvas, 22, 10), white);

        canvas.setPenWidth(5);
        canvas.moveTo(10, 55);
        canvas.lineTo(12, 30);
        canvas.lineTo(40, 28);
        // The rise moves only two columns over 25 rows, so columns 8 to 14 contain the band in
        // every row. The rows next to both ends are left out.
        for (int y = 31; y < 54; ++y) { // no row of the rise loses its middle
            bool inked = false;
            for (int x = 8; x <= 14; ++x)
                inked = inked || pixel(canvas, x, y) == black;
            QVERIFY2(inked, qPrintable(QString("row %1").arg(y)));
        }
        QCOMPARE(pixel(canvas, 10, 28),
                 black); // the outer corner of the joint is round, not notched
    }

    // A line ends by moving the pen to its end point even though that pixel stays unpainted. The
    // next line starts there and fills it, so a polyline has no gaps at its corners.
    void penPositionFollowsTheLines() {
        QtCanvas canvas(QSize(40, 30));
        canvas.moveTo(5, 5);
        canvas.lineTo(15, 5);
        canvas.lineTo(15, 20);
        QCOMPARE(pixel(canvas, 14, 5), black);
        QCOMPARE(pixel(canvas, 15, 5), black); // start of the second line
        QCOMPARE(pixel(canvas, 15, 19), black);
        QCOMPARE(pixel(canvas, 15, 20), white);
    }

    void hugeWidthIsCappedAndQuick() {
        QtCanvas canvas(QSize(400, 400));
        canvas.setPenWidth(2000000000);
        canvas.moveTo(0, 200);
        canvas.lineTo(399, 200);
        // The capped pen covers rows 200 - half to 200 + half - 1, the same placement as for small
        // even widths. The rows directly outside must be white, which fixes the cap exactly.
        const int half = QtCanvas::maxPenWidth / 2;
        QCOMPARE(pixel(canvas, 100, 200 - half), black);
        QCOMPARE(pixel(canvas, 100, 200 + half - 1), black);
        QCOMPARE(pixel(canvas, 100, 200 - half - 1), white);
        QCOMPARE(pixel(canvas, 100, 200 + half), white);
        canvas.setPenWidth(INT_MIN);
        // Starts at (399, 200), where the previous line left the pen. The most negative width must
        // paint a single column, so column 398 stays white beside it.
        canvas.lineTo(399, 10);
        QCOMPARE(pixel(canvas, 399, 11), black);
        QCOMPARE(pixel(canvas, 398, 11), white);
    }

    void rectangleIsFilledAndOutlinedWithoutRightAndBottomEdge() {
        QtCanvas canvas(QSize(40, 30));
        canvas.setPenColor(colorBlack);
        canvas.setBrushColor(colorRed);
        // Columns 2 to 11 and rows 3 to 9 are covered. Taking off the one-pixel outline leaves
        // columns 3 to 10 and rows 4 to 8, the 8 * 5 red pixels counted below.
        canvas.rectangle(2, 3, 12, 10);
        QCOMPARE(pixel(canvas, 2, 3), black);
        QCOMPARE(pixel(canvas, 11, 9), black);
        QCOMPARE(pixel(canvas, 12, 9), white);
        QCOMPARE(pixel(canvas, 11, 10), white);
        QCOMPARE(pixel(canvas, 3, 4), red);
        QCOMPARE(pixel(canvas, 10, 8), red);
        QCOMPARE(countPixels(canvas, red), 8 * 5);
    }

    void wideOutlineFollowsThePenWidth() {
        QtCanvas canvas(QSize(100, 100));
        canvas.setPenWidth(5);
        canvas.setBrushColor(colorRed);
        canvas.rectangle(0, 0, 100, 100);
        // The outline is centred on the border pixels 0 and 99, so two of the five pixels of its
        // width fall outside the image and three stay visible: 0 to 2 at the top, 97 to 99 at the
        // right.
        for (int inset = 0; inset < 3; ++inset) {
            QCOMPARE(pixel(canvas, 50, inset), black);
            QCOMPARE(pixel(canvas, 99 - inset, 50), black);
        }
        QCOMPARE(pixel(canvas, 50, 3), red);
        QCOMPARE(pixel(canvas, 96, 50), red);
    }

    void dottedLineGapsShowWhatWasBelow() {
        QtCanvas canvas(QSize(40, 30));
        canvas.setBrushColor(colorRed);
        // One pixel larger than the surface on each side, so that the outline falls outside and
        // the whole image is red.
        canvas.rectangle(-1, -1, 41, 31);
        canvas.setPenColor(colorBlue);
        canvas.setPenStyle(PenStyle::Dotted);
        canvas.moveTo(0, 10);
        canvas.lineTo(30, 10);
        int dots = 0;
        int gaps = 0;
        for (int x = 0; x < 30; ++x) {
            const QRgb color = pixel(canvas, x, 10);
            // A blended colour fails here: each pixel is either fully a dot or fully gap.
            QVERIFY(color == blue || color == red);
            dots += color == blue;
            gaps += color == red;
        }
        QVERIFY(dots >= 10);
        QVERIFY(gaps >= 10);
        // The end pixel is left out for dotted lines too.
        QCOMPARE(pixel(canvas, 30, 10), red);
        // Going back to solid must remove the pattern entirely, so all 30 pixels are now required
        // to be blue.
        canvas.setPenStyle(PenStyle::Solid);
        canvas.moveTo(0, 20);
        canvas.lineTo(30, 20);
        for (int x = 0; x < 30; ++x)
            QCOMPARE(pixel(canvas, x, 20), blue);
    }

    // A curve of short steps still shows its dashes: they run on from one line to the next.
    void dashesRunOnAlongAPolyline() {
        QtCanvas canvas(QSize(120, 10));
        canvas.setPenColor(colorBlack);
        canvas.setPenStyle(PenStyle::Dashed);
        canvas.moveTo(0, 5);
        // Fifty separate lines of two pixels each. If the pattern started afresh with each one,
        // every line would lie within the first dash and the row would be solid.
        for (int x = 2; x <= 100; x += 2)
            canvas.lineTo(x, 5);
        int inked = 0;
        for (int x = 0; x < 100; ++x)
            inked += pixel(canvas, x, 5) == black;
        // Dashes of 4 with gaps of 3 ink about 4/7 of 100 pixels, or 57. The range leaves room for
        // where the pattern starts and how its ends are rounded, yet excludes a solid line's 100.
        QVERIFY2(inked > 45 && inked < 70, qPrintable(QString::number(inked))); // 4 on, 3 off
        // The count over the whole image equals that of the row, so nothing was painted beside it
        // or past column 99.
        QCOMPARE(countPixels(canvas, black), inked);
    }

    // Plain strokes on a vector device cover the pixels that the bitmap paints.
    void vectorStrokesCoverTheBitmapsPixels_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<QPoint>("start");
        QTest::addColumn<QPoint>("end");
        QTest::newRow("width 1 across") << 1 << QPoint(5, 10) << QPoint(30, 10);
        QTest::newRow("width 1 down") << 1 << QPoint(12, 2) << QPoint(12, 25);
        QTest::newRow("width 2 across") << 2 << QPoint(5, 10) << QPoint(30, 10);
        QTest::newRow("width 5 down") << 5 << QPoint(12, 2) << QPoint(12, 25);
    }
    void vectorStrokesCoverTheBitmapsPixels() {
        QFETCH(int, width);
        QFETCH(QPoint, start);
        QFETCH(QPoint, end);
        QtCanvas bitmap(QSize(40, 30));
        QImage vectorTarget(QSize(40, 30), QImage::Format_RGB32);
        vectorTarget.fill(Qt::white);
        {
            // The painter lives in this block so that it has finished painting on vectorTarget
            // before the pixels are read.
            QPainter painter(&vectorTarget);
            PainterCanvas vector(&painter, LineRules::Vector);
            // Both canvases receive the same calls through the common base class, so any
            // difference comes from their line rules.
            for (Canvas *canvas : std::initializer_list<Canvas *>{&bitmap, &vector}) {
                canvas->setPenWidth(width);
                canvas->moveTo(start.x(), start.y());
                canvas->lineTo(end.x(), end.y());
            }
        }
        // Only a cut across the middle of the stroke is compared, so differences at the ends play
        // no part.
        const QPoint middle = (start + end) / 2;
        // Nine pixels across are enough for the widest pen: width 5 inks five of them and leaves
        // two on either side to show an excess.
        for (int across = -4; across <= 4; ++across) {
            const QPoint at =
                start.y() == end.y() ? middle + QPoint(0, across) : middle + QPoint(across, 0);
            // The vector stroke may have soft edges, so a pixel counts as inked when it is darker
            // than middle grey.
            const bool inked = qGray(vectorTarget.pixel(at)) < 128;
            QCOMPARE(inked, pixel(bitmap, at.x(), at.y()) == black);
        }
    }

    void colorsIgnoreTheTopByte() {
        QtCanvas canvas(QSize(10, 10));
        canvas.setPenColor(0xFF0000FF); // red with a set top byte
        canvas.moveTo(0, 5);
        canvas.lineTo(9, 5);
        QCOMPARE(pixel(canvas, 3, 5), red);
        canvas.setPenColor(0x12345678);
        canvas.moveTo(0, 7);
        canvas.lineTo(9, 7);
        // The lowest byte is red: 0x12345678 gives red 0x78, green 0x56 and blue 0x34, and 0x12 is
        // dropped.
        QCOMPARE(pixel(canvas, 3, 7), qRgb(0x78, 0x56, 0x34));
    }

    void textStandsOnTheBrushColourBelowAndRightOfItsCorner() {
        QtCanvas canvas(QSize(120, 60));
        canvas.setBrushColor(colorRed);
        canvas.setFontColor(colorBlue);
        canvas.textOut(20, 15, "0.5");
        // The corner given to textOut is the first pixel of the text's background box; the pixels
        // to its left and above it must stay untouched.
        QCOMPARE(pixel(canvas, 20, 15), red);
        QCOMPARE(pixel(canvas, 19, 15), white);
        QCOMPARE(pixel(canvas, 20, 14), white);
        // The number of glyph pixels depends on the font, so only a low minimum is asked for, and
        // the loop below checks a generous box of 40 x 20 pixels.
        QVERIFY(countPixels(canvas, blue) > 5);
        const QImage &image = canvas.image();
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixel(x, y) == blue) {
                    QVERIFY(x >= 20 && x < 60);
                    QVERIFY(y >= 15 && y < 35);
                }
    }

    void copiesOfThePictureStayAsTheyWere() {
        QtCanvas canvas(QSize(20, 20));
        canvas.moveTo(0, 5);
        canvas.lineTo(19, 5);
        // QImage copies share their pixels until one is modified. Later drawing therefore has to
        // detach the canvas's image, or the second line would appear in this copy as well.
        const QImage before = canvas.image();
        canvas.moveTo(0, 10);
        canvas.lineTo(19, 10);
        QCOMPARE(before.pixel(5, 5), black);
        QCOMPARE(before.pixel(5, 10), white);
        QCOMPARE(canvas.image().pixel(5, 10), black);
    }

    void emptySurfaceTakesDrawingQuietly() {
        // Qt reports painting on an empty image as a warning and carries on, so warnings are made
        // failures, and this has to happen before the first drawing call.
        QTest::failOnWarning(QRegularExpression(".*"));
        QtCanvas canvas(QSize(0, 0));
        canvas.rectangle(0, 0, 10, 10);
        canvas.moveTo(2, 3);
        canvas.lineTo(8, 3);
        canvas.textOut(0, 0, "0.5");
        canvas.resize(QSize(10, 10));
        // Runs from (8, 3), the end of the line drawn while the surface was empty, to (8, 9). Row
        // 8 is its last painted pixel, since the thin pen leaves out row 9.
        canvas.lineTo(8, 9);
        QCOMPARE(pixel(canvas, 8, 3), black); // the pen moved on while there was nothing to paint
        QCOMPARE(pixel(canvas, 8, 8), black);
    }

    void resizeKeepsThePixelsAndTheState() {
        QtCanvas canvas(QSize(20, 20));
        canvas.setPenColor(colorRed);
        canvas.setPenWidth(2);
        canvas.moveTo(0, 10);
        canvas.lineTo(10, 10);
        canvas.resize(QSize(30, 25));
        QCOMPARE(canvas.image().size(), QSize(30, 25));
        QCOMPARE(pixel(canvas, 5, 10), red);        // what was drawn stays
        // Two rows, 9 and 10, of eleven columns each. The round end at column 0 is cut off by the
        // image edge.
        QCOMPARE(countPixels(canvas, red), 11 * 2); // columns 0 .. 10, the round end included
        canvas.lineTo(29, 10);                      // from the kept pen position, with the kept pen
        QCOMPARE(pixel(canvas, 25, 10), red);
        QCOMPARE(pixel(canvas, 25, 9), red);
        QCOMPARE(pixel(canvas, 25, 20), white); // the new part starts white
        // Shrinking to eight rows cuts the line in rows 9 and 10 away, and the part that remains
        // is white.
        canvas.resize(QSize(8, 8));
        QCOMPARE(canvas.image().size(), QSize(8, 8));
        QCOMPARE(pixel(canvas, 5, 5), white);
    }

    // Moving to a finer screen keeps what was drawn, at its place and size in pixels.
    void resizeToAFinerSurfaceKeepsThePicture() {
        QtCanvas canvas(QSize(20, 20));
        canvas.setPenColor(colorRed);
        canvas.moveTo(0, 10);
        canvas.lineTo(10, 10);
        canvas.resize(QSize(20, 20), 2);
        QCOMPARE(canvas.image().size(), QSize(40, 40));
        QCOMPARE(canvas.size(), QSize(20, 20));
        // Each old pixel becomes a block of 2 x 2. Drawing pixel (5, 10) starts at (10, 20), and
        // (19, 21) is the last corner of pixel (9, 10), the final one the thin line painted.
        QCOMPARE(canvas.image().pixel(10, 20), red);
        QCOMPARE(canvas.image().pixel(19, 21), red);
        QCOMPARE(canvas.image().pixel(22, 20), white);
        // Ten painted pixels with four device pixels each, 40 in all, so the picture is enlarged
        // without blended edges.
        QCOMPARE(countPixels(canvas, red), 10 * 4);
    }
};

// Drawing text needs Qt's fonts, which require a running application object, so this test cannot
// use the variant of the macro without one.
QTEST_MAIN(QtCanvasTest)
#include "tst_qt_canvas.moc"

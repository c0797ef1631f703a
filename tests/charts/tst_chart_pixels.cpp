/*
 * Paints charts into images with QtCanvas and checks single pixels, which shows what recorded
 * coordinates cannot: how wide pens spread, which curve covers another and how dots look on a
 * background. Most cases use a constant frequency of 0.5, so the curves are level and a column
 * such as 300 stands for the whole run. Extreme widths and frequencies must still leave a usable
 * picture.
 */
#include "canvas/pixel_colours.h"
#include "chart_scene_fixture.h"
#include "core/charts/chart_frame.h"
#include "desktop/canvas/qt_canvas.h"

#include <QtTest>

using namespace zygora;

namespace {

QImage paint(const SceneInputs &inputs, bool genotypes) {
    QtCanvas canvas(QSize(inputs.pictureWidth, inputs.pictureHeight));
    if (genotypes)
        drawGenotypeChart(canvas, inputs.scene());
    else
        drawAlleleChart(canvas, inputs.scene());
    return canvas.image();
}

} // namespace

class ChartPixelsTest : public QObject {
    Q_OBJECT

private slots:
    void alleleCurvesPaintTheirRows() {
        SceneInputs inputs;
        inputs.history = constantHistory(0.5);
        // 0.5 lies 137 rows up, half of 275 truncated, at row 193, and A is drawn one row higher.
        // A pen two wide covers its own row and the one above it.
        const QImage image = paint(inputs, false);
        QCOMPARE(image.pixel(300, 190), white);
        QCOMPARE(image.pixel(300, 191), blue); // A at 192, two pixels wide
        QCOMPARE(image.pixel(300, 192), red);  // a at 193 covers A's lower row
        QCOMPARE(image.pixel(300, 193), red);
        QCOMPARE(image.pixel(300, 194), white);
        QCOMPARE(image.pixel(618, 193), red); // the curves end at 618, round
        QCOMPARE(image.pixel(618, 191), blue);
        QCOMPARE(image.pixel(619, 193), white);
        QCOMPARE(image.pixel(619, 191), white);
        QCOMPARE(image.pixel(55, 330), black); // the x axis
    }

    void genotypeCurvesPaintTheirLiftedRows() {
        SceneInputs inputs;
        inputs.history = constantHistory(0.5);
        // Row 193 is also the grid line of frequency 0.5 and could put dots where white is
        // expected below Aa.
        inputs.gridLines = false;
        const QImage image = paint(inputs, true);
        // AA and aa are both 0.25, which is 68 rows up at 330 - 68 = 262. aa is lifted by two rows
        // so that both stay visible, and Aa by one from 193.
        QCOMPARE(image.pixel(300, 258), white);
        QCOMPARE(image.pixel(300, 259), red); // aa at 260
        QCOMPARE(image.pixel(300, 260), red);
        QCOMPARE(image.pixel(300, 261), blue); // AA at 262
        QCOMPARE(image.pixel(300, 262), blue);
        QCOMPARE(image.pixel(300, 263), white);
        QCOMPARE(image.pixel(300, 191), fuchsia); // Aa at 192
        QCOMPARE(image.pixel(300, 192), fuchsia);
        QCOMPARE(image.pixel(300, 193), white);
        QCOMPARE(image.pixel(60, 262), white); // generation 1 starts at 66
    }

    void gridDotsLeaveTheBackgroundBetweenThem() {
        SceneInputs inputs;
        inputs.history = constantHistory(0.5);
        inputs.style.colorBackground = 0x0000FFFF; // yellow
        const QImage image = paint(inputs, false);
        int dots = 0;
        int gaps = 0;
        for (int x = 60; x < 100; ++x) { // the grid line of frequency 0.1
            const QRgb color = image.pixel(x, 303);
            QVERIFY(color == black || color == yellow);
            dots += color == black;
            gaps += color == yellow;
        }
        // Dots and gaps of one pixel make about 20 of each in 40 columns; the bound of 15 leaves
        // some play in how the pattern falls.
        QVERIFY(dots >= 15);
        QVERIFY(gaps >= 15);

        inputs.gridLines = false;
        const QImage withoutGrid = paint(inputs, false);
        for (int x = 60; x < 100; ++x)
            QCOMPARE(withoutGrid.pixel(x, 303), yellow);
    }

    void outlandishWidthsDrawWithinLimits() {
        SceneInputs inputs;
        inputs.history = constantHistory(0.5);
        inputs.gridLines = false;
        inputs.style.widthA = 2000000000;
        inputs.style.widthB = 0;
        const QImage image = paint(inputs, false);
        QCOMPARE(image.pixel(300, 193), red); // width 0 draws one pixel
        QCOMPARE(image.pixel(300, 194), blue);
        QCOMPARE(image.pixel(300, 192), blue);
        // The oversized pen is cut to maxPenWidth and centred on row 192, so its top row lies half
        // the limit above and the next row is white.
        const int half = QtCanvas::maxPenWidth / 2;
        QCOMPARE(image.pixel(300, 192 - half), blue);
        QCOMPARE(image.pixel(300, 192 - half - 1), white);

        inputs.style.widthAA = -5;
        inputs.style.widthAB = 9;
        inputs.style.widthBB = 2000000000;
        const QImage genotypes = paint(inputs, true);
        QCOMPARE(genotypes.pixel(300, 260), red);
    }

    void damagedFrequenciesLeaveTheFrameStanding() {
        SceneInputs inputs;
        // Times the axis length of 275 this is -5.5e9 pixels, more than a 32-bit int can hold.
        inputs.history = constantHistory(-2e7);
        inputs.style.widthA = 2000000000;
        for (const bool genotypes : {false, true}) {
            const QImage image = paint(inputs, genotypes);
            QCOMPARE(image.pixel(300, 330), black); // the x axis
            QCOMPARE(image.pixel(55, 200), black);  // the y axis
        }
    }

    void clearPictureOutlinesWithTheWidthOfTheLastCurve() {
        SceneInputs inputs;
        inputs.history = constantHistory(0.5);
        inputs.style.widthB = 5;
        QtCanvas canvas(QSize(713, 440));
        ClearPicture(canvas, inputs.style, 713, 440);
        QCOMPARE(canvas.image().pixel(300, 0), black);
        QCOMPARE(canvas.image().pixel(300, 1), white);

        // Has to be the same canvas, as the pen width outlives the chart: the curve of a leaves it
        // at 5. Centred on row 0 such a line reaches rows -2 to 2, of which three are in the
        // picture.
        drawAlleleChart(canvas, inputs.scene());
        ClearPicture(canvas, inputs.style, 713, 440);
        for (int row = 0; row < 3; ++row)
            QCOMPARE(canvas.image().pixel(300, row), black);
        QCOMPARE(canvas.image().pixel(300, 3), white);
        // The curve of A ran through this row, so white shows that the old chart was painted over.
        QCOMPARE(canvas.image().pixel(300, 192), white);
    }
};

QTEST_MAIN(ChartPixelsTest)
#include "tst_chart_pixels.moc"

/*
 * Checks that a chart's exports (PNG, SVG, PDF and printed page) show what its picture shows.
 * ChartOnPicture draws a chart on a canvas, and its document() joins that picture with the kept
 * chart as input for the export functions. SVG output is rendered back to pixels, and the extents
 * of a colour in small areas must match the picture's within a pixel. PDF output is searched for
 * its pages, bitmaps and drawing operators, or read back as words with their boxes.
 */
#include "charts/chart_scene_fixture.h"
#include "desktop/canvas/qt_canvas.h"
#include "desktop/export/chart_pictures.h"
#include "export/pdf_pages.h"
#include "export/pdf_text.h"
#include "file_test_support.h"

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>

using namespace zygora;

namespace {

// The allele frequency rising evenly from 0.3 to 0.8 over 50 generations.
GenerationHistory risingHistory() {
    GenerationHistory history;
    // The product is a double before the division, so nothing is cut off: generation 25 gets 0.3 +
    // 12.5 / 50 = 0.55.
    for (int g = 0; g <= 50; ++g)
        history.frequencyA[static_cast<std::size_t>(g)] = 0.3 + 0.5 * g / 50;
    return history;
}

// A chart as the picture shows it, at the size the main window gives it.
struct ChartOnPicture {
    // The parameter hides the field of the same name and has been moved from by the time the
    // canvas is built, hence this->inputs in the later initialisers.
    explicit ChartOnPicture(SceneInputs inputs = {},
                            std::optional<GenerationHistory> driftFree = {})
        : inputs(std::move(inputs)),
          canvas(QSize(this->inputs.pictureWidth, this->inputs.pictureHeight)),
          chart(keepShownChart(ChartKind::Allele, this->inputs.scene(), defaultStartValues(),
                               std::move(driftFree), canvas.penWidth())) {
        drawShownChart(canvas, chart);
    }
    // The order of these three fields matters, as they are initialised in it: the canvas takes its
    // size from inputs, and the chart needs both the scene and the canvas's pen width.
    SceneInputs inputs;
    QtCanvas canvas;
    ShownChart chart;
    const QImage &picture() const { return canvas.image(); }
    ChartDocument document() const { return chartDocument(picture(), chart); }
};

SceneInputs risingScene() {
    SceneInputs inputs;
    inputs.history = risingHistory();
    return inputs;
}

QImage rendered(const QByteArray &svg, QSize size) {
    QSvgRenderer renderer(svg);
    // A new QImage holds undefined pixels, so it is filled with white before anything is drawn.
    // The drawing is stretched to the given size; callers pass the size of chartImage so that
    // coordinates agree with the picture.
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    return image;
}

// The extent of the pixels of one colour within `area`, told by the strongest colour channel.
QRect extentOf(const QImage &image, QRect area, const std::function<bool(QColor)> &matches) {
    // A null rectangle united with another gives the other, so the first match starts the extent.
    // Without a match the result stays empty.
    QRect extent;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (matches(image.pixelColor(x, y)))
                extent |= QRect(x, y, 1, 1);
    return extent;
}

// Pixels blended with the white ground at a curve's edge drop out: half pure blue, half white has
// red and green near 127, above the limit of 110.
bool isBlue(QColor c) {
    return c.blue() > 160 && c.red() < 110 && c.green() < 110;
}
bool isRed(QColor c) {
    return c.red() > 160 && c.blue() < 110 && c.green() < 110;
}
// Lightness is the mean of the strongest and weakest channel, so pure blue or red comes to 127 and
// does not count as dark.
bool isDark(QColor c) {
    return c.lightness() < 110;
}

void verifyWithinAPixel(QRect found, QRect expected) {
    // Comes first because two empty extents would agree on all four edges. A failed check returns
    // from this helper alone; the calling test is marked as failed but runs on.
    QVERIFY2(!found.isEmpty(), "nothing of the colour was drawn");
    for (const auto &[a, b] :
         {std::pair{found.left(), expected.left()}, std::pair{found.right(), expected.right()},
          std::pair{found.top(), expected.top()}, std::pair{found.bottom(), expected.bottom()}})
        QVERIFY2(std::abs(a - b) <= 1, qPrintable(QString("found %1..%2 x %3..%4, picture %5..%6 x "
                                                          "%7..%8")
                                                      .arg(found.left())
                                                      .arg(found.right())
                                                      .arg(found.top())
                                                      .arg(found.bottom())
                                                      .arg(expected.left())
                                                      .arg(expected.right())
                                                      .arg(expected.top())
                                                      .arg(expected.bottom())));
}

} // namespace

class ChartExportTest : public QObject {
    Q_OBJECT

private slots:
    void pngIsThePictureAboveItsCaption() {
        const ChartOnPicture shown(risingScene());
        // QImages of different formats never compare equal, so the decoded file is brought to one
        // fixed format before the comparisons.
        const QImage png = QImage::fromData(chartPng(shown.document()), "PNG")
                               .convertToFormat(QImage::Format_RGB32);
        const QImage &picture = shown.picture();
        QCOMPARE(png.width(), picture.width());
        QVERIFY(png.height() > picture.height());
        QCOMPARE(png.copy(QRect(QPoint(0, 0), picture.size())), picture);
        const QRect caption(0, picture.height(), png.width(), png.height() - picture.height());
        QVERIFY(!extentOf(png, caption, isDark).isEmpty()); // the caption's text
        // PNG packs without loss, so the file has to give back chartImage exactly.
        QCOMPARE(png, chartImage(shown.document()));
    }

    // A narrow picture breaks the start values onto more caption lines.
    void captionFollowsThePictureWidth() {
        const ChartOnPicture wide(risingScene());
        SceneInputs narrowInputs = risingScene();
        narrowInputs.windowWidth = 400;
        narrowInputs.pictureWidth = 360;
        const ChartOnPicture narrow(narrowInputs);
        // The same 440 comes off both heights, so the difference is the caption's alone as long as
        // both pictures are equally tall; the narrow inputs change widths only.
        const int wideCaption = chartImage(wide.document()).height() - 440;
        const int narrowCaption = chartImage(narrow.document()).height() - 440;
        QVERIFY(narrowCaption > wideCaption);
    }

    void svgDrawsTheAxesAndCurvesWhereThePictureHasThem() {
        const ChartOnPicture shown(risingScene());
        const QByteArray svg = chartSvg(shown.document());
        QVERIFY(!svg.contains("<image")); // drawn, not a bitmap wrapped in a vector file
        QVERIFY(svg.contains("Relative Allelfrequenzen"));
        QVERIFY(svg.contains("N = 1000"));
        const QImage &picture = shown.picture();
        const QImage back = rendered(svg, chartImage(shown.document()).size());
        // Each probe is a strip one pixel thick laid across an axis, so the dark extent in it
        // gives the axis's position and thickness.
        const QRect xAxis(200, 320, 1, 20);
        const QRect yAxis(40, 200, 30, 1);
        verifyWithinAPixel(extentOf(back, xAxis, isDark), extentOf(picture, xAxis, isDark));
        verifyWithinAPixel(extentOf(back, yAxis, isDark), extentOf(picture, yAxis, isDark));
        const QRect curveEnds(560, 60, 100, 260); // right of the legend
        verifyWithinAPixel(extentOf(back, curveEnds, isBlue), extentOf(picture, curveEnds, isBlue));
        verifyWithinAPixel(extentOf(back, curveEnds, isRed), extentOf(picture, curveEnds, isRed));
        // Probing the left end as well as the right one catches a drawing that is stretched or
        // shifted sideways.
        const QRect curveStarts(50, 60, 30, 260);
        verifyWithinAPixel(extentOf(back, curveStarts, isBlue),
                           extentOf(picture, curveStarts, isBlue));
    }

    void svgDrawsTheRunWithoutDriftDashed() {
        SceneInputs inputs = risingScene();
        const ChartOnPicture plain(inputs);
        const ChartOnPicture overlaid(inputs, constantHistory(0.3));
        QVERIFY(!chartSvg(plain.document()).contains("stroke-dasharray=\"4"));
        const QByteArray svg = chartSvg(overlaid.document());
        QVERIFY(svg.contains("ohne Gendrift"));
        QVERIFY(svg.contains("stroke-dasharray"));
        // The run without drift has to appear in the picture too, not just in the export.
        QVERIFY(overlaid.picture() != plain.picture());
    }

    void pdfIsOnePageOfVectorsAtThePictureSize() {
        const ChartOnPicture shown(risingScene());
        const QByteArray pdf = chartPdf(shown.document());
        QVERIFY(pdf.startsWith("%PDF"));
        QCOMPARE(pdfPageCount(pdf), 1);
        QVERIFY(!pdfHasBitmaps(pdf));
        QVERIFY(pdf.contains("/Font"));
        // Drawing operators can sit in packed streams, where a search of the raw file would miss
        // them.
        const QByteArray drawing = pdfStreams(pdf);
        QVERIFY(drawing.count(" l\n") >= 100); // the 50 line segments of each curve, and more
        QVERIFY(drawing.contains(" m\n"));
        const QSize size = chartImage(shown.document()).size();
        static const QRegularExpression mediaBox(
            QStringLiteral("/MediaBox \\[0 0 ([0-9.]+) ([0-9.]+)\\]"));
        // Latin-1 maps every byte to one character, so binary parts of the file cannot disturb the
        // search.
        const QRegularExpressionMatch box = mediaBox.match(QString::fromLatin1(pdf));
        QVERIFY(box.hasMatch());
        QCOMPARE(box.captured(1).toDouble(), size.width()); // one point for each pixel
        QCOMPARE(box.captured(2).toDouble(), size.height());
    }

    void printingFillsOnePrinterPage() {
        const ChartOnPicture shown(risingScene());
        const QTemporaryDir folder;
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(folder.filePath("printed.pdf"));
        QVERIFY(printChart(printer, shown.document()));
        // The printer still exists here, so printChart must have ended its painting for the file
        // to be complete.
        const QByteArray pdf = fileBytes(folder.filePath("printed.pdf"));
        QVERIFY(pdf.startsWith("%PDF"));
        QCOMPARE(pdfPageCount(pdf), 1);
        QVERIFY(!pdfHasBitmaps(pdf));
    }

    // However small the page's own margins, the chart keeps 10 mm from every edge of the paper;
    // larger margins are kept as they are.
    void printedChartKeepsItsMargins_data() {
        // The expected margin is the larger of the page's own and 10 mm: 4 becomes 10, 25 stays
        // 25.
        QTest::addColumn<QPageLayout::Orientation>("orientation");
        QTest::addColumn<double>("margin");      // the page's own, in millimetres
        QTest::addColumn<double>("leastMargin"); // kept by every word of the chart
        QTest::newRow("landscape, no margins") << QPageLayout::Landscape << 0.0 << 10.0;
        QTest::newRow("portrait, no margins") << QPageLayout::Portrait << 0.0 << 10.0;
        QTest::newRow("landscape, 4 mm") << QPageLayout::Landscape << 4.0 << 10.0;
        QTest::newRow("portrait, 25 mm") << QPageLayout::Portrait << 25.0 << 25.0;
    }
    void printedChartKeepsItsMargins() {
        QFETCH(QPageLayout::Orientation, orientation);
        QFETCH(double, margin);
        QFETCH(double, leastMargin);
        if (!canReadPdfText())
            QSKIP("pdftotext (poppler-utils) is not installed: the printed words cannot be read");
        const ChartOnPicture shown(risingScene());
        QBuffer pdf;
        pdf.open(QIODevice::WriteOnly);
        {
            // The writer lives in its own block so that it is gone, and its output finished,
            // before the buffer is read.
            QPdfWriter writer(&pdf);
            writer.setResolution(600);
            writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), orientation,
                                             QMarginsF(margin, margin, margin, margin),
                                             QPageLayout::Millimeter));
            QVERIFY(printChart(writer, shown.document()));
        }
        const auto pages = pdfTextPages(pdf.data());
        // Guards the dereferences below, since an unreadable PDF gives no pages at all.
        QVERIFY(pages);
        QCOMPARE(pages->size(), 1);
        QVERIFY(pages->first().words.size() > 20); // the axes' labels, title, legend, caption
        const double least = leastMarginMillimetres(*pages);
        // Allows 0.1 mm for rounding.
        QVERIFY2(least >= leastMargin - 0.1, qPrintable(QString::number(least)));
        // The value is the smallest over all four edges, so words near one edge are enough, and
        // paper may stay free at the others. For 10 mm the accepted range is 9.9 up to 25.
        QVERIFY2(least < leastMargin + 15, qPrintable(QString::number(least))); // fills the page
    }

    // The vector drawing starts from the pen width that the picture's outline was drawn with.
    void vectorOutlineHasThePicturesPenWidth() {
        SceneInputs inputs = risingScene();
        QtCanvas canvas(QSize(inputs.pictureWidth, inputs.pictureHeight));
        // Has to be set before keepShownChart reads the pen width. ChartOnPicture would not do
        // here, as it keeps the canvas's initial width.
        canvas.setPenWidth(6);
        const ShownChart chart = keepShownChart(ChartKind::Genotype, inputs.scene(),
                                                defaultStartValues(), {}, canvas.penWidth());
        drawShownChart(canvas, chart);
        const ChartDocument document = chartDocument(canvas.image(), chart);
        const QImage back = rendered(chartSvg(document), chartImage(document).size());
        const QRect leftEdge(0, 200, 10, 1);
        verifyWithinAPixel(extentOf(back, leftEdge, isDark),
                           extentOf(canvas.image(), leftEdge, isDark));
        // Half of a pen centred on the picture's edge falls outside it, so 3 of the 6 pixels
        // remain.
        QCOMPARE(extentOf(canvas.image(), leftEdge, isDark).width(), 3);
    }
};

// Painting text needs an application object, which this main creates.
QTEST_MAIN(ChartExportTest)
#include "tst_chart_export.moc"

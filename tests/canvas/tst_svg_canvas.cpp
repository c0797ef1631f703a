/*
 * Checks SVG output by parsing it back as XML and comparing elements, attributes and text with
 * fixed expectations. For a whole chart the expectation is a recording: the same scene is drawn on
 * a RecordingCanvas and on an SvgCanvas, and both results are reduced to lists of polyline keys
 * that must match in order. The compact form is rewritten to polylines as plain text and compared
 * with the ordinary document character by character. The layer test works on strings instead and
 * counts newlines to count elements. The test functions share no state, since each builds its own
 * canvas.
 */
#include "canvas/recording_canvas.h"
#include "core/canvas/svg_canvas.h"
#include "core/charts/charts.h"
#include "core/simulation/drift_draws.h"
#include "core/simulation/generation_step.h"

#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>

#include <QtTest>

#include <algorithm>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

using namespace zygora;

namespace {

struct SvgElement {
    QString name;
    QXmlStreamAttributes attributes;
    QString text;
};

// The elements of an SVG document in document order; fails the test where it is no XML.
std::vector<SvgElement> parsedElements(const std::string &svg) {
    std::vector<SvgElement> elements;
    // Indices, not pointers, because the vector of elements reallocates as it grows and would
    // leave pointers dangling.
    std::vector<std::size_t> open; // the elements not yet ended, innermost last
    QXmlStreamReader reader(QByteArray::fromStdString(svg));
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement()) {
            open.push_back(elements.size());
            elements.push_back({reader.name().toString(), reader.attributes(), {}});
        } else if (reader.isEndElement()) {
            open.pop_back();
        } else if (reader.isCharacters() && !open.empty()) {
            // Appended, as the reader may hand over one run of text in several pieces. The text
            // goes to the innermost open element, so a child's text is not repeated in its parent.
            elements[open.back()].text += reader.text();
        }
    }
    // After an error the elements read so far are dropped: an empty list makes a count check in a
    // caller fail, where a half-read document might pass for a whole one.
    if (reader.hasError())
        qWarning() << reader.errorString();
    return reader.hasError() ? std::vector<SvgElement>{} : elements;
}

std::vector<SvgElement> elementsNamed(const std::string &svg, const QString &name) {
    std::vector<SvgElement> found;
    for (const SvgElement &element : parsedElements(svg))
        if (element.name == name)
            found.push_back(element);
    return found;
}

// A polyline as its points, "x,y" each, with its stroke colour and width.
QString polylineKey(const QString &points, const QString &stroke, int width) {
    return points + " / " + stroke + " / " + QString::number(width);
}

// A Color holds red in its lowest byte and blue in its third, the reverse of the SVG notation:
// 0x00336699 has red 0x99, green 0x66 and blue 0x33 and becomes #996633. The padding to two digits
// keeps a zero byte as 00.
QString colorName(Color color) {
    return QStringLiteral("#%1%2%3")
        .arg(color & 0xFF, 2, 16, QLatin1Char('0'))
        .arg((color >> 8) & 0xFF, 2, 16, QLatin1Char('0'))
        .arg((color >> 16) & 0xFF, 2, 16, QLatin1Char('0'));
}

// The recorded lines as polylines: lines that start where the last one ended, with the same
// pen and nothing else drawn or moved between them, are one polyline.
QStringList recordedPolylines(const RecordingCanvas &canvas) {
    QStringList polylines;
    QStringList points;
    // Points into canvas.calls. It is set whenever points has entries, so finish may read it
    // without a check of its own.
    const RecordingCanvas::Line *previous = nullptr;
    const auto finish = [&] {
        if (!points.isEmpty())
            polylines << polylineKey(points.join(' '), colorName(previous->penColor),
                                     previous->penWidth);
        points.clear();
    };
    for (const RecordingCanvas::Call &call : canvas.calls) {
        const auto *line = std::get_if<RecordingCanvas::Line>(&call);
        if (!line) {
            // Pen changes do not end a polyline here, since the next line carries its own pen and
            // is compared below; setting the pen to the value it already had splits nothing.
            if (std::holds_alternative<RecordingCanvas::MoveTo>(call) ||
                std::holds_alternative<RecordingCanvas::Rectangle>(call) ||
                std::holds_alternative<RecordingCanvas::Text>(call))
                finish();
            continue;
        }
        // A line of no length adds no point and does not become the previous one, so its pen
        // cannot split the polyline around it.
        if (line->fromX == line->toX && line->fromY == line->toY)
            continue;
        // The style counts here although the key leaves it out: a dotted line after a solid one
        // begins a new polyline even in the same colour and width.
        const bool samePen = previous && previous->penColor == line->penColor &&
                             previous->penWidth == line->penWidth &&
                             previous->penStyle == line->penStyle;
        if (!samePen)
            finish();
        // The start is written for the first line only. Lines from 10,10 to 19,22 and from 19,22
        // to 40,22 give the three points 10,10 19,22 40,22.
        if (points.isEmpty())
            points << QStringLiteral("%1,%2").arg(line->fromX).arg(line->fromY);
        points << QStringLiteral("%1,%2").arg(line->toX).arg(line->toY);
        previous = line;
    }
    finish();
    return polylines;
}

QStringList svgPolylines(const std::string &svg) {
    QStringList polylines;
    for (const SvgElement &polyline : elementsNamed(svg, "polyline"))
        polylines << polylineKey(polyline.attributes.value("points").toString(),
                                 polyline.attributes.value("stroke").toString(),
                                 polyline.attributes.value("stroke-width").toInt());
    return polylines;
}

// The compact form's paths as the polylines of the same points, every other element as it is.
QString withPathsAsPolylines(const std::string &svg) {
    QString document = QString::fromStdString(svg);
    // The match ends at the quote that closes d, so the attributes after it stay in the text and
    // are compared as they were written.
    static const QRegularExpression path(QStringLiteral("<path d=\"([^\"]*)\""));
    // h and v carry one number, M and l two with a blank between. For h and v the third group is
    // empty and toInt makes it 0, which their branches do not use.
    static const QRegularExpression step(QStringLiteral("([Mhvl])(-?\\d+)(?: (-?\\d+))?"));
    QString written;
    qsizetype from = 0;
    for (const QRegularExpressionMatch &match : path.globalMatch(document)) {
        QStringList points;
        int x = 0;
        int y = 0;
        for (const QRegularExpressionMatch &move : step.globalMatch(match.captured(1))) {
            const QChar command = move.captured(1).front();
            const int first = move.captured(2).toInt();
            const int second = move.captured(3).toInt();
            // M sets the position, the others add to it: "M10 10h5l2 -1" gives 10,10 then 15,10
            // then 17,9.
            if (command == 'M')
                std::tie(x, y) = std::pair(first, second);
            else if (command == 'h')
                x += first;
            else if (command == 'v')
                y += first;
            else
                std::tie(x, y) = std::pair(x + first, y + second);
            points << QStringLiteral("%1,%2").arg(x).arg(y);
        }
        written += document.mid(from, match.capturedStart() - from) +
                   QStringLiteral("<polyline points=\"%1\"").arg(points.join(' '));
        from = match.capturedEnd();
    }
    return written + document.mid(from);
}

} // namespace

class SvgCanvasTest : public QObject {
    Q_OBJECT

private slots:
    // The allele chart of a run with drift, with the default style and with thin and wide
    // curves: every line the chart draws is in a polyline, at the recorded coordinates; the
    // compact form has the same document with a path of the same points for each polyline.
    void alleleChartPolylinesHoldTheRecordedPoints_data() {
        QTest::addColumn<int>("widthA");
        QTest::addColumn<int>("widthB");
        QTest::addColumn<int>("generationCount");
        QTest::newRow("default widths, 50 generations") << 2 << 2 << 50;
        QTest::newRow("thin and wide, 300 generations") << 1 << 5 << 300;
    }
    void alleleChartPolylinesHoldTheRecordedPoints() {
        QFETCH(int, widthA);
        QFETCH(int, widthB);
        QFETCH(int, generationCount);
        StartValues values = defaultStartValues();
        values.generationCount = generationCount;
        values.populationSize = 50;
        GenerationHistory history;
        // Both canvases draw from this one history, so the comparison does not depend on which
        // values the drift produced.
        ComputeGenerations(values, true, DriftDraws(20261217), history);
        ChartStyle style;
        style.widthA = widthA;
        style.widthB = widthB;
        const ChartScene scene{generationCount,
                               history,
                               InheritanceMode::DominantRecessive,
                               style,
                               true,
                               792,
                               550,
                               713,
                               440};
        RecordingCanvas recording;
        drawAlleleChart(recording, scene);
        SvgCanvas svg(713, 440);
        drawAlleleChart(svg, scene);

        const std::string document = svg.svg();
        QVERIFY(!parsedElements(document).empty());
        const auto root = parsedElements(document).front();
        QCOMPARE(root.attributes.value("width").toString(), "713");
        QCOMPARE(root.attributes.value("height").toString(), "440");
        const QStringList expected = recordedPolylines(recording);
        // Without this, two empty lists would compare equal and the test would pass on a chart
        // that drew nothing.
        QVERIFY(expected.size() > 2);
        QCOMPARE(svgPolylines(document), expected);
        QCOMPARE(elementsNamed(document, "text").size(), recording.texts().size());

        SvgCanvas compact(713, 440, 0, SvgCanvas::LineForm::CompactPath);
        drawAlleleChart(compact, scene);
        // Needed beside the next check, as withPathsAsPolylines passes polylines through
        // untouched: a compact canvas that wrote polylines would equal the document as well.
        QVERIFY(elementsNamed(compact.svg(), "polyline").empty());
        QCOMPARE(withPathsAsPolylines(compact.svg()), QString::fromStdString(document));
    }

    void textsAreEscapedAndReadBack_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("markup characters") << "a<b> & \"c\" 'd'";
        // Has to come back as the same five characters, so its ampersand must be escaped like one
        // that stands alone.
        QTest::newRow("entity look-alike") << "&amp;";
        QTest::newRow("umlaut and blanks") << "  Gen.  Größe ";
    }
    void textsAreEscapedAndReadBack() {
        QFETCH(QString, text);
        SvgCanvas canvas(100, 50);
        canvas.setBrushColor(0x00336699);
        canvas.setFontColor(colorRed);
        canvas.textOut(7, 9, text.toStdString());
        const auto texts = elementsNamed(canvas.svg(), "text");
        QCOMPARE(texts.size(), 1u);
        QCOMPARE(texts[0].text, text);
        QCOMPARE(texts[0].attributes.value("x").toString(), "7");
        QCOMPARE(texts[0].attributes.value("y").toString(), "9");
        QCOMPARE(texts[0].attributes.value("fill").toString(), "#ff0000");
        // The brush colour is looked for in a filter's flood, not in the text element, whose fill
        // is the font colour.
        const auto filters = elementsNamed(canvas.svg(), "feFlood");
        QCOMPARE(filters.size(), 1u);
        QCOMPARE(filters[0].attributes.value("flood-color").toString(), "#996633");
    }

    void textSizeSetsTheFontSize_data() {
        QTest::addColumn<int>("textSize");
        QTest::addColumn<QString>("fontSize");
        QTest::newRow("none given: the bitmap's 8 points") << 0 << "8pt";
        QTest::newRow("16 pixels") << 16 << "16px";
        QTest::newRow("24 pixels") << 24 << "24px";
    }
    // Size 0 means that no pixel size was given and selects points; the other rows give their
    // number in pixels. The view box follows the picture size, so it is the same in every row.
    void textSizeSetsTheFontSize() {
        QFETCH(int, textSize);
        QFETCH(QString, fontSize);
        const SvgCanvas canvas(740, 480, textSize);
        const auto documents = elementsNamed(canvas.svg(), "svg");
        QCOMPARE(documents.size(), 1u);
        QCOMPARE(documents[0].attributes.value("font-size").toString(), fontSize);
        QCOMPARE(documents[0].attributes.value("viewBox").toString(), "0 0 740 480");
    }

    // Dashes run on over a change of colour until the pen is moved; dots are one pen width on
    // and one off.
    void penStylesGiveTheirDashes_data() {
        QTest::addColumn<int>("style");
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("dashes");
        QTest::addColumn<QString>("secondOffset");
        QTest::newRow("solid") << int(PenStyle::Solid) << 1 << ""
                               << "";
        QTest::newRow("dotted") << int(PenStyle::Dotted) << 1 << "1 1"
                                << "";
        QTest::newRow("dotted wide") << int(PenStyle::Dotted) << 3 << "3 3"
                                     << "";
        // Dashes and gaps grow with the pen width, from 4 3 to 8 6, but the offset does not, as it
        // is the length already drawn. With a period of 7, 15 pixels are two periods and one
        // pixel, so the second line starts one pixel into a dash.
        QTest::newRow("dashed") << int(PenStyle::Dashed) << 1 << "4 3"
                                << "15.000";
        QTest::newRow("dashed wide") << int(PenStyle::Dashed) << 2 << "8 6"
                                     << "15.000";
    }
    void penStylesGiveTheirDashes() {
        QFETCH(int, style);
        QFETCH(int, width);
        QFETCH(QString, dashes);
        QFETCH(QString, secondOffset);
        SvgCanvas canvas(100, 50);
        canvas.setPenStyle(static_cast<PenStyle>(style));
        canvas.setPenWidth(width);
        canvas.moveTo(10, 10);
        canvas.lineTo(19, 22); // 15 long
        // The new colour forces a second polyline while the pen stays at 19,22, which is why the
        // two share that point.
        canvas.setPenColor(colorBlue);
        canvas.lineTo(40, 22);
        const auto polylines = elementsNamed(canvas.svg(), "polyline");
        QCOMPARE(polylines.size(), 2u);
        QCOMPARE(polylines[0].attributes.value("points").toString(), "10,10 19,22");
        QCOMPARE(polylines[1].attributes.value("points").toString(), "19,22 40,22");
        for (const SvgElement &polyline : polylines)
            QCOMPARE(polyline.attributes.value("stroke-dasharray").toString(), dashes);
        QCOMPARE(polylines[1].attributes.value("stroke-dashoffset").toString(), secondOffset);
    }

    // Filled with the brush, outlined with the pen, the right and bottom edge left out: the
    // outline of a one-pixel pen runs through the pixel centres of columns 10 and 29.
    void rectangleLeavesOutItsRightAndBottomEdge() {
        SvgCanvas canvas(100, 50);
        canvas.setBrushColor(colorFuchsia);
        // Columns 10 to 29 are 20 pixels, but from the first centre to the last it is 30 - 10 - 1
        // = 19, the expected width. The shift by half a pixel then puts the outline at 10.5 to
        // 29.5.
        canvas.rectangle(10, 20, 30, 40);
        const auto rects = elementsNamed(canvas.svg(), "rect");
        QCOMPARE(rects.size(), 2u); // the white picture, then the rectangle
        const QXmlStreamAttributes &rect = rects[1].attributes;
        QCOMPARE(rect.value("x").toString() + ' ' + rect.value("y").toString() + ' ' +
                     rect.value("width").toString() + ' ' + rect.value("height").toString(),
                 "10 20 19 19");
        QCOMPARE(rect.value("fill").toString(), "#ff00ff");
        QCOMPARE(rect.value("stroke").toString(), "#000000");
        QCOMPARE(rect.value("transform").toString(), "translate(0.5 0.5)");
    }

    // Layers of at most so many bytes of elements, or of one element where that alone is larger:
    // one over the other they hold the whole document's elements in its order, the white picture
    // in the first only.
    void layersHoldTheDocumentInOrder_data() {
        QTest::addColumn<int>("largestLayer");
        QTest::addColumn<int>("layerCount");
        // A limit of 1 byte is less than any element, so each layer holds a single one, and 14 is
        // the number of elements after the white picture. Two to a layer then make 7.
        QTest::newRow("one element each") << 1 << 14;
        QTest::newRow("two elements each") << 400 << 7;
        QTest::newRow("all in one") << 1'000'000 << 1;
    }
    void layersHoldTheDocumentInOrder() {
        QFETCH(int, largestLayer);
        QFETCH(int, layerCount);
        SvgCanvas canvas(200, 100);
        // A move before each line and a colour that alternates keep two lines from joining into
        // one polyline.
        for (int i = 0; i < 12; ++i) {
            canvas.setPenColor(i % 2 == 0 ? colorBlack : colorFuchsia);
            canvas.moveTo(10, i * 8);
            canvas.lineTo(190, i * 8 + 3);
        }
        canvas.textOut(5, 5, "Ende");
        const std::string whole = canvas.svg();
        const auto layers = canvas.svgLayers(static_cast<std::size_t>(largestLayer));
        QCOMPARE(static_cast<int>(layers.size()), layerCount);
        const std::string start = whole.substr(0, whole.find('\n') + 1);
        const std::string white = "<rect width=\"100%\" height=\"100%\" fill=\"#ffffff\"/>\n";
        const std::string end = "</svg>\n";
        std::string elements;
        for (std::size_t i = 0; i < layers.size(); ++i) {
            const std::string &layer = layers[i];
            const std::string opening = i == 0 ? start + white : start;
            QVERIFY(layer.starts_with(opening) && layer.ends_with(end));
            // What remains is the elements alone, so the size limit is tested without the opening,
            // the white picture and the end tag.
            const std::string body =
                layer.substr(opening.size(), layer.size() - opening.size() - end.size());
            // Elements are written one to a line, so the newlines count them.
            const auto lines = std::count(body.begin(), body.end(), '\n');
            QVERIFY(lines >= 1);
            QVERIFY(static_cast<int>(body.size()) <= largestLayer || lines == 1);
            elements += body;
        }
        // Catches elements that are lost, repeated or out of order, and also a white picture in a
        // later layer, since it would be left in that layer's body.
        QCOMPARE(start + white + elements + end, whole);
    }
};

QTEST_GUILESS_MAIN(SvgCanvasTest)
#include "tst_svg_canvas.moc"

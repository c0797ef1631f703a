/*
 * Turns a chart into a PNG, SVG, PDF or printed page with its caption beneath. Each route first
 * breaks the caption and computes the total size in pixels of the on-screen picture. The bitmap
 * route then copies the picture's pixels, while the vector routes replay the chart's drawing calls
 * through a painter canvas. Both finish with the same caption code, so line breaks and proportions
 * agree between the outputs.
 */
#include "desktop/export/chart_pictures.h"

#include "core/export/chart_caption.h"
#include "desktop/canvas/painter_canvas.h"
#include "desktop/export/one_page_pdf.h"
#include "desktop/export/print_dialogs.h"
#include "desktop/widgets/qt_text.h"

#include <QBuffer>
#include <QFontMetrics>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QSvgGenerator>

#include <algorithm>
#include <string>
#include <vector>

namespace zygora {

namespace {

constexpr int captionMargin = 4;
const QString documentTitle = QStringLiteral("Zygora");

// The caption's lines, broken to the picture's width, and the size of the whole export.
struct ExportLayout {
    std::vector<std::string> caption;
    int lineHeight;
    int captionTop;
    QSize size;
};

// The picture is passed to the font metrics as the paint device, so the caption is measured at the
// picture's own resolution. For a picture of 400 by 300 pixels and two lines of 15 pixels, a line
// is tested against 392 pixels and the export becomes 400 by 338: 300 + 2 * 15 + 2 * 4. Without
// caption lines a strip of 8 pixels remains.
ExportLayout exportLayout(const ChartDocument &document) {
    const QImage &picture = document.picture;
    const QFontMetrics metrics(canvasFont(LineRules::Pixels), &picture);
    const int width = picture.width();
    const auto fits = [&](std::string_view line) {
        return metrics.horizontalAdvance(qText(line)) <= width - 2 * captionMargin;
    };
    ExportLayout layout{
        captionLines(document.captionPhrases, fits), metrics.height(), picture.height(), {}};
    const auto lines = static_cast<int>(layout.caption.size());
    layout.size = QSize(width, picture.height() + lines * layout.lineHeight + 2 * captionMargin);
    return layout;
}

// The caption on the chart's background, in its text colour.
void drawCaption(Canvas &canvas, const ExportLayout &layout, const ChartStyle &style) {
    canvas.setPenWidth(1);
    // Pen and brush take the same colour, so the strip has no visible outline.
    canvas.setPenColor(style.colorBackground);
    canvas.setBrushColor(style.colorBackground);
    canvas.rectangle(0, layout.captionTop, layout.size.width(), layout.size.height());
    canvas.setFontColor(style.colorText);
    // With the caption starting at 300 and lines of 15 pixels, text goes to 304, 319 and so on.
    int top = layout.captionTop + captionMargin;
    for (const std::string &line : layout.caption) {
        canvas.textOut(captionMargin, top, line);
        top += layout.lineHeight;
    }
}

// The chart and its caption through a vector canvas on an active painter.
void drawVectorExport(QPainter &painter, const ChartDocument &document,
                      const ExportLayout &layout) {
    PainterCanvas canvas(&painter, LineRules::Vector);
    // The lines were broken for the picture's resolution; text sized for another one could outgrow
    // the width they were fitted to.
    canvas.matchTextTo(document.picture.logicalDpiY());
    document.draw(canvas);
    // The caption comes last, because its filled strip covers whatever the chart may have drawn
    // below the picture's edge.
    drawCaption(canvas, layout, document.style);
}

// A chart has few colours: as a palette image, where that holds every colour exactly, it is a
// third of the data to compress.
QImage withPaletteWherePossible(const QImage &image) {
    const QImage palette =
        image.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither | Qt::AvoidDither);
    // Converting back and comparing the pixels shows whether the palette lost anything. An image
    // with more than 256 colours cannot pass and is returned as it came.
    return palette.convertToFormat(image.format()) == image ? palette : image;
}

QString captionText(const ExportLayout &layout) {
    QStringList lines;
    for (const std::string &line : layout.caption)
        lines << qText(line);
    return lines.join("; ");
}

} // namespace

ChartDocument chartDocument(const QImage &picture, const ShownChart &chart) {
    // The drawing function holds its own copy of the chart, so the document can still be drawn
    // after the chart on screen was replaced or cleared.
    return {picture, chart.style, startValuePhrases(chart.startValues, chart.mode),
            [chart](Canvas &canvas) { drawShownChart(canvas, chart); }};
}

QImage chartImage(const ChartDocument &document) {
    const QImage &picture = document.picture;
    const ExportLayout layout = exportLayout(document);
    // The pixels start uninitialised: the picture and the caption strip together have to cover the
    // whole image.
    QImage image(layout.size, QImage::Format_RGB32);
    // The resolution is set before the painter opens, so that the caption's font comes out at the
    // size exportLayout measured.
    image.setDotsPerMeterX(picture.dotsPerMeterX());
    image.setDotsPerMeterY(picture.dotsPerMeterY());
    QPainter painter(&image);
    painter.drawImage(0, 0, picture);
    PainterCanvas canvas(&painter, LineRules::Pixels);
    drawCaption(canvas, layout, document.style);
    return image;
}

QByteArray chartPng(const ChartDocument &document) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // The palette conversion must follow all drawing, because QPainter cannot paint on an indexed
    // image.
    withPaletteWherePossible(chartImage(document)).save(&buffer, "PNG");
    return bytes;
}

QByteArray chartSvg(const ChartDocument &document) {
    const ExportLayout layout = exportLayout(document);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    QSvgGenerator generator;
    // The buffer is left closed here; the generator opens it when painting begins.
    generator.setOutputDevice(&buffer);
    generator.setSize(layout.size);
    // A view box equal to the size makes one drawing unit one pixel of the picture.
    generator.setViewBox(QRect(QPoint(0, 0), layout.size));
    generator.setResolution(document.picture.logicalDpiY());
    generator.setTitle(documentTitle);
    generator.setDescription(captionText(layout));
    QPainter painter(&generator);
    drawVectorExport(painter, document, layout);
    // The generator writes its document when painting ends, so this must come before the bytes are
    // returned.
    painter.end();
    return bytes;
}

// One point of the page for each pixel of the picture: page sizes are whole points.
QByteArray chartPdf(const ChartDocument &document) {
    const ExportLayout layout = exportLayout(document);
    // ExactMatch keeps Qt from replacing the size with a standard page of nearly the same
    // dimensions.
    return onePagePdf(QPageSize(layout.size, QPageSize::Point, QString(), QPageSize::ExactMatch),
                      [&](QPainter &painter) { drawVectorExport(painter, document, layout); });
}

bool printChart(QPagedPaintDevice &pages, const ChartDocument &document) {
    const ExportLayout layout = exportLayout(document);
    QPainter painter;
    if (!painter.begin(&pages))
        return false;
    const QRectF page = printArea(pages);
    const QSizeF size(layout.size);
    // The smaller ratio lets both directions fit. An export of 400 by 338 in an area of 4000 by
    // 6000 has ratios 10 and about 17.8; at 10 it is 3380 high and moves down by 1310 to stand in
    // the middle.
    const qreal scale = std::min(page.width() / size.width(), page.height() / size.height());
    // The shift is in page units, so it has to be applied before the scale.
    painter.translate(page.left() + (page.width() - scale * size.width()) / 2,
                      page.top() + (page.height() - scale * size.height()) / 2);
    painter.scale(scale, scale);
    drawVectorExport(painter, document, layout);
    return painter.end();
}

} // namespace zygora

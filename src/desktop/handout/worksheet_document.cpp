/*
 * Puts a worksheet together and paints it. worksheetDocument() computes layout, QR code and a
 * chart-drawing closure once; paintWorksheet() then draws them in page coordinates, and
 * worksheetPdf() and printWorksheet() differ only in the painter they supply. Chart and QR code
 * are drawn in units of their own and fitted into their rectangles by paintScaled(), while texts
 * and lines go straight to the page.
 */
#include "desktop/handout/worksheet_document.h"

#include "core/handout/handed_lesson.h"
#include "desktop/canvas/painter_canvas.h"
#include "desktop/export/one_page_pdf.h"
#include "desktop/export/print_dialogs.h"
#include "desktop/handout/qr_code.h"
#include "desktop/widgets/qt_text.h"

#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>

#include <algorithm>

namespace zygora {

namespace {

constexpr double linePen = 0.5;  // points
constexpr int qrModuleUnits = 4; // a QR module's size in the drawing's own units
constexpr int chartTextDpi = 96; // the chart's text as large as on the screen's picture

// A font whose size in the painter's coordinates is `size`, whatever the device's resolution.
QFont worksheetFont(const QPainter &painter, double size, bool bold) {
    QFont font(QStringLiteral("DejaVu Sans"));
    // Qt turns points into device units with the logical resolution, and this factor cancels that.
    // For size 12 at 1200 dpi the font gets 0.72 points, which is 0.72 * 1200 / 72 = 12 units
    // again, before the painter's own scaling.
    font.setPointSizeF(size * 72.0 / painter.device()->logicalDpiY());
    font.setBold(bold);
    return font;
}

void paintTexts(QPainter &painter, const WorksheetLayout &layout) {
    painter.setPen(Qt::black);
    for (const PlacedText &text : layout.texts) {
        painter.setFont(worksheetFont(painter, text.fontSize, text.bold));
        painter.drawText(QPointF(text.x, text.baseline), qText(text.text));
    }
}

void paintLines(QPainter &painter, const std::vector<WritingLine> &lines) {
    // The pen stays on the painter after the call, so each of these helpers sets its own before
    // drawing.
    painter.setPen(QPen(Qt::black, linePen));
    for (const WritingLine &line : lines)
        painter.drawLine(QPointF(line.x, line.y), QPointF(line.x + line.width, line.y));
}

// Draws a picture of `size` units through a vector canvas, scaled to fit `target` and centred
// in it.
void paintScaled(QPainter &painter, const PageRect &target, QSizeF size,
                 const std::function<void(PainterCanvas &)> &draw) {
    // The smaller ratio keeps the proportions: a picture of 400 by 200 in a target of 300 by 200
    // gets 0.75, becomes 300 by 150 and moves down by 25. Neither side of `size` may be zero.
    const double scale = std::min(target.width / size.width(), target.height / size.height());
    painter.save();
    // The shift comes before the scaling, so its offsets count in the units of `target`, not of
    // the picture.
    painter.translate(target.x + (target.width - scale * size.width()) / 2,
                      target.y + (target.height - scale * size.height()) / 2);
    painter.scale(scale, scale);
    {
        // The block ends the canvas's life before restore() puts the painter's state back.
        PainterCanvas canvas(&painter, LineRules::Vector);
        draw(canvas);
    }
    painter.restore();
}

} // namespace

WorksheetDocument worksheetDocument(const GuidedExperiment &lesson, const ChartScene &scene) {
    WorksheetDocument document;
    // Layout and QR code take the same link, so the printed text and the code cannot disagree.
    const std::string link = pageLink(lesson.setup);
    document.layout = worksheetLayout(lesson.setup, link, lesson.title);
    document.qrCode = qrSymbolOf(link);
    document.chartPicture = QSize(scene.pictureWidth, scene.pictureHeight);
    const bool run = document.layout.chartContent == WorksheetChart::Run;
    // The drawing happens later, so the closure refers to neither argument by reference. History
    // and style are captures of their own, used in place of those in `copy`.
    document.drawChart = [run, kind = lesson.setup.chart, history = scene.history,
                          style = scene.style, copy = scene](Canvas &canvas) {
        // The values are matched to ChartScene's members by position, so a change in the order of
        // its members has to be followed here.
        ChartScene drawn{
            copy.generationCount, history,          copy.mode,         style,
            copy.gridLines,       copy.windowWidth, copy.windowHeight, copy.pictureWidth,
            copy.pictureHeight};
        if (run)
            drawChartOfKind(canvas, drawn, kind, std::nullopt);
        else
            drawEmptyChartOfKind(canvas, drawn, kind);
    };
    return document;
}

void paintWorksheet(QPainter &painter, const WorksheetDocument &document) {
    const WorksheetLayout &layout = document.layout;
    painter.setRenderHint(QPainter::Antialiasing);
    paintTexts(painter, layout);
    paintLines(painter, layout.fieldLines);
    paintLines(painter, layout.answerLines);
    paintScaled(painter, layout.chart, QSizeF(document.chartPicture), [&](PainterCanvas &canvas) {
        canvas.matchTextTo(chartTextDpi);
        document.drawChart(canvas);
    });
    // Without a symbol the place for the code stays blank, and the rest of the sheet is painted as
    // usual.
    if (const auto &symbol = document.qrCode) {
        const int side = qrPictureSize(*symbol, qrModuleUnits);
        paintScaled(painter, layout.qrCode, QSizeF(side, side), [&](PainterCanvas &canvas) {
            drawQrSymbol(canvas, *symbol, 0, 0, qrModuleUnits);
        });
    }
}

QByteArray worksheetPdf(const WorksheetDocument &document) {
    return onePagePdf(QPageSize(QPageSize::A4),
                      [&](QPainter &painter) { paintWorksheet(painter, document); });
}

bool printWorksheet(QPagedPaintDevice &pages, const WorksheetDocument &document) {
    QPainter painter;
    if (!painter.begin(&pages))
        return false;
    const QRectF area = printArea(pages);
    // One factor for both directions keeps the sheet's proportions; the translation below shares
    // out the room left over in the other direction.
    const double scale =
        std::min(area.width() / worksheetPageWidth, area.height() / worksheetPageHeight);
    painter.translate(area.left() + (area.width() - scale * worksheetPageWidth) / 2,
                      area.top() + (area.height() - scale * worksheetPageHeight) / 2);
    painter.scale(scale, scale);
    paintWorksheet(painter, document);
    // end() finishes the output, and its result tells the caller whether that succeeded.
    return painter.end();
}

} // namespace zygora

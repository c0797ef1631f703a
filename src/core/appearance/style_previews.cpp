/*
 * Draws the small sample pictures of the style rows. drawPreview paints the whole picture and
 * leaves its pen width and brush set on the canvas; redrawPreviewSample builds on that state, so
 * it needs the same canvas after a drawPreview.
 */
#include "core/appearance/style_previews.h"

namespace zygora {

namespace {

void drawOutline(Canvas &canvas, Color fill) {
    canvas.setPenColor(colorBlack);
    canvas.setPenWidth(1);
    canvas.setPenStyle(PenStyle::Solid);
    canvas.setBrushColor(fill);
    canvas.rectangle(0, 0, previewWidth, previewHeight);
}

void drawSampleLine(Canvas &canvas, Color color) {
    canvas.setPenColor(color);
    // Row 12 is the middle of the 25 rows.
    canvas.moveTo(30, 12);
    canvas.lineTo(60, 12);
}

void drawSampleText(Canvas &canvas, Color color) {
    canvas.setFontColor(color);
    canvas.textOut(35, 7, "120");
}

} // namespace

void drawPreview(Canvas &canvas, PreviewKind kind, Color color, int width) {
    switch (kind) {
    case PreviewKind::Curve:
        drawOutline(canvas, colorWhite);
        // Must follow drawOutline, which sets the width to 1; the axes sample relies on that 1.
        canvas.setPenWidth(width);
        drawSampleLine(canvas, color);
        return;
    case PreviewKind::Background:
        drawOutline(canvas, color);
        return;
    case PreviewKind::Axes:
        drawOutline(canvas, colorWhite);
        drawSampleLine(canvas, color);
        return;
    case PreviewKind::Text:
        drawOutline(canvas, colorWhite);
        drawSampleText(canvas, color);
        return;
    }
}

void redrawPreviewSample(Canvas &canvas, PreviewKind kind, Color color) {
    switch (kind) {
    case PreviewKind::Curve:
    case PreviewKind::Axes:
        drawSampleLine(canvas, color);
        return;
    case PreviewKind::Background:
        // The colour is the fill itself, so the whole picture is painted again.
        drawOutline(canvas, color);
        return;
    case PreviewKind::Text:
        drawSampleText(canvas, color);
        return;
    }
}

} // namespace zygora

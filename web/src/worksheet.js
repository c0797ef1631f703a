// The worksheet: the core's A4 layout painted as an SVG in points, the link's QR code and the
// chart in their rectangles; on paper only, as a page of its own.
import { svgNamespace } from "./population_dots.js";
import { svgElement } from "./qr_code.js";

function svgChild(parent, name, attributes) {
    const element = document.createElementNS(svgNamespace, name);
    for (const [key, value] of Object.entries(attributes))
        element.setAttribute(key, String(value));
    parent.append(element);
    return element;
}

// The SVG document `svgText` scaled into `rect`.
function placeInto(parent, svgText, rect) {
    const placed = svgElement(svgText);
    for (const key of ["x", "y", "width", "height"])
        placed.setAttribute(key, String(rect[key]));
    parent.append(placed);
}

function writingLines(parent, lines) {
    for (const { x, y, width } of lines)
        svgChild(parent, "line", { x1: x, y1: y, x2: x + width, y2: y, stroke: "#000", "stroke-width": 0.5 });
}

// Paints `layout` into `sheet`, with the SVG documents of the QR code (none for a link too long
// for one) and the chart.
export function paintWorksheet(sheet, layout, qrSvg, chartSvg) {
    const page = document.createElementNS(svgNamespace, "svg");
    page.setAttribute("viewBox", `0 0 ${layout.pageWidth} ${layout.pageHeight}`);
    for (const placed of layout.texts) {
        const text = svgChild(page, "text", { x: placed.x, y: placed.baseline, "font-size": placed.fontSize,
                                              "font-weight": placed.bold ? "bold" : "normal" });
        text.textContent = placed.text;
    }
    writingLines(page, layout.fieldLines);
    writingLines(page, layout.answerLines);
    if (qrSvg)
        placeInto(page, qrSvg, layout.qrCode);
    placeInto(page, chartSvg, layout.chart);
    sheet.replaceChildren(page);
}

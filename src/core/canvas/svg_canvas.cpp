/*
 * Turns canvas calls into SVG elements collected as text in body_. Rectangles and texts are
 * appended at once, while joined lines gather in pendingPolyline_ until endPolyline writes them as
 * one element. A pen change, a move, a rectangle or a text ends them, so the elements keep the
 * order of drawing and each carries the pen it was drawn with. The documents are put together from
 * body_ and the line still pending without changing either, so drawing can go on afterwards.
 */
#include "core/canvas/svg_canvas.h"

#include "core/canvas/color_text.h"
#include "core/text/number_text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <utility>

namespace zygora {

namespace {

constexpr std::string_view whitePicture =
    "<rect width=\"100%\" height=\"100%\" fill=\"#ffffff\"/>\n";
constexpr std::string_view documentEnd = "</svg>\n";

// Both lengths are multiplied by the pen width: a pen of width 2 draws 8 units and skips 6.
constexpr double dashOn = 4;
constexpr double dashOff = 3;

// The entity that stands for a character with a meaning in XML, or nothing.
std::string_view xmlEntity(char c) {
    switch (c) {
    case '&':
        return "&amp;";
    case '<':
        return "&lt;";
    case '>':
        return "&gt;";
    case '"':
        return "&quot;";
    case '\'':
        return "&apos;";
    default:
        return {};
    }
}

std::string xmlEscaped(std::string_view text) {
    std::string escaped;
    escaped.reserve(text.size());
    for (const char c : text) {
        const std::string_view entity = xmlEntity(c);
        if (entity.empty())
            escaped += c;
        else
            escaped += entity;
    }
    return escaped;
}

// The value is put in unescaped, so it must hold no quote or other XML character; the callers here
// pass numbers, colours, path data and fixed words.
std::string attribute(std::string_view name, std::string_view value) {
    std::string text = " ";
    text += name;
    text += "=\"";
    text += value;
    text += '"';
    return text;
}

std::string attribute(std::string_view name, int value) {
    return attribute(name, std::to_string(value));
}

// Curves have thousands of points: their numbers are written without temporary strings.
void appendNumber(std::string &text, int number) {
    // The longest int, -2147483648, takes 11 characters, so the conversion cannot run out of room.
    std::array<char, 12> digits{};
    const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), number).ptr;
    text.append(digits.data(), end);
}

double lineLength(int dx, int dy) {
    return std::hypot(static_cast<double>(dx), static_cast<double>(dy));
}

} // namespace

SvgCanvas::SvgCanvas(int width, int height, int textSize, LineForm lineForm)
    : width_(width), height_(height), textSize_(textSize), lineForm_(lineForm) {}

std::string SvgCanvas::documentStart() const {
    std::string start = "<svg xmlns=\"http://www.w3.org/2000/svg\"";
    start += attribute("width", width_) + attribute("height", height_);
    start += attribute("viewBox", "0 0 " + std::to_string(width_) + ' ' + std::to_string(height_));
    const std::string fontSize = textSize_ > 0 ? std::to_string(textSize_) + "px" : "8pt";
    start += attribute("font-family", "sans-serif") + attribute("font-size", fontSize);
    // Without this, runs of spaces in a text would be drawn as one.
    start += attribute("xml:space", "preserve") + ">\n";
    return start;
}

std::string SvgCanvas::svg() const {
    std::string document = documentStart();
    document += whitePicture;
    document += body_;
    document += pendingPolylineElement();
    document += documentEnd;
    return document;
}

// The limit counts the bytes of the elements alone, not the document start, the white picture or
// the end. With a limit of 100, elements of 60, 30 and 50 bytes give one layer of 90 and one of
// 50.
std::vector<std::string> SvgCanvas::svgLayers(std::size_t largestLayer) const {
    const std::string elements = body_ + pendingPolylineElement();
    std::vector<std::string> layers;
    std::size_t from = 0;
    // The body runs at least once, so an empty drawing still yields one layer with the white
    // picture.
    do {
        // Every element ends its line.
        std::size_t end = from;
        while (end < elements.size()) {
            // The position just after the next line end. Should find return npos, the minimum
            // turns this into the end of the string.
            const std::size_t next = std::min(elements.find('\n', end), elements.size() - 1) + 1;
            // The first element of a layer is taken whatever its size; otherwise a larger one
            // would never be passed and the outer loop would not end.
            if (end > from && next - from > largestLayer)
                break;
            end = next;
        }
        std::string layer = documentStart();
        if (layers.empty())
            layer += whitePicture;
        layer.append(elements, from, end - from);
        layer += documentEnd;
        layers.push_back(std::move(layer));
        from = end;
    } while (from < elements.size());
    return layers;
}

void SvgCanvas::setPenColor(Color color) {
    // The pending line must be written before the colour changes, because strokeAttributes reads
    // the current pen. Setting the same colour again does not split the line.
    if (color != penColor_)
        endPolyline();
    penColor_ = color;
}

void SvgCanvas::setPenWidth(int width) {
    // Clamping before the comparison means that a width of 0 on a pen of width 1 counts as no
    // change.
    width = std::clamp(width, 1, maxPenWidth);
    if (width != penWidth_)
        endPolyline();
    penWidth_ = width;
}

void SvgCanvas::setPenStyle(PenStyle style) {
    if (style != penStyle_)
        endPolyline();
    penStyle_ = style;
}

void SvgCanvas::setBrushColor(Color color) {
    // A pending line uses neither brush nor font colour, so it need not be ended here or in
    // setFontColor.
    brushColor_ = color;
}

void SvgCanvas::setFontColor(Color color) {
    fontColor_ = color;
}

std::string SvgCanvas::strokeAttributes(double dashedBefore) const {
    const bool wide = penWidth_ > 1;
    std::string text = attribute("stroke", hexColorText(penColor_));
    text += attribute("stroke-width", penWidth_);
    text += attribute("stroke-linecap", wide ? "round" : "butt");
    text += attribute("stroke-linejoin", wide ? "round" : "miter");
    if (penStyle_ == PenStyle::Dotted)
        text += attribute("stroke-dasharray",
                          std::to_string(penWidth_) + ' ' + std::to_string(penWidth_));
    if (penStyle_ == PenStyle::Dashed) {
        text += attribute("stroke-dasharray", shortestFixedText(dashOn * penWidth_) + ' ' +
                                                  shortestFixedText(dashOff * penWidth_));
        // The offset starts the pattern as far in as the earlier lines have used it up. With width
        // 2 the pattern repeats every 14 units, so after 20 units the next line begins 6 units
        // into a dash.
        text += attribute("stroke-dashoffset", fixedText(dashedBefore, 3));
    }
    // A stroke of odd width covers the pixel row or column of its coordinate.
    if (penWidth_ % 2 == 1)
        text += attribute("transform", "translate(0.5 0.5)");
    return text;
}

void SvgCanvas::rectangle(int left, int top, int right, int bottom) {
    endPolyline();
    // The outline is centred on the last pixel inside the exclusive edge, hence the 1 taken off:
    // left 0 and right 10 give width 9, and a pen of width 1 covers pixels 0 to 9. An empty or
    // reversed rectangle gets size 0 instead of a negative one.
    body_ += "<rect" + attribute("x", left) + attribute("y", top) +
             attribute("width", std::max(right - left - 1, 0)) +
             attribute("height", std::max(bottom - top - 1, 0)) +
             attribute("fill", hexColorText(brushColor_)) + strokeAttributes(0) + "/>\n";
}

void SvgCanvas::moveTo(int x, int y) {
    endPolyline();
    penPosition_ = {x, y};
    // Only a move restarts the dashes. A pen change, rectangle or text ends the polyline but
    // leaves this length alone.
    dashedLength_ = 0;
}

void SvgCanvas::lineTo(int x, int y) {
    const Point end{x, y};
    const Point start = std::exchange(penPosition_, end);
    // A line of no length adds no point, so neighbouring points in pendingPolyline_ always differ.
    if (start == end)
        return;
    // The length is counted for every pen style. After moveTo(0, 0) and lineTo(3, 4) it is 5, and
    // a line begun then with a new colour stores 5 as its dashedBefore.
    const double dashedBefore =
        std::exchange(dashedLength_, dashedLength_ + lineLength(end.x - start.x, end.y - start.y));
    // One element has one dash offset, so only the value at its first point is kept; the dashes
    // run on within the element by themselves.
    if (pendingPolyline_.empty()) {
        pendingPolyline_.push_back(start);
        pendingDashedBefore_ = dashedBefore;
    }
    pendingPolyline_.push_back(end);
}

// The path through `points` as a move to the first and relative lines from each to the next,
// horizontal and vertical ones by their one coordinate.
std::string SvgCanvas::relativePathData(const std::vector<Point> &points) {
    // The points must not be empty, which pendingPolylineElement checks first. The points (10,
    // 20), (15, 20), (15, 12) become "M10 20h5v-8".
    std::string data =
        'M' + std::to_string(points.front().x) + ' ' + std::to_string(points.front().y);
    for (std::size_t i = 1; i < points.size(); ++i) {
        const int dx = points[i].x - points[i - 1].x;
        const int dy = points[i].y - points[i - 1].y;
        if (dx == 0)
            data += 'v' + std::to_string(dy);
        else if (dy == 0)
            data += 'h' + std::to_string(dx);
        else
            data += 'l' + std::to_string(dx) + ' ' + std::to_string(dy);
    }
    return data;
}

std::string SvgCanvas::pendingPolylineElement() const {
    if (pendingPolyline_.empty())
        return {};
    if (lineForm_ == LineForm::CompactPath)
        return "<path" + attribute("d", relativePathData(pendingPolyline_)) +
               attribute("fill", "none") + strokeAttributes(pendingDashedBefore_) + "/>\n";
    std::string points;
    for (const Point &point : pendingPolyline_) {
        if (!points.empty())
            points += ' ';
        appendNumber(points, point.x);
        points += ',';
        appendNumber(points, point.y);
    }
    return "<polyline" + attribute("points", points) + attribute("fill", "none") +
           strokeAttributes(pendingDashedBefore_) + "/>\n";
}

// With nothing pending this appends nothing, so it may be called before any element.
void SvgCanvas::endPolyline() {
    body_ += pendingPolylineElement();
    pendingPolyline_.clear();
}

std::string SvgCanvas::brushFilterId() {
    // The leading # is cut off, so white gives the id "brushffffff".
    std::string id = "brush" + hexColorText(brushColor_).substr(1);
    // The insertion succeeds only the first time a colour is seen, so each colour is defined once,
    // ahead of the text that uses it.
    if (definedBrushFilters_.insert(brushColor_).second)
        body_ += "<filter" + attribute("id", id) +
                 " x=\"0\" y=\"0\" width=\"1\" height=\"1\"><feFlood" +
                 attribute("flood-color", hexColorText(brushColor_)) +
                 "/><feComposite in=\"SourceGraphic\"/></filter>\n";
    return id;
}

void SvgCanvas::textOut(int x, int y, std::string_view text) {
    endPolyline();
    // This call may itself append a filter to body_, so it has to come after endPolyline and
    // before the text element is written.
    const std::string filter = "url(#" + brushFilterId() + ')';
    body_ += "<text" + attribute("x", x) + attribute("y", y) +
             attribute("dominant-baseline", "text-before-edge") +
             attribute("fill", hexColorText(fontColor_)) + attribute("filter", filter) + '>' +
             xmlEscaped(text) + "</text>\n";
}

} // namespace zygora

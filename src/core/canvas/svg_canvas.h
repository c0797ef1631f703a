#pragma once

#include "core/canvas/canvas.h"

#include <cstddef>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace zygora {

// A canvas that writes an SVG document in the pixel coordinates of the bitmap canvas. Strokes
// cover the pixels a bitmap paints: odd widths stand on the pixel centres, even widths on the
// pixel edges; one-pixel pens end flat, wider pens end and join round. Dotted and dashed lines
// keep their pattern in units of the pen width, dashes running on from one line to the next
// until the pen is moved. Lines that follow on from each other with the same pen become one
// polyline, or in the compact form a path of relative steps, which a browser reads several times
// faster and draws to the same pixels. Text is SVG text in a sans-serif face, 8 points high as on
// the bitmap or of a size given in pixels, on the brush colour.
class SvgCanvas : public Canvas {
public:
    static constexpr int maxPenWidth = 100;

    enum class LineForm { Polyline, CompactPath };

    // A white picture of this size in pixels, its texts `textSize` pixels high or, with 0, the
    // bitmap's 8 points.
    SvgCanvas(int width, int height, int textSize = 0, LineForm lineForm = LineForm::Polyline);

    // The whole document drawn so far.
    std::string svg() const;
    // The same drawing as documents to be laid one over the other, in drawing order, the white
    // picture in the first: each with elements of at most `largestLayer` bytes, or with one
    // element where that alone is larger. A browser lays out each of them in a fraction of the
    // time the whole takes.
    std::vector<std::string> svgLayers(std::size_t largestLayer) const;

    void setPenColor(Color color) override;
    void setPenWidth(int width) override;
    void setPenStyle(PenStyle style) override;
    void setBrushColor(Color color) override;
    void setFontColor(Color color) override;

    void rectangle(int left, int top, int right, int bottom) override;
    void moveTo(int x, int y) override;
    void lineTo(int x, int y) override;
    void textOut(int x, int y, std::string_view text) override;

private:
    struct Point {
        int x = 0;
        int y = 0;
        bool operator==(const Point &) const = default;
    };

    std::string documentStart() const;
    // The stroke attributes of the current pen, its dashes begun `dashedBefore` units into
    // the pattern.
    std::string strokeAttributes(double dashedBefore) const;
    static std::string relativePathData(const std::vector<Point> &points);
    std::string pendingPolylineElement() const;
    void endPolyline();
    // The filter that lays the brush colour under a text, defined where first used.
    std::string brushFilterId();

    int width_;
    int height_;
    int textSize_;
    LineForm lineForm_;
    std::string body_;
    Color penColor_ = colorBlack;
    int penWidth_ = 1;
    PenStyle penStyle_ = PenStyle::Solid;
    Color brushColor_ = colorWhite;
    Color fontColor_ = colorBlack;
    Point penPosition_;
    double dashedLength_ = 0; // drawn since the last move, so that dashes run on
    std::vector<Point> pendingPolyline_;
    double pendingDashedBefore_ = 0;
    std::set<Color> definedBrushFilters_;
};

} // namespace zygora

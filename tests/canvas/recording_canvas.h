#pragma once

#include "core/canvas/canvas.h"

#include <string>
#include <string_view>
#include <variant>
#include <vector>

// A canvas for tests: records every call with its arguments and keeps the drawing state a real
// surface would keep, so that a test can ask both what was drawn and with which pen.
class RecordingCanvas : public zygora::Canvas {
public:
    struct PenColorSet {
        zygora::Color color;
    };
    struct PenWidthSet {
        int width;
    };
    struct PenStyleSet {
        zygora::PenStyle style;
    };
    struct BrushColorSet {
        zygora::Color color;
    };
    struct FontColorSet {
        zygora::Color color;
    };
    struct Rectangle {
        int left, top, right, bottom;
        zygora::Color penColor;
        int penWidth;
        zygora::Color brushColor;
    };
    struct MoveTo {
        int x, y;
    };
    // A line records where it started and the pen it was drawn with.
    struct Line {
        int fromX, fromY, toX, toY;
        zygora::Color penColor;
        int penWidth;
        zygora::PenStyle penStyle;
    };
    struct Text {
        int x, y;
        std::string text;
        zygora::Color fontColor;
        zygora::Color brushColor;
    };
    using Call = std::variant<PenColorSet, PenWidthSet, PenStyleSet, BrushColorSet, FontColorSet,
                              Rectangle, MoveTo, Line, Text>;

    void setPenColor(zygora::Color color) override {
        penColor = color;
        calls.emplace_back(PenColorSet{color});
    }
    void setPenWidth(int width) override {
        penWidth = width;
        calls.emplace_back(PenWidthSet{width});
    }
    void setPenStyle(zygora::PenStyle style) override {
        penStyle = style;
        calls.emplace_back(PenStyleSet{style});
    }
    void setBrushColor(zygora::Color color) override {
        brushColor = color;
        calls.emplace_back(BrushColorSet{color});
    }
    void setFontColor(zygora::Color color) override {
        fontColor = color;
        calls.emplace_back(FontColorSet{color});
    }
    void rectangle(int left, int top, int right, int bottom) override {
        calls.emplace_back(Rectangle{left, top, right, bottom, penColor, penWidth, brushColor});
    }
    void moveTo(int x, int y) override {
        penX = x;
        penY = y;
        calls.emplace_back(MoveTo{x, y});
    }
    void lineTo(int x, int y) override {
        calls.emplace_back(Line{penX, penY, x, y, penColor, penWidth, penStyle});
        penX = x;
        penY = y;
    }
    void textOut(int x, int y, std::string_view text) override {
        calls.emplace_back(Text{x, y, std::string(text), fontColor, brushColor});
    }

    // The recorded calls of one kind, in order.
    template <typename Kind> std::vector<Kind> all() const {
        std::vector<Kind> found;
        for (const Call &call : calls)
            if (const auto *match = std::get_if<Kind>(&call))
                found.push_back(*match);
        return found;
    }
    std::vector<Line> lines() const { return all<Line>(); }
    std::vector<Text> texts() const { return all<Text>(); }
    std::vector<Rectangle> rectangles() const { return all<Rectangle>(); }

    // The first text with these contents, or nullptr.
    const Text *findText(std::string_view text) const {
        for (const Call &call : calls)
            if (const auto *match = std::get_if<Text>(&call); match && match->text == text)
                return match;
        return nullptr;
    }

    void clearCalls() { calls.clear(); }

    std::vector<Call> calls;

    // The state of a new surface, and what the calls have made of it.
    zygora::Color penColor = zygora::colorBlack;
    int penWidth = 1;
    zygora::PenStyle penStyle = zygora::PenStyle::Solid;
    zygora::Color brushColor = zygora::colorWhite;
    zygora::Color fontColor = zygora::colorBlack;
    int penX = 0;
    int penY = 0;
};

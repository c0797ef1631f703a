#pragma once

#include "core/handout/setup_link.h"

#include <string>
#include <string_view>
#include <vector>

namespace zygora {

// An A4 page in points.
inline constexpr double worksheetPageWidth = 595.0;
inline constexpr double worksheetPageHeight = 842.0;
inline constexpr double worksheetMargin = 40.0;

// A line of text: its left end, its baseline, its font size in points.
struct PlacedText {
    double x = 0.0;
    double baseline = 0.0;
    double fontSize = 0.0;
    bool bold = false;
    std::string text;
};

struct PageRect {
    double x = 0.0;
    double y = 0.0;
    double width = 0.0;
    double height = 0.0;
};

// A horizontal line to write on.
struct WritingLine {
    double x = 0.0;
    double y = 0.0;
    double width = 0.0;
};

// What the chart's rectangle shows: the run (it comes out the same every time) or an empty
// frame with axes, to draw what the pupils see.
enum class WorksheetChart { Run, EmptyFrame };

// What a worksheet says and where it stands; the faces paint it and put the QR code and the
// chart into their rectangles.
struct WorksheetLayout {
    std::vector<PlacedText> texts;
    std::vector<WritingLine> fieldLines; // behind "Name:" and "Datum:"
    PageRect qrCode;
    PageRect chart;
    WorksheetChart chartContent = WorksheetChart::EmptyFrame;
    std::vector<WritingLine> answerLines;
};

// A width no sans font exceeds at `fontSize`: 0.6 em for every character.
double printedTextWidth(std::string_view text, double fontSize);

// `text` in lines no wider than `width` by that estimate, broken at blanks; a word too long
// for a line is broken inside.
std::vector<std::string> wrappedLines(std::string_view text, double width, double fontSize);

// The set-up in words, one line per value: the start values as the status line names them,
// then the Versuchsreihe's, if any.
std::vector<std::string> setupInWords(const LessonSetup &setup);

// One A4 page for `setup` with its `link` under the QR code; the heading is `title`, or
// "Arbeitsblatt" if it is empty.
WorksheetLayout worksheetLayout(const LessonSetup &setup, std::string_view link,
                                std::string_view title);

} // namespace zygora

/*
 * Lays a lesson's set-up out on one A4 page as positioned texts, writing lines and rectangles,
 * without drawing anything. worksheetLayout works from the top down: heading, name and date fields
 * and task stand left of the QR code and its link; below them follow the set-up in columns, the
 * chart and the answer lines. Each block starts where the one above ended, so a change of height
 * moves what comes after it. Widths are estimated from character counts.
 */
#include "core/handout/worksheet.h"

#include "core/experiment/experiment_window_texts.h"
#include "core/handout/guided_experiments.h"
#include "core/handout/link_text.h"
#include "core/lesson/status_values.h"
#include "core/startvalues/start_value_texts.h"
#include "core/text/number_text.h"

#include <algorithm>
#include <cmath>

namespace zygora {
namespace {

// Shared by printedTextWidth and wrappedLines, so measuring and wrapping agree; at 10 pt a
// character counts as 6 pt, and the left column, 377 wide, takes 62 of them.
constexpr double emPerCharacter = 0.6;
constexpr double lineSpacing = 1.25; // baseline to baseline, in font sizes
// Below the baseline a line keeps room for descenders, above it for accents on capitals.
constexpr double descentRoom = 0.3;

constexpr double headingSize = 16.0;
constexpr double labelSize = 11.0; // "Name:", "Aufgabe", "Einstellung", "Antworten"
constexpr double taskSize = 10.0;
constexpr double setupSize = 8.0;
constexpr double linkSize = 6.0;

constexpr double qrSize = 128.0;
constexpr double gap = 10.0;
constexpr int setupColumns = 3;
constexpr double chartShare = 0.4;
constexpr double answerSpacing = 24.0;
constexpr int fewestAnswerLines = 3;
// The link under the QR code takes at least this many lines before it is cut.
constexpr int linkLinesBesideTask = 8;

constexpr double contentWidth = worksheetPageWidth - 2 * worksheetMargin;
constexpr double contentBottom = worksheetPageHeight - worksheetMargin;
constexpr double qrLeft = worksheetPageWidth - worksheetMargin - qrSize;
constexpr double leftColumnWidth = qrLeft - gap - worksheetMargin;

// Text that codePoints cannot decode is counted in bytes, never fewer than its characters, so its
// lines break sooner rather than run over.
std::size_t characterCount(std::string_view text) {
    if (const auto points = codePoints(text))
        return points->size();
    return text.size();
}

// The first `count` characters of `text`, and the rest.
std::pair<std::string, std::string> splitAfter(std::string_view text, std::size_t count) {
    std::size_t byte = 0;
    // Each pass takes one lead byte and the continuation bytes (10xxxxxx) behind it, so no
    // character is cut in two: "für" split after 2 gives "fü", three bytes, and "r".
    for (std::size_t seen = 0; byte < text.size() && seen < count; ++seen) {
        ++byte;
        while (byte < text.size() && (static_cast<unsigned char>(text[byte]) & 0xC0) == 0x80)
            ++byte;
    }
    return {std::string(text.substr(0, byte)), std::string(text.substr(byte))};
}

// Lines are added from the top down; `top` is where the next line's room begins.
class PageWriter {
public:
    explicit PageWriter(WorksheetLayout &layout, double top) : layout_(layout), top_(top) {}

    double top() const { return top_; }
    void skip(double space) { top_ += space; }

    // Moves top_ past the line first and sets the baseline back from there: a 16 pt line begun at
    // 40 ends at 60 with its baseline at 55.2.
    void line(double x, double fontSize, bool bold, std::string text) {
        top_ += fontSize * lineSpacing;
        layout_.texts.push_back(
            {x, top_ - descentRoom * fontSize, fontSize, bold, std::move(text)});
    }

    void wrapped(double x, double width, double fontSize, bool bold, std::string_view text) {
        for (std::string &part : wrappedLines(text, width, fontSize))
            line(x, fontSize, bold, std::move(part));
    }

private:
    // Several writers append to one layout while each keeps its own top_; the layout must outlive
    // them.
    WorksheetLayout &layout_;
    double top_;
};

std::string valueLine(std::string_view name, const std::string &value) {
    return std::string(name) + ": " + value;
}

// The set-up's lines in columns, read top to bottom, then left to right.
void placeSetup(WorksheetLayout &layout, PageWriter &writer, const LessonSetup &setup) {
    const double columnWidth = (contentWidth - (setupColumns - 1) * gap) / setupColumns;
    const std::vector<std::string> lines = setupInWords(setup);
    // Rounded up so that the columns suffice: 10 entries give 4 per column, placed as 4, 4 and 2.
    // An entry that wraps still counts as one, so column heights can differ.
    const std::size_t perColumn = (lines.size() + setupColumns - 1) / setupColumns;
    double bottom = writer.top();
    for (std::size_t first = 0, column = 0; first < lines.size(); first += perColumn, ++column) {
        PageWriter cell(layout, writer.top());
        const double x = worksheetMargin + static_cast<double>(column) * (columnWidth + gap);
        for (std::size_t i = first; i < std::min(lines.size(), first + perColumn); ++i)
            cell.wrapped(x, columnWidth, setupSize, false, lines[i]);
        bottom = std::max(bottom, cell.top());
    }
    writer.skip(bottom - writer.top());
}

// The link in lines under the QR code down to `bottom`; a link too long ends in "…".
void placeLink(WorksheetLayout &layout, std::string_view link, double bottom) {
    PageWriter writer(layout, layout.qrCode.y + layout.qrCode.height + 2.0);
    const double lineHeight = linkSize * lineSpacing;
    // Counts whole lines only; the max keeps a negative height from being converted to an unsigned
    // number. With a bottom of 230 it is (230 - 170) / 7.5 = 8.
    const auto room =
        static_cast<std::size_t>(std::max(0.0, std::floor((bottom - writer.top()) / lineHeight)));
    std::vector<std::string> lines = wrappedLines(link, qrSize, linkSize);
    if (lines.size() > room) {
        lines.resize(room);
        // Drops one character for the "…", so the cut line holds no more characters than before;
        // with no room at all there is no line to mark.
        if (!lines.empty())
            lines.back() = splitAfter(lines.back(), characterCount(lines.back()) - 1).first + "…";
    }
    for (std::string &line : lines)
        writer.line(qrLeft, linkSize, false, std::move(line));
}

} // namespace

double printedTextWidth(std::string_view text, double fontSize) {
    return static_cast<double>(characterCount(text)) * emPerCharacter * fontSize;
}

std::vector<std::string> wrappedLines(std::string_view text, double width, double fontSize) {
    // At least 1, because splitAfter with a count of 0 would hand the whole word back as rest and
    // the loop below would never end.
    const auto perLine = std::max<std::size_t>(
        1, static_cast<std::size_t>(std::floor(width / (emPerCharacter * fontSize))));
    std::vector<std::string> lines;
    std::string current;
    const auto flush = [&] {
        if (!current.empty())
            lines.push_back(std::move(current));
        // A moved-from string has an unspecified value, so it is cleared before it collects the
        // next line.
        current.clear();
    };
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t blank = text.find(' ', start);
        std::string word(text.substr(start, blank - start));
        start = blank == std::string_view::npos ? text.size() : blank + 1;
        if (word.empty())
            continue;
        const std::size_t needed =
            characterCount(current) + (current.empty() ? 0 : 1) + characterCount(word);
        if (needed <= perLine) {
            current += (current.empty() ? "" : " ") + word;
            continue;
        }
        flush();
        // Only a word longer than a whole line is cut, and its last piece stays in current, so the
        // next word can still join it. With 35 to a line, 80 characters give 35, 35 and 10.
        while (characterCount(word) > perLine) {
            auto [head, rest] = splitAfter(word, perLine);
            lines.push_back(std::move(head));
            word = std::move(rest);
        }
        current = std::move(word);
    }
    flush();
    return lines;
}

std::vector<std::string> setupInWords(const LessonSetup &setup) {
    std::vector<std::string> lines;
    lines.push_back(
        valueLine(inheritanceCaption, std::string(startValueCaptions(setup.mode).modeName)));
    for (const StatusValue &value : statusValues(setup.values, setup.mode))
        lines.push_back(valueLine(value.name, value.value));
    if (!setup.experiment)
        return lines;
    namespace words = experiment_window;
    const ExperimentSetup &experiment = *setup.experiment;
    lines.push_back(
        valueLine(words::title, std::string(experiment.model == ExperimentModel::WrightFisher
                                                ? words::wrightFisherModel
                                                : words::mainWindowModel)));
    lines.push_back(
        valueLine(words::populationCountLabel, std::to_string(experiment.populationCount)));
    lines.push_back(
        valueLine(std::string(words::generationsLabel) + " der " + std::string(words::title),
                  std::to_string(experiment.generations)));
    // A rate of 0 gets no line, whereas a seed of 0 further down does, since there only the
    // presence of a value is tested.
    if (experiment.migration != 0.0)
        lines.push_back(valueLine(words::migrationLabel, shortestFixedText(experiment.migration)));
    if (const auto &b = experiment.bottleneck)
        lines.push_back(std::string(words::bottleneckFromLabel) + ' ' + std::to_string(b->from) +
                        ' ' + std::string(words::bottleneckToWord) + ' ' + std::to_string(b->to) +
                        ' ' + std::string(words::bottleneckSizeLabel) + ' ' +
                        std::to_string(b->size));
    if (experiment.seed)
        lines.push_back(valueLine(words::seedLabel, std::to_string(*experiment.seed)));
    return lines;
}

WorksheetLayout worksheetLayout(const LessonSetup &setup, std::string_view link,
                                std::string_view title) {
    namespace texts = handout_texts;
    WorksheetLayout layout;
    layout.qrCode = {qrLeft, worksheetMargin, qrSize, qrSize};

    PageWriter left(layout, worksheetMargin);
    left.wrapped(worksheetMargin, leftColumnWidth, headingSize, true,
                 title.empty() ? texts::worksheetTitle : title);
    left.skip(gap);
    left.line(worksheetMargin, labelSize, false, std::string(texts::nameField));
    const double fieldWidth = leftColumnWidth / 2 - gap;
    const double nameWidth = printedTextWidth(texts::nameField, labelSize) + 4.0;
    const double dateX = worksheetMargin + leftColumnWidth / 2 + gap;
    const double dateWidth = printedTextWidth(texts::dateField, labelSize) + 4.0;
    // Takes the baseline of the name field, which must still be the last text added, so that both
    // fields stand level.
    layout.texts.push_back(
        {dateX, layout.texts.back().baseline, labelSize, false, std::string(texts::dateField)});
    const double fieldLineY = layout.texts.back().baseline + 2.0;
    layout.fieldLines.push_back({worksheetMargin + nameWidth, fieldLineY, fieldWidth - nameWidth});
    layout.fieldLines.push_back({dateX + dateWidth, fieldLineY, fieldWidth - dateWidth});
    if (!setup.task.empty()) {
        left.skip(gap);
        left.line(worksheetMargin, labelSize, true, std::string(texts::taskHeading));
        left.wrapped(worksheetMargin, leftColumnWidth, taskSize, false, setup.task);
    }

    const double qrBottom = layout.qrCode.y + qrSize;
    // Whichever reaches lower wins: the left column, or the QR code plus eight link lines, 168 + 2
    // + 60 = 230. A long task thus gives the link more lines.
    const double linkBottom =
        std::max(left.top(), qrBottom + 2.0 + linkLinesBesideTask * linkSize * lineSpacing);
    placeLink(layout, link, linkBottom);

    PageWriter below(layout, linkBottom + gap);
    below.line(worksheetMargin, labelSize, true, std::string(texts::setupHeading));
    placeSetup(layout, below, setup);

    const double chartTop = below.top() + gap;
    // Kept free under the chart for a gap, the answers heading and three lines: 10 + 13.75 + 72 =
    // 95.75. The chart has its full 336.8 as long as chartTop is at most 369.45 and shrinks beyond
    // that.
    const double answerRoom = gap + labelSize * lineSpacing + fewestAnswerLines * answerSpacing;
    const double chartHeight =
        std::min(chartShare * worksheetPageHeight, contentBottom - answerRoom - chartTop);
    layout.chart = {worksheetMargin, chartTop, contentWidth, chartHeight};
    const bool sameEveryTime = !setup.values.driftEnabled && !setup.experiment;
    layout.chartContent = sameEveryTime ? WorksheetChart::Run : WorksheetChart::EmptyFrame;

    PageWriter answers(layout, chartTop + chartHeight + gap);
    answers.line(worksheetMargin, labelSize, true, std::string(texts::answersHeading));
    // Fills the page down to the margin: with chartTop at 300 the heading's room ends at 660.55,
    // and five lines follow from 684.55 to 780.55.
    for (double y = answers.top() + answerSpacing; y <= contentBottom; y += answerSpacing)
        layout.answerLines.push_back({worksheetMargin, y, contentWidth});
    return layout;
}

} // namespace zygora

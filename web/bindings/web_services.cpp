/*
 * Turns a run and a view of it into the strings the page shows: table lines, spreadsheet text, SVG
 * pictures and the reading under a point. The drawing functions share one path: the view decides
 * the picture's size, canvas and scene are both built from that size, the core draws onto the
 * canvas, and the canvas hands back its SVG text. No state is held here between calls, so a
 * reading matches a picture only if the caller passes the same view, values and history again.
 */
#include "web_services.h"

#include "core/canvas/svg_canvas.h"
#include "core/charts/chart_frame.h"
#include "core/charts/chart_reading.h"
#include "core/charts/charts.h"
#include "core/charts/page_chart_layout.h"
#include "core/charts/picture_size.h"
#include "core/export/chart_caption.h"
#include "core/files/io_error_text.h"
#include "core/mainwindow/main_window_texts.h"
#include "core/simulation/generation_step.h"
#include "core/tables/table_lines.h"

#include <cstddef>
#include <optional>
#include <string_view>

namespace zygora {

namespace {

// Histories are indexed by generation number; a negative one would wrap to a huge index, so
// callers count up from 1.
std::size_t at(int generation) {
    return static_cast<std::size_t>(generation);
}

// The text size is the switch between the two layouts; zero and below mean the main window's
// picture.
bool isLaidOutForText(const ChartView &view) {
    return view.textSize > 0;
}

// Canvas and scene both take their size from here, which keeps them in step. With textSize 16 and
// a picture of 600 by 400 the result is 600 by 400; with textSize 0 those two fields are ignored
// and the window's size decides. A view with a text size must bring its picture size too, as the
// fields default to 0.
PictureSize pictureSize(const ChartView &view) {
    if (isLaidOutForText(view))
        return {view.pictureWidth, view.pictureHeight};
    return pictureSizeFor(view.windowWidth, view.windowHeight);
}

SvgCanvas pictureCanvas(const ChartView &view) {
    const PictureSize picture = pictureSize(view);
    return {picture.width, picture.height, isLaidOutForText(view) ? view.textSize : 0};
}

// The fields are filled by position and many neighbours are plain ints, so a swapped pair would
// still compile.
ChartScene chartScene(const ChartView &view, const StartValues &values,
                      const GenerationHistory &history, const ChartStyle &style) {
    const PictureSize picture = pictureSize(view);
    return {values.generationCount,
            history,
            view.mode,
            style,
            view.gridLines,
            view.windowWidth,
            view.windowHeight,
            picture.width,
            picture.height,
            isLaidOutForText(view) ? view.textSize : 0,
            view.shownGenerations};
}

// The run without drift, where the view draws it over the chart.
std::optional<GenerationHistory> driftFreeShown(const ChartView &view, const StartValues &values) {
    // Computed afresh from the start values on each call, and only if the view asks for it.
    return view.driftFreeShown ? std::optional(driftFreeRun(values)) : std::nullopt;
}

} // namespace

std::vector<std::string> alleleTableLines(const StartValues &values,
                                          const GenerationHistory &history) {
    std::vector<std::string> lines;
    // Row g reads entry g, so entry 0 is left out and the history must reach index
    // generationCount: a count of 3 reads entries 1, 2 and 3. A count of 0 gives no lines.
    for (int g = 1; g <= values.generationCount; ++g)
        lines.push_back(alleleTableLine(g, history.frequencyA[at(g)]));
    return lines;
}

std::vector<std::string> genotypeTableLines(const StartValues &values,
                                            const GenerationHistory &history) {
    std::vector<std::string> lines;
    for (int g = 1; g <= values.generationCount; ++g)
        lines.push_back(genotypeTableLine(g, history.countAA[at(g)], history.countAB[at(g)],
                                          history.countBB[at(g)]));
    return lines;
}

std::string tableCsvText(TableKind kind, const StartValues &values,
                         const GenerationHistory &history, InheritanceMode mode,
                         const std::string &decimalSign) {
    return spreadsheetText(kind, history, values.generationCount, mode, csvFormat(decimalSign));
}

std::string tableClipboardText(TableKind kind, const StartValues &values,
                               const GenerationHistory &history, InheritanceMode mode,
                               const std::string &decimalSign) {
    return spreadsheetText(kind, history, values.generationCount, mode,
                           clipboardFormat(decimalSign));
}

std::string chartSvg(const ChartView &view, const StartValues &values,
                     const GenerationHistory &history, const ChartStyle &style) {
    const ChartScene scene = chartScene(view, values, history, style);
    SvgCanvas canvas = pictureCanvas(view);
    drawChartOfKind(canvas, scene, view.kind, driftFreeShown(view, values));
    return canvas.svg();
}

std::string chartReading(const ChartView &view, const StartValues &values,
                         const GenerationHistory &history, const ChartStyle &style, int x, int y) {
    const ChartScene scene = chartScene(view, values, history, style);
    // The search uses the same scene as the drawing, so x and y are measured against the layout
    // chartSvg draws for that view.
    const std::optional<int> generation = generationAtPoint(scene, view.kind, x, y);
    if (!generation)
        return {};
    // Left until a generation is found, so a point beside the curves costs no second run.
    const std::optional<GenerationHistory> driftFree = driftFreeShown(view, values);
    return chartReadingText(scene, view.kind, *generation, driftFree ? &*driftFree : nullptr);
}

std::string chartFrameSvg(const ChartView &view, const StartValues &values,
                          const ChartStyle &style) {
    const GenerationHistory noRun{};
    ChartView whole = view;
    // The limit is lifted on a copy, so a view that shows only part of a run still yields the
    // whole frame.
    whole.shownGenerations = -1;
    const ChartScene scene = chartScene(whole, values, noRun, style);
    SvgCanvas canvas = pictureCanvas(whole);
    drawEmptyChartOfKind(canvas, scene, view.kind);
    return canvas.svg();
}

std::string clearedPictureSvg(const ChartView &view, const ChartStyle &style) {
    const PictureSize picture = pictureSize(view);
    SvgCanvas canvas = pictureCanvas(view);
    ClearPicture(canvas, style, picture.width, picture.height);
    return canvas.svg();
}

std::string captionText(const std::vector<std::string> &phrases) {
    // The test accepts every line, so no width forces a break and the first line holds the whole
    // caption.
    const auto lines = captionLines(phrases, [](std::string_view) { return true; });
    return lines.empty() ? std::string() : lines.front();
}

std::string shortChartStyleFileText() {
    return ioErrorText({IoErrorKind::ReadBeyondEnd, 0});
}

} // namespace zygora

#pragma once

#include "canvas/recording_canvas.h"
#include "core/charts/charts.h"

#include <string_view>
#include <vector>

// What a chart is drawn from, with the main window at its design size, the grid on and the
// default chart style; tests change what they need.
struct SceneInputs {
    zygora::GenerationHistory history;
    zygora::ChartStyle style;
    int generationCount = 50;
    zygora::InheritanceMode mode = zygora::InheritanceMode::DominantRecessive;
    bool gridLines = true;
    int windowWidth = 792;
    int windowHeight = 550;
    int pictureWidth = 713;
    int pictureHeight = 440;
    int textSize = 0;
    int shownGenerations = -1;

    zygora::ChartScene scene() const {
        return {generationCount, history,      mode,         style,         gridLines,
                windowWidth,     windowHeight, pictureWidth, pictureHeight, textSize,
                shownGenerations};
    }
};

// A run in which allele A keeps the frequency p in every generation.
inline zygora::GenerationHistory constantHistory(double p) {
    zygora::GenerationHistory history;
    history.frequencyA.fill(p);
    return history;
}

// A curve as recorded: the point the pen moved to, and the lines drawn on from there.
struct RecordedCurve {
    int startX = 0;
    int startY = 0;
    std::vector<RecordingCanvas::Line> lines;
};

// The curve drawn right after the legend entry with the given text.
inline RecordedCurve curveAfterLegend(const RecordingCanvas &canvas, std::string_view legend) {
    RecordedCurve curve;
    auto call = canvas.calls.begin();
    while (call != canvas.calls.end()) {
        const auto *text = std::get_if<RecordingCanvas::Text>(&*call++);
        if (text && text->text == legend)
            break;
    }
    while (call != canvas.calls.end() && !std::holds_alternative<RecordingCanvas::MoveTo>(*call))
        ++call;
    if (call == canvas.calls.end())
        return curve;
    const auto &start = std::get<RecordingCanvas::MoveTo>(*call++);
    curve.startX = start.x;
    curve.startY = start.y;
    for (; call != canvas.calls.end(); ++call) {
        const auto *line = std::get_if<RecordingCanvas::Line>(&*call);
        if (!line)
            break;
        curve.lines.push_back(*line);
    }
    return curve;
}

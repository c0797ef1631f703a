#include "experiment_services.h"
#include "web_services.h"

#include "core/canvas/svg_canvas.h"
#include "core/experiment/experiment_chart.h"
#include "core/experiment/experiment_export.h"
#include "core/experiment/experiment_window_texts.h"
#include "core/text/spreadsheet_format.h"

namespace zygora {

namespace {

template <typename Draw> std::string svgOf(PictureExtent size, Draw draw) {
    SvgCanvas canvas(size.width, size.height);
    draw(canvas, size.width, size.height);
    return canvas.svg();
}

} // namespace

ExperimentReport experimentReport(const ExperimentSettings &settings, InheritanceMode mode,
                                  const ChartStyle &style, std::string_view decimalSign,
                                  const ExperimentControl &control) {
    const ExperimentResult result = runExperiment(settings, control).value();
    return {
        experimentHeading(result),
        resultFigures(result),
        theoryNote(result),
        experimentChartDescription(result),
        finalFrequencyHistogramDescription(result),
        svgOf(openingChartSize,
              [&](Canvas &canvas, int width, int height) {
                  drawExperimentChart(canvas, result, style, width, height);
              }),
        svgOf(openingHistogramSize,
              [&](Canvas &canvas, int width, int height) {
                  drawFinalFrequencyHistogram(canvas, result, style, width, height);
              }),
        captionText(experimentCaptionPhrases(result, mode)),
        experimentTables(result, mode, csvFormat(decimalSign)),
        experimentTables(result, mode, clipboardFormat(decimalSign)),
    };
}

std::string emptyExperimentChartSvg(const ChartStyle &style) {
    return svgOf(openingChartSize, [&](Canvas &canvas, int width, int height) {
        drawEmptyExperimentPicture(canvas, style, width, height, experiment_window::chartPrompt);
    });
}

std::string emptyExperimentHistogramSvg(const ChartStyle &style) {
    return svgOf(openingHistogramSize, [&](Canvas &canvas, int width, int height) {
        drawEmptyExperimentPicture(canvas, style, width, height);
    });
}

} // namespace zygora

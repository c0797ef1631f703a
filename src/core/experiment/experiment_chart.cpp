#include "core/experiment/experiment_chart.h"

#include "core/charts/chart_layout.h"
#include "core/charts/charts.h"
#include "core/text/number_text.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

namespace zygora {
namespace {

constexpr int margin = 55;
constexpr int thinWidth = 1;
constexpr int boldWidth = 3;

// Soft colours, so that the bold means stand out above the populations.
constexpr std::array<Color, 6> populationColors{0x00E6B48C, 0x008296E6, 0x008CC88C,
                                                0x00DCA0C8, 0x006EBEDC, 0x00D2C878};

int pointX(const ChartLayout &layout, int generation) {
    return layout.geometry.originX + static_cast<int>(std::lrint(generation * layout.scaleX));
}

int pointY(const ChartLayout &layout, double value) {
    return layout.geometry.originY - toPixel(std::nearbyint(layout.scaleY * value));
}

// A polyline through the values of generations 0 .. lastGeneration.
template <typename ValueAt>
void drawCurve(Canvas &canvas, const ChartLayout &layout, int lastGeneration, ValueAt valueAt) {
    canvas.moveTo(layout.geometry.originX, pointY(layout, valueAt(0)));
    for (int generation = 1; generation <= lastGeneration; ++generation)
        canvas.lineTo(pointX(layout, generation), pointY(layout, valueAt(generation)));
}

// A line sample in the curve's own pen, its text to the right, in the row of the title.
void drawLegendSample(Canvas &canvas, int left, int width, PenStyle penStyle,
                      std::string_view text) {
    canvas.setPenWidth(width);
    canvas.setPenStyle(penStyle);
    canvas.moveTo(left, 27);
    canvas.lineTo(left + 20, 27);
    canvas.setPenStyle(PenStyle::Solid);
    canvas.textOut(left + 30, 18, text);
}

void drawPopulations(Canvas &canvas, const ChartLayout &layout, const ExperimentResult &result) {
    canvas.setPenColor(populationColors[0]);
    drawLegendSample(canvas, 130, thinWidth, PenStyle::Solid, "je Population");
    for (int population = 0; population < result.settings.populationCount; ++population) {
        const auto curve = result.curve(population);
        canvas.setPenColor(
            populationColors[static_cast<std::size_t>(population) % populationColors.size()]);
        drawCurve(canvas, layout, result.lastGeneration,
                  [&](int g) { return curve[static_cast<std::size_t>(g)]; });
    }
}

void drawMeans(Canvas &canvas, const ChartLayout &layout, const ExperimentResult &result,
               const ChartStyle &style) {
    const auto summary = [&](int g) -> const GenerationSummary & {
        return result.generations[static_cast<std::size_t>(g)];
    };
    canvas.setPenColor(style.colorAB);
    drawLegendSample(canvas, 335, boldWidth, PenStyle::Solid, "Mittel 2pq");
    drawCurve(canvas, layout, result.lastGeneration,
              [&](int g) { return summary(g).meanHeterozygosity; });
    canvas.setPenColor(style.colorA);
    drawLegendSample(canvas, 240, boldWidth, PenStyle::Solid, "Mittel p");
    drawCurve(canvas, layout, result.lastGeneration,
              [&](int g) { return summary(g).meanFrequency; });
}

// Drawn last, dotted over the observed mean, so that both stay visible where they meet.
void drawExpectedHeterozygosity(Canvas &canvas, const ChartLayout &layout,
                                const ExperimentResult &result, const ChartStyle &style) {
    if (!result.expectation)
        return;
    const auto &expected = result.expectation->course.generations;
    canvas.setPenColor(style.colorAxes);
    drawLegendSample(canvas, 440, thinWidth, PenStyle::Dotted, "2pq erwartet");
    canvas.setPenWidth(thinWidth);
    canvas.setPenStyle(PenStyle::Dotted);
    drawCurve(canvas, layout, result.lastGeneration,
              [&](int g) { return expected[static_cast<std::size_t>(g)].meanHeterozygosity; });
    canvas.setPenStyle(PenStyle::Solid);
}

} // namespace

ChartGeometry experimentChartGeometry(int pictureWidth, int pictureHeight) {
    return {margin, pictureHeight - margin, pictureWidth - 2 * margin, pictureHeight - 2 * margin};
}

void drawExperimentChart(Canvas &canvas, const ExperimentResult &result, const ChartStyle &style,
                         int pictureWidth, int pictureHeight) {
    ClearPicture(canvas, style, pictureWidth, pictureHeight);
    const int last = result.lastGeneration;
    if (!isChartableGenerationCount(last))
        return;
    const ChartGeometry geometry = experimentChartGeometry(pictureWidth, pictureHeight);
    const ChartLayout layout{geometry, static_cast<double>(geometry.lengthX) / last,
                             static_cast<double>(geometry.lengthY)};
    DrawChartFrame(canvas, style, geometry, last, layout.scaleX, "Allelfrequenz p", false);
    drawPopulations(canvas, layout, result);
    drawMeans(canvas, layout, result, style);
    drawExpectedHeterozygosity(canvas, layout, result, style);
}

void drawFinalFrequencyHistogram(Canvas &canvas, const ExperimentResult &result,
                                 const ChartStyle &style, int pictureWidth, int pictureHeight) {
    ClearPicture(canvas, style, pictureWidth, pictureHeight);
    constexpr int left = 14;
    constexpr int top = 36;
    const int bottom = pictureHeight - 20;
    const int barWidth = (pictureWidth - 2 * left) / frequencyClassCount;
    const auto &classes = result.finalFrequencyClasses;
    const int largest = std::max(1, *std::max_element(classes.begin(), classes.end()));

    canvas.setFontColor(style.colorText);
    canvas.textOut(left, 4, "Endwerte von p: Anzahl der Populationen");
    canvas.setPenColor(style.colorAxes);
    canvas.setPenWidth(1);
    canvas.moveTo(left, bottom);
    canvas.lineTo(left + frequencyClassCount * barWidth + 1, bottom);
    for (int i = 0; i <= frequencyClassCount; ++i)
        canvas.textOut(left + i * barWidth - 8, bottom + 4, fixedText(i / 10.0, 1));
    for (int i = 0; i < frequencyClassCount; ++i) {
        const int count = classes[static_cast<std::size_t>(i)];
        const int height = count * (bottom - top) / largest;
        const int x = left + i * barWidth;
        if (count > 0) {
            canvas.setBrushColor(style.colorA);
            canvas.rectangle(x + 3, bottom - height, x + barWidth - 2, bottom);
        }
        canvas.setBrushColor(style.colorBackground);
        canvas.textOut(x + 4, bottom - height - 14, std::to_string(count));
    }
}

} // namespace zygora

/*
 * Draws an experiment's pictures on a Canvas: curves over the generations in two or three stacked
 * panels, a histogram of the final frequencies, and the picture shown before a result.
 * drawExperimentChart gets the layout from experimentChartPanels, pairs each panel with one common
 * horizontal scale in a PanelScale and passes it to that panel's drawing function, which draws the
 * frame first, then legend samples and curves. The canvas carries state between these steps: pen
 * colour, width and style stay as last set, so the order of calls decides how a curve looks. The
 * result itself is only read.
 */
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

// Kept free on all four sides of the picture. drawPanelFrame also compares against it to recognise
// the top panel, so layout and frame must use the same value.
constexpr int margin = 55;
constexpr int thinWidth = 1;
constexpr int boldWidth = 3;

// Soft colours, so that the bold means stand out above the populations.
constexpr std::array<Color, 6> populationColors{0x00E6B48C, 0x008296E6, 0x008CC88C,
                                                0x00DCA0C8, 0x006EBEDC, 0x00D2C878};

// Rows between a panel's x axis and the next panel's y axis: the ticks below, the title above.
constexpr int panelGap = 42;
// Fewer value ticks where they would stand closer than this.
constexpr int closestValueTicks = 16;

// The generations between two ticks: the main window's steps, and hundreds beyond them.
int generationStep(int lastGeneration) {
    const int step = tickStep(lastGeneration);
    return step > 0 ? step : 100;
}

// Ticks every 0.1, 0.2 or 0.5, the finest that leaves room for their labels; otherwise only the
// two ends.
int valueIntervals(const ChartPanel &panel) {
    for (const int tenths : {1, 2, 5}) {
        // With top 0.5 the steps give 5, 2.5 and 1 intervals; 2.5 is passed over because the last
        // tick would miss the top. With top 1.0 they give 10, 5 and 2, which need an axis of 160,
        // 80 and 32 pixels. The test for a whole number comes first, so the division after it is
        // not reached with a fraction that rounded to 0.
        const double intervals = panel.top * 10.0 / tenths;
        const int whole = static_cast<int>(std::lrint(intervals));
        if (std::abs(intervals - whole) < 1e-9 &&
            panel.geometry.lengthY / whole >= closestValueTicks)
            return whole;
    }
    return 1;
}

// Turns generations and values into canvas positions for one panel. It holds the panel by
// reference, so the panel must outlive it; drawExperimentChart keeps the panels in a local for the
// whole drawing.
struct PanelScale {
    const ChartPanel &panel;
    double scaleX;

    // Each position is rounded from the origin, not added up step by step, so rounding errors do
    // not grow along the curve. With lengthX 690 and 300 generations scaleX is 2.3, and generation
    // 150 lands 345 pixels right of the origin.
    int x(int generation) const {
        return panel.geometry.originX + static_cast<int>(std::lrint(generation * scaleX));
    }
    // Rows count downwards, hence the subtraction. An axis 200 pixels long with top 0.5 has 400
    // pixels per unit, so a value of 0.3 stands 120 pixels above the origin.
    int y(double value) const {
        const double scaleY = panel.geometry.lengthY / panel.top;
        return panel.geometry.originY - toPixel(std::nearbyint(scaleY * value));
    }
};

// A polyline through the values of generations 0 .. lastGeneration.
template <typename ValueAt>
void drawCurve(Canvas &canvas, const PanelScale &scale, int lastGeneration, ValueAt valueAt) {
    // The pen is moved to generation 0 without drawing, and each later generation adds one
    // segment. valueAt must therefore answer for lastGeneration + 1 generations.
    canvas.moveTo(scale.x(0), scale.y(valueAt(0)));
    for (int generation = 1; generation <= lastGeneration; ++generation)
        canvas.lineTo(scale.x(generation), scale.y(valueAt(generation)));
}

// A line sample in the curve's own pen, its text to the right, in the row of a panel's title.
void drawLegendSample(Canvas &canvas, int left, int titleRow, int width, PenStyle penStyle,
                      std::string_view text) {
    // The colour is the caller's. The width set here stays on the canvas afterwards and serves the
    // curve drawn next, while the style goes back to solid, so a dotted curve has to set its style
    // again.
    canvas.setPenWidth(width);
    canvas.setPenStyle(penStyle);
    canvas.moveTo(left, titleRow + 9);
    canvas.lineTo(left + 20, titleRow + 9);
    canvas.setPenStyle(PenStyle::Solid);
    canvas.textOut(left + 30, titleRow, text);
}

// The axes, the ticks and the title of a panel; returns the row of its title. The top panel's
// title stands in the picture's first row, the others' just above their y axis.
int drawPanelFrame(Canvas &canvas, const ChartStyle &style, const PanelScale &scale,
                   int lastGeneration, bool lowest, std::string_view title) {
    const ChartGeometry &g = scale.panel.geometry;
    canvas.setPenColor(style.colorAxes);
    canvas.setFontColor(style.colorText);
    canvas.setPenWidth(2);
    drawAxes(canvas, g);
    canvas.setPenWidth(1);
    const int top = g.originY - g.lengthY;
    // experimentChartPanels starts the top panel exactly at `margin`, so its title goes to row 19.
    // A lower panel's title stands 26 rows above its y axis, which leaves 16 of the 42 rows of
    // `panelGap` below the x axis above it.
    const int titleRow = top == margin ? top - 36 : top - 26;
    canvas.textOut(g.originX - 27, titleRow, title);
    if (lowest)
        canvas.textOut(g.originX + g.lengthX - 11, g.originY + 27, "Generation");
    drawGenerationTicks(canvas, g, lastGeneration, scale.scaleX, generationStep(lastGeneration),
                        lowest, false);
    drawValueTicks(canvas, g, scale.panel.top, valueIntervals(scale.panel), false);
    return titleRow;
}

void drawFrequencyPanel(Canvas &canvas, const PanelScale &scale, const ExperimentResult &result,
                        const ChartStyle &style, bool lowest) {
    const int titleRow =
        drawPanelFrame(canvas, style, scale, result.lastGeneration, lowest, "Allelfrequenz p");
    // One sample in the first colour stands for all populations. It also sets the thin pen with
    // which the loop below draws their curves.
    canvas.setPenColor(populationColors[0]);
    drawLegendSample(canvas, 160, titleRow, thinWidth, PenStyle::Solid, "je Population");
    for (int population = 0; population < result.settings.populationCount; ++population) {
        const auto curve = result.curve(population);
        // The colours repeat after the sixth population: number 6, counted from 0, has the colour
        // of number 0 again.
        canvas.setPenColor(
            populationColors[static_cast<std::size_t>(population) % populationColors.size()]);
        drawCurve(canvas, scale, result.lastGeneration,
                  [&](int g) { return curve[static_cast<std::size_t>(g)]; });
    }
    // Drawn after the populations so that the mean lies on top of them; the legend sample leaves
    // the bold pen for it.
    canvas.setPenColor(style.colorA);
    drawLegendSample(canvas, 280, titleRow, boldWidth, PenStyle::Solid, "Mittel p");
    drawCurve(canvas, scale, result.lastGeneration,
              [&](int g) { return result.generations[static_cast<std::size_t>(g)].meanFrequency; });
}

// An observed curve bold in `color` and, where there is one, the expected curve dotted in the
// axes' colour over it, so that both stay visible where they meet.
template <typename Observed, typename Expected>
void drawObservedAndExpected(Canvas &canvas, const PanelScale &scale, int titleRow,
                             const ExperimentResult &result, const ChartStyle &style, Color color,
                             Observed observed, const Expected *expected) {
    canvas.setPenColor(color);
    drawLegendSample(canvas, 200, titleRow, boldWidth, PenStyle::Solid, "beobachtet");
    drawCurve(canvas, scale, result.lastGeneration, observed);
    if (!expected)
        return;
    // The expected curve comes second because the later line covers the earlier one; being thin
    // and dotted, it lets the bold curve show through its gaps.
    canvas.setPenColor(style.colorAxes);
    drawLegendSample(canvas, 320, titleRow, thinWidth, PenStyle::Dotted, "erwartet");
    canvas.setPenWidth(thinWidth);
    canvas.setPenStyle(PenStyle::Dotted);
    drawCurve(canvas, scale, result.lastGeneration, *expected);
    canvas.setPenStyle(PenStyle::Solid);
}

void drawHeterozygosityPanel(Canvas &canvas, const PanelScale &scale,
                             const ExperimentResult &result, const ChartStyle &style, bool lowest) {
    const int titleRow =
        drawPanelFrame(canvas, style, scale, result.lastGeneration, lowest, "Heterozygotie 2pq");
    const auto observed = [&](int g) {
        return result.generations[static_cast<std::size_t>(g)].meanHeterozygosity;
    };
    const auto expected = [&](int g) {
        return result.expectation->course.generations[static_cast<std::size_t>(g)]
            .meanHeterozygosity;
    };
    // `expected` reads result.expectation without a check, so its address is passed only where an
    // expectation exists; a null pointer leaves out both the dotted curve and its legend. The
    // lambda is a local, which is enough because it is used only during this call.
    drawObservedAndExpected(canvas, scale, titleRow, result, style, style.colorAB, observed,
                            result.expectation ? &expected : nullptr);
}

void drawFixationIndexPanel(Canvas &canvas, const PanelScale &scale, const ExperimentResult &result,
                            const ChartStyle &style) {
    const int titleRow =
        drawPanelFrame(canvas, style, scale, result.lastGeneration, true, "Fixierungsindex F_ST");
    // Where every population has the same allele F_ST has no value; the curve stays at 0.
    const auto observed = [&](int g) {
        return fixationIndex(result.generations[static_cast<std::size_t>(g)]).value_or(0.0);
    };
    // Needs result.islands. drawExperimentChart calls this function only when the layout has a
    // third panel, which it asks for exactly when islands are present.
    const auto expected = [&](int g) {
        return result.islands->fixationIndex[static_cast<std::size_t>(g)];
    };
    drawObservedAndExpected(canvas, scale, titleRow, result, style, style.colorBB, observed,
                            &expected);
}

} // namespace

// The height left after margins and gaps is shared out in parts: two for the top panel, one for
// each lower one. At 600 pixels with F_ST, 406 remain; each lower panel gets 406 / 4 = 101 and the
// top one 204, taking the remainder of the division. The origins are then 259, 402 and 545, the
// last being 600 - 55.
ExperimentChartPanels experimentChartPanels(int pictureWidth, int pictureHeight,
                                            bool withFixationIndex) {
    const int lowerPanels = withFixationIndex ? 2 : 1;
    const int lengthX = pictureWidth - 2 * margin;
    const int heights = pictureHeight - 2 * margin - lowerPanels * panelGap;
    const int lower = heights / (lowerPanels + 2);
    const int upper = heights - lowerPanels * lower;
    ExperimentChartPanels panels;
    panels.frequency = {{margin, margin + upper, lengthX, upper}, 1.0};
    const int heterozygosityOrigin = margin + upper + panelGap + lower;
    panels.heterozygosity = {{margin, heterozygosityOrigin, lengthX, lower}, 0.5};
    if (withFixationIndex)
        panels.fixationIndex = {{margin, heterozygosityOrigin + panelGap + lower, lengthX, lower},
                                1.0};
    return panels;
}

void drawExperimentChart(Canvas &canvas, const ExperimentResult &result, const ChartStyle &style,
                         int pictureWidth, int pictureHeight) {
    ClearPicture(canvas, style, pictureWidth, pictureHeight);
    const int last = result.lastGeneration;
    // A run with only generation 0 has no width to spread over, and the division for scaleX below
    // would be by zero.
    if (last < 1)
        return;
    const ExperimentChartPanels panels =
        experimentChartPanels(pictureWidth, pictureHeight, result.islands.has_value());
    // One scale for all panels, so that a generation stands in the same column in each of them.
    const double scaleX = static_cast<double>(panels.frequency.geometry.lengthX) / last;
    drawFrequencyPanel(canvas, {panels.frequency, scaleX}, result, style, false);
    drawHeterozygosityPanel(canvas, {panels.heterozygosity, scaleX}, result, style,
                            !panels.fixationIndex);
    if (panels.fixationIndex)
        drawFixationIndexPanel(canvas, {*panels.fixationIndex, scaleX}, result, style);
}

void drawFinalFrequencyHistogram(Canvas &canvas, const ExperimentResult &result,
                                 const ChartStyle &style, int pictureWidth, int pictureHeight) {
    ClearPicture(canvas, style, pictureWidth, pictureHeight);
    constexpr int left = 14;
    constexpr int top = 36;
    const int bottom = pictureHeight - 20;
    // Whole pixels per class; what the division leaves over stays free at the right. A picture 335
    // wide gives bars of 30 and 7 unused columns.
    const int barWidth = (pictureWidth - 2 * left) / frequencyClassCount;
    const auto &classes = result.finalFrequencyClasses;
    // At least 1, so that the height below can be divided by it even when all classes are empty.
    const int largest = std::max(1, *std::max_element(classes.begin(), classes.end()));

    canvas.setFontColor(style.colorText);
    canvas.textOut(left, 4, "Endwerte von p: Anzahl der Populationen");
    canvas.setPenColor(style.colorAxes);
    canvas.setPenWidth(1);
    canvas.moveTo(left, bottom);
    canvas.lineTo(left + frequencyClassCount * barWidth + 1, bottom);
    // Labels mark the class limits, not the bars, so there is one more of them than there are
    // classes.
    for (int i = 0; i <= frequencyClassCount; ++i)
        canvas.textOut(left + i * barWidth - 8, bottom + 4, fixedText(i / 10.0, 1));
    for (int i = 0; i < frequencyClassCount; ++i) {
        const int count = classes[static_cast<std::size_t>(i)];
        // Multiplied before dividing, since count / largest would be 0 in whole numbers for all
        // but the fullest class. With 164 rows to fill, 5 populations against a largest class of
        // 20 give 41. The fullest class reaches row `top`, and its number still fits below the
        // caption.
        const int height = count * (bottom - top) / largest;
        const int x = left + i * barWidth;
        if (count > 0) {
            canvas.setBrushColor(style.colorA);
            canvas.rectangle(x + 3, bottom - height, x + barWidth - 2, bottom);
        }
        // Set back from the bar's colour before the number is written. An empty class has no bar
        // but still gets its 0, just above the base line.
        canvas.setBrushColor(style.colorBackground);
        canvas.textOut(x + 4, bottom - height - 14, std::to_string(count));
    }
}

void drawEmptyExperimentPicture(Canvas &canvas, const ChartStyle &style, int pictureWidth,
                                int pictureHeight, std::string_view prompt) {
    ClearPicture(canvas, style, pictureWidth, pictureHeight);
    if (prompt.empty())
        return;
    // The prompt starts a fixed distance left of and above the centre; its length is not measured.
    canvas.setFontColor(style.colorText);
    canvas.textOut(pictureWidth / 2 - 90, pictureHeight / 2 - 15, prompt);
}

} // namespace zygora

#pragma once

#include "core/appearance/chart_style.h"
#include "core/canvas/canvas.h"
#include "core/charts/chart_frame.h"
#include "core/experiment/experiment_result.h"

#include <optional>
#include <string_view>

namespace zygora {

// A panel of the experiment chart: its coordinate system and the value at the top of its y axis.
struct ChartPanel {
    ChartGeometry geometry;
    double top = 1.0;
};

// The panels one below the other, within the frame's margins, on a picture of this size: the
// frequency of A, twice as high as each of the others, the heterozygosity 2pq up to 0.5 and, for
// islands with migration, F_ST.
struct ExperimentChartPanels {
    ChartPanel frequency;
    ChartPanel heterozygosity;
    std::optional<ChartPanel> fixationIndex;
};

ExperimentChartPanels experimentChartPanels(int pictureWidth, int pictureHeight,
                                            bool withFixationIndex);

// The picture cleared; in the top panel the frequency of A of every population as a thin line
// and the mean p bold over them; below it the mean 2pq bold, with the expected 2pq of the
// Wright-Fisher model dotted; for islands the observed F_ST bold and the island model's F_ST
// dotted. Every panel has its axes and says what it carries; the generations are numbered under
// the lowest. Nothing but the cleared picture for a run without generations.
void drawExperimentChart(Canvas &canvas, const ExperimentResult &result, const ChartStyle &style,
                         int pictureWidth, int pictureHeight);

// The picture cleared, with `prompt` in the middle where one is given: the chart before a result.
void drawEmptyExperimentPicture(Canvas &canvas, const ChartStyle &style, int pictureWidth,
                                int pictureHeight, std::string_view prompt = {});

// The picture cleared and a bar for each class of final p, 0.0 to 1.0 in tenths, as high as the
// number of populations in it, the number above the bar.
void drawFinalFrequencyHistogram(Canvas &canvas, const ExperimentResult &result,
                                 const ChartStyle &style, int pictureWidth, int pictureHeight);

} // namespace zygora

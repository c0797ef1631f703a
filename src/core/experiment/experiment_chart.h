#pragma once

#include "core/appearance/chart_style.h"
#include "core/canvas/canvas.h"
#include "core/charts/chart_frame.h"
#include "core/experiment/experiment_result.h"

namespace zygora {

// The coordinate system on a picture of this size, with the frame's margins all round.
ChartGeometry experimentChartGeometry(int pictureWidth, int pictureHeight);

// The picture cleared, the chart frame, the frequency of A of every population as a thin line
// and over them the mean p and the mean 2pq as bold lines, with the expected 2pq of the
// Wright-Fisher model dotted. Nothing but the cleared picture for a run that cannot be charted.
void drawExperimentChart(Canvas &canvas, const ExperimentResult &result, const ChartStyle &style,
                         int pictureWidth, int pictureHeight);

// The picture cleared and a bar for each class of final p, 0.0 to 1.0 in tenths, as high as the
// number of populations in it, the number above the bar.
void drawFinalFrequencyHistogram(Canvas &canvas, const ExperimentResult &result,
                                 const ChartStyle &style, int pictureWidth, int pictureHeight);

} // namespace zygora

#pragma once

#include "core/charts/chart_frame.h"

#include <string_view>

namespace zygora {

// The frame of a chart for a picture of this size whose texts are `textSize` pixels high:
// margins, tick labels, titles and legend measured in text heights, the legend breaking into
// rows where the picture is narrow, the y axis titled above its arrow, curves and axes drawn
// wide enough to be seen from afar. The coordinate system does not depend on the chart's kind
// or on the run without drift, so that neither moves the axes. Made for pictures at least 30
// text heights wide and 20 high.
FrameMetrics pageFrameMetrics(int pictureWidth, int pictureHeight, int textSize);

} // namespace zygora

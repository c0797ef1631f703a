#pragma once

#include "core/appearance/chart_style.h"
#include "core/canvas/canvas.h"

namespace zygora {

inline constexpr int previewWidth = 90;
inline constexpr int previewHeight = 25;

// What the preview of a chart style row shows: a curve sample, the background, an axes sample
// or a text sample.
enum class PreviewKind { Curve, Background, Axes, Text };

// The whole preview: a black outline filled white (the background preview: filled with its
// colour), then the sample in the colour. Only a curve sample takes the width; the axes sample
// is always 1 pixel wide.
void drawPreview(Canvas &canvas, PreviewKind kind, Color color, int width);

// The sample alone, drawn again over the old one in a new colour. A line keeps the pen width
// the picture already has.
void redrawPreviewSample(Canvas &canvas, PreviewKind kind, Color color);

} // namespace zygora

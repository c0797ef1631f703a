#pragma once

#include "core/appearance/chart_style.h"
#include "core/appearance/style_previews.h"
#include "core/simulation/run_state.h"

#include <array>
#include <cstdint>
#include <string>

namespace zygora {

// The widths the chart style dialog sets; a width from a file may lie outside.
inline constexpr std::int32_t minCurveWidth = 1;
inline constexpr std::int32_t maxCurveWidth = 5;

// The colour chooser of the chart style dialog opens on the colour last confirmed in it, this
// colour the first time.
inline constexpr Color firstChooserColor = colorWhite;

// One row of the chart style dialog: the colour it chooses, the width it sets and its preview.
struct StyleRow {
    Color ChartStyle::*color;
    std::int32_t ChartStyle::*width; // nullptr: the row has no width
    PreviewKind preview;
};

inline constexpr int styleRowCount = 8;

inline constexpr std::array<StyleRow, styleRowCount> styleRows{{
    {&ChartStyle::colorA, &ChartStyle::widthA, PreviewKind::Curve},
    {&ChartStyle::colorB, &ChartStyle::widthB, PreviewKind::Curve},
    {&ChartStyle::colorAA, &ChartStyle::widthAA, PreviewKind::Curve},
    {&ChartStyle::colorAB, &ChartStyle::widthAB, PreviewKind::Curve},
    {&ChartStyle::colorBB, &ChartStyle::widthBB, PreviewKind::Curve},
    {&ChartStyle::colorBackground, nullptr, PreviewKind::Background},
    {&ChartStyle::colorAxes, nullptr, PreviewKind::Axes},
    {&ChartStyle::colorText, nullptr, PreviewKind::Text},
}};

// Whether the chart style dialog can have made the style: every colour of red, green and blue
// alone (its highest byte 0) and every width within minCurveWidth .. maxCurveWidth.
bool isDialogChartStyle(const ChartStyle &style);

// The caption of a row's colour button (row 0 to 7); the curve rows name their allele or
// genotype as the inheritance mode writes it.
std::string styleRowCaption(int row, InheritanceMode mode);

// The preview of a row, drawn whole from the style; a row without a width shows its sample 1
// pixel wide.
void drawStyleRowPreview(Canvas &canvas, const ChartStyle &style, int row);

// One step of a width spin button: up only while below the largest width, down only while above
// the smallest, so that a width from a file outside that range comes back one step at a time.
std::int32_t raisedCurveWidth(std::int32_t width);
std::int32_t loweredCurveWidth(std::int32_t width);

} // namespace zygora

#pragma once

#include "core/charts/chart_kind.h"
#include "core/charts/charts.h"

#include <optional>
#include <string>

namespace zygora {

// The generation whose curve points stand nearest to the picture point (x, y), if the point
// lies over the chart's curves: between its first generation (0 on the allele chart, 1 on the
// genotype chart) and the last it shows, at most half a generation beyond either, and between the x
// axis and the frequency-1 level, at most a few pixels beyond either.
std::optional<int> generationAtPoint(const ChartScene &scene, ChartKind kind, int x, int y);

// What the chart shows of one generation, as lines of text: the generation, then p and q on
// the allele chart, the relative frequencies of the three genotypes with their numbers of
// individuals in brackets on the genotype chart; and the frequencies of the run without drift,
// when it is drawn.
std::string chartReadingText(const ChartScene &scene, ChartKind kind, int generation,
                             const GenerationHistory *driftFree);

} // namespace zygora

#pragma once

#include "core/appearance/chart_style.h"
#include "core/canvas/canvas.h"
#include "core/charts/chart_kind.h"
#include "core/simulation/run_state.h"

#include <optional>

namespace zygora {

// Everything a chart is drawn from.
struct ChartScene {
    int generationCount;
    const GenerationHistory &history;
    InheritanceMode mode;
    const ChartStyle &style;
    bool gridLines;                  // the grid-line switch
    int windowWidth, windowHeight;   // outer size of the main window, for the chart geometry
    int pictureWidth, pictureHeight; // size of the picture, for clearing it
    // 0: the frame of the main window's picture. Otherwise the frame laid out for the picture's
    // size with texts this many pixels high (pageFrameMetrics).
    int textSize = 0;
    // The curves end at this generation, marked on the x axis; the whole run where it is
    // negative or not below the generation count.
    int shownGenerations = -1;
};

// The last generation the curves reach.
inline int lastShownGeneration(const ChartScene &scene) {
    if (scene.shownGenerations < 0 || scene.shownGenerations >= scene.generationCount)
        return scene.generationCount;
    return scene.shownGenerations;
}

// Whether the curves end before the run does.
inline bool isPartlyShown(const ChartScene &scene) {
    return lastShownGeneration(scene) < scene.generationCount;
}

// Whether a run of this many generations can be charted: it needs a tick step and must lie
// within the history. The charts draw nothing at all for other counts.
bool isChartableGenerationCount(int generationCount);

// The picture cleared, the frame, and the relative frequencies of both alleles from
// generation 0 on to the last shown generation, each curve after its legend entry. Leaves the pen
// at widthB.
void drawAlleleChart(Canvas &canvas, const ChartScene &scene);

// Draws, over an allele chart of `scene`, the run `driftFree` that the same start values give
// without drift: both alleles as thin dashed curves in their colours, with a legend entry right
// of the others. Leaves the pen as the allele chart left it.
void drawDriftFreeRun(Canvas &canvas, const ChartScene &scene, const GenerationHistory &driftFree);

// The picture cleared, the frame, and the Hardy-Weinberg frequencies of the three genotypes
// from generation 1 on to the last shown generation, each curve after its legend entry. Leaves the
// pen at widthBB.
void drawGenotypeChart(Canvas &canvas, const ChartScene &scene);

// Draws, over a genotype chart of `scene`, the genotype frequencies of the run `driftFree` that
// the same start values give without drift: the three curves thin and dashed in their colours,
// with a legend entry right of the others. Leaves the pen as the genotype chart left it.
void drawDriftFreeGenotypes(Canvas &canvas, const ChartScene &scene,
                            const GenerationHistory &driftFree);

// The allele or genotype chart of `scene`, with the run without drift over it where given.
void drawChartOfKind(Canvas &canvas, const ChartScene &scene, ChartKind kind,
                     const std::optional<GenerationHistory> &driftFree);

// The picture cleared and the frame of the chart of `kind` with its title, but neither legend
// nor curves: a chart for pupils to draw into.
void drawEmptyChartOfKind(Canvas &canvas, const ChartScene &scene, ChartKind kind);

} // namespace zygora

/*
 * Translates between a point on the picture and the numbers behind it. generationAtPoint rebuilds
 * the layout from the scene to find a generation, and chartReadingText formats that generation's
 * values. The text function indexes the history directly, so its generation must lie within the
 * run.
 */
#include "core/charts/chart_reading.h"

#include "core/charts/chart_layout.h"
#include "core/text/number_text.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace zygora {

namespace {

constexpr int rowTolerance = 5;

std::string frequencies(double p) {
    return "p = " + fixedText(p, 3) + "   q = " + fixedText(1.0 - p, 3);
}

struct GenotypeReading {
    std::string_view label;
    double frequency; // as the chart draws it: the Hardy-Weinberg proportion of p
    std::int32_t count;
};

// "h(AA) = 0.250 (250)   h(Aa) = ...": each genotype's frequency, and its number of individuals
// where given.
std::string genotypeFrequencies(const GenotypeLabels &labels, const GenerationHistory &history,
                                std::size_t at, bool withCounts) {
    const double p = history.frequencyA[at];
    // The frequencies come from p, not from the counts, so the two need not agree exactly. For p =
    // 0.5 they are 0.250, 0.500 and 0.250.
    const GenotypeReading readings[] = {
        {labels.labelAA, p * p, history.countAA[at]},
        {labels.labelAB, 2.0 * p * (1.0 - p), history.countAB[at]},
        {labels.labelBB, (1.0 - p) * (1.0 - p), history.countBB[at]},
    };
    std::string text;
    // Empty on the first pass, so the spaces stand only between entries.
    std::string_view gap;
    for (const GenotypeReading &reading : readings) {
        text += gap;
        text += "h" + std::string(reading.label) + " = " + fixedText(reading.frequency, 3);
        if (withCounts)
            text += " (" + std::to_string(reading.count) + ")";
        gap = "   ";
    }
    return text;
}

} // namespace

std::optional<int> generationAtPoint(const ChartScene &scene, ChartKind kind, int x, int y) {
    const auto layout = chartLayout(scene);
    // A scale of 0 or less would make the division below meaningless.
    if (!layout || layout->scaleX <= 0)
        return std::nullopt;
    const ChartGeometry &g = layout->frame.geometry;
    if (y > g.originY + rowTolerance || y < g.originY - g.lengthY - rowTolerance)
        return std::nullopt;
    // Inverts the curves' x mapping without rounding: with the origin at 50 and 4 pixels per
    // generation, x = 61 gives 2.75, hence generation 3.
    const double generations = (x - g.originX) / layout->scaleX;
    const int first = kind == ChartKind::Allele ? 0 : 1;
    const int last = lastShownGeneration(scene);
    // A genotype chart shown only up to generation 0 has no curve points, so last is below first.
    if (last < first || !(generations >= first - 0.5 && generations <= last + 0.5))
        return std::nullopt;
    const auto nearest = static_cast<int>(std::nearbyint(generations));
    // Rounding at the outer half steps can leave the range: with last = 5, 5.5 rounds to 6 and is
    // brought back to 5.
    return std::clamp(nearest, first, last);
}

std::string chartReadingText(const ChartScene &scene, ChartKind kind, int generation,
                             const GenerationHistory *driftFree) {
    const auto at = static_cast<std::size_t>(generation);
    std::string text = "Generation " + std::to_string(generation) + "\n";
    if (kind == ChartKind::Allele) {
        text += frequencies(scene.history.frequencyA[at]);
        if (driftFree)
            text += "\nohne Gendrift: " + frequencies(driftFree->frequencyA[at]);
        return text;
    }
    const GenotypeLabels labels = genotypeLabels(scene.mode);
    text += genotypeFrequencies(labels, scene.history, at, true);
    if (driftFree)
        text += "\nohne Gendrift: " + genotypeFrequencies(labels, *driftFree, at, false);
    return text;
}

} // namespace zygora

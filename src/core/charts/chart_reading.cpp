#include "core/charts/chart_reading.h"

#include "core/charts/chart_layout.h"
#include "core/text/number_text.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <utility>

namespace zygora {

namespace {

constexpr int rowTolerance = 5;

std::string frequencies(double p) {
    return "p = " + fixedText(p, 3) + "   q = " + fixedText(1.0 - p, 3);
}

// "(Aa)" without its brackets.
std::string_view genotypeName(std::string_view label) {
    return label.substr(1, label.size() - 2);
}

} // namespace

std::optional<int> generationAtPoint(const ChartScene &scene, ChartKind kind, int x, int y) {
    const auto layout = chartLayout(scene);
    if (!layout || layout->scaleX <= 0)
        return std::nullopt;
    const ChartGeometry &g = layout->geometry;
    if (y > g.originY + rowTolerance || y < g.originY - g.lengthY - rowTolerance)
        return std::nullopt;
    const double generations = (x - g.originX) / layout->scaleX;
    const int first = kind == ChartKind::Allele ? 0 : 1;
    if (!(generations >= first - 0.5 && generations <= scene.generationCount + 0.5))
        return std::nullopt;
    const auto nearest = static_cast<int>(std::nearbyint(generations));
    return std::clamp(nearest, first, scene.generationCount);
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
    const GenerationHistory &history = scene.history;
    const std::pair<std::string_view, std::int32_t> counts[] = {
        {labels.labelAA, history.countAA[at]},
        {labels.labelAB, history.countAB[at]},
        {labels.labelBB, history.countBB[at]},
    };
    std::string_view gap;
    for (const auto &[label, count] : counts) {
        text += gap;
        text += std::string(genotypeName(label)) + ": " + std::to_string(count);
        gap = "   ";
    }
    return text;
}

} // namespace zygora

#pragma once

#include "core/appearance/chart_style.h"
#include "core/simulation/run_state.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zygora {

// The genotypes of the dots, in the order they are shown.
enum class DotGenotype : std::uint8_t { AA, AB, BB };

// The most dots the picture of a population shows; larger populations show a sample.
inline constexpr std::int64_t mostPopulationDots = 400;

// A generation's population as dots, one per individual, AA first, then the heterozygotes,
// then the other homozygotes. `size` is the number of individuals in that generation; when it
// exceeds mostPopulationDots the dots are a random sample of them (`sampled`).
struct PopulationDots {
    std::vector<DotGenotype> genotypes;
    bool sampled = false;
    std::int64_t size = 0;
};

// The individuals of one generation of the history, as its genotype counts give them (the
// start population for generation 0); none for a generation outside the history. A sample is
// drawn without replacement with the stream that `seed` starts, the same on every machine.
PopulationDots populationDots(const GenerationHistory &history, std::int32_t generation,
                              std::uint64_t seed);

// The line beneath the dots: what one dot stands for.
std::string populationDotsCaption(std::int64_t size, bool sampled);

// The legend of the dots: a genotype's name in the mode and its curve's colour in the chart.
struct DotLegendEntry {
    std::string_view name;
    Color color;
};

std::array<DotLegendEntry, 3> dotLegend(InheritanceMode mode, const ChartStyle &style);

} // namespace zygora

#pragma once

#include "core/simulation/run_state.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace zygora {

// The table windows' titles.
inline constexpr std::string_view alleleTableTitle = "Allelfrequenzen";
inline constexpr std::string_view genotypeTableTitle = "Genotypenfrequenzen";

inline constexpr std::string_view alleleTableHeading = "  Gen.         p             q    ";

std::string_view genotypeTableHeading(InheritanceMode mode);

// One line of the allele table: generation, p and q with three decimals each.
std::string alleleTableLine(std::int32_t generation, double frequencyA);

// One line of the genotype table: generation and the counts of AA, the heterozygote and aa/BB.
std::string genotypeTableLine(std::int32_t generation, std::int32_t countAA, std::int32_t countAB,
                              std::int32_t countBB);

// The lines as a screen reader says them, each value after its column's name:
// "Generation 12, p 0.511, q 0.489" and "Generation 12, h(AA) 250, h(Aa) 500, h(aa) 250".
std::string alleleTableSpokenLine(std::int32_t generation, double frequencyA);
std::string genotypeTableSpokenLine(std::int32_t generation, std::int32_t countAA,
                                    std::int32_t countAB, std::int32_t countBB,
                                    InheritanceMode mode);

} // namespace zygora

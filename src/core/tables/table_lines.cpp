/*
 * Formats one generation's result as a line of the allele or the genotype table. The shown lines
 * line up their columns with blanks chosen by the number of digits, while the spoken lines leave
 * the padding out and name each value instead.
 */
#include "core/tables/table_lines.h"

#include "core/text/number_text.h"

namespace zygora {
namespace {

// Pads by size: with 4 and 2 blanks, as the genotype table asks for, 7 gets four blanks, 42 two
// and 100 none. A negative number would count as below 10.
std::string generationText(std::int32_t generation, std::size_t blanksBelow10,
                           std::size_t blanksBelow100) {
    const std::string number = std::to_string(generation);
    if (generation < 10)
        return std::string(blanksBelow10, ' ') + number;
    if (generation < 100)
        return std::string(blanksBelow100, ' ') + number;
    return number;
}

// The blanks are not one per missing digit, so padding to a fixed length cannot replace this
// table: 250 gets five, 1000 three. A count of five or more digits gets none.
std::size_t blanksBeforeCount(std::size_t length) {
    switch (length) {
    case 1:
        return 8;
    case 2:
        return 6;
    case 3:
        return 5;
    case 4:
        return 3;
    default:
        return 0;
    }
}

// A genotype count, padded with blanks in front by its length.
std::string padCount(std::string count) {
    return std::string(blanksBeforeCount(count.size()), ' ') + count;
}

} // namespace

std::string_view genotypeTableHeading(InheritanceMode mode) {
    if (mode == InheritanceMode::Intermediate)
        return "Gen.       h(AA)           h(AB)         h(BB)";
    return "Gen.       h(AA)           h(Aa)         h(aa)";
}

std::string alleleTableLine(std::int32_t generation, double frequencyA) {
    // q is not passed in but taken as 1 - p from the unrounded p, then rounded by itself.
    const std::string gap(8, ' ');
    return generationText(generation, 3, 1) + gap + fixedText(frequencyA, 3) + gap +
           fixedText(1.0 - frequencyA, 3);
}

std::string genotypeTableLine(std::int32_t generation, std::int32_t countAA, std::int32_t countAB,
                              std::int32_t countBB) {
    const std::string gap(7, ' ');
    return generationText(generation, 4, 2) + "." + gap + padCount(std::to_string(countAA)) + gap +
           padCount(std::to_string(countAB)) + gap + padCount(std::to_string(countBB));
}

std::string alleleTableSpokenLine(std::int32_t generation, double frequencyA) {
    return "Generation " + std::to_string(generation) + ", p " + fixedText(frequencyA, 3) + ", q " +
           fixedText(1.0 - frequencyA, 3);
}

std::string genotypeTableSpokenLine(std::int32_t generation, std::int32_t countAA,
                                    std::int32_t countAB, std::int32_t countBB,
                                    InheritanceMode mode) {
    const GenotypeLabels labels = genotypeLabels(mode);
    // No parentheses are added here, so the labels have to bring their own for "h(AA) 250" to come
    // out.
    const auto column = [](std::string_view label, std::int32_t count) {
        return ", h" + std::string(label) + " " + std::to_string(count);
    };
    return "Generation " + std::to_string(generation) + column(labels.labelAA, countAA) +
           column(labels.labelAB, countAB) + column(labels.labelBB, countBB);
}

} // namespace zygora

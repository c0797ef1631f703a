/*
 * Builds a German description of a chart from the stored frequencies of A alone. Each curve pairs
 * a name with a function that derives its value from p, and curveSentence applies this function to
 * the first and last frequency shown. The run needs at least one generation and a history reaching
 * up to generationCount, as neither is checked.
 */
#include "core/charts/chart_description.h"

#include "core/text/number_text.h"

#include <array>
#include <cstddef>

namespace zygora {
namespace {

struct Curve {
    std::string_view name;
    // Takes the frequency p of allele A and returns the height of this curve.
    double (*frequency)(double p);
};

double alleleA(double p) {
    return p;
}
double secondAllele(double p) {
    return 1.0 - p;
}
double genotypeAA(double p) {
    return p * p;
}
// The three genotype shares add up to 1: p 0.6 gives 0.36, 0.48 and 0.16.
double genotypeAB(double p) {
    return 2.0 * p * (1.0 - p);
}
double genotypeBB(double p) {
    return (1.0 - p) * (1.0 - p);
}

// Starts with a space, so that sentences can be appended one after another.
std::string curveSentence(std::string_view kind, const Curve &curve, double first, double last) {
    return " " + std::string(kind) + " " + std::string(curve.name) + " von " +
           fixedText(curve.frequency(first), 3) + " auf " + fixedText(curve.frequency(last), 3) +
           ".";
}

} // namespace

std::string chartDescription(const RunState &run, ChartKind kind) {
    const int generations = run.startValues.generationCount;
    const auto &p = run.history.frequencyA;
    const double last = p[static_cast<std::size_t>(generations)];
    const GenotypeLabels labels = genotypeLabels(run.mode);
    const std::string span = " über " + std::to_string(generations) + " Generationen";

    if (kind == ChartKind::Allele) {
        std::string text = "Relative Allelfrequenzen" + span + ", von Generation 0 an.";
        for (const Curve &curve :
             {Curve{"A", alleleA}, Curve{bareLabel(labels.labelB), secondAllele}})
            text += curveSentence("Allel", curve, p[0], last);
        return text;
    }
    std::string text = "Relative Genotypfrequenzen" + span + ", von Generation 1 an.";
    // These curves start from p[1], matching the generation 1 named in the sentence above, whereas
    // the alleles start from p[0].
    for (const Curve &curve : {Curve{bareLabel(labels.labelAA), genotypeAA},
                               Curve{bareLabel(labels.labelAB), genotypeAB},
                               Curve{bareLabel(labels.labelBB), genotypeBB}})
        text += curveSentence("Genotyp", curve, p[1], last);
    return text;
}

} // namespace zygora

#pragma once

#include <span>

namespace zygora {

// Relative fitness of the three genotypes, in any common unit (only their ratios count).
struct GenotypeFitness {
    double wAA = 1.0;
    double wAB = 1.0;
    double wBB = 1.0;
};

// Kimura's diffusion approximation (1962) of the chance that allele A, now at frequency p in a
// population of N diploid individuals, is fixed in the end:
//   u(p) = Int_0^p G(x) dx / Int_0^1 G(x) dx,   G(x) = exp(-2 Int M(x)/V(x) dx),
// with the sampling variance V(x) = x(1-x) / 2N and the change by selection between the
// genotypes M(x) = x(1-x) [(wAB - wBB) + (wAA - 2 wAB + wBB) x] / w(x), w(x) = x^2 wAA +
// 2x(1-x) wAB + (1-x)^2 wBB the mean fitness. Because M = x(1-x) w'(x) / 2w(x), the inner
// integral is 2N ln w(x) and G(x) = w(x)^(-2N) (Wright's form). For weak selection this is the
// textbook G(x) = exp(-4N (wAB - wBB) x - 2N (wAA - 2 wAB + wBB) x^2), whose genic case
// gives u(p) = (1 - exp(-4Nsp)) / (1 - exp(-4Ns)). The outer integrals are taken numerically.
// A genotype of fitness 0 at an end makes that end's allele lose for certain (BB at 0: A
// fixes; AA at 0: A is lost; both: an even chance). Negative fitness gives no number (NaN).
double fixationProbability(double p, double populationSize, const GenotypeFitness &fitness);

// The mean of fixationProbability over populations of the same size and fitness values:
// frequencies[i] with the share shares[i]. One integration serves all of them.
double meanFixationProbability(std::span<const double> frequencies, std::span<const double> shares,
                               double populationSize, const GenotypeFitness &fitness);

} // namespace zygora

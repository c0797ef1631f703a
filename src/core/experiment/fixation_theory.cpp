#include "core/experiment/fixation_theory.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <optional>
#include <queue>

namespace zygora {
namespace {

constexpr double relativeTolerance = 1e-11;
constexpr int largestPanelCount = 20000;

// One Simpson panel [a, b] and its two halves; `error` estimates how far `fine` is off.
struct Panel {
    std::size_t piece;
    double a, b, fa, fm, fb, fLeft, fRight;
    double coarse, fine;
    double error() const { return std::abs(fine - coarse) / 15.0; }
    double value() const { return fine + (fine - coarse) / 15.0; }
    bool operator<(const Panel &other) const { return error() < other.error(); }
};

template <class F>
Panel makePanel(const F &g, std::size_t piece, double a, double b, double fa, double fm,
                double fb) {
    const double m = 0.5 * (a + b);
    const double fLeft = g(0.5 * (a + m));
    const double fRight = g(0.5 * (m + b));
    const double coarse = (b - a) / 6.0 * (fa + 4.0 * fm + fb);
    const double fine = (b - a) / 12.0 * (fa + 4.0 * fLeft + 2.0 * fm + 4.0 * fRight + fb);
    return {piece, a, b, fa, fm, fb, fLeft, fRight, coarse, fine};
}

// Globally adaptive Simpson over the pieces between consecutive `points`: always halves the
// panel with the largest error, until the errors sum to a small share of the integral. A peak
// of the integrand must lie at one of the points, where it is sampled from the start. Gives the
// integral over each piece.
template <class F>
std::vector<double> integratePieces(const F &g, const std::vector<double> &points) {
    std::priority_queue<Panel> panels;
    double total = 0.0;
    double error = 0.0;
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        const double a = points[i];
        const double b = points[i + 1];
        const Panel panel = makePanel(g, i, a, b, g(a), g(0.5 * (a + b)), g(b));
        total += panel.value();
        error += panel.error();
        panels.push(panel);
    }
    while (error > relativeTolerance * total &&
           panels.size() < static_cast<std::size_t>(largestPanelCount)) {
        const Panel worst = panels.top();
        panels.pop();
        const double m = 0.5 * (worst.a + worst.b);
        const Panel left = makePanel(g, worst.piece, worst.a, m, worst.fa, worst.fLeft, worst.fm);
        const Panel right = makePanel(g, worst.piece, m, worst.b, worst.fm, worst.fRight, worst.fb);
        total += left.value() + right.value() - worst.value();
        error += left.error() + right.error() - worst.error();
        panels.push(left);
        panels.push(right);
    }
    // The running sums drift by rounding; add up the panels afresh.
    std::vector<double> pieces(points.size() > 1 ? points.size() - 1 : 0, 0.0);
    for (; !panels.empty(); panels.pop())
        pieces[panels.top().piece] += panels.top().value();
    return pieces;
}

template <class F> double integrate(const F &g, const std::vector<double> &points) {
    double sum = 0.0;
    for (const double piece : integratePieces(g, points))
        sum += piece;
    return sum;
}

// The chance where it needs no integral: at the ends, and where a genotype of fitness 0 decides.
// Negative fitness gives no number.
std::optional<double> settledChance(double p, const GenotypeFitness &fitness) {
    const double wAA = fitness.wAA;
    const double wAB = fitness.wAB;
    const double wBB = fitness.wBB;
    if (wAA < 0.0 || wAB < 0.0 || wBB < 0.0)
        return std::numeric_limits<double>::quiet_NaN();
    if (p <= 0.0)
        return 0.0;
    if (p >= 1.0)
        return 1.0;
    if (wAA == 0.0 && wAB == 0.0 && wBB == 0.0)
        return p;
    if (wAA == 0.0 && wBB == 0.0)
        return 0.5;
    if (wBB == 0.0)
        return 1.0;
    if (wAA == 0.0)
        return 0.0;
    return std::nullopt;
}

// G(x) = (w(x) / smallest w)^(-2N), and the points where it is largest: 0, 1 and an inner
// smallest mean fitness.
struct FixationIntegrand {
    double wBB, a, b, smallest, twoN;
    std::vector<double> peaks;

    double meanFitness(double x) const { return wBB + (2.0 * a + b * x) * x; }
    double operator()(double x) const {
        return std::exp(-twoN * std::log(meanFitness(x) / smallest));
    }
};

// Mean fitness w(x) = wBB + 2a x + b x^2; G is largest where w is smallest.
FixationIntegrand fixationIntegrand(double populationSize, const GenotypeFitness &fitness) {
    FixationIntegrand g{
        fitness.wBB, fitness.wAB - fitness.wBB, fitness.wAA - 2.0 * fitness.wAB + fitness.wBB,
        0.0,         2.0 * populationSize,      {0.0, 1.0}};
    if (g.b != 0.0 && -g.a / g.b > 0.0 && -g.a / g.b < 1.0)
        g.peaks.push_back(-g.a / g.b);
    g.smallest = g.meanFitness(g.peaks.front());
    for (const double x : g.peaks)
        g.smallest = std::min(g.smallest, g.meanFitness(x));
    std::sort(g.peaks.begin(), g.peaks.end());
    return g;
}

} // namespace

double fixationProbability(double p, double populationSize, const GenotypeFitness &fitness) {
    if (const auto settled = settledChance(p, fitness))
        return *settled;
    const FixationIntegrand g = fixationIntegrand(populationSize, fitness);
    std::vector<double> below{p}, above{p};
    for (const double x : g.peaks) {
        if (x < p)
            below.push_back(x);
        else if (x > p)
            above.push_back(x);
    }
    std::sort(below.begin(), below.end());
    std::sort(above.begin(), above.end());
    const double toP = integrate(g, below);
    const double fromP = integrate(g, above);
    return toP / (toP + fromP);
}

double meanFixationProbability(std::span<const double> frequencies, std::span<const double> shares,
                               double populationSize, const GenotypeFitness &fitness) {
    double mean = 0.0;
    std::vector<double> inner;
    for (std::size_t i = 0; i < frequencies.size(); ++i) {
        if (const auto settled = settledChance(frequencies[i], fitness))
            mean += shares[i] * *settled;
        else
            inner.push_back(frequencies[i]);
    }
    if (inner.empty())
        return mean;
    const FixationIntegrand g = fixationIntegrand(populationSize, fitness);
    std::vector<double> points = g.peaks;
    points.insert(points.end(), inner.begin(), inner.end());
    std::sort(points.begin(), points.end());
    points.erase(std::unique(points.begin(), points.end()), points.end());
    const std::vector<double> pieces = integratePieces(g, points);
    // The integral from 0 up to each point.
    std::vector<double> upTo(points.size(), 0.0);
    for (std::size_t i = 0; i < pieces.size(); ++i)
        upTo[i + 1] = upTo[i] + pieces[i];
    for (std::size_t i = 0; i < frequencies.size(); ++i) {
        if (settledChance(frequencies[i], fitness))
            continue;
        const auto at = std::lower_bound(points.begin(), points.end(), frequencies[i]);
        mean += shares[i] * upTo[static_cast<std::size_t>(at - points.begin())] / upTo.back();
    }
    return mean;
}

} // namespace zygora

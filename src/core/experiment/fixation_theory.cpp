#include "core/experiment/fixation_theory.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <queue>

namespace zygora {
namespace {

constexpr double relativeTolerance = 1e-11;
constexpr int largestPanelCount = 20000;

// One Simpson panel [a, b] and its two halves; `error` estimates how far `fine` is off.
struct Panel {
    double a, b, fa, fm, fb, fLeft, fRight;
    double coarse, fine;
    double error() const { return std::abs(fine - coarse) / 15.0; }
    double value() const { return fine + (fine - coarse) / 15.0; }
    bool operator<(const Panel &other) const { return error() < other.error(); }
};

template <class F>
Panel makePanel(const F &g, double a, double b, double fa, double fm, double fb) {
    const double m = 0.5 * (a + b);
    const double fLeft = g(0.5 * (a + m));
    const double fRight = g(0.5 * (m + b));
    const double coarse = (b - a) / 6.0 * (fa + 4.0 * fm + fb);
    const double fine = (b - a) / 12.0 * (fa + 4.0 * fLeft + 2.0 * fm + 4.0 * fRight + fb);
    return {a, b, fa, fm, fb, fLeft, fRight, coarse, fine};
}

// Globally adaptive Simpson over the pieces between consecutive `points`: always halves the
// panel with the largest error, until the errors sum to a small share of the integral. A peak
// of the integrand must lie at one of the points, where it is sampled from the start.
template <class F> double integrate(const F &g, const std::vector<double> &points) {
    std::priority_queue<Panel> panels;
    double total = 0.0;
    double error = 0.0;
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        const double a = points[i];
        const double b = points[i + 1];
        const Panel panel = makePanel(g, a, b, g(a), g(0.5 * (a + b)), g(b));
        total += panel.value();
        error += panel.error();
        panels.push(panel);
    }
    while (error > relativeTolerance * total &&
           panels.size() < static_cast<std::size_t>(largestPanelCount)) {
        const Panel worst = panels.top();
        panels.pop();
        const double m = 0.5 * (worst.a + worst.b);
        const Panel left = makePanel(g, worst.a, m, worst.fa, worst.fLeft, worst.fm);
        const Panel right = makePanel(g, m, worst.b, worst.fm, worst.fRight, worst.fb);
        total += left.value() + right.value() - worst.value();
        error += left.error() + right.error() - worst.error();
        panels.push(left);
        panels.push(right);
    }
    // The running sums drift by rounding; add up the panels afresh.
    double sum = 0.0;
    for (; !panels.empty(); panels.pop())
        sum += panels.top().value();
    return sum;
}

} // namespace

double fixationProbability(double p, double populationSize, const GenotypeFitness &fitness) {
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

    // Mean fitness w(x) = wBB + 2a x + b x^2; G is largest where w is smallest.
    const double a = wAB - wBB;
    const double b = wAA - 2.0 * wAB + wBB;
    const auto meanFitness = [&](double x) { return wBB + (2.0 * a + b * x) * x; };
    std::vector<double> points{0.0, 1.0};
    if (b != 0.0 && -a / b > 0.0 && -a / b < 1.0)
        points.push_back(-a / b);
    double smallest = meanFitness(points.front());
    for (const double x : points)
        smallest = std::min(smallest, meanFitness(x));
    const double twoN = 2.0 * populationSize;
    const auto g = [&](double x) { return std::exp(-twoN * std::log(meanFitness(x) / smallest)); };

    std::sort(points.begin(), points.end());
    std::vector<double> below{p}, above{p};
    for (const double x : points) {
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

std::vector<double> neutralHeterozygosity(double p0, double populationSize, int lastGeneration) {
    std::vector<double> expected(static_cast<std::size_t>(std::max(lastGeneration, 0)) + 1);
    const double keptPerGeneration = 1.0 - 1.0 / (2.0 * populationSize);
    expected[0] = 2.0 * p0 * (1.0 - p0);
    for (std::size_t t = 1; t < expected.size(); ++t)
        expected[t] = expected[t - 1] * keptPerGeneration;
    return expected;
}

} // namespace zygora

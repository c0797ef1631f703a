#include "core/experiment/binomial_draw.h"

#include "core/experiment/portable_log.h"

#include <cmath>

namespace zygora {
namespace {

constexpr double inversionLimit = 30.0;

// base^exponent by repeated squaring: exactly rounded products only.
double power(double base, std::int64_t exponent) {
    double result = 1.0;
    for (; exponent > 0; exponent /= 2) {
        if (exponent % 2 == 1)
            result *= base;
        base *= base;
    }
    return result;
}

// BINV: walks up the probabilities from 0 until the uniform is used up; the mean number of steps
// is n * r + 1. r <= 1/2.
std::int64_t byInversion(std::int64_t n, double r, PopulationRandom &random) {
    const double q = 1.0 - r;
    const double s = r / q;
    const double a = (static_cast<double>(n) + 1.0) * s;
    const double probabilityOfNone = power(q, n);
    for (;;) {
        double u = random.uniform();
        double probability = probabilityOfNone;
        std::int64_t y = 0;
        while (u > probability && y <= n) {
            u -= probability;
            ++y;
            probability *= a / static_cast<double>(y) - s;
        }
        if (y <= n) // otherwise rounding left u above the whole mass: draw again
            return y;
    }
}

// ln k! = (k + 1/2) ln(k + 1) - (k + 1) + ln(2 pi)/2 + stirlingTail(k + 1).
double stirlingTail(double x) {
    const double x2 = x * x;
    return (13860.0 - (462.0 - (132.0 - (99.0 - 140.0 / x2) / x2) / x2) / x2) / x / 166320.0;
}

struct BtpeSetup {
    double n, r, q, nrq, mode, p1, xm, xl, xr, c, lambdaLeft, lambdaRight, p2, p3, p4;
};

BtpeSetup btpeSetup(std::int64_t trials, double r) {
    BtpeSetup b{};
    b.n = static_cast<double>(trials);
    b.r = r;
    b.q = 1.0 - r;
    b.nrq = b.n * r * b.q;
    const double fm = b.n * r + r;
    b.mode = std::floor(fm);
    b.p1 = std::floor(2.195 * std::sqrt(b.nrq) - 4.6 * b.q) + 0.5;
    b.xm = b.mode + 0.5;
    b.xl = b.xm - b.p1;
    b.xr = b.xm + b.p1;
    b.c = 0.134 + 20.5 / (15.3 + b.mode);
    const double aLeft = (fm - b.xl) / (fm - b.xl * r);
    b.lambdaLeft = aLeft * (1.0 + 0.5 * aLeft);
    const double aRight = (b.xr - fm) / (b.xr * b.q);
    b.lambdaRight = aRight * (1.0 + 0.5 * aRight);
    b.p2 = b.p1 * (1.0 + 2.0 * b.c);
    b.p3 = b.p2 + b.c / b.lambdaLeft;
    b.p4 = b.p3 + b.c / b.lambdaRight;
    return b;
}

// Whether v, uniform under the hat at y, lies under the density ratio f(y) / f(mode).
bool acceptedUnderDensity(const BtpeSetup &b, double y, double v) {
    const double k = std::abs(y - b.mode);
    if (k <= 20.0 || k >= b.nrq / 2.0 - 1.0) {
        // The ratio itself, one factor f(i) / f(i - 1) = (n + 1 - i) / i * r / q at a time.
        const double s = b.r / b.q;
        const double a = s * (b.n + 1.0);
        double ratio = 1.0;
        for (double i = b.mode + 1.0; i <= y; ++i)
            ratio *= a / i - s;
        for (double i = y + 1.0; i <= b.mode; ++i)
            ratio /= a / i - s;
        return v <= ratio;
    }
    // Squeeze between bounds of the log ratio, then the ratio through Stirling's series.
    const double rho = (k / b.nrq) * ((k * (k / 3.0 + 0.625) + 1.0 / 6.0) / b.nrq + 0.5);
    const double t = -k * k / (2.0 * b.nrq);
    const double logV = portableLog(v);
    if (logV < t - rho)
        return true;
    if (logV > t + rho)
        return false;
    const double x1 = y + 1.0;
    const double f1 = b.mode + 1.0;
    const double z = b.n + 1.0 - b.mode;
    const double w = b.n - y + 1.0;
    const double logRatio = b.xm * portableLog(f1 / x1) +
                            (b.n - b.mode + 0.5) * portableLog(z / w) +
                            (y - b.mode) * portableLog(w * b.r / (x1 * b.q)) + stirlingTail(f1) +
                            stirlingTail(z) - stirlingTail(x1) - stirlingTail(w);
    return logV <= logRatio;
}

// BTPE: a hat of a triangle in the middle, two parallelograms beside it and exponential tails,
// two uniforms per try; about 1.2 tries per variate. r <= 1/2 and n * r >= 30.
std::int64_t byBtpe(std::int64_t trials, double r, PopulationRandom &random) {
    const BtpeSetup b = btpeSetup(trials, r);
    for (;;) {
        const double u = random.uniform() * b.p4;
        double v = random.uniform();
        double y = 0.0;
        if (u <= b.p1)
            return static_cast<std::int64_t>(std::floor(b.xm - b.p1 * v + u));
        if (u <= b.p2) {
            const double x = b.xl + (u - b.p1) / b.c;
            v = v * b.c + 1.0 - std::abs(b.mode - x + 0.5) / b.p1;
            if (v > 1.0)
                continue;
            y = std::floor(x);
        } else if (u <= b.p3) {
            y = std::floor(b.xl + portableLog(v) / b.lambdaLeft);
            if (y < 0.0)
                continue;
            v *= (u - b.p2) * b.lambdaLeft;
        } else {
            y = std::floor(b.xr - portableLog(v) / b.lambdaRight);
            if (y > b.n)
                continue;
            v *= (u - b.p3) * b.lambdaRight;
        }
        if (acceptedUnderDensity(b, y, v))
            return static_cast<std::int64_t>(y);
    }
}

} // namespace

std::int64_t drawBinomial(std::int64_t trials, double probability, PopulationRandom &random) {
    if (trials <= 0 || !(probability > 0.0))
        return 0;
    if (!(probability < 1.0))
        return trials;
    const bool mirrored = probability > 0.5;
    const double r = mirrored ? 1.0 - probability : probability;
    const std::int64_t successes = static_cast<double>(trials) * r < inversionLimit
                                       ? byInversion(trials, r, random)
                                       : byBtpe(trials, r, random);
    return mirrored ? trials - successes : successes;
}

} // namespace zygora

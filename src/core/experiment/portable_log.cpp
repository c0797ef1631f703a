#include "core/experiment/portable_log.h"

#include <cmath>

namespace zygora {

// x = (1 + f) * 2^e with 1 + f in [sqrt(1/2), sqrt(2)). With s = f / (2 + f), |s| < 0.172:
// ln(1 + f) = 2 atanh(s) = f - f^2/2 + s (f^2/2 + R), R = 2s^2/3 + 2s^4/5 + ... + 2s^20/21,
// the rest of the series below 1e-18 of the sum. f is exact and the rest a small correction.
// ln 2 is split so that e * ln2High is exact.
double portableLog(double x) {
    constexpr double ln2High = 0x1.62e42fee00000p-1;
    constexpr double ln2Low = 0x1.a39ef35793c76p-33;
    constexpr double sqrtHalf = 0x1.6a09e667f3bcdp-1;

    int exponent = 0;
    double m = std::frexp(x, &exponent);
    if (m < sqrtHalf) {
        m *= 2.0;
        --exponent;
    }
    const double f = m - 1.0;
    const double s = f / (2.0 + f);
    const double z = s * s;
    double series = 2.0 / 21.0;
    for (int k = 9; k >= 1; --k)
        series = series * z + 2.0 / (2 * k + 1);
    const double r = z * series;
    const double halfSquare = 0.5 * f * f;
    const double e = exponent;
    return e * ln2High - ((halfSquare - (s * (halfSquare + r) + e * ln2Low)) - f);
}

} // namespace zygora

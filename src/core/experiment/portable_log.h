#pragma once

namespace zygora {

// Natural logarithm of a positive, finite x, built from exactly rounded operations alone (the
// C library's log may differ in the last bit between libraries and processors). Within two
// units in the last place of the exact value.
double portableLog(double x);

} // namespace zygora

#pragma once

#include "core/experiment/population_random.h"

#include <cstdint>

namespace zygora {

// The number of successes in `trials` independent trials of probability `probability`, by the
// exact methods of Kachitvichyanukul and Schmeiser (1988): inversion (BINV) when
// trials * min(p, 1 - p) < 30, otherwise BTPE (triangle, parallelograms and exponential tails,
// then squeeze and Stirling-series acceptance). Works on min(p, 1 - p) and mirrors the result.
// No trials, p <= 0 (or no number) give 0 and p >= 1 gives `trials`, all without a draw.
std::int64_t drawBinomial(std::int64_t trials, double probability, PopulationRandom &random);

} // namespace zygora

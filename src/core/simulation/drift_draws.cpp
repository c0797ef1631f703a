/*
 * Seeds the generator behind a run's random digits, either from the milliseconds since midnight
 * UTC or from a seed the caller gives.
 */
#include "core/simulation/drift_draws.h"

#include <chrono>

namespace zygora {
namespace {

std::uint32_t millisecondOfDay() {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const auto sinceMidnight = now - floor<days>(now);
    // At most 86,399,999, so the cast to 32 bits loses nothing.
    return static_cast<std::uint32_t>(duration_cast<milliseconds>(sinceMidnight).count());
}

} // namespace

DriftDraws::DriftDraws() : DriftDraws(millisecondOfDay()) {}

DriftDraws::DriftDraws(std::uint32_t seed) : engine_(seed) {}

} // namespace zygora

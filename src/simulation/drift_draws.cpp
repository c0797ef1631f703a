#include "simulation/drift_draws.h"

#include <chrono>

namespace zygora {
namespace {

std::uint32_t millisecondOfDay() {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const auto sinceMidnight = now - floor<days>(now);
    return static_cast<std::uint32_t>(duration_cast<milliseconds>(sinceMidnight).count());
}

} // namespace

DriftDraws::DriftDraws() : DriftDraws(millisecondOfDay()) {}

DriftDraws::DriftDraws(std::uint32_t seed) : engine_(seed) {}

// Multiply-and-shift with rejection of the few biased values (Lemire): exactly uniform,
// without the division of std::uniform_int_distribution.
int DriftDraws::operator()() {
    constexpr std::uint32_t range = 10;
    constexpr std::uint32_t threshold = (0u - range) % range;
    std::uint64_t product = std::uint64_t{engine_()} * range;
    while (static_cast<std::uint32_t>(product) < threshold)
        product = std::uint64_t{engine_()} * range;
    return static_cast<int>(product >> 32);
}

} // namespace zygora

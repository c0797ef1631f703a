#include "core/experiment/population_random.h"

#include "core/simulation/drift_draws.h"

namespace zygora {
namespace {

// Output number `index` (counted from 1) of SplitMix64 started at `state` (Steele, Lea and
// Flood 2014).
std::uint64_t splitMix64(std::uint64_t state, std::uint64_t index) {
    std::uint64_t z = state + index * 0x9e3779b97f4a7c15u;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9u;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebu;
    return z ^ (z >> 31);
}

} // namespace

PopulationRandom::PopulationRandom(std::uint64_t experimentSeed, int population)
    : engine_(splitMix64(experimentSeed, static_cast<std::uint64_t>(population) + 1)) {}

int PopulationRandom::digit() {
    return uniformDigit([this] { return static_cast<std::uint32_t>(engine_() >> 32); });
}

std::uint64_t freshSeed() {
    std::random_device device;
    return std::uniform_int_distribution<std::uint64_t>(1, largestFreshSeed)(device);
}

} // namespace zygora

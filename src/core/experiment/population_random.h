#pragma once

#include <cstdint>
#include <random>

namespace zygora {

// The random stream of one population of an experiment. Its engine is std::mt19937_64 (fixed
// bit for bit by the C++ standard) seeded with output number population + 1 of SplitMix64
// started at the experiment's seed, so a population's draws depend on nothing but the seed and
// its index. Every conversion to a number is spelled out here, none is left to a library's
// distribution, so a seed gives the same stream with every compiler and standard library.
class PopulationRandom {
public:
    PopulationRandom(std::uint64_t experimentSeed, int population);

    // Uniform in the open interval (0, 1): the top 52 bits of one engine output, plus one
    // half, times 2^-52. Every step is exact.
    double uniform() { return (static_cast<double>(engine_() >> 12) + 0.5) * 0x1p-52; }

    // Uniform 0 .. 9 from the top 32 bits of engine outputs, as the main window draws.
    int digit();

private:
    std::mt19937_64 engine_;
};

// Seeds the program picks itself have at most six digits, so that a teacher can read one out to
// the class; a typed seed may be any 64-bit number.
inline constexpr std::uint64_t largestFreshSeed = 999'999;

// A seed for a run that nobody asked to repeat: 1 .. largestFreshSeed.
std::uint64_t freshSeed();

} // namespace zygora

#pragma once

#include <cstdint>
#include <random>

namespace zygora {

// Uniform 0 .. 9 from a source of uniform 32-bit words: multiply-and-shift with rejection of
// the few biased values (Lemire). Exactly uniform, without the division of
// std::uniform_int_distribution, and the same on every standard library.
template <class WordSource> int uniformDigit(WordSource &&nextWord) {
    constexpr std::uint32_t range = 10;
    constexpr std::uint32_t threshold = (0u - range) % range;
    std::uint64_t product = std::uint64_t{static_cast<std::uint32_t>(nextWord())} * range;
    while (static_cast<std::uint32_t>(product) < threshold)
        product = std::uint64_t{static_cast<std::uint32_t>(nextWord())} * range;
    return static_cast<int>(product >> 32);
}

// The program's one pseudo-random generator, seeded once from the time of day in milliseconds.
class DriftDraws {
public:
    DriftDraws();
    // A stream that starts from `seed`, so that a test can repeat a sequence of runs.
    explicit DriftDraws(std::uint32_t seed);
    int operator()() { return uniformDigit(engine_); } // uniform 0 .. 9

private:
    std::mt19937 engine_;
};

} // namespace zygora

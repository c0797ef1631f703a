#pragma once

#include <cstdint>
#include <random>

namespace zygora {

// The program's one pseudo-random generator, seeded once from the time of day in milliseconds.
class DriftDraws {
public:
    DriftDraws();
    // A stream that starts from `seed`, so that a test can repeat a sequence of runs.
    explicit DriftDraws(std::uint32_t seed);

    int operator()(); // uniform 0 .. 9

private:
    std::mt19937 engine_;
};

} // namespace zygora

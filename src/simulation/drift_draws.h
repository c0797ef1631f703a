#pragma once

#include <cstdint>
#include <random>

namespace zygora {

// The program's one pseudo-random generator, seeded once from the time of day in milliseconds.
class DriftDraws {
public:
    DriftDraws();
    int operator()(); // uniform 0 .. 9

    // Starts the stream afresh from `value`, so that a test can repeat a sequence of runs.
    void seed(std::uint32_t value) { engine_.seed(value); }

private:
    std::mt19937 engine_;
};

} // namespace zygora

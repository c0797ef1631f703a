#pragma once

#include <QList>
#include <QPoint>
#include <QSize>

#include <algorithm>
#include <cstddef>

#include <cstdint>
#include <initializer_list>
#include <limits>
#include <random>

// The one stream of choices of a monkey run. The engine's output is fixed by the C++ standard
// and the mapping below uses no library distribution, so a seed repeats its run anywhere, as
// long as the draws are taken one statement at a time: the order in which the arguments of a
// call are evaluated differs between compilers.
class MonkeyRandom {
public:
    explicit MonkeyRandom(std::uint64_t seed) : engine_(seed) {}

    // 0 .. count - 1; count > 0.
    int below(int count) { return static_cast<int>(engine_() % static_cast<std::uint64_t>(count)); }

    // low .. high, both included.
    std::int64_t between(std::int64_t low, std::int64_t high) {
        const auto span = static_cast<std::uint64_t>(high - low) + 1;
        return low + static_cast<std::int64_t>(span == 0 ? engine_() : engine_() % span);
    }

    // A point within `area`, x drawn before y; an empty area gives its corner.
    QPoint pointIn(QSize area) {
        const int x = below(std::max(1, area.width()));
        const int y = below(std::max(1, area.height()));
        return {x, y};
    }

    // A size between the two, both included; width drawn before height.
    QSize sizeBetween(QSize smallest, QSize largest) {
        const auto width = static_cast<int>(between(smallest.width(), largest.width()));
        const auto height = static_cast<int>(between(smallest.height(), largest.height()));
        return {width, height};
    }

    bool percent(int chance) { return below(100) < chance; }

    std::int32_t anyInt32() {
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(engine_()));
    }

    std::uint32_t anyUint32() { return static_cast<std::uint32_t>(engine_()); }

    // One of the choices, each as likely as its `weight` says.
    template <typename Choice, std::size_t count>
    const Choice &weighted(const Choice (&choices)[count]) {
        int total = 0;
        for (const Choice &choice : choices)
            total += choice.weight;
        int draw = below(total);
        for (const Choice &choice : choices) {
            if (draw < choice.weight)
                return choice;
            draw -= choice.weight;
        }
        return choices[count - 1];
    }

    template <typename T> T pick(std::initializer_list<T> choices) {
        return *(choices.begin() + below(static_cast<int>(choices.size())));
    }

    template <typename T> const T &pick(const QList<T> &choices) {
        return choices[below(static_cast<int>(choices.size()))];
    }

private:
    std::mt19937_64 engine_;
};

inline constexpr std::int32_t int32Min = std::numeric_limits<std::int32_t>::min();
inline constexpr std::int32_t int32Max = std::numeric_limits<std::int32_t>::max();

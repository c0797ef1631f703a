#pragma once

#include <cstddef>
#include <vector>

// A draw source for tests: hands out the given draws in order and counts what was taken.
// Past the end of the script it hands out 0.
class ScriptedDraws {
public:
    explicit ScriptedDraws(std::vector<int> script = {}) : script_(std::move(script)) {}

    int operator()() {
        const int draw = taken_ < script_.size() ? script_[taken_] : 0;
        ++taken_;
        return draw;
    }
    std::size_t taken() const { return taken_; }

private:
    std::vector<int> script_;
    std::size_t taken_ = 0;
};

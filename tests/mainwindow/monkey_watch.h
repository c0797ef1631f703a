#pragma once

#include <QMap>
#include <QString>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <thread>

// Names the seed and the action when the process dies: on a fatal signal (a crash, a
// sanitizer's abort) and when one action runs longer than `hangLimit`, which it then ends.
// One watch at a time.
class MonkeyWatch {
public:
    MonkeyWatch(std::uint64_t seed, std::chrono::seconds hangLimit);
    ~MonkeyWatch();
    MonkeyWatch(const MonkeyWatch &) = delete;
    MonkeyWatch &operator=(const MonkeyWatch &) = delete;

    void beginAction(long index);

private:
    std::atomic<bool> stopping_{false};
    std::atomic<std::int64_t> actionStart_{0};
    std::chrono::seconds hangLimit_;
    std::thread watchdog_;
};

// Collects Qt's messages while it lives instead of printing them (thousands of clicks on
// disabled buttons would each warn); fatal messages still go through.
class QtMessageTally {
public:
    QtMessageTally();
    ~QtMessageTally();
    QtMessageTally(const QtMessageTally &) = delete;
    QtMessageTally &operator=(const QtMessageTally &) = delete;

    // Each distinct message with how often it came.
    QString summary() const;
};

/*
 * Ties a crash or a hang of a monkey run to the seed and action that led to it, and counts Qt's
 * messages by their text. Signal handler and watchdog thread share one report of seed and action,
 * kept in static variables as a handler receives no object. beginAction() stores the number and
 * restarts the clock; an action past the limit ends in abort(), whose SIGABRT then passes through
 * the handler as well.
 */
#include "monkey_watch.h"

#include <QMutex>
#include <QStringList>

#include <array>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>

namespace {

// A signal handler reaches only static state.
std::uint64_t watchedSeed = 0;
std::atomic<long> currentAction{-1};
constexpr std::array fatalSignals{SIGSEGV, SIGABRT, SIGFPE, SIGBUS, SIGILL};
std::array<struct sigaction, fatalSignals.size()> previousActions{};

// Calls nothing but write(), which a signal handler may use; printf or an allocation could
// deadlock there.
void writeText(const char *text) {
    std::size_t length = 0;
    while (text[length] != '\0')
        ++length;
    [[maybe_unused]] const auto written = write(STDERR_FILENO, text, length);
}

// Fills the buffer from its end, as the lowest digit comes first: 205 stores 5, 0, 2. The 24 bytes
// hold the 20 digits of the largest 64-bit value and the terminator; the do loop still prints one
// digit for 0.
void writeNumber(std::uint64_t number) {
    char digits[24];
    int start = sizeof digits - 1;
    digits[start] = '\0';
    do {
        digits[--start] = static_cast<char>('0' + number % 10);
        number /= 10;
    } while (number != 0);
    writeText(digits + start);
}

void reportSeedAndAction() {
    writeText("\nMonkey: seed ");
    writeNumber(watchedSeed);
    writeText(", action ");
    writeNumber(static_cast<std::uint64_t>(currentAction.load()));
    writeText("\n");
}

// Names the action, then hands the signal to the handler that was there before (Qt Test's,
// a sanitizer's or the default one). A fault is repeated by returning, with its own details.
void reportFatalSignal(int signal, siginfo_t *info, void *) {
    writeText("\nMonkey: fatal signal");
    reportSeedAndAction();
    for (std::size_t i = 0; i < fatalSignals.size(); ++i)
        if (fatalSignals[i] == signal)
            sigaction(signal, &previousActions[i], nullptr);
    // A positive si_code marks a fault, which recurs when the instruction runs again. A sent
    // signal would not recur, so it is raised anew; the old handler must be back by then, or this
    // one would run again.
    if (info == nullptr || info->si_code <= 0) // sent, not caused by the instruction
        raise(signal);
}

std::int64_t nowMilliseconds() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

QMutex messagesLock;
QMap<QString, int> messageCounts;
QtMessageHandler previousMessageHandler = nullptr;

void tallyMessage(QtMsgType type, const QMessageLogContext &context, const QString &message) {
    if (type == QtFatalMsg) {
        previousMessageHandler(type, context, message);
        return;
    }
    const QMutexLocker locker(&messagesLock);
    ++messageCounts[message];
}

} // namespace

MonkeyWatch::MonkeyWatch(std::uint64_t seed, std::chrono::seconds hangLimit)
    : hangLimit_(hangLimit) {
    watchedSeed = seed;
    currentAction = -1;
    struct sigaction report {};
    report.sa_sigaction = reportFatalSignal;
    report.sa_flags = SA_SIGINFO;
    sigemptyset(&report.sa_mask);
    for (std::size_t i = 0; i < fatalSignals.size(); ++i)
        sigaction(fatalSignals[i], &report, &previousActions[i]);

    // Looks every 100 ms; a start of 0 means that no action has begun.
    watchdog_ = std::thread([this] {
        while (!stopping_) {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            const std::int64_t start = actionStart_;
            if (start != 0 && nowMilliseconds() - start > hangLimit_.count() * 1000) {
                std::fprintf(stderr, "\nMonkey: the action has run for more than %lld s\n",
                             static_cast<long long>(hangLimit_.count()));
                reportSeedAndAction();
                std::abort();
            }
        }
    });
}

MonkeyWatch::~MonkeyWatch() {
    stopping_ = true;
    // The thread reads members of this object, so it has to end before they go.
    watchdog_.join();
    for (std::size_t i = 0; i < fatalSignals.size(); ++i)
        sigaction(fatalSignals[i], &previousActions[i], nullptr);
}

void MonkeyWatch::beginAction(long index) {
    currentAction = index;
    actionStart_ = nowMilliseconds();
}

QtMessageTally::QtMessageTally() {
    messageCounts.clear();
    previousMessageHandler = qInstallMessageHandler(tallyMessage);
}

QtMessageTally::~QtMessageTally() {
    qInstallMessageHandler(previousMessageHandler);
}

// The map is sorted by key, so the lines come in order of their text, not of their count.
QString QtMessageTally::summary() const {
    const QMutexLocker locker(&messagesLock);
    QStringList lines;
    for (auto it = messageCounts.cbegin(); it != messageCounts.cend(); ++it)
        lines << QString("%1x %2").arg(it.value(), 7).arg(it.key());
    return lines.join('\n');
}

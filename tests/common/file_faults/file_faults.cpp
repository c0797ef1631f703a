#include "file_faults.h"

#include <array>
#include <atomic>
#include <cerrno>
#include <cstdarg>
#include <dlfcn.h>
#include <fcntl.h>
#include <pthread.h>
#include <string_view>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

namespace {

struct Watch {
    std::atomic<bool> active{false};
    pthread_t thread{};
    std::string folder;
    std::vector<std::string> calls;
    // Position in `calls`, counting from 1. At 0 it matches nothing, since the comparison comes
    // after the current call has been added.
    int failingCall = 0;
    int error = 0;
    std::string persistentCall;
    // 0 switches the lasting fault off, whatever name and error are still stored beside it.
    int persistentFrom = 0;
    int persistentError = 0;
    int persistentSeen = 0;
    int delayMicroseconds = 0;
    bool failed = false;
    // Indexed by descriptor number. A descriptor of 4096 or more has no entry, so calls on it pass
    // through unnoted.
    std::array<bool, 4096> openedInFolder{};
};

// Built at the first call rather than at program start, so a file call made during another
// object's static initialisation already finds it ready.
Watch &state() {
    static Watch instance;
    return instance;
}

bool isWatchedThread() {
    return state().active && pthread_equal(pthread_self(), state().thread);
}

// Compares text and resolves neither links nor relative paths. With the folder "/tmp/a", the names
// "/tmp/a" and "/tmp/a/x" match, while "/tmp/ab" fails on the character after the prefix. The
// folder therefore has to come without a trailing slash.
bool isInFolder(const char *path) {
    const std::string &folder = state().folder;
    const std::string_view name(path ? path : "");
    return name.starts_with(folder) && (name.size() == folder.size() || name[folder.size()] == '/');
}

// A negative number, such as a failed open or AT_FDCWD, counts as outside, which leaves the
// decision to the path where there is one.
bool isOpenedInFolder(int descriptor) {
    return descriptor >= 0 &&
           static_cast<std::size_t>(descriptor) < state().openedInFolder.size() &&
           state().openedInFolder[static_cast<std::size_t>(descriptor)];
}

// Also stores false, because the system reuses descriptor numbers: a file opened elsewhere may get
// the number of one that was in the folder.
void markOpened(int descriptor, bool inFolder) {
    if (descriptor >= 0 && static_cast<std::size_t>(descriptor) < state().openedInFolder.size())
        state().openedInFolder[static_cast<std::size_t>(descriptor)] = inFolder;
}

// Notes a call that the watched thread makes on the folder; true when it is the one to fail,
// with errno set. Callers ask isWatchedThread() first: other threads never look further.
bool failsNow(const char *call, bool onWatchedFolder) {
    if (!onWatchedFolder)
        return false;
    Watch &w = state();
    // Added before any decision, so the size of the list is the number of the current call and a
    // failed call shows in the log too.
    w.calls.emplace_back(call);
    if (w.delayMicroseconds > 0) {
        // The pause goes entirely into the nanoseconds field, which has to stay below
        // 1,000,000,000, so delays must be shorter than 1,000,000 microseconds. A delay of 1000
        // becomes 1,000,000 ns.
        const timespec pause{0, 1000L * w.delayMicroseconds};
        nanosleep(&pause, nullptr);
    }
    // The list grows with each noted call, so this matches once: with failingCall 3, the third
    // call fails and the fourth runs again.
    if (static_cast<int>(w.calls.size()) == w.failingCall) {
        w.failed = true;
        errno = w.error;
        return true;
    }
    // The count comes last in the condition, so it rises only for calls of the chosen name. With
    // persistentFrom 2 the first such call runs, and the second and later ones fail. A call
    // already failed by number returns above and isn't counted.
    if (w.persistentFrom > 0 && w.persistentCall == call &&
        ++w.persistentSeen >= w.persistentFrom) {
        w.failed = true;
        errno = w.persistentError;
        return true;
    }
    return false;
}

template <typename Function> Function next(const char *name) {
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

const char *openName(int flags) {
    // O_TMPFILE contains the O_DIRECTORY bit, so the whole mask has to match; a simple non-zero
    // test would take the opening of a directory for a temporary file.
    if ((flags & O_TMPFILE) == O_TMPFILE)
        return "open O_TMPFILE";
    return (flags & O_CREAT) ? "open O_CREAT" : "open";
}

using OpenFunction = int (*)(const char *, int, ...);
using OpenAtFunction = int (*)(int, const char *, int, ...);

// The folder check is made once, before the call, and serves both the log and the mark on the new
// descriptor. Later reads and writes carry no path and depend on that mark.
int interceptOpen(OpenFunction real, const char *path, int flags, mode_t mode) {
    const bool inFolder = isWatchedThread() && isInFolder(path);
    if (failsNow(openName(flags), inFolder))
        return -1;
    const int descriptor = real(path, flags, mode);
    if (isWatchedThread())
        markOpened(descriptor, inFolder);
    return descriptor;
}

int interceptOpenAt(OpenAtFunction real, int folder, const char *path, int flags, mode_t mode) {
    // A relative path can't be compared with the folder's text, so a directory descriptor opened
    // in the folder is enough to count the call.
    const bool inFolder = isWatchedThread() && (isOpenedInFolder(folder) || isInFolder(path));
    if (failsNow(openName(flags), inFolder))
        return -1;
    const int descriptor = real(folder, path, flags, mode);
    if (isWatchedThread())
        markOpened(descriptor, inFolder);
    return descriptor;
}

mode_t modeArgument(int flags, va_list arguments) {
    return (flags & (O_CREAT | O_TMPFILE)) ? static_cast<mode_t>(va_arg(arguments, int)) : 0;
}

} // namespace

namespace file_faults {

void watch(const std::string &folder) {
    Watch &w = state();
    w.active = false;
    w.folder = folder;
    w.calls.clear();
    w.failingCall = 0;
    w.persistentFrom = 0;
    w.persistentSeen = 0;
    w.delayMicroseconds = 0;
    w.failed = false;
    w.openedInFolder.fill(false);
    w.thread = pthread_self();
    w.active = true;
}

// The number counts from watch(), including calls noted before this one; a number already passed
// never comes up.
void failCall(int number, int error) {
    state().failingCall = number;
    state().error = error;
}

// The log and the failure flag stay until the next watch(), so chosenCallFailed() can still be
// asked afterwards.
std::vector<std::string> stopWatching() {
    state().active = false;
    return state().calls;
}

// Counting starts here, not at watch(). The name must be the logged one: open64 and openat are
// logged as "open", but pwrite64 as "pwrite64".
void failCallsFrom(const std::string &call, int number, int error) {
    state().persistentCall = call;
    state().persistentFrom = number;
    state().persistentError = error;
    state().persistentSeen = 0;
}

void delayCalls(int microseconds) {
    state().delayMicroseconds = microseconds;
}

// Set by both kinds of fault, the single one and the lasting one.
bool chosenCallFailed() {
    return state().failed;
}

} // namespace file_faults

// The stand-ins. Each notes the call, fails it when chosen, and otherwise runs the C
// library's own function.

#define FILE_FAULTS_FORWARD(result, name, touchesFolder, parameters, arguments)                    \
    extern "C" result name parameters {                                                            \
        using Function = result(*) parameters;                                                     \
        static const auto real = next<Function>(#name);                                            \
        if (failsNow(#name, isWatchedThread() && (touchesFolder)))                                 \
            return -1;                                                                             \
        return real arguments;                                                                     \
    }

extern "C" int open(const char *path, int flags, ...) {
    static const auto real = next<OpenFunction>("open");
    va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = modeArgument(flags, arguments);
    va_end(arguments);
    return interceptOpen(real, path, flags, mode);
}

extern "C" int open64(const char *path, int flags, ...) {
    static const auto real = next<OpenFunction>("open64");
    va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = modeArgument(flags, arguments);
    va_end(arguments);
    return interceptOpen(real, path, flags, mode);
}

extern "C" int openat(int folder, const char *path, int flags, ...) {
    static const auto real = next<OpenAtFunction>("openat");
    va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = modeArgument(flags, arguments);
    va_end(arguments);
    return interceptOpenAt(real, folder, path, flags, mode);
}

extern "C" int openat64(int folder, const char *path, int flags, ...) {
    static const auto real = next<OpenAtFunction>("openat64");
    va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = modeArgument(flags, arguments);
    va_end(arguments);
    return interceptOpenAt(real, folder, path, flags, mode);
}

extern "C" int close(int descriptor) {
    static const auto real = next<int (*)(int)>("close");
    // Kept in a variable because the mark is cleared next, while the log still needs the old
    // answer. Clearing it matters whether or not the close is made to fail, as the number is free
    // for reuse either way.
    const bool watched = isWatchedThread() && isOpenedInFolder(descriptor);
    if (watched)
        markOpened(descriptor, false);
    if (failsNow("close", watched)) {
        real(descriptor); // as on Linux, the descriptor is released all the same
        return -1;
    }
    return real(descriptor);
}

// The third macro argument is an expression over the parameter names in the fourth, evaluated only
// on the watched thread. Calls with a source and a target count when either end lies in the
// folder, so moves into and out of it are both noted.
FILE_FAULTS_FORWARD(ssize_t, read, isOpenedInFolder(fd), (int fd, void *buffer, size_t size),
                    (fd, buffer, size))
FILE_FAULTS_FORWARD(ssize_t, pread, isOpenedInFolder(fd),
                    (int fd, void *buffer, size_t size, off_t offset), (fd, buffer, size, offset))
FILE_FAULTS_FORWARD(ssize_t, pread64, isOpenedInFolder(fd),
                    (int fd, void *buffer, size_t size, off64_t offset), (fd, buffer, size, offset))
FILE_FAULTS_FORWARD(ssize_t, write, isOpenedInFolder(fd), (int fd, const void *buffer, size_t size),
                    (fd, buffer, size))
FILE_FAULTS_FORWARD(ssize_t, pwrite, isOpenedInFolder(fd),
                    (int fd, const void *buffer, size_t size, off_t offset),
                    (fd, buffer, size, offset))
FILE_FAULTS_FORWARD(ssize_t, pwrite64, isOpenedInFolder(fd),
                    (int fd, const void *buffer, size_t size, off64_t offset),
                    (fd, buffer, size, offset))
FILE_FAULTS_FORWARD(int, fstat, isOpenedInFolder(fd), (int fd, struct stat *status), (fd, status))
FILE_FAULTS_FORWARD(int, fstat64, isOpenedInFolder(fd), (int fd, struct stat64 *status),
                    (fd, status))
FILE_FAULTS_FORWARD(int, fsync, isOpenedInFolder(fd), (int fd), (fd))
FILE_FAULTS_FORWARD(int, fdatasync, isOpenedInFolder(fd), (int fd), (fd))
FILE_FAULTS_FORWARD(int, ftruncate, isOpenedInFolder(fd), (int fd, off_t size), (fd, size))
FILE_FAULTS_FORWARD(int, ftruncate64, isOpenedInFolder(fd), (int fd, off64_t size), (fd, size))
FILE_FAULTS_FORWARD(int, fallocate, isOpenedInFolder(fd),
                    (int fd, int mode, off_t offset, off_t size), (fd, mode, offset, size))
FILE_FAULTS_FORWARD(int, fallocate64, isOpenedInFolder(fd),
                    (int fd, int mode, off64_t offset, off64_t size), (fd, mode, offset, size))
FILE_FAULTS_FORWARD(int, fchmod, isOpenedInFolder(fd), (int fd, mode_t mode), (fd, mode))
FILE_FAULTS_FORWARD(int, fchown, isOpenedInFolder(fd), (int fd, uid_t owner, gid_t group),
                    (fd, owner, group))
FILE_FAULTS_FORWARD(int, rename, isInFolder(from) || isInFolder(to),
                    (const char *from, const char *to), (from, to))
FILE_FAULTS_FORWARD(int, renameat,
                    isOpenedInFolder(fromFolder) || isInFolder(from) ||
                        isOpenedInFolder(toFolder) || isInFolder(to),
                    (int fromFolder, const char *from, int toFolder, const char *to),
                    (fromFolder, from, toFolder, to))
FILE_FAULTS_FORWARD(int, renameat2,
                    isOpenedInFolder(fromFolder) || isInFolder(from) ||
                        isOpenedInFolder(toFolder) || isInFolder(to),
                    (int fromFolder, const char *from, int toFolder, const char *to,
                     unsigned flags),
                    (fromFolder, from, toFolder, to, flags))
FILE_FAULTS_FORWARD(int, link, isInFolder(from) || isInFolder(to),
                    (const char *from, const char *to), (from, to))
FILE_FAULTS_FORWARD(int, linkat,
                    isOpenedInFolder(fromFolder) || isInFolder(from) ||
                        isOpenedInFolder(toFolder) || isInFolder(to),
                    (int fromFolder, const char *from, int toFolder, const char *to, int flags),
                    (fromFolder, from, toFolder, to, flags))
FILE_FAULTS_FORWARD(int, unlink, isInFolder(path), (const char *path), (path))
FILE_FAULTS_FORWARD(int, unlinkat, isOpenedInFolder(folder) || isInFolder(path),
                    (int folder, const char *path, int flags), (folder, path, flags))

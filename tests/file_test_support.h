#pragma once

// Helpers for tests that work on real files.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstdint>
#include <fcntl.h>
#include <mutex>
#include <string>
#include <sys/resource.h>
#include <thread>
#include <unistd.h>

inline QByteArray littleEndianRecords(const QList<std::int32_t> &records) {
    QByteArray bytes;
    for (const std::int32_t record : records) {
        const auto value = static_cast<std::uint32_t>(record);
        for (int shift = 0; shift < 32; shift += 8)
            bytes.append(static_cast<char>(value >> shift & 0xFF));
    }
    return bytes;
}

inline std::int32_t recordAt(const QByteArray &bytes, int index) {
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i)
        value = value << 8 | static_cast<std::uint8_t>(bytes.at(4 * index + i));
    return static_cast<std::int32_t>(value);
}

inline QByteArray fileBytes(const QString &path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return "<unreadable>";
    return file.readAll();
}

inline bool writeFile(const QString &path, const QByteArray &bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(bytes) == bytes.size();
}

// A file under a name given as the system's bytes, which need not be valid text, removed again
// when it goes out of scope: QTemporaryDir cannot remove what Qt's texts cannot name.
class FileWithNativeName {
public:
    FileWithNativeName(QByteArray path, const QByteArray &bytes) : path_(std::move(path)) {
        const int descriptor = ::open(path_.constData(), O_WRONLY | O_CREAT | O_EXCL, 0644);
        created_ = descriptor >= 0 &&
                   ::write(descriptor, bytes.constData(), static_cast<std::size_t>(bytes.size())) ==
                       static_cast<ssize_t>(bytes.size());
        if (descriptor >= 0)
            ::close(descriptor);
    }
    ~FileWithNativeName() { ::unlink(path_.constData()); }
    FileWithNativeName(const FileWithNativeName &) = delete;
    FileWithNativeName &operator=(const FileWithNativeName &) = delete;

    bool isCreated() const { return created_; }

private:
    QByteArray path_;
    bool created_ = false;
};

// A temporary folder for file tests. It holds "plain file" (its bytes "keep"), which cannot
// serve as a folder, and a folder named like a file, e.g. "folder.zgp".
class FileTestFolder {
public:
    explicit FileTestFolder(const QString &folderNamedLikeAFile)
        : ready_(writeFile(path("plain file"), "keep") &&
                 QDir(dir_.path()).mkpath(folderNamedLikeAFile)) {}

    bool isReady() const { return ready_; }
    QString path(const QString &name) const { return dir_.filePath(name); }
    // The names in the folder that match a pattern, hidden files included.
    QStringList files(const QString &pattern) const {
        return QDir(dir_.path()).entryList({pattern}, QDir::Files | QDir::Hidden);
    }

private:
    QTemporaryDir dir_;
    bool ready_;
};

// While it lives, no file of this process may grow beyond `bytes`: a write stops part-way
// as on a full disk, for root as well.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &previous);
        previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = previous;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &previous);
        std::signal(SIGXFSZ, previousHandler);
    }
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;

private:
    rlimit previous{};
    void (*previousHandler)(int) = SIG_DFL;
};

// While it lives, looks at a named pipe now and then: should a reader wait there for a writer,
// it opens the pipe for writing and closes it again, so that the reader goes on and the test
// can fail instead of hanging.
class PipeRelease {
public:
    explicit PipeRelease(const QString &pipe)
        : pipe_(QFile::encodeName(pipe).toStdString()), thread_([this] { watch(); }) {}
    ~PipeRelease() { stop(); }
    PipeRelease(const PipeRelease &) = delete;
    PipeRelease &operator=(const PipeRelease &) = delete;

    // Whether a reader waited on the pipe and had to be released.
    bool releasedAReader() {
        stop();
        return released_;
    }

private:
    void watch() {
        std::unique_lock lock(mutex_);
        while (!cond_.wait_for(lock, std::chrono::seconds(2), [this] { return stopped_; })) {
            // Without O_NONBLOCK this would wait itself; with it, it fails unless a reader waits.
            const int writer = ::open(pipe_.c_str(), O_WRONLY | O_NONBLOCK);
            if (writer >= 0) {
                released_ = true;
                ::close(writer);
            }
        }
    }
    void stop() {
        {
            const std::lock_guard lock(mutex_);
            stopped_ = true;
        }
        cond_.notify_one();
        if (thread_.joinable())
            thread_.join();
    }

    std::string pipe_;
    std::mutex mutex_;
    std::condition_variable cond_;
    bool stopped_ = false;
    std::atomic<bool> released_ = false;
    std::thread thread_;
};

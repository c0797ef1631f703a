/*
 * Creates files that stay out of sight until a link gives them a name. create() tries an unnamed
 * file first and falls back to a hidden name that O_EXCL guarantees to be new; namedPath_ is empty
 * in the first case, and the later steps branch on it. linkAs() and linkBeside() leave a name with
 * the caller, after which the destructor has nothing to unlink. The hidden names follow one
 * pattern, by which removeStaleTemporaryFiles() picks its candidates.
 */
#include "desktop/files/temporary_file.h"

#include "desktop/files/system_file.h"

#include <cerrno>
#include <cstdio>
#include <dirent.h>
#include <fcntl.h>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

namespace zygora {
namespace {

constexpr int temporaryNameAttempts = 16;
// With two dots and eight digits the longest hidden name takes 1 + 200 + 1 + 8 = 210 bytes, under
// Linux's usual limit of 255.
constexpr std::size_t keptNameLength = 200; // keeps the hidden name within the longest name
constexpr std::size_t suffixDigits = 8;

std::string hiddenPrefix(const std::string &targetName) {
    return "." + targetName.substr(0, keptNameLength) + ".";
}

std::string hiddenPathBeside(const std::string &folder, const std::string &targetName) {
    return folder + "/" + hiddenPrefix(targetName) + randomNameSuffix();
}

// The file system or the kernel knows no unnamed files.
bool lacksUnnamedFiles(int systemError) {
    // A kernel that does not know O_TMPFILE sees a folder opened for writing and answers EISDIR.
    return systemError == EOPNOTSUPP || systemError == EISDIR || systemError == EINVAL ||
           systemError == ENOSYS;
}

std::string descriptorPath(int descriptor) {
    return "/proc/self/fd/" + std::to_string(descriptor);
}

} // namespace

std::variant<TemporaryFile, IoError>
TemporaryFile::create(const std::string &folder, const std::string &targetName, mode_t mode) {
    FileDescriptor unnamed(::open(folder.c_str(), O_RDWR | O_TMPFILE | O_CLOEXEC, mode));
    if (unnamed.isOpen())
        return TemporaryFile(std::move(unnamed), folder, targetName, {});
    if (!lacksUnnamedFiles(errno))
        return lastSystemError();
    for (int attempt = 0; attempt < temporaryNameAttempts; ++attempt) {
        std::string path = hiddenPathBeside(folder, targetName);
        FileDescriptor named(
            ::open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode));
        if (named.isOpen())
            return TemporaryFile(std::move(named), folder, targetName, std::move(path));
        // Only a name already taken is worth another draw; every other error ends the attempts at
        // once.
        if (errno != EEXIST)
            return lastSystemError();
    }
    return lastSystemError();
}

TemporaryFile::TemporaryFile(FileDescriptor file, std::string folder, std::string targetName,
                             std::string namedPath)
    : file_(std::move(file)), folder_(std::move(folder)), targetName_(std::move(targetName)),
      namedPath_(std::move(namedPath)) {}

// The moved-from object must end with an empty namedPath_, or its destructor would unlink the file
// this object now holds.
TemporaryFile::TemporaryFile(TemporaryFile &&other) noexcept
    : file_(std::move(other.file_)), folder_(std::move(other.folder_)),
      targetName_(std::move(other.targetName_)), namedPath_(std::exchange(other.namedPath_, {})) {}

TemporaryFile::~TemporaryFile() {
    if (!namedPath_.empty())
        ::unlink(namedPath_.c_str());
}

std::optional<IoError> TemporaryFile::linkAs(const std::string &path) {
    if (!namedPath_.empty()) {
        // link() fails on an existing path instead of replacing it. On failure namedPath_ stays
        // set, so the destructor still removes the file.
        if (::link(namedPath_.c_str(), path.c_str()) != 0)
            return lastSystemError();
        ::unlink(std::exchange(namedPath_, {}).c_str());
        return std::nullopt;
    }
    // The entry under /proc is a symbolic link to the open file; without AT_SYMLINK_FOLLOW the
    // call would try to link that entry itself.
    if (::linkat(AT_FDCWD, descriptorPath(file_.get()).c_str(), AT_FDCWD, path.c_str(),
                 AT_SYMLINK_FOLLOW) != 0)
        return lastSystemError();
    return std::nullopt;
}

std::variant<std::string, IoError> TemporaryFile::linkBeside() {
    if (!namedPath_.empty())
        return std::exchange(namedPath_, {});
    for (int attempt = 0; attempt < temporaryNameAttempts; ++attempt) {
        std::string path = hiddenPathBeside(folder_, targetName_);
        if (::linkat(AT_FDCWD, descriptorPath(file_.get()).c_str(), AT_FDCWD, path.c_str(),
                     AT_SYMLINK_FOLLOW) == 0)
            return path;
        if (errno != EEXIST)
            return lastSystemError();
    }
    return lastSystemError();
}

std::string randomNameSuffix() {
    std::random_device random;
    char suffix[suffixDigits + 1];
    // The padding keeps the length fixed: 0x2a becomes "0000002a", and the ninth character ends
    // the string.
    std::snprintf(suffix, sizeof suffix, "%08x", static_cast<unsigned>(random()));
    return suffix;
}

bool isPrefixWithRandomSuffix(const std::string &name, const std::string &prefix) {
    if (name.size() != prefix.size() + suffixDigits || !name.starts_with(prefix))
        return false;
    // The search starts behind the prefix: for the target "a.txt", ".a.txt.0000002a" matches,
    // while capital digits do not.
    return name.find_first_not_of("0123456789abcdef", prefix.size()) == std::string::npos;
}

bool isTemporaryNameFor(const std::string &name, const std::string &targetName) {
    return isPrefixWithRandomSuffix(name, hiddenPrefix(targetName));
}

void removeStaleTemporaryFiles(const std::string &folder, const std::string &targetName) {
    DIR *listing = ::opendir(folder.c_str());
    if (listing == nullptr)
        return;
    const uid_t self = ::geteuid();
    while (const dirent *entry = ::readdir(listing)) {
        if (!isTemporaryNameFor(entry->d_name, targetName))
            continue;
        struct stat status {};
        // A symbolic link is judged as itself, not by its target, so it fails the test for a
        // regular file. Files of other users stay.
        if (::fstatat(::dirfd(listing), entry->d_name, &status, AT_SYMLINK_NOFOLLOW) == 0 &&
            S_ISREG(status.st_mode) && status.st_uid == self)
            ::unlinkat(::dirfd(listing), entry->d_name, 0);
    }
    ::closedir(listing);
}

} // namespace zygora

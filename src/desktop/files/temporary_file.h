#pragma once

#include "core/files/io_error_text.h"
#include "desktop/files/file_descriptor.h"

#include <optional>
#include <string>
#include <sys/types.h>
#include <variant>

namespace zygora {

inline constexpr mode_t newFileMode = 0666; // narrowed by the umask, as for every new file

// A new file in a folder, for content that is not to be seen before it is complete. Where the
// file system allows, it has no name (O_TMPFILE), so that a crash or a kill leaves nothing
// behind; elsewhere it has a hidden name beside the target. Unless given a name of its own by
// linkAs(), the file is gone again when the object goes out of scope.
class TemporaryFile {
public:
    // `targetName` is the name of the file the content is meant for, without its folder.
    static std::variant<TemporaryFile, IoError>
    create(const std::string &folder, const std::string &targetName, mode_t mode = newFileMode);

    TemporaryFile(TemporaryFile &&other) noexcept;
    TemporaryFile &operator=(TemporaryFile &&) = delete;
    TemporaryFile(const TemporaryFile &) = delete;
    TemporaryFile &operator=(const TemporaryFile &) = delete;
    ~TemporaryFile();

    FileDescriptor &file() { return file_; }

    // Gives the file the name `path`, which must not exist yet. The name is then the
    // caller's: the file is no longer removed.
    std::optional<IoError> linkAs(const std::string &path);

    // Gives the file a hidden name beside the target and returns it; the caller removes it.
    std::variant<std::string, IoError> linkBeside();

private:
    TemporaryFile(FileDescriptor file, std::string folder, std::string targetName,
                  std::string namedPath);

    FileDescriptor file_;
    std::string folder_;
    std::string targetName_;
    std::string namedPath_; // the hidden name of a file system without unnamed files
};

// Eight random hexadecimal digits that make a new file's name unique.
std::string randomNameSuffix();

// Whether `name` is `prefix` followed by a suffix of randomNameSuffix()'s kind.
bool isPrefixWithRandomSuffix(const std::string &name, const std::string &prefix);

// Whether `name` is one of the hidden names the program gives a temporary file beside the file
// `targetName`.
bool isTemporaryNameFor(const std::string &name, const std::string &targetName);

// Removes the program's own temporary files of `targetName` that an earlier save, ended by a
// crash or a kill, left in the folder. A folder that cannot be read is left as it is.
void removeStaleTemporaryFiles(const std::string &folder, const std::string &targetName);

} // namespace zygora

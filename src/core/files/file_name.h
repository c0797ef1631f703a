#pragma once

#include <string_view>

namespace zygora {

// The name of a file without its folders: the text after the last "/".
inline std::string_view fileNameOfPath(std::string_view path) {
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

} // namespace zygora

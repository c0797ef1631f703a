#pragma once

#include <string_view>

namespace zygora {

// What a file named on the command line is taken for, judged by its name alone.
enum class OpenedFileKind {
    StartValues, // ends in ".zgp", in any case, as the start-value load takes any name
    ChartStyle,  // ends in exactly ".cfg", as the chart style load asks
    Unknown,
};

OpenedFileKind openedFileKind(std::string_view path);

} // namespace zygora

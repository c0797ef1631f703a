#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace zygora {

// What a file named on the command line is taken for, judged by its name alone.
enum class OpenedFileKind {
    StartValues, // ends in ".zgp", in any case, as the start-value load takes any name
    ChartStyle,  // ends in exactly ".cfg", as the chart style load asks
    Unknown,
};

OpenedFileKind openedFileKind(std::string_view path);

// Whether the name alone decides: it has an extension. Only a name without one, as file
// managers offer a file recognised by its content, is judged by the content.
bool nameDecidesKind(std::string_view path);

// The bytes a file's content must begin with for openedFileKindOfContent() to judge it.
inline constexpr std::size_t bytesToJudgeAFileBy = 53;

// What a file whose name does not decide is taken for, judged by the first
// bytesToJudgeAFileBy bytes of its content: a chart style if it is exactly 52 bytes long and
// holds a style the chart style dialog can make; any other content goes to the start-value
// load, which takes a file with its mark and refuses the rest as the wrong file.
OpenedFileKind openedFileKindOfContent(std::span<const std::uint8_t> start);

} // namespace zygora

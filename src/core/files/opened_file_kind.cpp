/*
 * Chooses which loader an opened file is meant for, either by the end of its name or, for a name
 * without an extension, by the first bytes of its content.
 */
#include "core/files/opened_file_kind.h"

#include "core/appearance/chart_style_file.h"
#include "core/appearance/style_rows.h"
#include "core/files/file_name.h"

#include <algorithm>
#include <cctype>

namespace zygora {
namespace {

bool endsInZgp(std::string_view path) {
    constexpr std::string_view extension = ".zgp";
    const std::string_view name = fileNameOfPath(path);
    // The length test comes first, because the subtraction below would step before the start of a
    // shorter name.
    return name.size() >= extension.size() &&
           std::equal(extension.begin(), extension.end(), name.end() - extension.size(),
                      [](char wanted, char given) {
                          // std::tolower() is undefined for negative values, which a plain char
                          // can hold for bytes of UTF-8.
                          return wanted == std::tolower(static_cast<unsigned char>(given));
                      });
}

} // namespace

OpenedFileKind openedFileKind(std::string_view path) {
    if (endsInZgp(path))
        return OpenedFileKind::StartValues;
    if (isChartStyleFileName(path))
        return OpenedFileKind::ChartStyle;
    return OpenedFileKind::Unknown;
}

} // namespace zygora

namespace zygora {

bool nameDecidesKind(std::string_view path) {
    const std::string_view name = fileNameOfPath(path);
    // Starting at 1 skips the dot of a hidden file: ".lauf" has no extension, "lauf.zgp" has one.
    return name.find('.', 1) != std::string_view::npos;
}

OpenedFileKind openedFileKindOfContent(std::span<const std::uint8_t> start) {
    // With up to 53 bytes handed in, a longer file shows 53 instead of 52 and is not mistaken for
    // a style.
    const bool styleLength = start.size() == chartStyleFileSize;
    if (styleLength && isDialogChartStyle(*decodeChartStyleFile(start)))
        return OpenedFileKind::ChartStyle;
    return OpenedFileKind::StartValues;
}

} // namespace zygora

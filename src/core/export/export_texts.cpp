/*
 * Derives a file name by replacing everything from the last dot on; a name without a dot just
 * gains the suffix.
 */
#include "core/export/export_texts.h"

namespace zygora {

std::string exportFileName(std::string_view named, std::string_view suffix) {
    const auto dot = named.rfind('.');
    std::string name(dot == std::string_view::npos ? named : named.substr(0, dot));
    name += '.';
    name += suffix;
    return name;
}

} // namespace zygora

/*
 * Puts a colour into German words by looking for an exact match in a fixed palette and otherwise
 * spelling out its three parts.
 */
#include "core/appearance/color_words.h"

#include <array>
#include <string_view>

namespace zygora {
namespace {

struct NamedColor {
    Color color;
    std::string_view name;
};

// The sixteen colours of the classic palette, in the layout 0x00BBGGRR.
constexpr std::array<NamedColor, 16> basicColors{{
    {0x000000, "Schwarz"},
    {0x000080, "Dunkelrot"},
    {0x008000, "Grün"},
    {0x008080, "Oliv"},
    {0x800000, "Marineblau"},
    {0x800080, "Violett"},
    {0x808000, "Petrol"},
    {0x808080, "Grau"},
    {0xC0C0C0, "Silbergrau"},
    {0x0000FF, "Rot"},
    {0x00FF00, "Hellgrün"},
    {0x00FFFF, "Gelb"},
    {0xFF0000, "Blau"},
    {0xFF00FF, "Magenta"},
    {0xFFFF00, "Cyan"},
    {0xFFFFFF, "Weiß"},
}};

std::string part(Color color, int shift) {
    return std::to_string((color >> shift) & 0xFFu);
}

} // namespace

std::string colorInWords(Color color) {
    // Drops the top byte, so that it can neither prevent a match nor reach the text.
    const Color rgb = color & 0xFFFFFFu;
    for (const NamedColor &named : basicColors)
        if (named.color == rgb)
            return std::string(named.name);
    // Red is in the lowest byte: 0x001E1EC8 gives "Rot 200, Grün 30, Blau 30".
    return "Rot " + part(rgb, 0) + ", Grün " + part(rgb, 8) + ", Blau " + part(rgb, 16);
}

} // namespace zygora

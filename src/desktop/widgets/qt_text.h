#pragma once

#include <QString>

#include <string_view>

// A program text from the core, as Qt shows it.
inline QString qText(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

#pragma once

#include "dialog_texts.h"

#include <emscripten/val.h>

#include <string>
#include <vector>

namespace zygora {

// A dialog's texts as one JavaScript object, each under its name.
inline emscripten::val namedTextsObject(const std::vector<NamedText> &texts) {
    emscripten::val object = emscripten::val::object();
    for (const NamedText &named : texts)
        object.set(std::string(named.name), named.text);
    return object;
}

} // namespace zygora

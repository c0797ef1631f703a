// The Info dialog's texts for the page, and how long its hidden date shows.
#include "named_texts_value.h"

#include "core/info/info_texts.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>

using emscripten::val;
using namespace zygora;

namespace {

val infoTexts() {
    return namedTextsObject(infoDialogTexts());
}

double hiddenDateShownMilliseconds() {
    return static_cast<double>(infoHiddenDateShown.count());
}

} // namespace

EMSCRIPTEN_BINDINGS(info) {
    emscripten::function("infoTexts", &infoTexts);
    emscripten::function("infoHiddenDateShownMs", &hiddenDateShownMilliseconds);
}

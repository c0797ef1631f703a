// The chart style dialog for the page: its texts, the rows' captions and names for a mode, the
// width steps, the previews as SVG, and colours in words and in the web's "#rrggbb".
#include "appearance_services.h"
#include "named_texts_value.h"

#include "core/appearance/color_words.h"
#include "core/appearance/style_rows.h"
#include "core/canvas/color_text.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <string>

using emscripten::val;
using namespace zygora;

namespace {

val dialogTexts() {
    return namedTextsObject(styleDialogTexts());
}

val rowTexts(int row, InheritanceMode mode) {
    const StyleRowTexts texts = styleRowTexts(row, mode);
    val result = val::object();
    result.set("caption", texts.caption);
    result.set("previewName", texts.previewName);
    // An empty width name reaches the page as null, the same mark that styleRowWidth gives for a
    // row without a width.
    result.set("widthName", texts.widthName.empty() ? val::null() : val(texts.widthName));
    return result;
}

val rowWidth(const ChartStyle &style, int row) {
    const auto width = styleRowWidth(style, row);
    // This asks whether there is a width, not what it is: a width of 0 would go out as the number
    // 0.
    return width ? val(*width) : val::null();
}

val colorOfHexText(const std::string &text) {
    const auto color = colorFromHexText(text);
    // Text from which no colour is read becomes null, so the page has to check the result before
    // handing it to withStyleRowColor.
    return color ? val(*color) : val::null();
}

} // namespace

EMSCRIPTEN_BINDINGS(appearance) {
    using emscripten::function;
    function("styleDialogTexts", &dialogTexts);
    // The unary plus turns the lambda into a plain function pointer that embind can register; the
    // page therefore calls styleRowCount() to get the value.
    function(
        "styleRowCount", +[] { return styleRowCount; });
    function("styleRowTexts", &rowTexts);
    function("styleRowHasWidth", &styleRowHasWidth);
    function(
        "firstChooserColor", +[] { return firstChooserColor; });
    function("styleRowColor", &styleRowColor);
    // The style passed in stays as it was; the page has to keep the returned one, here and for
    // both width steps.
    function("withStyleRowColor", &withStyleRowColor);
    function("styleRowWidth", &rowWidth);
    function("withRaisedRowWidth", &withRaisedRowWidth);
    function("withLoweredRowWidth", &withLoweredRowWidth);
    function("styleRowPreviewSvg", &styleRowPreviewSvg);
    function("colorInWords", &colorInWords);
    function("hexColorText", &hexColorText);
    function("colorFromHexText", &colorOfHexText);
}

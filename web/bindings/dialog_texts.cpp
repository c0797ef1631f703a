/*
 * Pairs each text of the style and Info dialogs with the name the page finds it by, copying it
 * into a string that the result owns.
 */
#include "dialog_texts.h"

#include "core/appearance/style_dialog_texts.h"
#include "core/info/info_texts.h"
#include "core/text/dialog_buttons.h"

namespace zygora {

std::vector<NamedText> styleDialogTexts() {
    // NamedText holds only a view of its name, so the names have to outlive the returned vector,
    // as these literals do; one built in a local string would dangle.
    return {{"title", std::string(styleDialogTitle)}, {"heading", std::string(styleDialogHeading)},
            {"widthUp", std::string(widthUpName)},    {"widthDown", std::string(widthDownName)},
            {"ok", std::string(okButtonCaption)},     {"cancel", std::string(cancelButtonCaption)}};
}

std::vector<NamedText> infoDialogTexts() {
    return {{"title", std::string(infoDialogTitle)},
            {"programIconName", std::string(infoProgramIconName)},
            {"productName", std::string(infoProductName)},
            {"version", infoVersionLine()},
            {"comments", std::string(infoComments)},
            {"copyright", std::string(infoCopyright)},
            {"date", std::string(infoDate)},
            {"dedication", std::string(infoDedication)},
            {"hiddenDate", std::string(infoHiddenDate)},
            {"ok", std::string(okButtonCaption)}};
}

} // namespace zygora

/*
 * Puts the word "Version" before programVersion for the Info dialog.
 */
#include "core/info/info_texts.h"

#include "core/text/version.h"

namespace zygora {

std::string infoVersionLine() {
    return "Version " + std::string(programVersion);
}

} // namespace zygora

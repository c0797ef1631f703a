#include "desktop/info/program_icon.h"

// The resources live in a static library, whose start-up registration the linker may drop.
// Registration has to name the resource file outside any namespace.
static void registerResources() {
    static const bool registered = [] {
        Q_INIT_RESOURCE(zygora);
        return true;
    }();
    Q_UNUSED(registered);
}

QIcon zygoraIcon() {
    registerResources();
    return QIcon(":/zygora/zygora.png");
}

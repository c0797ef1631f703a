/*
 * Looks up menu entries and tool button hints by object name in the header's constant tables,
 * through one shared template, and builds the start-up caption.
 */
#include "core/mainwindow/main_window_texts.h"

#include "core/text/version.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace zygora {

namespace {

// Returns a reference into the table itself, so `entries` must outlive it; both tables passed here
// are constants.
template <typename Entries>
const typename Entries::value_type &named(const Entries &entries, std::string_view name) {
    const auto found = std::find_if(entries.begin(), entries.end(),
                                    [name](const auto &entry) { return entry.name == name; });
    // An unknown name throws, because end() must not be dereferenced.
    if (found == entries.end())
        throw std::out_of_range("no main window entry named " + std::string(name));
    return *found;
}

} // namespace

const MenuEntry &mainMenuEntry(std::string_view name) {
    return named(mainMenuEntries, name);
}

std::string startCaption() {
    return "  Zygora " + std::string(programVersion);
}

std::string_view toolButtonHint(std::string_view name) {
    return named(toolButtonTexts, name).hint;
}

} // namespace zygora

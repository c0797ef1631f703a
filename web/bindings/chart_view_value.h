#pragma once

#include "web_services.h"

#include <emscripten/val.h>

#include <type_traits>

namespace zygora {

// A chart view from the page's object. A field the object leaves out keeps ChartView's default,
// so that a page naming only the main window's size gets the main window's picture.
inline ChartView chartViewFrom(const emscripten::val &object) {
    ChartView view;
    const auto take = [&object](const char *name, auto &field) {
        const emscripten::val value = object[name];
        if (!value.isUndefined())
            field = value.as<std::remove_reference_t<decltype(field)>>();
    };
    take("kind", view.kind);
    take("mode", view.mode);
    take("gridLines", view.gridLines);
    take("driftFreeShown", view.driftFreeShown);
    take("windowWidth", view.windowWidth);
    take("windowHeight", view.windowHeight);
    take("pictureWidth", view.pictureWidth);
    take("pictureHeight", view.pictureHeight);
    take("textSize", view.textSize);
    take("shownGenerations", view.shownGenerations);
    return view;
}

} // namespace zygora

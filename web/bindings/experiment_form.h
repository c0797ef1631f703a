#pragma once

#include "core/experiment/experiment_settings.h"

#include <emscripten/val.h>

namespace zygora {

// The settings the page's form describes: {populationCount, generations, wrightFisher, seed
// (text), migration, bottleneck: null or {from, to, size}}. Migration and bottleneck count in
// Wright-Fisher only, as in the desktop's window.
ExperimentSettings settingsOf(const StartValues &values, const emscripten::val &form);

// The form that describes `settings`; its seed is "" where there is none.
emscripten::val formOf(const ExperimentSettings &settings);

} // namespace zygora

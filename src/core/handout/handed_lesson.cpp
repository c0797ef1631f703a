/*
 * Joins a lesson to the published page's address, recognises such links among program arguments,
 * and tells whether a run still belongs to the loaded lesson.
 */
#include "core/handout/handed_lesson.h"

#include <algorithm>
#include <cctype>

namespace zygora {

std::string pageLink(const LessonSetup &setup) {
    return std::string(defaultPageAddress) + '#' + setupLinkFragment(setup);
}

bool looksLikeSetupLink(std::string_view argument) {
    if (argument.find('#') != std::string_view::npos)
        return true;
    // Without a "&" the version is the whole argument, and the size comparison below turns it
    // down: "v1" alone is no link, "v1&N=100" is one.
    const std::string_view version = argument.substr(0, argument.find('&'));
    const auto isDigit = [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; };
    return version.size() < argument.size() && version.size() >= 2 && version.front() == 'v' &&
           std::all_of(version.begin() + 1, version.end(), isDigit);
}

GuidedExperiment lessonInUse(const std::optional<GuidedExperiment> &loaded,
                             const StartValues &values, InheritanceMode mode, ChartKind chart) {
    // The chart is left out of the comparison, so switching the view does not lose the lesson.
    if (loaded && loaded->setup.values == values && loaded->setup.mode == mode)
        return *loaded;
    GuidedExperiment run;
    run.setup.values = values;
    run.setup.mode = mode;
    run.setup.chart = chart;
    return run;
}

} // namespace zygora

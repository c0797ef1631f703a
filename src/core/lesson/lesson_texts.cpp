/*
 * Builds the panel texts that carry a run-time number or term title by joining it to fixed German
 * words; numbers are plain decimal digits, without grouping.
 */
#include "core/lesson/lesson_texts.h"

namespace zygora {

std::string shownGeneration(std::int32_t generation, std::int32_t generationCount) {
    return "Generation " + std::to_string(generation) + " von " + std::to_string(generationCount);
}

std::string flowSpeedText(std::int32_t generationsPerSecond) {
    return std::to_string(generationsPerSecond) + " " + std::string(lesson::speedUnit);
}

std::string explainButtonName(std::string_view termTitle) {
    return std::string(lesson::explainButton) + ": " + std::string(termTitle);
}

} // namespace zygora

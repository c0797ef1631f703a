#include "core/lesson/lesson_texts.h"

namespace zygora {

std::string shownGeneration(std::int32_t generation, std::int32_t generationCount) {
    return "Generation " + std::to_string(generation) + " von " + std::to_string(generationCount);
}

} // namespace zygora

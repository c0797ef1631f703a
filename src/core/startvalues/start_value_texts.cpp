#include "core/startvalues/start_value_texts.h"

namespace zygora {

StartValueCaptions startValueCaptions(InheritanceMode mode) {
    if (mode == InheritanceMode::Intermediate)
        return {"Mutationsrate A -> B", "Mutationsrate B -> A", "Rel. reproduktive Fitness AB",
                "Rel. reproduktive Fitness BB", "intermediär"};
    return {"Mutationsrate A -> a", "Mutationsrate a -> A", "Rel. reproduktive Fitness Aa",
            "Rel. reproduktive Fitness aa", "dominant - rezessiv"};
}

std::string selectionStartText(std::int32_t generation) {
    return std::to_string(generation) + " Gen.";
}

std::string movedSelectionStartText(std::int32_t generation) {
    std::string number = std::to_string(generation);
    if (number.size() < 3)
        number.insert(0, 3 - number.size(), ' ');
    return number + " Gen.";
}

} // namespace zygora

/*
 * Tests start values one after another and reports the first that fails, with its German name, its
 * value as text and the permitted range. Names that mention the second allele come from the
 * captions of the given mode, so the message fits that mode's notation. An empty result means that
 * every test passed.
 */
#include "core/startvalues/start_value_safety.h"

#include "core/startvalues/start_value_texts.h"
#include "core/text/number_text.h"

namespace zygora {

std::optional<UnsafeStartValue> firstUnsafeStartValue(const StartValues &values,
                                                      InheritanceMode mode) {
    const StartValueCaptions captions = startValueCaptions(mode);
    // Written so that NaN fails too.
    const auto isRate = [](double percent) { return percent >= 0.0 && percent <= 100.0; };

    if (values.populationSize < 1)
        return UnsafeStartValue{"Größe der Population", std::to_string(values.populationSize),
                                "ab 1"};
    // Negated as a whole: NaN makes both comparisons false and is therefore refused.
    if (!(values.initialFrequency >= 0.0 && values.initialFrequency <= 1.0))
        return UnsafeStartValue{"Rel. Allelfrequenz p", fixedText(values.initialFrequency, 2),
                                "0.00 bis 1.00"};
    // ComputeGenerations stops at maxGenerations, the last index of the history arrays, so a
    // larger count would be cut short.
    if (values.generationCount < 1 || values.generationCount > maxGenerations)
        return UnsafeStartValue{"Anzahl Generationen", std::to_string(values.generationCount),
                                "1 bis " + std::to_string(maxGenerations)};
    if (!isRate(values.mutationAB))
        return UnsafeStartValue{std::string(captions.mutationAB), rateText(values.mutationAB),
                                "0.0 % bis 100.0 %"};
    if (!isRate(values.mutationBA))
        return UnsafeStartValue{std::string(captions.mutationBA), rateText(values.mutationBA),
                                "0.0 % bis 100.0 %"};
    // Runs parallel to the array of values below; the shared index pairs each name with its
    // number, so both must keep the same order.
    const std::string_view fitnessNames[] = {"Rel. reproduktive Fitness AA", captions.fitnessAB,
                                             captions.fitnessBB};
    const std::int32_t fitness[] = {values.fitnessAA, values.fitnessAB, values.fitnessBB};
    for (int i = 0; i < 3; ++i) {
        // There is no upper limit: a fitness of 150 passes and gives a selection coefficient of
        // -0.5, an advantage.
        if (fitness[i] < 0)
            return UnsafeStartValue{std::string(fitnessNames[i]), percentText(fitness[i]),
                                    "ab 0 %"};
    }
    return std::nullopt;
}

} // namespace zygora

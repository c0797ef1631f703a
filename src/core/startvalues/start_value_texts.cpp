/*
 * Builds the German captions and value texts for the start-value bars. Captions that name the
 * second allele depend on the inheritance mode. Value texts are made either from the start values
 * or from the position of a moved bar. The frequency yields two texts, p and 1 - p, where the
 * other bars yield one, and spokenValueText reduces such a list to a single string.
 */
#include "core/startvalues/start_value_texts.h"

#include "core/startvalues/start_value_steps.h"
#include "core/text/number_text.h"

#include <algorithm>

namespace zygora {

namespace {

constexpr int frequencyDecimals = 3;

// p comes first and q second; spokenValueText relies on this order when it adds the two captions.
std::vector<std::string> frequencyTexts(double p) {
    return {fixedText(p, frequencyDecimals), fixedText(1.0 - p, frequencyDecimals)};
}

std::string selectionStartText(std::int32_t generation) {
    return std::to_string(generation) + " Gen.";
}

// Pads the number to three characters so that the text keeps its length while the bar moves: 7
// gets two leading blanks, 49 one, 120 none.
std::string movedSelectionStartText(std::int32_t generation) {
    std::string number = std::to_string(generation);
    // The test also protects the subtraction: size() is unsigned, so a longer number would make 3
    // - size() wrap to a huge count.
    if (number.size() < 3)
        number.insert(0, 3 - number.size(), ' ');
    return number + " Gen.";
}

} // namespace

// Apart from the name of the mode, the two sets differ only in the letter of the second allele, B
// or a.
StartValueCaptions startValueCaptions(InheritanceMode mode) {
    if (mode == InheritanceMode::Intermediate)
        return {"Mutationsrate A -> B", "Mutationsrate B -> A", "Rel. reproduktive Fitness AB",
                "Rel. reproduktive Fitness BB", "intermediär"};
    return {"Mutationsrate A -> a", "Mutationsrate a -> A", "Rel. reproduktive Fitness Aa",
            "Rel. reproduktive Fitness aa", "dominant - rezessiv"};
}

std::string_view barCaption(StartValueBar bar, InheritanceMode mode) {
    const StartValueCaptions captions = startValueCaptions(mode);
    switch (bar) {
    case StartValueBar::Population:
        return "Größe der Population";
    case StartValueBar::Frequency:
        return "Rel. Allelfrequenzen";
    case StartValueBar::Generations:
        return "Anzahl Generationen";
    case StartValueBar::MutationAB:
        return captions.mutationAB;
    case StartValueBar::MutationBA:
        return captions.mutationBA;
    case StartValueBar::FitnessAA:
        return "Rel. reproduktive Fitness AA";
    case StartValueBar::FitnessAB:
        return captions.fitnessAB;
    case StartValueBar::FitnessBB:
        return captions.fitnessBB;
    case StartValueBar::SelectionStart:
        return "Selektion beginnt ab Generation";
    }
    // The switch covers all nine bars, so only a value that is no enumerator gets here.
    return {};
}

// Starts from a bar position, so the frequency and the rates are first turned back from steps:
// position 25 on a mutation bar stands for 2.5 percent.
std::vector<std::string> movedValueTexts(StartValueBar bar, std::int32_t position) {
    switch (bar) {
    case StartValueBar::Frequency:
        return frequencyTexts(frequencyFromSteps(position));
    case StartValueBar::MutationAB:
    case StartValueBar::MutationBA:
        return {rateText(mutationFromSteps(position))};
    case StartValueBar::FitnessAA:
    case StartValueBar::FitnessAB:
    case StartValueBar::FitnessBB:
        return {percentText(position)};
    case StartValueBar::SelectionStart:
        return {movedSelectionStartText(position)};
    default: // population size and generation count
        return {std::to_string(position)};
    }
}

// Works from the start values themselves, so a value between two steps is not rounded to the bar's
// grid first: a frequency of 0.123 is shown as such, although its bar opens at 12. The selection
// start is written without padding here.
std::vector<std::string> openingValueTexts(StartValueBar bar, const StartValues &values) {
    switch (bar) {
    case StartValueBar::Population:
        return {std::to_string(values.populationSize)};
    case StartValueBar::Frequency:
        return frequencyTexts(values.initialFrequency);
    case StartValueBar::Generations:
        return {std::to_string(values.generationCount)};
    case StartValueBar::MutationAB:
        return {rateText(values.mutationAB)};
    case StartValueBar::MutationBA:
        return {rateText(values.mutationBA)};
    case StartValueBar::FitnessAA:
        return {percentText(values.fitnessAA)};
    case StartValueBar::FitnessAB:
        return {percentText(values.fitnessAB)};
    case StartValueBar::FitnessBB:
        return {percentText(values.fitnessBB)};
    case StartValueBar::SelectionStart:
        return {selectionStartText(values.selectionStart)};
    }
    return {};
}

std::string spokenValueText(StartValueBar bar, const std::vector<std::string> &valueTexts) {
    // The size test guards valueTexts[1]; a frequency list of another length is treated like that
    // of any other bar.
    if (bar == StartValueBar::Frequency && valueTexts.size() == 2)
        return std::string(frequencyPCaption) + ' ' + valueTexts[0] + ", " +
               std::string(frequencyQCaption) + ' ' + valueTexts[1];
    if (valueTexts.empty())
        return {};
    const std::string &text = valueTexts.front();
    // Removes the padding that movedSelectionStartText adds. If the text is empty or all blanks,
    // find_first_not_of returns npos; std::min turns that into size(), for which substr returns an
    // empty string instead of throwing.
    return text.substr(std::min(text.find_first_not_of(' '), text.size()));
}

} // namespace zygora

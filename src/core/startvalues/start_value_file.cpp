#include "core/startvalues/start_value_file.h"

#include "core/files/file_name.h"
#include "core/files/io_error_text.h"
#include "core/files/little_endian.h"
#include "core/startvalues/start_value_steps.h"
#include "core/startvalues/start_value_texts.h"
#include "core/text/number_text.h"

#include <optional>

namespace zygora {
namespace {

// Offsets of the records.
constexpr std::size_t markOffset = 0;
constexpr std::size_t modeOffset = 4;
constexpr std::size_t populationOffset = 8;
constexpr std::size_t frequencyOffset = 12;
constexpr std::size_t generationsOffset = 16;
constexpr std::size_t mutationABOffset = 20;
constexpr std::size_t mutationBAOffset = 24;
constexpr std::size_t fitnessAAOffset = 28;
constexpr std::size_t fitnessABOffset = 32;
constexpr std::size_t fitnessBBOffset = 36;
constexpr std::size_t selectionStartOffset = 40;

constexpr std::int32_t largestFrequencyRecord = 100; // p = 1
constexpr std::int32_t largestMutationRecord = 1000; // 100 % per generation

// The records as they stand in the file, before any quotient is formed.
struct StoredRecords {
    std::int32_t mode;
    std::int32_t population;
    std::int32_t frequency;
    std::int32_t generations;
    std::int32_t mutationAB;
    std::int32_t mutationBA;
    std::int32_t fitnessAA;
    std::int32_t fitnessAB;
    std::int32_t fitnessBB;
    std::int32_t selectionStart;
};

StartValueFileRefusal unreadable(IoErrorKind kind) {
    return {StartValueFileFault::Unreadable, ioErrorText({kind, 0})};
}

std::string unsafeValueText(std::string_view name, const std::string &value,
                            std::string_view allowed) {
    std::string text = "Die Datei enthält einen ungültigen Wert:\n";
    text += name;
    text += " = " + value + " (erlaubt: ";
    text += allowed;
    text += ").\nDie Startwerte bleiben unverändert.";
    return text;
}

// The first value, in file order, that a run cannot work with. Population, fitness and
// selection start beyond the dialog's ranges are safe and pass.
std::optional<std::string> unsafeValue(const StoredRecords &r, InheritanceMode mode) {
    const StartValueCaptions captions = startValueCaptions(mode);
    const auto mutationText = [](std::int32_t record) {
        return rateText(mutationFromSteps(record));
    };
    const auto isMutationRecord = [](std::int32_t record) {
        return record >= 0 && record <= largestMutationRecord;
    };

    if (r.population < 1)
        return unsafeValueText("Größe der Population", std::to_string(r.population), "ab 1");
    if (r.frequency < 0 || r.frequency > largestFrequencyRecord)
        return unsafeValueText("Rel. Allelfrequenz p",
                               fixedText(frequencyFromSteps(r.frequency), 2), "0.00 bis 1.00");
    if (r.generations < 1 || r.generations > maxGenerations)
        return unsafeValueText("Anzahl Generationen", std::to_string(r.generations),
                               "1 bis " + std::to_string(maxGenerations));
    if (!isMutationRecord(r.mutationAB))
        return unsafeValueText(captions.mutationAB, mutationText(r.mutationAB),
                               "0.0 % bis 100.0 %");
    if (!isMutationRecord(r.mutationBA))
        return unsafeValueText(captions.mutationBA, mutationText(r.mutationBA),
                               "0.0 % bis 100.0 %");
    const std::string_view fitnessNames[] = {"Rel. reproduktive Fitness AA", captions.fitnessAB,
                                             captions.fitnessBB};
    const std::int32_t fitness[] = {r.fitnessAA, r.fitnessAB, r.fitnessBB};
    for (int i = 0; i < 3; ++i) {
        if (fitness[i] < 0)
            return unsafeValueText(fitnessNames[i], percentText(fitness[i]), "ab 0 %");
    }
    return std::nullopt;
}

} // namespace

StartValues StartValueFileContent::appliedTo(const StartValues &current) const {
    StartValues applied = values;
    applied.driftEnabled = current.driftEnabled;
    return applied;
}

StartValueFileBytes encodeStartValueFile(const StartValues &values, InheritanceMode mode) {
    StartValueFileBytes bytes{};
    const auto put = [&bytes](std::size_t offset, std::int32_t record) {
        writeLittleEndianSigned32(bytes, offset, record);
    };
    writeLittleEndian32(bytes, markOffset, startValueFileMark);
    put(modeOffset, mode == InheritanceMode::DominantRecessive ? 0 : 1);
    put(populationOffset, values.populationSize);
    put(frequencyOffset, frequencySteps(values.initialFrequency));
    put(generationsOffset, values.generationCount);
    put(mutationABOffset, mutationSteps(values.mutationAB));
    put(mutationBAOffset, mutationSteps(values.mutationBA));
    put(fitnessAAOffset, values.fitnessAA);
    put(fitnessABOffset, values.fitnessAB);
    put(fitnessBBOffset, values.fitnessBB);
    put(selectionStartOffset, values.selectionStart);
    return bytes;
}

StartValueFileReading decodeStartValueFile(std::span<const std::uint8_t> bytes) {
    if (bytes.size() < 4)
        return unreadable(IoErrorKind::ReadBeyondEnd);
    if (readLittleEndian32(bytes, markOffset) != startValueFileMark)
        return StartValueFileRefusal{StartValueFileFault::WrongMark,
                                     std::string(wrongStartValueFileMarkText)};
    if (bytes.size() < startValueFileSize)
        return unreadable(IoErrorKind::ReadBeyondEnd);

    const auto get = [bytes](std::size_t offset) {
        return readLittleEndianSigned32(bytes, offset);
    };
    const StoredRecords records{get(modeOffset),       get(populationOffset),
                                get(frequencyOffset),  get(generationsOffset),
                                get(mutationABOffset), get(mutationBAOffset),
                                get(fitnessAAOffset),  get(fitnessABOffset),
                                get(fitnessBBOffset),  get(selectionStartOffset)};
    const InheritanceMode mode =
        records.mode == 0 ? InheritanceMode::DominantRecessive : InheritanceMode::Intermediate;
    if (auto problem = unsafeValue(records, mode))
        return StartValueFileRefusal{StartValueFileFault::UnsafeValue, std::move(*problem)};

    StartValueFileContent content;
    content.mode = mode;
    content.values.populationSize = records.population;
    content.values.initialFrequency = frequencyFromSteps(records.frequency);
    content.values.generationCount = records.generations;
    content.values.mutationAB = mutationFromSteps(records.mutationAB);
    content.values.mutationBA = mutationFromSteps(records.mutationBA);
    content.values.fitnessAA = records.fitnessAA;
    content.values.fitnessAB = records.fitnessAB;
    content.values.fitnessBB = records.fitnessBB;
    content.values.selectionStart = records.selectionStart;
    return content;
}

std::string startValueFileCaption(std::string_view path) {
    std::string caption = "  ";
    caption += fileNameOfPath(path);
    caption += "  -  Zygora";
    return caption;
}

} // namespace zygora

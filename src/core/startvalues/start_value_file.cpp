/*
 * Turns start values and the inheritance mode into the bytes of a start-value file and back. Both
 * directions share one table of offsets, and the frequency and the mutation rates are stored as
 * whole steps. Decoding tests the mark, then the length, then the values, and returns either the
 * content or a refusal with its message. Decoding changes no current values; the caller merges the
 * content with them through appliedTo.
 */
#include "core/startvalues/start_value_file.h"

#include "core/files/file_name.h"
#include "core/files/io_error_text.h"
#include "core/files/little_endian.h"
#include "core/startvalues/start_value_safety.h"
#include "core/startvalues/start_value_steps.h"

namespace zygora {
namespace {

// Offsets of the records.
constexpr std::size_t markOffset = 0;
// Records are four bytes wide, so the offsets rise by 4 and the last record ends at byte 44,
// startValueFileSize. Moving an offset changes the format, and files saved before would be read
// wrongly.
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

// Gives a file that is too short the same form of refusal as an input failure, with the text taken
// from ioErrorText.
StartValueFileRefusal unreadable(IoErrorKind kind) {
    return {StartValueFileFault::Unreadable, ioErrorText({kind, 0})};
}

// The box's text for a value the run cannot work with.
std::string unsafeValueText(const UnsafeStartValue &unsafe) {
    return "Die Datei enthält einen ungültigen Wert:\n" + unsafe.name + " = " + unsafe.value +
           " (erlaubt: " + unsafe.allowed + ").\nDie Startwerte bleiben unverändert.";
}

} // namespace

StartValues StartValueFileContent::appliedTo(const StartValues &current) const {
    StartValues applied = values;
    // Decoding leaves driftEnabled at its default of false, so without this line loading a file
    // would switch drift off.
    applied.driftEnabled = current.driftEnabled;
    return applied;
}

// Values between two steps are rounded when saved: a frequency of 0.123 is stored as 12 and comes
// back as 0.12.
StartValueFileBytes encodeStartValueFile(const StartValues &values, InheritanceMode mode) {
    StartValueFileBytes bytes{};
    const auto put = [&bytes](std::size_t offset, std::int32_t record) {
        writeLittleEndianSigned32(bytes, offset, record);
    };
    // The mark is unsigned, so it does not go through put, which takes signed records.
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
    // The mark needs four bytes. Testing it before the full length tells a foreign file from a
    // truncated one: 10 bytes with another mark give WrongMark, 10 bytes with the right mark give
    // Unreadable.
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
    // The order must match the members of StoredRecords. They all have the same type, so two
    // swapped entries would still compile.
    const StoredRecords records{get(modeOffset),       get(populationOffset),
                                get(frequencyOffset),  get(generationsOffset),
                                get(mutationABOffset), get(mutationBAOffset),
                                get(fitnessAAOffset),  get(fitnessABOffset),
                                get(fitnessBBOffset),  get(selectionStartOffset)};
    // Encoding writes 0 or 1, but any nonzero record is read as Intermediate.
    const InheritanceMode mode =
        records.mode == 0 ? InheritanceMode::DominantRecessive : InheritanceMode::Intermediate;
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
    // Tests the converted values, not the records: a frequency record of 150 has become 1.5 and is
    // refused. The mode decides which allele names the message uses.
    if (auto unsafe = firstUnsafeStartValue(content.values, mode))
        return StartValueFileRefusal{StartValueFileFault::UnsafeValue, unsafeValueText(*unsafe)};
    return content;
}

std::string startValueFileCaption(std::string_view path) {
    std::string caption = "  ";
    caption += fileNameOfPath(path);
    caption += "  -  Zygora";
    return caption;
}

} // namespace zygora

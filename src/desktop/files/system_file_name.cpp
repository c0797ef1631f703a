/*
 * Turns the bytes of file names into QString and back without loss, even where they are not valid
 * UTF-8. fileNameFromSystem() stands a lone low surrogate in for each byte that it cannot decode,
 * and systemFileName() turns those units back into the same bytes; this works because the decoder
 * refuses encoded surrogates. fileNameOfShown() handles names in which Qt has already put
 * replacement characters, by searching the folders for the single entry that looks the same.
 */
#include "desktop/files/system_file_name.h"

#include <QFile>

#include <dirent.h>
#include <memory>
#include <optional>
#include <sys/stat.h>

namespace zygora {
namespace {

// Byte 0xE9 becomes unit 0xDCE9. Bytes below 0x80 decode by themselves, so only 0xDC80 to 0xDCFF
// occur as escapes.
constexpr char16_t escapedByteBase = 0xDC00;

bool isContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

// The length of the UTF-8 sequence at `at` and its code point; 0 when no valid one starts
// there (stray or missing continuations, overlong forms, surrogates, beyond U+10FFFF).
int utf8SequenceAt(const QByteArray &bytes, qsizetype at, char32_t &codePoint) {
    // `codePoint` may be left half built when the result is 0, so it counts only with a length
    // above 0.
    const auto lead = static_cast<unsigned char>(bytes[at]);
    int length = 0;
    char32_t smallest = 0;
    if (lead < 0x80) {
        codePoint = lead;
        return 1;
    }
    if ((lead & 0xE0) == 0xC0) {
        length = 2, smallest = 0x80, codePoint = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, smallest = 0x800, codePoint = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, smallest = 0x10000, codePoint = lead & 0x07;
    } else {
        return 0;
    }
    if (at + length > bytes.size())
        return 0;
    for (int i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(bytes[at + i]);
        if (!isContinuation(next))
            return 0;
        // Each continuation adds six bits: 0xC3 0xA9 gives 3 << 6 | 0x29 = 0xE9.
        codePoint = codePoint << 6 | (next & 0x3F);
    }
    // The overlong 0xC0 0xAF gives 0x2F, below 0x80, and is refused. Were surrogates let through,
    // 0xED 0xB3 0xA9 would decode to 0xDCE9, the escape of the single byte 0xE9, and would not
    // convert back to its three bytes.
    if (codePoint < smallest || codePoint > 0x10FFFF ||
        (codePoint >= 0xD800 && codePoint <= 0xDFFF))
        return 0;
    return length;
}

void appendUtf8(QByteArray &bytes, char32_t codePoint) {
    const QString text = QString::fromUcs4(&codePoint, 1);
    bytes.append(text.toUtf8());
}

bool exists(const QByteArray &path) {
    struct stat status {};
    // lstat() looks at the entry itself, so a symbolic link that leads nowhere still counts as
    // existing.
    return ::lstat(path.constData(), &status) == 0;
}

// The entry of `folder` that Qt shows as `shown`; nothing unless exactly one does.
std::optional<QByteArray> uniqueEntryShownAs(const QByteArray &folder, const QString &shown) {
    const std::unique_ptr<DIR, int (*)(DIR *)> entries(
        ::opendir(folder.isEmpty() ? "." : folder.constData()), ::closedir);
    if (!entries)
        return std::nullopt;
    std::optional<QByteArray> found;
    while (const dirent *entry = ::readdir(entries.get())) {
        const QByteArray name(entry->d_name);
        if (QFile::decodeName(name) != shown)
            continue;
        // Names that differ only in undecodable bytes can look alike when shown; choosing one of
        // them could open the wrong file.
        if (found)
            return std::nullopt;
        found = name;
    }
    return found;
}

} // namespace

QString fileNameOfShown(const QString &shown) {
    // A name may really contain U+FFFD, so one that exists as written is taken unchanged.
    if (!shown.contains(QChar::ReplacementCharacter) || exists(systemFileName(shown)))
        return shown;
    QByteArray path;
    const QStringList parts = shown.split(QLatin1Char('/'));
    for (qsizetype i = 0; i < parts.size(); ++i) {
        // Taken before the slash is added. "/a" splits into "" and "a", so at the second part an
        // empty path means the root; at the first part the folder stays empty, which stands for
        // the current one.
        const QByteArray folder = i == 0 ? QByteArray() : path.isEmpty() ? "/" : path;
        if (i > 0)
            path += '/';
        const QByteArray written = systemFileName(parts[i]);
        if (!parts[i].contains(QChar::ReplacementCharacter) || exists(path + written))
            path += written;
        else
            path += uniqueEntryShownAs(folder, parts[i]).value_or(written);
    }
    return fileNameFromSystem(path);
}

QString fileNameFromSystem(const QByteArray &bytes) {
    QString name;
    name.reserve(bytes.size());
    for (qsizetype at = 0; at < bytes.size();) {
        char32_t codePoint = 0;
        if (const int length = utf8SequenceAt(bytes, at, codePoint)) {
            name.append(QString::fromUcs4(&codePoint, 1));
            at += length;
        } else {
            name.append(QChar(escapedByteBase + static_cast<unsigned char>(bytes[at])));
            ++at;
        }
    }
    return name;
}

QByteArray systemFileName(const QString &name) {
    QByteArray bytes;
    bytes.reserve(name.size());
    for (qsizetype at = 0; at < name.size(); ++at) {
        const char16_t unit = name[at].unicode();
        // A low surrogate that belongs to a pair does not get here, because the next branch takes
        // both units at once.
        if (unit >= escapedByteBase + 0x80 && unit <= escapedByteBase + 0xFF) {
            bytes.append(static_cast<char>(unit - escapedByteBase));
        } else if (QChar::isHighSurrogate(unit) && at + 1 < name.size() &&
                   name[at + 1].isLowSurrogate()) {
            appendUtf8(bytes, QChar::surrogateToUcs4(unit, name[at + 1].unicode()));
            ++at;
        } else {
            // Any other lone surrogate has no UTF-8 form and becomes U+FFFD; fileNameFromSystem()
            // produces none of these.
            appendUtf8(bytes, QChar::isSurrogate(unit) ? char32_t{0xFFFD} : char32_t{unit});
        }
    }
    return bytes;
}

QStringList fileArguments(std::span<char *const> arguments) {
    QStringList files;
    // Starts at 1 because the first argument is the program's own name; an empty span gives an
    // empty list.
    for (std::size_t i = 1; i < arguments.size(); ++i)
        files << fileNameFromSystem(QByteArray(arguments[i]));
    return files;
}

} // namespace zygora

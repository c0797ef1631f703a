#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <span>

namespace zygora {

// File names as the system holds them are bytes, mostly but not always UTF-8. In the program's
// text of a name, each byte that is no part of UTF-8 stands as one of the lone surrogates
// U+DC80 to U+DCFF, so that every name the system holds comes back to the same bytes.
QString fileNameFromSystem(const QByteArray &bytes);
QByteArray systemFileName(const QString &name);

// The program's name for a name as Qt's file dialog shows it, where each byte that is no part
// of UTF-8 became U+FFFD: each part of the path that does not exist as shown is the entry of
// its folder that shows so, where exactly one does.
QString fileNameOfShown(const QString &shown);

// The files named on the command line: the arguments after the program's own name.
QStringList fileArguments(std::span<char *const> arguments);

} // namespace zygora

/*
 * Loads Qt's German base translations from Qt's translations directory and installs them; if
 * loading fails, nothing is installed.
 */
#include "desktop/widgets/german_translation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

void installGermanQtTranslation(QTranslator &translator) {
    if (translator.load(QLocale(QLocale::German), "qtbase", "_",
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&translator);
}

#pragma once

class QTranslator;

// Makes Qt's own dialogs and buttons speak German; `translator` must outlive the application.
void installGermanQtTranslation(QTranslator &translator);

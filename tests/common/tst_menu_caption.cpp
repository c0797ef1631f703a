/*
 * Checks how a menu caption, written as words, padding blanks and a key in angle brackets, is
 * split into words and key and joined again for a screen reader. Each row gives one caption with
 * the three results expected of it, and both functions start from the same raw caption.
 */
#include "core/text/menu_caption.h"

#include <QtTest>

using namespace zygora;

// Menu captions that pad their key to the right, as screen readers should hear them.
class MenuCaptionTest : public QObject {
    Q_OBJECT

private slots:
    void wordsAndKey_data() {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("words");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("spoken");
        // The brackets go and "ESC" becomes "Esc", while "F3" and "F10" below keep their form.
        QTest::newRow("Ende") << "Ende                                <ESC>"
                              << "Ende"
                              << "Esc"
                              << "Ende, Esc";
        QTest::newRow("Startwerte Laden") << "Startwerte Laden ...        <F3>"
                                          << "Startwerte Laden ..."
                                          << "F3"
                                          << "Startwerte Laden ..., F3";
        QTest::newRow("Startwerte Speichern") << "Startwerte Speichern ...  <F2>"
                                              << "Startwerte Speichern ..."
                                              << "F2"
                                              << "Startwerte Speichern ..., F2";
        QTest::newRow("Eingabe, two-digit key") << "Eingabe ...    <F10>"
                                                << "Eingabe ..."
                                                << "F10"
                                                << "Eingabe ..., F10";
        // The comma inside the words is no separator. Without a key the spoken text is the words
        // alone, with no comma added at the end.
        QTest::newRow("no key") << "Schaubilder Farbe, Strichbreite ..."
                                << "Schaubilder Farbe, Strichbreite ..."
                                << ""
                                << "Schaubilder Farbe, Strichbreite ...";
        // Runs of blanks shrink to one and those at both ends go, also where no key follows.
        QTest::newRow("blanks inside and around collapse") << "  Info   ... "
                                                           << "Info ..."
                                                           << ""
                                                           << "Info ...";
        // Brackets with nothing between them name no key, so they stay in the words and are spoken
        // with them.
        QTest::newRow("empty brackets are words") << "Leer <>"
                                                  << "Leer <>"
                                                  << ""
                                                  << "Leer <>";
    }
    void wordsAndKey() {
        QFETCH(QString, caption);
        QFETCH(QString, words);
        QFETCH(QString, key);
        QFETCH(QString, spoken);
        const MenuCaptionParts parts = menuCaptionParts(caption.toStdString());
        QCOMPARE(QString::fromStdString(parts.words), words);
        QCOMPARE(QString::fromStdString(parts.key), key);
        QCOMPARE(QString::fromStdString(spokenMenuCaption(caption.toStdString())), spoken);
    }
};

QTEST_APPLESS_MAIN(MenuCaptionTest)
#include "tst_menu_caption.moc"

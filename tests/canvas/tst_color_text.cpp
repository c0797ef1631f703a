/*
 * Checks the conversion between a colour number and its "#rrggbb" text in both directions, and
 * that malformed text yields no colour. The number holds red in its lowest byte while the text
 * begins with red, so the byte order is reversed on the way.
 */
#include "core/canvas/color_text.h"

#include <QtTest>

using namespace zygora;

class ColorTextTest : public QObject {
    Q_OBJECT

private slots:
    void writtenAndReadBack_data();
    void writtenAndReadBack();
    void refused_data();
    void refused();
};

void ColorTextTest::writtenAndReadBack_data() {
    QTest::addColumn<uint>("color");
    QTest::addColumn<QString>("text");
    QTest::newRow("black") << 0x000000u << "#000000";
    QTest::newRow("red is the lowest byte") << 0x0000FFu << "#ff0000";
    QTest::newRow("blue is the third byte") << 0xFF0000u << "#0000ff";
    // Each byte is below 0x10, so a writer that drops leading zeros fails: 0x0A0B0C has red 0c,
    // green 0b and blue 0a.
    QTest::newRow("mixed, low digits") << 0x0A0B0Cu << "#0c0b0a";
    QTest::newRow("white") << 0xFFFFFFu << "#ffffff";
}

void ColorTextTest::writtenAndReadBack() {
    QFETCH(uint, color);
    QFETCH(QString, text);
    QCOMPARE(QString::fromStdString(hexColorText(color)), text);
    QCOMPARE(colorFromHexText(text.toStdString()), std::optional<Color>(color));
    // Writing gives lower-case digits, but reading must accept upper case too.
    QCOMPARE(colorFromHexText(text.toUpper().toStdString()), std::optional<Color>(color));
}

// "#ff00g0" and "#ff 000" have the full seven characters, so a length check alone does not refuse
// them; every digit has to be examined.
void ColorTextTest::refused_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << "";
    QTest::newRow("no hash") << "ff0000";
    QTest::newRow("too short") << "#ff000";
    QTest::newRow("too long") << "#ff00000";
    QTest::newRow("not a digit") << "#ff00g0";
    QTest::newRow("a blank") << "#ff 000";
    QTest::newRow("three digits") << "#f00";
}

void ColorTextTest::refused() {
    QFETCH(QString, text);
    QCOMPARE(colorFromHexText(text.toStdString()), std::nullopt);
}

QTEST_APPLESS_MAIN(ColorTextTest)
#include "tst_color_text.moc"

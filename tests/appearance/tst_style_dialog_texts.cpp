/*
 * Checks the spoken names of a style row's preview and width field, which depend on the row and on
 * the inheritance mode. A table pairs both inputs with the expected German texts, and one test
 * compares them.
 */
#include "core/appearance/style_dialog_texts.h"

#include <QtTest>

using namespace zygora;

// Lets the enum travel through the test table as a QVariant. The macro has to stand at global
// scope, hence the qualified name.
Q_DECLARE_METATYPE(zygora::InheritanceMode)

class StyleDialogTextsTest : public QObject {
    Q_OBJECT

private slots:
    void names_data();
    void names();
};

void StyleDialogTextsTest::names_data() {
    // Rows count from 0 here: 0 to 4 are the curves, 5 to 7 background, axes and text.
    QTest::addColumn<int>("row");
    QTest::addColumn<InheritanceMode>("mode");
    QTest::addColumn<QString>("previewName");
    QTest::addColumn<QString>("widthName"); // empty: the row has no width
    const auto dominant = InheritanceMode::DominantRecessive;
    const auto intermediate = InheritanceMode::Intermediate;
    QTest::newRow("allele A") << 0 << intermediate << "Vorschau Farbe h(A)"
                              << "Strichstärke h(A)";
    // Row 1 is the one where the mode shows best: h(a) when dominant, h(B) when intermediate.
    QTest::newRow("allele a") << 1 << dominant << "Vorschau Farbe h(a)"
                              << "Strichstärke h(a)";
    QTest::newRow("allele B") << 1 << intermediate << "Vorschau Farbe h(B)"
                              << "Strichstärke h(B)";
    QTest::newRow("Aa") << 3 << dominant << "Vorschau Farbe h(Aa)"
                        << "Strichstärke h(Aa)";
    QTest::newRow("BB") << 4 << intermediate << "Vorschau Farbe h(BB)"
                        << "Strichstärke h(BB)";
    QTest::newRow("background") << 5 << dominant << "Vorschau Hintergrund"
                                << "";
    QTest::newRow("axes, without the caption's blanks") << 6 << dominant << "Vorschau Achsen"
                                                        << "";
    QTest::newRow("text") << 7 << intermediate << "Vorschau Beschriftung"
                          << "";
}

void StyleDialogTextsTest::names() {
    QFETCH(int, row);
    QFETCH(InheritanceMode, mode);
    QFETCH(QString, previewName);
    QFETCH(QString, widthName);
    QCOMPARE(QString::fromStdString(stylePreviewName(row, mode)), previewName);
    // The width name is asked for only where the row has a width.
    if (!widthName.isEmpty())
        QCOMPARE(QString::fromStdString(styleWidthName(row, mode)), widthName);
}

QTEST_APPLESS_MAIN(StyleDialogTextsTest)
#include "tst_style_dialog_texts.moc"

/*
 * Drives the chart style dialog through its real widgets and checks both what it shows and what it
 * writes back. A fixture owns the style, the inheritance mode and the dialog built on them; tests
 * change the first two, open the dialog, click or type, and then read captions, width fields and
 * grabbed preview pixels. Colour choosers are modal, so their answers are queued before the click
 * that opens them. Several tests open the same dialog twice, because opening is the moment when it
 * takes over the style and mode anew.
 */
#include "desktop/appearance/chart_style_dialog.h"

#include "desktop/canvas/qt_color.h"

#include <QApplication>
#include <QColorDialog>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

#include <array>
#include <tuple>

using namespace zygora;

namespace {

// rgb() yields an opaque value, so it can be compared directly with a pixel of a grabbed image.
QRgb rgbOf(Color color) {
    return toQColor(color).rgb();
}

// Every value different from the defaults and from each other.
ChartStyle distinctStyle() {
    ChartStyle style;
    // Red sits in the lowest byte and blue in the third, so 0x00C00000 is a blue of 192 and
    // 0x000000C0 a red of 192.
    style.colorA = 0x00C00000;
    style.colorB = 0x000000C0;
    style.colorAA = 0x00008000;
    style.colorAB = 0x00800080;
    style.colorBB = 0x00008080;
    style.colorBackground = 0x00E0FFFF;
    style.colorAxes = 0x00404040;
    style.colorText = 0x000000FF;
    style.widthA = 1;
    style.widthB = 2;
    style.widthAA = 3;
    style.widthAB = 4;
    style.widthBB = 5;
    return style;
}

// Answers the colour chooser that the next command opens: sets a colour and confirms or
// cancels. Remembers the colour the chooser opened on.
class ColourChooserAnswer {
public:
    // Has to be constructed before the click that opens the chooser and must outlive it: the
    // queued lambda writes to this object. The zero timer fires only once an event loop runs,
    // which is the chooser's own loop inside the click.
    ColourChooserAnswer(QColor colour, bool confirm) {
        QTimer::singleShot(0, [this, colour, confirm] {
            auto *chooser = qobject_cast<QColorDialog *>(QApplication::activeModalWidget());
            // Without a modal colour chooser nothing is recorded: openedOn() stays an invalid
            // colour and wasNative() stays true, so checks on either of them fail.
            if (chooser == nullptr)
                return;
            isNative_ = chooser->testOption(QColorDialog::DontUseNativeDialog) == false;
            // Read before the next line replaces the current colour with the answer.
            openedOn_ = chooser->currentColor();
            chooser->setCurrentColor(colour);
            auto *buttons = chooser->findChild<QDialogButtonBox *>();
            // Clicking the button ends the chooser's event loop, so control returns to the test
            // that clicked the colour button.
            buttons->button(confirm ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel)->click();
        });
    }
    QColor openedOn() const { return openedOn_; }
    bool wasNative() const { return isNative_; }

private:
    QColor openedOn_;
    // Starts as true so that a chooser that never appeared cannot pass for Qt's own.
    bool isNative_ = true;
};

// Member order matters: style and mode are declared first because the dialog is constructed from
// them. Tests assign to them later and expect the next opening to show the new values.
struct StyleDialog {
    ChartStyle style = distinctStyle();
    InheritanceMode mode = InheritanceMode::DominantRecessive;
    TEinstellungen dialog{style, mode};

    // QDialog::open() returns at once, unlike exec(), so the test goes on in straight line while
    // the dialog is showing. Waiting for activation matters to the tests that send keys to the
    // focus widget.
    bool open() {
        dialog.open();
        return QTest::qWaitForWindowActive(&dialog);
    }
    QPushButton *button(const QString &name) const { return dialog.findChild<QPushButton *>(name); }
    QPushButton *colourButton(int row) const { return button("BitBtn" + QString::number(row)); }
    // Only rows 1 to 5 have a width field; for rows 6 to 8 the lookup gives null, so this must not
    // be called for them.
    QString widthText(int row) const {
        return dialog.findChild<QLineEdit *>("Edit" + QString::number(row))->text();
    }
    // Gives null for a row without a width, which layout() uses as its check.
    QWidget *spinButton(int row) const {
        return dialog.findChild<QWidget *>("SpinButton" + QString::number(row));
    }
    // The arrow is the object name of a tool button inside the row's spin button, "UpButton" or
    // "DownButton".
    void clickSpin(int row, const char *arrow) const {
        QTest::mouseClick(spinButton(row)->findChild<QToolButton *>(arrow), Qt::LeftButton);
    }
    // Pixel coordinates in the result are relative to the preview's own top left corner, and the
    // image is 90 by 25 pixels.
    QImage preview(int row) const {
        return dialog.findChild<QWidget *>("Image" + QString::number(row))->grab().toImage();
    }
    // Answers one chooser for the row and returns the colour it opened on. With confirm false the
    // colour is still set in the chooser but then cancelled, which is how tests check that it is
    // dropped.
    QColor chooseColour(int row, QColor colour, bool confirm) {
        ColourChooserAnswer answer(colour, confirm);
        colourButton(row)->click();
        // Without a window manager nobody hands the activation back to the dialog; the keyboard
        // cases check that it has it.
        dialog.activateWindow();
        // The result is ignored on purpose: a missing activation does not fail here, only in the
        // cases that depend on it.
        std::ignore = QTest::qWaitFor([this] { return QApplication::activeWindow() == &dialog; });
        return answer.openedOn();
    }
    // How many pixels of column 45 of a curve preview carry the colour: the line's width.
    int sampleLineWidth(int row, Color color) const {
        const QImage image = preview(row);
        int count = 0;
        // Rows 0 and 24 are left out because the preview's frame runs there. A line of width 3
        // around row 12 covers rows 11 to 13 and gives 3.
        for (int y = 1; y < 24; ++y)
            count += image.pixel(45, y) == rgbOf(color);
        return count;
    }
};

} // namespace

// Qt Test runs the private slots as tests, and a slot with a matching _data slot runs once for
// each row of that data.
class ChartStyleDialogTest : public QObject {
    Q_OBJECT

private slots:
    void layout();
    void closingWithoutOkChangesNothing_data();
    void closingWithoutOkChangesNothing();
    void okWritesAllThirteenValues();
    void openingRefillsFromTheStyle();
    void spinButtons_data();
    void spinButtons();
    void widthOfNineStepsDownOneAtATime();
    void longWidthFromAFileShowsItsBeginning();
    void captionsFollowTheModeAtEachOpening();
    void cancelledColourChooserKeepsTheRowColour();
    void colourChooserOpensOnTheLastConfirmedColour();
    void previewsPaintTheWorkingStyle();
};

void ChartStyleDialogTest::layout() {
    StyleDialog f;
    QVERIFY(f.open());
    QCOMPARE(f.dialog.windowTitle(), QString("Einstellungen"));
    for (int row = 1; row <= 8; ++row) {
        // Rows are 32 pixels apart: row 1 starts at 56 and row 8 at 56 + 7 * 32 = 280. With a
        // height of 25 the last one ends above the buttons at 334.
        const int top = 56 + (row - 1) * 32;
        QCOMPARE(f.colourButton(row)->geometry(), QRect(32, top, 97, 25));
        QCOMPARE(f.dialog.findChild<QWidget *>("Image" + QString::number(row))->geometry(),
                 QRect(144, top, 90, 25));
        QCOMPARE(f.colourButton(row)->icon().isNull(), false);
        // The first five rows are the curves, with colour and width; background, axes and text
        // have a colour only, so their field and spin button must be absent.
        const bool hasWidth = row <= 5;
        QCOMPARE(f.spinButton(row) != nullptr, hasWidth);
        QCOMPARE(f.dialog.findChild<QLineEdit *>("Edit" + QString::number(row)) != nullptr,
                 hasWidth);
    }
    QVERIFY(f.dialog.findChild<QLineEdit *>("Edit1")->isReadOnly());
    QVERIFY(f.button("OKBtn")->isDefault());
    QCOMPARE(f.button("OKBtn")->geometry(), QRect(32, 334, 97, 27));
    QCOMPARE(f.button("CancelBtn")->geometry(), QRect(176, 334, 97, 27));
}

void ChartStyleDialogTest::closingWithoutOkChangesNothing_data() {
    QTest::addColumn<QString>("way");
    QTest::newRow("Abbrechen") << "Abbrechen";
    QTest::newRow("Esc") << "Esc";
    QTest::newRow("close box") << "close box";
}

// Edits two colours and two widths, leaves the dialog in the way the data row names, and checks
// that the style is untouched. The second opening then shows that the dropped edits do not linger
// in the dialog either.
void ChartStyleDialogTest::closingWithoutOkChangesNothing() {
    QFETCH(QString, way);
    StyleDialog f;
    const ChartStyle original = f.style;
    QVERIFY(f.open());
    f.chooseColour(1, Qt::green, true);
    f.chooseColour(6, Qt::green, true);
    f.clickSpin(2, "UpButton");
    f.clickSpin(5, "DownButton");
    // Proves that the edits reached the dialog. Otherwise an unchanged style at the end would say
    // nothing.
    QCOMPARE(f.widthText(2), QString("3"));
    QCOMPARE(f.preview(1).pixel(45, 12), qRgb(0, 255, 0));

    if (way == "Abbrechen")
        QTest::mouseClick(f.button("CancelBtn"), Qt::LeftButton);
    else if (way == "Esc") {
        // The choosers took the activation before, and the key goes to the application's focus
        // widget, so the dialog must be active again here.
        QCOMPARE(QApplication::activeWindow(), &f.dialog);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    } else
        f.dialog.close();

    QVERIFY(!f.dialog.isVisible());
    QCOMPARE(f.dialog.result(), int(QDialog::Rejected));
    QVERIFY(f.style == original);

    // Row 2 had been raised from 2 to 3 and row 5 lowered from 5 to 4; both must be back at their
    // stored widths.
    QVERIFY(f.open());
    QCOMPARE(f.widthText(2), QString("2"));
    QCOMPARE(f.widthText(5), QString("5"));
    QCOMPARE(f.preview(1).pixel(45, 12), rgbOf(original.colorA));
    QCOMPARE(f.preview(6).pixel(45, 12), rgbOf(original.colorBackground));
}

// Driven through exec(), as the main window shows the dialog.
void ChartStyleDialogTest::okWritesAllThirteenValues() {
    StyleDialog f;
    std::array<QColor, 8> chosen;
    for (int i = 0; i < 8; ++i)
        chosen[i] = QColor::fromHsv(i * 40, 255, 200);

    // exec() blocks until the dialog is closed, so the whole operation is queued first and runs
    // inside its event loop. The final click on OK is what lets exec() return.
    QTimer::singleShot(0, [&] {
        for (int row = 1; row <= 8; ++row)
            f.chooseColour(row, chosen[row - 1], true);
        f.clickSpin(1, "UpButton");
        f.clickSpin(2, "DownButton");
        f.clickSpin(3, "UpButton");
        f.clickSpin(4, "DownButton");
        f.clickSpin(5, "DownButton");
        QTest::mouseClick(f.button("OKBtn"), Qt::LeftButton);
    });
    QCOMPARE(f.dialog.exec(), int(QDialog::Accepted));

    const auto colorOf = [](const QColor &c) {
        // Packs red into the lowest byte, green above it and blue above that. The first chosen
        // colour, red 200, thus becomes 0x000000C8.
        return Color(c.red()) | Color(c.green()) << 8 | Color(c.blue()) << 16;
    };
    ChartStyle expected;
    expected.colorA = colorOf(chosen[0]);
    expected.colorB = colorOf(chosen[1]);
    expected.colorAA = colorOf(chosen[2]);
    expected.colorAB = colorOf(chosen[3]);
    expected.colorBB = colorOf(chosen[4]);
    expected.colorBackground = colorOf(chosen[5]);
    expected.colorAxes = colorOf(chosen[6]);
    expected.colorText = colorOf(chosen[7]);
    // The widths began as 1, 2, 3, 4 and 5. Up, Down, Up, Down, Down turn them into 2, 1, 4, 3 and
    // 4; the last goes down because 5 is as far as Up raises.
    expected.widthA = 2;
    expected.widthB = 1;
    expected.widthAA = 4;
    expected.widthAB = 3;
    expected.widthBB = 4;
    QVERIFY(f.style == expected);
}

// A chart style file may change the style between two openings.
void ChartStyleDialogTest::openingRefillsFromTheStyle() {
    StyleDialog f;
    QVERIFY(f.open());
    f.dialog.reject();

    f.style.colorAB = colorFuchsia;
    // A width of 9 lies beyond what the Up arrow can reach, but the dialog has to show it, paint
    // it and hand it back through OK unaltered.
    f.style.widthAB = 9;
    f.style.colorBackground = colorWhite;
    const ChartStyle loaded = f.style;
    QVERIFY(f.open());
    QCOMPARE(f.widthText(4), QString("9"));
    QCOMPARE(f.sampleLineWidth(4, colorFuchsia), 9);
    QCOMPARE(f.preview(6).pixel(45, 12), rgbOf(colorWhite));

    QTest::mouseClick(f.button("OKBtn"), Qt::LeftButton);
    QVERIFY(f.style == loaded);
}

// Up raises a width only below 5 and Down lowers it only above 1. Values outside that range, as a
// file may bring, are not pulled into it: 9 stays 9 on Up, and 0 goes to 1.
void ChartStyleDialogTest::spinButtons_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("step");
    QTest::addColumn<int>("expected");
    QTest::newRow("Up raises 3") << 3 << "Up click" << 4;
    QTest::newRow("Down lowers 3") << 3 << "Down click" << 2;
    QTest::newRow("Up key raises 3") << 3 << "Up key" << 4;
    QTest::newRow("Down key lowers 3") << 3 << "Down key" << 2;
    QTest::newRow("Up keeps 5") << 5 << "Up click" << 5;
    QTest::newRow("Down keeps 1") << 1 << "Down click" << 1;
    QTest::newRow("Up keeps 9 from a file") << 9 << "Up click" << 9;
    QTest::newRow("Up raises 0 from a file") << 0 << "Up click" << 1;
}

void ChartStyleDialogTest::spinButtons() {
    QFETCH(int, width);
    QFETCH(QString, step);
    QFETCH(int, expected);
    StyleDialog f;
    // Set before opening, because that is when the dialog takes over the style.
    f.style.widthAA = width;
    QVERIFY(f.open());

    // The step names the direction first and the means last, so "Up key" focuses the spin button
    // and sends the Up key, while "Up click" clicks the arrow.
    if (step.endsWith("click")) {
        f.clickSpin(3, step.startsWith("Up") ? "UpButton" : "DownButton");
    } else {
        f.spinButton(3)->setFocus();
        QCOMPARE(QApplication::focusWidget(), f.spinButton(3));
        QTest::keyClick(QApplication::focusWidget(),
                        step.startsWith("Up") ? Qt::Key_Up : Qt::Key_Down);
    }

    QCOMPARE(f.widthText(3), QString::number(expected));
    if (expected >= 1)
        QCOMPARE(f.sampleLineWidth(3, f.style.colorAA), expected);
    QTest::mouseClick(f.button("OKBtn"), Qt::LeftButton);
    QCOMPARE(f.style.widthAA, expected);
}

// "-10" must not read as "10": the leftmost ink in the field is the minus sign, a short
// horizontal stroke, not the tall stem of the "1".
void ChartStyleDialogTest::longWidthFromAFileShowsItsBeginning() {
    StyleDialog f;
    f.style.widthA = -10;
    QVERIFY(f.open());
    QCOMPARE(f.widthText(1), QString("-10"));
    const QImage field = f.dialog.findChild<QLineEdit *>("Edit1")->grab().toImage();
    // Sampled near the top edge as the reference colour; a pixel that differs from it counts as
    // ink.
    const QRgb background = field.pixel(field.width() / 2, 2);
    // The margins of 2 columns and 3 rows keep the field's border out of the count.
    for (int x = 2; x < field.width() - 2; ++x) {
        int inkedRows = 0;
        for (int y = 3; y < field.height() - 3; ++y)
            inkedRows += field.pixel(x, y) != background;
        if (inkedRows == 0)
            continue;
        // Only the first inked column decides, and the test returns after it. A minus sign inks at
        // most two rows there, while the stem of a "1" would ink more.
        QVERIFY2(inkedRows <= 2,
                 qPrintable(QString("column %1 has %2 inked rows").arg(x).arg(inkedRows)));
        return;
    }
    QFAIL("the field shows no text");
}

void ChartStyleDialogTest::widthOfNineStepsDownOneAtATime() {
    StyleDialog f;
    f.style.widthB = 9;
    QVERIFY(f.open());
    QCOMPARE(f.widthText(2), QString("9"));

    // From 9 the arrow Down passes through 8, 7, 6 and 5 instead of jumping to the limit. Up does
    // nothing at 9, 7 and 5 and works again only once the width has dropped to 4.
    const QList<QPair<const char *, QString>> steps = {
        {"UpButton", "9"}, {"DownButton", "8"}, {"DownButton", "7"},
        {"UpButton", "7"}, {"DownButton", "6"}, {"DownButton", "5"},
        {"UpButton", "5"}, {"DownButton", "4"}, {"UpButton", "5"},
    };
    for (const auto &[arrow, shown] : steps) {
        f.clickSpin(2, arrow);
        QCOMPARE(f.widthText(2), shown);
    }
}

void ChartStyleDialogTest::captionsFollowTheModeAtEachOpening() {
    StyleDialog f;
    // The blanks after "Achsen" belong to the caption and are compared exactly.
    const QStringList common = {"Hintergrund", "Achsen       ", "Beschriftung"};
    const QStringList dominant =
        QStringList{"Farbe h(A)", "Farbe h(a)", "Farbe h(AA)", "Farbe h(Aa)", "Farbe h(aa)"} +
        common;
    const QStringList intermediate =
        QStringList{"Farbe h(A)", "Farbe h(B)", "Farbe h(AA)", "Farbe h(AB)", "Farbe h(BB)"} +
        common;
    const auto captions = [&f] {
        QStringList found;
        for (int row = 1; row <= 8; ++row)
            found << f.colourButton(row)->text();
        return found;
    };

    QVERIFY(f.open());
    QCOMPARE(captions(), dominant);
    f.dialog.reject();

    f.mode = InheritanceMode::Intermediate;
    // Changing the mode alone leaves the captions as they were; the next opening brings them up to
    // date.
    QCOMPARE(captions(), dominant);
    QVERIFY(f.open());
    QCOMPARE(captions(), intermediate);
    f.dialog.reject();

    f.mode = InheritanceMode::DominantRecessive;
    QVERIFY(f.open());
    QCOMPARE(captions(), dominant);
}

// Cancels one chooser on a curve row and one on the text row. OK afterwards writes the working
// values back, so a colour that had slipped through would show in the style.
void ChartStyleDialogTest::cancelledColourChooserKeepsTheRowColour() {
    StyleDialog f;
    const ChartStyle original = f.style;
    QVERIFY(f.open());

    f.chooseColour(3, Qt::green, false);
    f.chooseColour(8, Qt::green, false);

    QCOMPARE(f.preview(3).pixel(45, 12), rgbOf(original.colorAA));
    QCOMPARE(f.sampleLineWidth(3, original.colorAA), 3);
    QTest::mouseClick(f.button("OKBtn"), Qt::LeftButton);
    QVERIFY(f.style == original);
}

void ChartStyleDialogTest::colourChooserOpensOnTheLastConfirmedColour() {
    StyleDialog f;
    QVERIFY(f.open());

    // Uses the answer object directly instead of chooseColour(), because wasNative() is needed as
    // well.
    ColourChooserAnswer first(Qt::green, true);
    f.colourButton(1)->click();
    QVERIFY2(!first.wasNative(),
             "the colour chooser must be Qt's own, to look the same everywhere");
    // White, not the row's own colour, is the starting point of a new dialog, whatever earlier
    // tests confirmed in theirs.
    QCOMPARE(first.openedOn(), QColor(Qt::white));

    // The chooser's starting colour is shared by the rows: green confirmed in row 1 appears in row
    // 2. The red cancelled there is not remembered, so row 7 still opens on green.
    QCOMPARE(f.chooseColour(2, Qt::red, false), QColor(Qt::green));
    QCOMPARE(f.chooseColour(7, Qt::blue, true), QColor(Qt::green));
    f.dialog.reject();

    QVERIFY(f.open());
    // The blue confirmed in row 7 is kept even though the dialog itself was rejected and opened
    // again.
    QCOMPARE(f.chooseColour(4, Qt::red, false), QColor(Qt::blue));
}

void ChartStyleDialogTest::previewsPaintTheWorkingStyle() {
    StyleDialog f;
    QVERIFY(f.open());
    const QRgb white = qRgb(255, 255, 255);
    const QRgb black = qRgb(0, 0, 0);

    const QImage widest = f.preview(5);
    QCOMPARE(widest.pixel(0, 0), black);
    QCOMPARE(widest.pixel(89, 24), black);
    QCOMPARE(widest.pixel(1, 1), white);
    QCOMPARE(widest.pixel(45, 9), white);
    // Width 5 centred on row 12 covers rows 10 to 14, with white directly above and below.
    for (int y = 10; y <= 14; ++y)
        QCOMPARE(widest.pixel(45, y), rgbOf(f.style.colorBB));
    QCOMPARE(widest.pixel(45, 15), white);
    // The line runs from 30 to 60, its round ends half the pen width beyond.
    QCOMPARE(widest.pixel(27, 12), white);
    QCOMPARE(widest.pixel(28, 12), rgbOf(f.style.colorBB));
    QCOMPARE(widest.pixel(61, 12), rgbOf(f.style.colorBB));
    QCOMPARE(widest.pixel(62, 12), white);

    QCOMPARE(f.preview(6).pixel(45, 12), rgbOf(f.style.colorBackground));
    QCOMPARE(f.preview(6).pixel(0, 12), black);
    QCOMPARE(f.sampleLineWidth(7, f.style.colorAxes), 1);

    const QImage text = f.preview(8);
    int textPixels = 0;
    for (int y = 7; y < 24; ++y)
        for (int x = 35; x < 60; ++x)
            textPixels += text.pixel(x, y) == rgbOf(f.style.colorText);
    // The shape of the digits depends on the font, and blended edge pixels do not match the exact
    // colour, so a low threshold is used instead of an exact count.
    QVERIFY(textPixels > 10);

    f.chooseColour(5, Qt::green, true);
    // A new colour must keep the width of the line: still five rows, now in green.
    QCOMPARE(f.sampleLineWidth(5, 0x0000FF00), 5);
}

// Creates a QApplication, without which no widget can be built. The .moc include after it is
// needed because the Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(ChartStyleDialogTest)
#include "tst_chart_style_dialog.moc"

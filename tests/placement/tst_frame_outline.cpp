// Where a window's outer frame goes on a screen's free area, before any window system is asked.
#include "desktop/widgets/frame_placement.h"

#include <QtTest>

#include <optional>

// Lets a table column hold an optional position; an empty one asks for centring.
Q_DECLARE_METATYPE(std::optional<QPoint>)

class FrameOutlineTest : public QObject {
    Q_OBJECT

private slots:
    void staysOnTheScreen_data() {
        QTest::addColumn<QRect>("screen");
        QTest::addColumn<std::optional<QPoint>>("topLeft");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QRect>("expected");
        const QRect whole(0, 0, 1024, 768);
        // The area starts 24 down and is 744 high, so it ends at 768 like the whole screen; only
        // the top limit differs.
        const QRect belowPanel(0, 24, 1024, 744);
        const QSize main(792, 550);
        QTest::newRow("fits where asked")
            << whole << std::optional(QPoint(4, 6)) << main << QRect(4, 6, 792, 550);
        QTest::newRow("touches the right edge")
            << whole << std::optional(QPoint(232, 0)) << main << QRect(232, 0, 792, 550);
        // 233 + 792 = 1025 is one past the right edge at 1024, so the frame moves left to 232 and
        // keeps its size.
        QTest::newRow("crosses the right edge by one")
            << whole << std::optional(QPoint(233, 0)) << main << QRect(232, 0, 792, 550);
        QTest::newRow("crosses the right edge far")
            << whole << std::optional(QPoint(900, 10)) << main << QRect(232, 10, 792, 550);
        QTest::newRow("touches the bottom edge")
            << whole << std::optional(QPoint(10, 218)) << main << QRect(10, 218, 792, 550);
        QTest::newRow("crosses the bottom edge by one")
            << whole << std::optional(QPoint(10, 219)) << main << QRect(10, 218, 792, 550);
        QTest::newRow("crosses both far edges")
            << whole << std::optional(QPoint(2000, 2000)) << main << QRect(232, 218, 792, 550);
        QTest::newRow("left of and above the screen")
            << whole << std::optional(QPoint(-50, -20)) << main << QRect(0, 0, 792, 550);
        // A frame that exceeds the area in both directions is cut to the area's size and starts at
        // its corner.
        QTest::newRow("larger than the screen")
            << whole << std::optional(QPoint(4, 6)) << QSize(1200, 900) << whole;
        QTest::newRow("as wide as the screen, asked further right")
            << whole << std::optional(QPoint(5, 0)) << QSize(1024, 100) << QRect(0, 0, 1024, 100);
        QTest::newRow("below a top panel")
            << belowPanel << std::optional(QPoint(4, 6)) << main << QRect(4, 24, 792, 550);
        // 30 + 740 = 770 passes the bottom at 768, so the frame moves up to 28, which is still
        // below the panel's 24.
        QTest::newRow("below a top panel, crossing the bottom")
            << belowPanel << std::optional(QPoint(0, 30)) << QSize(792, 740)
            << QRect(0, 28, 792, 740);
        // Only the height is too large: it is cut from 768 to 744, while the width stays 792.
        QTest::newRow("taller than the area below a top panel")
            << belowPanel << std::optional(QPoint(0, 0)) << QSize(792, 768)
            << QRect(0, 24, 792, 744);
        // Half the space left over on each axis: (1024 - 618) / 2 = 203 and (768 - 486) / 2 = 141.
        QTest::newRow("centred") << whole << std::optional<QPoint>() << QSize(618, 486)
                                 << QRect(203, 141, 618, 486);
    }
    void staysOnTheScreen() {
        QFETCH(QRect, screen);
        QFETCH(std::optional<QPoint>, topLeft);
        QFETCH(QSize, size);
        QFETCH(QRect, expected);
        // The last argument is the current size. It differs from every size asked for, so a result
        // that used it instead would fail.
        QCOMPARE(placedOutline(screen, {topLeft, size}, QSize(10, 10)), expected);
    }

    // Without a requested size the current 320 x 411 counts, and the position is limited with it:
    // 1024 - 320 = 704 and 768 - 411 = 357.
    void keepsTheCurrentSizeWhereNoneIsAsked() {
        const QRect screen(0, 0, 1024, 768);
        QCOMPARE(placedOutline(screen, {QPoint(1000, 700), std::nullopt}, QSize(320, 411)),
                 QRect(704, 357, 320, 411));
    }
};

QTEST_APPLESS_MAIN(FrameOutlineTest)

#include "tst_frame_outline.moc"

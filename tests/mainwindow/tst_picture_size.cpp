/*
 * Runs pictureSizeFor over a table of outer window sizes and compares the width and height it
 * returns with the expected picture. The rows pin the rounding, ties included.
 */
#include "core/charts/picture_size.h"

#include <QtTest>

using namespace zygora;

class PictureSizeTest : public QObject {
    Q_OBJECT

private slots:
    // Nine tenths of the outer width and eight tenths of the outer height, rounded half to even.
    void pictureFollowsTheOuterSize_data() {
        QTest::addColumn<int>("windowWidth");
        QTest::addColumn<int>("windowHeight");
        QTest::addColumn<int>("pictureWidth");
        QTest::addColumn<int>("pictureHeight");
        QTest::newRow("design size") << 792 << 550 << 713 << 440;
        QTest::newRow("441.6 rounds up, 715.5 to even 716") << 795 << 552 << 716 << 442;
        // 785 * 0.9 = 706.5 tells the two tie rules apart: rounding half up would give 707, while
        // 715.5 in the row before gives 716 under either rule.
        QTest::newRow("706.5 to even 706, 445.6 rounds up") << 785 << 557 << 706 << 446;
        QTest::newRow("442.4 rounds down") << 790 << 553 << 711 << 442;
    }
    void pictureFollowsTheOuterSize() {
        QFETCH(int, windowWidth);
        QFETCH(int, windowHeight);
        const PictureSize size = pictureSizeFor(windowWidth, windowHeight);
        QTEST(size.width, "pictureWidth");
        QTEST(size.height, "pictureHeight");
    }
};

QTEST_APPLESS_MAIN(PictureSizeTest)
#include "tst_picture_size.moc"

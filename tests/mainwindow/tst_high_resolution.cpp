// Run with two device pixels per pixel (QT_SCALE_FACTOR=2).
#include "canvas/enlarged_bitmap.h"
#include "canvas/pixel_colours.h"
#include "main_window_driver.h"

#include <QScrollBar>
#include <QtTest>

class HighResolutionTest : public QObject {
    Q_OBJECT

private:
    ShownMainWindow window;

private slots:
    void init() { QVERIFY(window.open()); }
    void cleanup() { window.close(); }

    // The window keeps its sizes in pixels; the picture holds twice as many device pixels each
    // way and is shown one to one on them.
    void pictureHasTheScreensResolution() {
        QCOMPARE(window.form->devicePixelRatioF(), 2.0);
        QCOMPARE(window.ui->Image1->size(), QSize(713, 440));
        QCOMPARE(window.form->picture().size(), QSize(2 * 713, 2 * 440));
        QCOMPARE(window.form->picture().devicePixelRatio(), 2.0);
        QVERIFY(!drawnInBlocks(window.form->picture(), black)); // the prompt's letters

        const QImage shown =
            window.ui->Image1->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(shown.size(), window.form->picture().size());
        QCOMPARE(shown, window.form->picture());
    }

    void toolButtonPicturesHaveDevicePixelsToo() {
        for (const QToolButton *button : window.ui->Panel1->findChildren<QToolButton *>())
            QVERIFY2(button->icon().availableSizes().contains(QSize(40, 40)),
                     qPrintable(button->objectName()));
    }

    // A run whose allele A rises: its curve, the frame and the texts are drawn with device
    // pixels, not as an enlarged bitmap.
    void chartIsDrawnWithDevicePixels() {
        enterStartValues(*window.form, [](const StartValueDialogUi &dialog) {
            dialog.CheckBox1->setChecked(false);
            dialog.ScrollBar8->setValue(0); // aa leaves no offspring
        });
        const QImage &picture = window.form->picture();
        QCOMPARE(picture.size(), QSize(2 * 713, 2 * 440));
        QVERIFY(window.form->runState().history.frequencyA[20] > 0.9);
        int curvePixels = 0;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                curvePixels += picture.pixel(x, y) == blue;
        QVERIFY(curvePixels > 2 * 563); // the curve of A runs the length of the axis
        QVERIFY2(!drawnInBlocks(picture, blue), "curve of A");
        QVERIFY2(!drawnInBlocks(picture, black), "frame and texts");

        window.form->resize(800, 600); // the surface follows the picture at the same resolution
        QCOMPARE(window.form->picture().size(), 2 * window.ui->Image1->size());
        QVERIFY(!drawnInBlocks(window.form->picture(), black));
    }
};

int main(int argc, char *argv[]) {
    return runWithGermanQt<HighResolutionTest>(argc, argv);
}
#include "tst_high_resolution.moc"

/*
 * Tests the info dialog, where a double click on the dedication shows a date until a half-second
 * timer hides it again. The same timer also runs once from the dialog's creation, so the tests
 * that click first wait until it has stopped. The tests reach labels, button and timer by their
 * object names; a renamed one makes findChild return null. OpenInfoDialog gathers the parts that
 * several tests share and shows the dialog without blocking.
 */
#include "desktop/info/info_dialog.h"
#include "desktop/info/program_icon.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

namespace {

// The longest wait in milliseconds. The QTRY macros go on as soon as their condition holds, so a
// large value costs time only when a test fails.
constexpr int timerSlack = 2000;

// The dialog has to stay the first member: members are set up in the order of declaration, and the
// pointers below are looked up in it. They belong to the dialog and need no delete.
struct OpenInfoDialog {
    Tdia_zygora2 dialog;
    QLabel *date = dialog.findChild<QLabel *>("Label3");
    QLabel *dedication = dialog.findChild<QLabel *>("Label4");
    QTimer *timer = dialog.findChild<QTimer *>("Timer1");

    OpenInfoDialog() { dialog.show(); }
};

} // namespace

class InfoDialogTest : public QObject {
    Q_OBJECT

private slots:
    void timerRunsFromCreationAndStopsAtItsFirstTick();
    void opensOnOkWithPictureAndHiddenDate();
    void doubleClickShowsDateForHalfASecond();
    void singleClickDoesNothing();
    void secondDoubleClickDoesNotProlongTheDate();
    void dateIsHiddenAtEveryOpening();
    void closes_data();
    void closes();
};

void InfoDialogTest::timerRunsFromCreationAndStopsAtItsFirstTick() {
    // Not shown on purpose: the timer has to run from creation, not from the first showing.
    Tdia_zygora2 dialog;
    auto *timer = dialog.findChild<QTimer *>("Timer1");
    QVERIFY(timer->isActive());
    QCOMPARE(timer->interval(), 500);
    QTRY_VERIFY_WITH_TIMEOUT(!timer->isActive(), timerSlack);
    // isHidden and not !isVisible: in a dialog that isn't shown no label is visible, while
    // isHidden tells that this one was hidden itself.
    QVERIFY(dialog.findChild<QLabel *>("Label3")->isHidden());
}

void InfoDialogTest::opensOnOkWithPictureAndHiddenDate() {
    OpenInfoDialog info;
    // Before the window is active, focusWidget() can be null and the comparison of the focus would
    // fail.
    QVERIFY(QTest::qWaitForWindowActive(&info.dialog));
    QCOMPARE(QApplication::focusWidget(), info.dialog.findChild<QPushButton *>("OKButton"));
    QCOMPARE(info.dialog.size(), QSize(361, 272));
    QCOMPARE(info.dialog.windowTitle(), QString("Info"));
    QVERIFY(info.date->isHidden());

    const QPixmap picture = info.dialog.findChild<QLabel *>("ProgramIcon")->pixmap();
    QVERIFY(!picture.isNull());
    QCOMPARE(picture.size(), QSize(32, 32));
    QVERIFY(!zygoraIcon().isNull());
}

void InfoDialogTest::doubleClickShowsDateForHalfASecond() {
    OpenInfoDialog info;
    // While the first run from creation still goes on, its tick could hide the date too early.
    QTRY_VERIFY_WITH_TIMEOUT(!info.timer->isActive(), timerSlack);

    QElapsedTimer clock;
    clock.start();
    QTest::mouseDClick(info.dedication, Qt::LeftButton);
    QVERIFY(info.date->isVisible());
    QCOMPARE(info.date->text(), QString("24.10.2006"));
    QTRY_VERIFY_WITH_TIMEOUT(info.date->isHidden(), timerSlack);
    // 50 ms less than the interval, because Qt's coarse timers may fire up to 5 percent early. The
    // clock starts before the click, so it can't measure too little.
    QVERIFY(clock.elapsed() >= 450);
    QVERIFY(!info.timer->isActive());
}

void InfoDialogTest::singleClickDoesNothing() {
    OpenInfoDialog info;
    QTRY_VERIFY_WITH_TIMEOUT(!info.timer->isActive(), timerSlack);
    QTest::mouseClick(info.dedication, Qt::LeftButton);
    QVERIFY(info.date->isHidden());
    // An idle timer shows that the click didn't start a half second either.
    QVERIFY(!info.timer->isActive());
}

void InfoDialogTest::secondDoubleClickDoesNotProlongTheDate() {
    OpenInfoDialog info;
    QTRY_VERIFY_WITH_TIMEOUT(!info.timer->isActive(), timerSlack);

    QTest::mouseDClick(info.dedication, Qt::LeftButton);
    QTest::qWait(200);
    QVERIFY2(info.date->isVisible(), "the date went before its half second was over");
    // After 200 of 500 ms about 300 are left. A restart by the second double click would bring
    // this back to about 500 and fail the comparison below.
    const int remainingBefore = info.timer->remainingTime();
    QTest::mouseDClick(info.dedication, Qt::LeftButton);
    QVERIFY(info.timer->remainingTime() <= remainingBefore);
    QTRY_VERIFY_WITH_TIMEOUT(info.date->isHidden(), timerSlack);
}

void InfoDialogTest::dateIsHiddenAtEveryOpening() {
    OpenInfoDialog info;
    QTRY_VERIFY_WITH_TIMEOUT(!info.timer->isActive(), timerSlack);
    QTest::mouseDClick(info.dedication, Qt::LeftButton);
    QVERIFY(info.date->isVisible());

    // Closes the dialog while the date is still showing, then opens the same object again; the
    // date must be gone at once, without waiting for the timer.
    info.dialog.reject();
    info.dialog.show();
    QVERIFY(info.date->isHidden());
}

void InfoDialogTest::closes_data() {
    QTest::addColumn<QString>("way");
    QTest::newRow("Esc") << "Esc";
    QTest::newRow("Enter") << "Enter";
    QTest::newRow("Return") << "Return";
    QTest::newRow("OK button") << "OK";
    QTest::newRow("close box") << "close box";
}

void InfoDialogTest::closes() {
    QFETCH(QString, way);
    OpenInfoDialog info;
    QVERIFY(QTest::qWaitForWindowActive(&info.dialog));

    // Keys go to the widget with the focus, as they would from a keyboard. Key_Enter is the one on
    // the number pad, Key_Return the main one.
    if (way == "Esc")
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    else if (way == "Enter")
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter);
    else if (way == "Return")
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    else if (way == "OK")
        QTest::mouseClick(info.dialog.findChild<QPushButton *>("OKButton"), Qt::LeftButton);
    else
        info.dialog.close();

    // Checked without waiting: each way has to close the dialog before its call returns.
    QVERIFY(!info.dialog.isVisible());
}

QTEST_MAIN(InfoDialogTest)
#include "tst_info_dialog.moc"

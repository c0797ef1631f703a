/*
 * Checks how computeInBackground treats the user interface while work runs elsewhere: whether a
 * progress dialog shows, what happens to input, and what comes back on completion or cancel. The
 * call holds the test until it returns, so whatever has to happen meanwhile is set up beforehand
 * as a timer or as a step for the next modal widget. Work of uncertain length is held open by a
 * shared flag, which lets a test decide when it ends instead of guessing at times.
 */
#include "desktop/widgets/background_work.h"
#include "modal_answer.h"

#include <QProgressDialog>
#include <QPushButton>
#include <QtTest>
#include <qpa/qwindowsysteminterface.h>

#include <atomic>
#include <chrono>
#include <thread>

using namespace zygora;

namespace {

// Work that lasts until the test lets it end, and says whether it has.
struct HeldWork {
    // Shared pointers, because cancelled work goes on after the call has returned and must still
    // find its flags.
    std::shared_ptr<std::atomic<bool>> released = std::make_shared<std::atomic<bool>>(false);
    std::shared_ptr<std::atomic<bool>> ended = std::make_shared<std::atomic<bool>>(false);

    std::function<int()> work() const {
        // Copies the pointers rather than capturing the struct, so the function doesn't depend on
        // the HeldWork object staying alive.
        return [released = released, ended = ended] {
            while (!*released)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            *ended = true;
            return 42;
        };
    }
};

} // namespace

class BackgroundWorkTest : public QObject {
    Q_OBJECT

private slots:
    void quickWorkGivesItsResultWithoutADialog() {
        QWidget window;
        window.show();
        bool dialogSeen = false;
        auto *watch = new QTimer(&window);
        // Once true the flag stays true, so a dialog that shows only briefly is still noticed.
        connect(watch, &QTimer::timeout,
                [&] { dialogSeen = dialogSeen || QApplication::activeModalWidget(); });
        watch->start(1);
        const auto result = computeInBackground<int>(&window, "Rechnen", [] { return 7; });
        QCOMPARE(result, std::optional<int>(7));
        QVERIFY(!dialogSeen);
        // Looks for a hidden dialog as well, which the check for an active modal widget would
        // miss.
        QVERIFY(!window.findChild<QProgressDialog *>());
    }

    // A click that the window system delivers while a short work runs waits until the work has
    // ended: the program shows the work's outcome before it reacts to anything else.
    void inputDuringAShortWorkWaitsForItsEnd() {
        QWidget window;
        auto *button = new QPushButton("Los", &window);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        bool returned = false;
        bool clickedBeforeReturn = false;
        int clicks = 0;
        connect(button, &QPushButton::clicked, [&] {
            ++clicks;
            clickedBeforeReturn = !returned;
        });
        // Due after 10 ms, well inside the 50 ms the work sleeps. The events enter the window
        // system's queue, as real input does; QTest::mouseClick would deliver them directly and
        // leave nothing to hold back.
        QTimer::singleShot(10, [&] {
            const QPointF at = button->mapTo(&window, button->rect().center());
            const QPointF global = window.mapToGlobal(at);
            for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease})
                QWindowSystemInterface::handleMouseEvent<
                    QWindowSystemInterface::AsynchronousDelivery>(
                    window.windowHandle(), at, global,
                    type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                    Qt::LeftButton, type);
        });
        const auto result = computeInBackground<int>(&window, "Rechnen", [] {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            return 7;
        });
        returned = true;
        QCOMPARE(result, std::optional<int>(7));
        // The held click arrives only when events are processed again, so this waits for it
        // instead of comparing at once.
        QTRY_COMPARE(clicks, 1);
        QVERIFY(!clickedBeforeReturn);
    }

    // A long work shows its progress while the program's own timers go on, and its result
    // arrives once it ends.
    void longWorkShowsProgressAndGivesItsResult() {
        QWidget window;
        window.show();
        HeldWork held;
        int ticks = 0;
        QTimer ticking;
        connect(&ticking, &QTimer::timeout, [&] { ++ticks; });
        ticking.start(10);
        QString label;
        answerNextModal([&](QWidget *modal) {
            auto *progress = qobject_cast<QProgressDialog *>(modal);
            QVERIFY(progress);
            QCOMPARE(progress->objectName(), "BackgroundProgress");
            label = progress->labelText();
            // Counts from the moment the dialog is answered, which keeps the work running long
            // enough to be seen.
            QTimer::singleShot(100, [&] { *held.released = true; });
        });
        const auto result =
            computeInBackground<int>(&window, "Die Datei wird vorbereitet ...", held.work());
        QCOMPARE(result, std::optional<int>(42));
        QCOMPARE(label, "Die Datei wird vorbereitet ...");
        // At one tick every 10 ms, the 100 ms before release give about ten; asking for more than
        // five leaves room for a slow machine.
        QVERIFY(ticks > 5);
        QVERIFY(!QApplication::activeModalWidget());
    }

    // Cancel returns at once, without a result; the work ends unseen in the background.
    void cancelReturnsAtOnceAndTheWorkEndsUnseen() {
        QWidget window;
        window.show();
        HeldWork held;
        answerNextModal([](QWidget *modal) {
            auto *cancel = modal->findChild<QPushButton *>();
            QVERIFY(cancel);
            QCOMPARE(cancel->text(), "Abbrechen");
            QTest::mouseClick(cancel, Qt::LeftButton);
        });
        const auto result = computeInBackground<int>(&window, "Rechnen", held.work());
        QVERIFY(!result);
        // The work can't have ended, since nothing has released it yet. That proves the call
        // returned without waiting for it.
        QVERIFY(!*held.ended);
        *held.released = true;
        // Waits for the worker to finish, so that it doesn't run on into the end of the program.
        QTRY_VERIFY(*held.ended);
    }
};

QTEST_MAIN(BackgroundWorkTest)
#include "tst_background_work.moc"

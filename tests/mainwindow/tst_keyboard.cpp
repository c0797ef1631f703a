// The main window without a mouse: its keys wherever the focus is, the picture reached with
// Tab and shown as focused, its menu opened with the keys.
#include "main_window_driver.h"

#include <QAccessible>
#include <QMenu>
#include <QtTest>

namespace {

QWidget *focused() {
    return QApplication::focusWidget();
}

// A key as the keyboard gives it: to the window, which hands it to the control with the focus.
void press(QWidget &window, Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
    QTest::keyClick(window.windowHandle(), key, modifiers);
}

// Notes every modal window that opens while it lives, by its object name or else its title,
// and closes it as Esc would.
class ModalWatch {
public:
    ModalWatch() {
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            QWidget *modal = QApplication::activeModalWidget();
            if (!modal || !modal->isVisible())
                return;
            seen << (modal->objectName().isEmpty() ? modal->windowTitle() : modal->objectName());
            modal->close();
        });
        timer_.start(5);
    }
    QStringList seen;

private:
    QTimer timer_;
};

} // namespace

class KeyboardTest : public QObject {
    Q_OBJECT

private:
    ShownMainWindow window;
    std::unique_ptr<TForm1> &form = window.form;
    std::unique_ptr<MainWindowUi> &ui = window.ui;

    // Puts the focus on the window itself or, with Tab, on the picture.
    void focus(bool onPicture) {
        if (onPicture)
            press(*form, Qt::Key_Tab);
        QCOMPARE(focused(), onPicture ? ui->Image1 : static_cast<QWidget *>(form.get()));
    }

private slots:
    void init() {
        QVERIFY(window.open());
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
    }
    void cleanup() { window.close(); }

    // At start the window has the keys; Tab goes to the picture and on to the window again,
    // Shift+Tab back; a click on the picture leaves the focus where it is.
    void tabReachesThePicture() {
        QCOMPARE(focused(), form.get());
        QTest::mouseClick(ui->Image1, Qt::LeftButton, {}, QPoint(20, 20));
        QCOMPARE(focused(), form.get());
        press(*form, Qt::Key_Tab);
        QCOMPARE(focused(), ui->Image1);
        press(*form, Qt::Key_Tab);
        QCOMPARE(focused(), form.get());
        press(*form, Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(focused(), ui->Image1);
    }

    // The keys that open a window open it wherever the focus is; on the window, Shift+F10 is
    // F10 as ever.
    void keysOpenTheirWindowsWhereverTheFocusIs_data() {
        QTest::addColumn<bool>("onPicture");
        QTest::addColumn<Qt::Key>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<QString>("opened");
        const struct {
            const char *name;
            Qt::Key key;
            Qt::KeyboardModifiers modifiers;
            const char *opened;
        } keys[] = {
            {"F2", Qt::Key_F2, {}, "SaveDialog1"},   {"F3", Qt::Key_F3, {}, "OpenDialog1"},
            {"F10", Qt::Key_F10, {}, "dia_zygora1"}, {"F11", Qt::Key_F11, {}, "Bestätigung"},
            {"Esc", Qt::Key_Escape, {}, "Zygora"},
        };
        for (bool onPicture : {false, true})
            for (const auto &key : keys)
                QTest::addRow("%s on the %s", key.name, onPicture ? "picture" : "window")
                    << onPicture << key.key << key.modifiers << key.opened;
        QTest::newRow("Shift+F10 on the window")
            << false << Qt::Key_F10 << Qt::KeyboardModifiers{Qt::ShiftModifier} << "dia_zygora1";
    }
    void keysOpenTheirWindowsWhereverTheFocusIs() {
        QFETCH(bool, onPicture);
        QFETCH(Qt::Key, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(QString, opened);
        focus(onPicture);
        ModalWatch watch;
        press(*form, key, modifiers);
        QCOMPARE(watch.seen, QStringList{opened});
        QVERIFY(form->isVisible()); // Esc asked, and was answered no
    }

    // The keys that act at once do so wherever the focus is.
    void keysActWhereverTheFocusIs_data() {
        QTest::addColumn<bool>("onPicture");
        for (bool onPicture : {false, true})
            QTest::newRow(onPicture ? "on the picture" : "on the window") << onPicture;
    }
    void keysActWhereverTheFocusIs() {
        QFETCH(bool, onPicture);
        focus(onPicture);
        ModalWatch watch;
        press(*form, Qt::Key_F5);
        QCOMPARE(QAccessible::queryAccessibleInterface(ui->Image1)->text(QAccessible::Description),
                 "Leer");
        press(*form, Qt::Key_F9); // the drift switch is on at start
        QVERIFY(ui->Label1->isVisible());
        press(*form, Qt::Key_F4, Qt::AltModifier);
        QVERIFY(!form->isVisible());
        QCOMPARE(watch.seen, QStringList()); // ended without the closing question
    }

    // On the picture, the Menu key and Shift+F10 open its menu over it; closed, the menu gives
    // the focus back to the picture.
    void menuKeysOpenThePictureMenu_data() {
        QTest::addColumn<Qt::Key>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::newRow("Menu") << Qt::Key_Menu << Qt::KeyboardModifiers{};
        QTest::newRow("Shift+F10") << Qt::Key_F10 << Qt::KeyboardModifiers{Qt::ShiftModifier};
    }
    void menuKeysOpenThePictureMenu() {
        QFETCH(Qt::Key, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        focus(true);
        ModalWatch watch;
        press(*form, key, modifiers);
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        QVERIFY(menu);
        QCOMPARE(menu->objectName(), "PictureContextMenu");
        const QRect picture(ui->Image1->mapToGlobal(QPoint(0, 0)), ui->Image1->size());
        QVERIFY(picture.contains(menu->pos()));
        menu->close();
        QCOMPARE(focused(), ui->Image1);
        QCOMPARE(watch.seen, QStringList()); // Shift+F10 did not open the start values
    }

    // The frame around the picture lights up while the picture has the focus; the picture's
    // own pixels stay as they are, and without the focus the frame is as it was.
    void frameShowsThePicturesFocus() {
        const QImage unfocused = ui->Panel2->grab().toImage();
        const QRect border = unfocused.rect();
        const QRect inside = border.adjusted(2, 2, -2, -2);
        const QColor highlight = ui->Panel2->palette().color(QPalette::Highlight);

        QTest::mouseClick(ui->Image1, Qt::LeftButton, {}, QPoint(20, 20));
        QCOMPARE(ui->Panel2->grab().toImage(), unfocused);

        press(*form, Qt::Key_Tab);
        const QImage focusedLook = ui->Panel2->grab().toImage();
        QCOMPARE(focusedLook.copy(inside), unfocused.copy(inside));
        for (const QPoint &point :
             {border.topLeft(), border.bottomRight(), QPoint(1, border.center().y()),
              QPoint(border.right() - 1, 1), QPoint(border.center().x(), border.bottom() - 1)}) {
            QCOMPARE(focusedLook.pixelColor(point), highlight);
            QVERIFY(unfocused.pixelColor(point) != highlight);
        }

        press(*form, Qt::Key_Tab);
        QCOMPARE(ui->Panel2->grab().toImage(), unfocused);
    }
};

int main(int argc, char *argv[]) {
    return runWithGermanQt<KeyboardTest>(argc, argv);
}
#include "tst_keyboard.moc"

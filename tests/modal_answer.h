#pragma once

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <functional>

// Answers the next modal window (dialog, message box) as soon as it shows. Call it before
// the command that opens the window; the command's nested event loop runs the answer.
inline void answerNextModal(std::function<void(QWidget *)> answer) {
    auto *timer = new QTimer;
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [timer, answer] {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible())
            return;
        timer->stop();
        timer->deleteLater();
        answer(modal);
    });
    timer->start();
}

// What a message box said.
struct BoxSeen {
    QString title;
    QString text;
};

// Notes the next message box and closes it with its first button; any other modal window is
// closed, so that the test goes on and fails.
inline void noteAndCloseNextBox(BoxSeen &seen) {
    answerNextModal([&seen](QWidget *modal) {
        auto *box = qobject_cast<QMessageBox *>(modal);
        if (!box) {
            modal->close();
            return;
        }
        seen = {box->windowTitle(), box->text()};
        box->buttons().first()->click();
    });
}

// The button of a window by its caption, mnemonic ampersand included.
inline QAbstractButton *buttonWithText(QWidget *window, const QString &text) {
    for (QAbstractButton *button : window->findChildren<QAbstractButton *>())
        if (button->text() == text)
            return button;
    return nullptr;
}

// Clicks the button; a window without it is closed, so that the test goes on and fails.
inline void clickButton(QWidget *window, const QString &text) {
    if (QAbstractButton *button = buttonWithText(window, text)) {
        button->click();
        return;
    }
    window->close();
}

// Presses a save dialog's button "Speichern" with the name and folder it suggests; a dialog that
// stays open (nothing to save, or a pattern such as "*.csv" in the name field) is closed.
inline void pressSave(QWidget *dialog) {
    for (QAbstractButton *button : dialog->findChildren<QAbstractButton *>())
        if (button->text().remove('&') == "Speichern" && button->isEnabled()) {
            button->click();
            break;
        }
    if (dialog->isVisible())
        dialog->close();
}

// Types a path into a file dialog's name field and confirms it with Return. A file still
// selected in the list counts before the typed name; typing with the field focused, as a user
// does, drops that selection, but offscreen the field may not have the focus yet.
inline void typeFileName(QWidget *dialog, const QString &path) {
    auto *edit = dialog->findChild<QLineEdit *>("fileNameEdit");
    if (!edit) {
        dialog->close();
        return;
    }
    if (auto *files = dialog->findChild<QAbstractItemView *>("listView"))
        files->clearSelection();
    edit->setText(path);
    QTest::keyClick(edit, Qt::Key_Return);
}

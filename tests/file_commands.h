#pragma once

// Running the file commands of the main window as a user would.

#include "desktop/mainwindow/main_window.h"
#include "modal_answer.h"
#include "named_child.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QMenuBar>
#include <QMessageBox>
#include <QMetaType>
#include <QPointer>
#include <QStringList>
#include <QTest>
#include <QTimer>

// The four file commands of the main window.
enum class FileCommand { SaveStartValues, LoadStartValues, SaveChartStyle, LoadChartStyle };
Q_DECLARE_METATYPE(FileCommand)

// Starts the command as a user does: F2, F3, "Einstellungen" -> "Speichern ..." or "Laden ...".
inline void runFileCommand(TForm1 &form, FileCommand command) {
    switch (command) {
    case FileCommand::SaveStartValues:
        QTest::keyClick(&form, Qt::Key_F2);
        break;
    case FileCommand::LoadStartValues:
        QTest::keyClick(&form, Qt::Key_F3);
        break;
    case FileCommand::SaveChartStyle:
        child<QAction>(form.menuBar(), "Speichern1")->trigger();
        break;
    case FileCommand::LoadChartStyle:
        child<QAction>(form.menuBar(), "Laden1")->trigger();
        break;
    }
}

// While it lives, answers every modal window of the file commands: names `path` in a file
// dialog, confirms the replacing of an existing file, and notes every other box before it
// closes it. A file dialog that stays open after the name is typed is cancelled.
class FileCommandAnswers {
public:
    explicit FileCommandAnswers(const QString &path) : path_(path) {
        timer_.setInterval(5);
        // Each answer runs from a timer of its own: the modal window it opens next has to be
        // answered while it runs, and a timer does not fire again before its slot returns.
        QObject::connect(&timer_, &QTimer::timeout,
                         [this] { QTimer::singleShot(0, &timer_, [this] { answer(); }); });
        timer_.start();
    }

    // The texts of the boxes shown, in order.
    QStringList boxTexts() const { return boxTexts_; }
    // Whether a file dialog refused the typed name and had to be cancelled.
    bool dialogStayedOpen() const { return dialogStayedOpen_; }

private:
    void answer() {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible())
            return;
        if (auto *dialog = qobject_cast<QFileDialog *>(modal)) {
            if (dialog != typedInto_) {
                typedInto_ = dialog;
                typing_ = true;
                typeFileName(dialog, path_);
                typing_ = false;
            } else if (!typing_) {
                dialogStayedOpen_ = true;
                dialog->reject();
            }
            return;
        }
        if (auto *box = qobject_cast<QMessageBox *>(modal)) {
            if (QAbstractButton *yes = box->button(QMessageBox::Yes)) { // replace the file?
                yes->click();
                return;
            }
            boxTexts_ << box->text();
            box->buttons().first()->click();
            return;
        }
        modal->close();
    }

    QString path_;
    QTimer timer_;
    QStringList boxTexts_;
    QPointer<QFileDialog> typedInto_;
    bool typing_ = false;
    bool dialogStayedOpen_ = false;
};

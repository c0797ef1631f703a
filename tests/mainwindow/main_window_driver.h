#pragma once

// Driving the main window in tests as a user would.

#include "common/german_translation.h"
#include "mainwindow/main_window.h"
#include "modal_answer.h"
#include "startvalues/start_value_dialog.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QPushButton>
#include <QTimer>
#include <QTranslator>
#include <QtTest>

#include <functional>
#include <memory>

// A main window shown as at start-up; `close()` ends it at once, without the closing question.
struct ShownMainWindow {
    std::unique_ptr<TForm1> form;

    bool open() {
        form = std::make_unique<TForm1>();
        form->show();
        return QTest::qWaitForWindowExposed(form.get());
    }
    void close() {
        form->Ende1->trigger();
        form.reset();
    }
};

// Opens "Eingabe ..." and leaves the dialog with OK, after `adjust` has set its controls.
inline void enterStartValues(TForm1 &form, std::function<void(Tdia_zygora1 &)> adjust = {}) {
    answerNextModal([adjust](QWidget *modal) {
        auto *dialog = qobject_cast<Tdia_zygora1 *>(modal);
        if (adjust)
            adjust(*dialog);
        QTest::mouseClick(dialog->OKBtn, Qt::LeftButton);
    });
    form.Eingabe1->trigger();
}

// A run in which p stays 0.5: drift off, nothing else acting.
inline void enterConstantRun(TForm1 &form) {
    enterStartValues(form, [](Tdia_zygora1 &d) { d.CheckBox1->setChecked(false); });
}

// Opens "Schaubilder Farbe, Strichbreite ...", gives the curve of A the colour `colour` through
// its colour chooser and leaves the dialog by the button captioned `leaveBy`.
inline void chooseCurveAColour(TForm1 &form, QColor colour, const QString &leaveBy) {
    answerNextModal([colour, leaveBy](QWidget *dialog) {
        answerNextModal([colour, leaveBy, dialog](QWidget *chooser) {
            auto *colours = qobject_cast<QColorDialog *>(chooser);
            colours->setCurrentColor(colour);
            colours->accept();
            QTimer::singleShot(0, [leaveBy, dialog] { clickButton(dialog, leaveBy); });
        });
        dialog->findChild<QAbstractButton *>("BitBtn1")->click();
    });
    form.Schaubilder1->trigger();
}

// Runs a test object with Qt's own dialogs in German, as the program has them.
template <typename Test> int runWithGermanQt(int argc, char *argv[], bool quitOnLastWindow = true) {
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(quitOnLastWindow);
    QTranslator translator;
    installGermanQtTranslation(translator);
    Test test;
    return QTest::qExec(&test, argc, argv);
}

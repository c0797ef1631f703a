#pragma once

// Driving the main window in tests as a user would.

#include "core/status/status_bar_summary.h"
#include "desktop/mainwindow/main_window.h"
#include "desktop/startvalues/start_value_dialog.h"
#include "desktop/widgets/german_translation.h"
#include "modal_answer.h"
#include "named_child.h"
#include "start_value_dialog_ui.h"

#include <QColorDialog>
#include <QFrame>
#include <QLabel>
#include <QMenuBar>
#include <QStatusBar>
#include <QTimer>
#include <QToolButton>
#include <QTranslator>
#include <QtTest>

#include <array>
#include <functional>
#include <memory>

// The controls of a main window that tests work and read, found by their object names.
struct MainWindowUi {
    explicit MainWindowUi(const TForm1 &form) : form(form) {}

    const TForm1 &form; // declared first: the controls below are found in it

    QAction *StartwerteSpeichern1 = item("StartwerteSpeichern1");
    QAction *Ende1 = item("Ende1");
    QAction *Eingabe1 = item("Eingabe1");
    QAction *Dominantrezessiv1 = item("Dominantrezessiv1");
    QAction *Intermedir1 = item("Intermedir1");
    QAction *Allelfrequenzen1 = item("Allelfrequenzen1");
    QAction *Genotypfrequenzen1 = item("Genotypfrequenzen1");
    QAction *GrafikAllelfrequenzen2 = item("GrafikAllelfrequenzen2");
    QAction *GrafikGenotypfrequenzen2 = item("GrafikGenotypfrequenzen2");
    QAction *Schaubilder1 = item("Schaubilder1");
    QAction *Laden1 = item("Laden1");
    QAction *Speichern1 = item("Speichern1");
    QAction *Symbolleiste1 = item("Symbolleiste1");
    QAction *Hilfslinien1 = item("Hilfslinien1");
    QAction *Info1 = item("Info1");
    QFrame *Panel1 = onWindow<QFrame>("Panel1");
    QToolButton *SpeedButton1 = onWindow<QToolButton>("SpeedButton1");
    QToolButton *SpeedButton2 = onWindow<QToolButton>("SpeedButton2");
    QToolButton *SpeedButton3 = onWindow<QToolButton>("SpeedButton3");
    QToolButton *SpeedButton4 = onWindow<QToolButton>("SpeedButton4");
    QToolButton *SpeedButton5 = onWindow<QToolButton>("SpeedButton5");
    QToolButton *SpeedButton6 = onWindow<QToolButton>("SpeedButton6");
    QToolButton *SpeedButton7 = onWindow<QToolButton>("SpeedButton7");
    QToolButton *SpeedButton8 = onWindow<QToolButton>("SpeedButton8");
    QLabel *Label1 = onWindow<QLabel>("Label1");
    QFrame *Panel2 = onWindow<QFrame>("Panel2");
    QWidget *Image1 = onWindow<QWidget>("Image1");
    QTimer *Timer1 = child<QTimer>(&form, "Timer1", Qt::FindDirectChildrenOnly);
    std::array<QLabel *, zygora::statusPanelCount> statusPanels = findStatusPanels();
    Tdia_zygora1 *dia_zygora1 = child<Tdia_zygora1>(&form, "dia_zygora1");

private:
    QAction *item(const char *name) const { return child<QAction>(form.menuBar(), name); }
    template <typename T> T *onWindow(const char *name) const {
        return child<T>(form.centralWidget(), name);
    }
    std::array<QLabel *, zygora::statusPanelCount> findStatusPanels() const {
        std::array<QLabel *, zygora::statusPanelCount> panels{};
        for (std::size_t i = 0; i < panels.size(); ++i)
            panels[i] = child<QLabel>(form.statusBar(), QString("StatusPanel%1").arg(i));
        return panels;
    }
};

// A main window shown as at start-up; `close()` ends it at once, without the closing question.
struct ShownMainWindow {
    std::unique_ptr<TForm1> form;
    std::unique_ptr<MainWindowUi> ui;

    bool open() {
        form = std::make_unique<TForm1>();
        ui = std::make_unique<MainWindowUi>(*form);
        form->show();
        return QTest::qWaitForWindowExposed(form.get());
    }
    void close() {
        ui->Ende1->trigger();
        ui.reset();
        form.reset();
    }
};

// Opens "Eingabe ..." and leaves the dialog with OK, after `adjust` has set its controls.
inline void enterStartValues(TForm1 &form,
                             std::function<void(const StartValueDialogUi &)> adjust = {}) {
    answerNextModal([adjust](QWidget *modal) {
        const StartValueDialogUi dialog(*modal);
        if (adjust)
            adjust(dialog);
        QTest::mouseClick(dialog.OKBtn, Qt::LeftButton);
    });
    child<QAction>(form.menuBar(), "Eingabe1")->trigger();
}

// A run in which p stays 0.5: drift off, nothing else acting.
inline void enterConstantRun(TForm1 &form) {
    enterStartValues(form, [](const StartValueDialogUi &d) { d.CheckBox1->setChecked(false); });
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
    child<QAction>(form.menuBar(), "Schaubilder1")->trigger();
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

/*
 * Works whatever modal window is on top with random input until it closes, so that code waiting in
 * a dialog's event loop gets on. A timer calls poll() at each pass; poll() queues one step() for
 * the top window, and step() passes it to the routine for its class. Each routine changes
 * something in the window or tries to end it, and notes what it does in the log. Windows opened by
 * a step are worked the same way from the nested event loop.
 */
#include "monkey_modals.h"

#include "desktop/appearance/chart_style_dialog.h"
#include "desktop/info/info_dialog.h"
#include "desktop/startvalues/start_value_dialog.h"
#include "desktop/tables/table_window.h"
#include "modal_answer.h"
#include "monkey_files.h"
#include "monkey_log.h"
#include "monkey_random.h"
#include "named_child.h"
#include "start_value_dialog_ui.h"

#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>

namespace {

// Each of the first eight steps is told to leave with a chance of 30 percent, so about 6 windows
// in 100 (0.7 to the eighth) could pass all eight without it; from the ninth on every step is told
// to leave.
constexpr int stepsBeforeLeaving = 8;
// Leaving can fail, for instance when a dialog refuses to close, so the 61st attempt ends the
// window by force.
constexpr int stepsBeforeForcing = 60;

QString describe(const QWidget &window) {
    return QString("%1 \"%2\" (%3)")
        .arg(window.metaObject()->className(), window.windowTitle(), window.objectName());
}

// A scroll bar moved as a user does: dragged anywhere, stepped by its arrows and keys, or
// clicked somewhere along it.
void moveBar(QScrollBar &bar, MonkeyRandom &random) {
    switch (random.below(3)) {
    case 0:
        bar.setSliderPosition(static_cast<int>(random.between(bar.minimum(), bar.maximum())));
        return;
    case 1:
        bar.triggerAction(
            random.pick({QAbstractSlider::SliderSingleStepAdd, QAbstractSlider::SliderSingleStepSub,
                         QAbstractSlider::SliderPageStepAdd, QAbstractSlider::SliderPageStepSub,
                         QAbstractSlider::SliderToMinimum, QAbstractSlider::SliderToMaximum}));
        return;
    default:
        QTest::mouseClick(&bar, Qt::LeftButton, {}, random.pointIn(bar.size()));
    }
}

} // namespace

ModalAnswerer::ModalAnswerer(MonkeyRandom &random, MonkeyFiles &files, MonkeyLog &log)
    : random_(random), files_(files), log_(log) {
    poller_.setInterval(0); // at every pass of whichever event loop runs
    QObject::connect(&poller_, &QTimer::timeout, [this] { poll(); });
    poller_.start();
}

// Queues one step for the window on top, unless one is queued already. The step runs from the
// window's own event loop, so that a window it opens is answered while the step waits for it.
void ModalAnswerer::poll() {
    QWidget *modal = QApplication::activeModalWidget();
    // Without the pending check this timer, firing at each pass, would pile up steps for one
    // window.
    if (!modal || !modal->isVisible() || stepPending_ == modal)
        return;
    // The count starts again whenever another window comes on top, also when a colour chooser
    // closes and the style dialog under it is seen again.
    if (current_ != modal) {
        current_ = modal;
        stepsOnCurrent_ = 0;
    }
    if (++stepsOnCurrent_ > stepsBeforeForcing) {
        log_.fault(QString("the modal window %1 did not close after %2 steps")
                       .arg(describe(*modal))
                       .arg(stepsBeforeForcing));
        // done() ends the dialog's event loop without going through reject() or a close event,
        // either of which the dialog might refuse.
        if (auto *dialog = qobject_cast<QDialog *>(modal))
            dialog->done(QDialog::Rejected);
        else
            modal->hide();
        return;
    }
    const bool leave = stepsOnCurrent_ > stepsBeforeLeaving || random_.percent(30);
    stepPending_ = modal;
    // The window is the timer's context, so the step is dropped if the window is destroyed first.
    QTimer::singleShot(0, modal, [this, modal, leave] {
        // Cleared first, because a step that opens a window does not return until that window is
        // done; clearing afterwards could wipe the mark of a step queued meanwhile.
        stepPending_ = nullptr;
        step(modal, leave);
    });
}

void ModalAnswerer::step(QWidget *modal, bool leave) {
    if (auto *dialog = qobject_cast<Tdia_zygora1 *>(modal))
        return workStartValueDialog(*dialog, leave);
    if (auto *dialog = qobject_cast<TEinstellungen *>(modal))
        return workStyleDialog(*dialog, leave);
    if (auto *dialog = qobject_cast<QColorDialog *>(modal))
        return workColourDialog(*dialog, leave);
    if (auto *dialog = qobject_cast<QFileDialog *>(modal))
        return workFileDialog(*dialog);
    if (auto *box = qobject_cast<QMessageBox *>(modal))
        return workMessageBox(*box);
    if (auto *dialog = qobject_cast<Tdia_zygora2 *>(modal))
        return workInfoDialog(*dialog, leave);
    if (auto *table = qobject_cast<TableWindow *>(modal))
        return workTable(*table, leave);
    // A window of no known class is a fault, but it is closed all the same so that the run does
    // not hang on it.
    log_.fault("an unexpected modal window showed: " + describe(*modal));
    modal->close();
}

void ModalAnswerer::workStartValueDialog(Tdia_zygora1 &dialog, bool leave) {
    const StartValueDialogUi ui(dialog);
    if (leave) {
        const int way = random_.below(100);
        if (way < 50)
            return click(ui.OKBtn, "start values: OK");
        if (way < 75)
            return click(ui.CancelBtn, "start values: Abbrechen");
        return leaveByKeyOrClose(dialog, "start values");
    }
    const int what = random_.below(100);
    if (what < 55) {
        QScrollBar *bar = random_.pick<QScrollBar *>({ui.ScrollBar1, ui.ScrollBar2, ui.ScrollBar3,
                                                      ui.ScrollBar4, ui.ScrollBar5, ui.ScrollBar6,
                                                      ui.ScrollBar7, ui.ScrollBar8, ui.ScrollBar9});
        // The first text is the kind that is counted, one for all nine bars; the second, naming
        // the bar, appears only in the trace.
        log_.note("start values: move a bar", "start values: move " + bar->objectName());
        return moveBar(*bar, random_);
    }
    if (what < 70)
        return click(ui.CheckBox1, "start values: drift box");
    if (what < 85) {
        QLabel *label = random_.percent(50) ? ui.Label3 : ui.Label9;
        if (random_.percent(50))
            return click(label, "start values: click a number");
        log_.note("start values: double-click a number",
                  "start values: double-click " + label->objectName());
        return QTest::mouseDClick(label, Qt::LeftButton);
    }
    // Return is among these keys, so the dialog may close here although no leaving was asked for.
    pressRandomKey(dialog);
}

void ModalAnswerer::workStyleDialog(TEinstellungen &dialog, bool leave) {
    if (leave) {
        const int way = random_.below(100);
        if (way < 45)
            return click(dialog.findChild<QPushButton *>("OKBtn"), "chart style: OK");
        if (way < 75)
            return click(dialog.findChild<QPushButton *>("CancelBtn"), "chart style: Abbrechen");
        return leaveByKeyOrClose(dialog, "chart style");
    }
    const int what = random_.below(100);
    if (what < 35) {
        // Rows are numbered from 1, so 0 to 7 becomes BitBtn1 to BitBtn8; the five width controls
        // below follow the same rule.
        const QString row = QString::number(random_.below(8) + 1);
        return click(dialog.findChild<QPushButton *>("BitBtn" + row), "chart style: colour button");
    }
    auto *spin = dialog.findChild<QWidget *>("SpinButton" + QString::number(random_.below(5) + 1));
    const bool up = random_.percent(50);
    if (what < 85)
        return click(spin->findChild<QToolButton *>(up ? "UpButton" : "DownButton"),
                     up ? "chart style: width up" : "chart style: width down");
    log_.note("chart style: arrow key on a width");
    QTest::keyClick(spin, up ? Qt::Key_Up : Qt::Key_Down);
}

void ModalAnswerer::workColourDialog(QColorDialog &dialog, bool leave) {
    if (!leave) {
        log_.note("colour chooser: pick a colour");
        // The mask keeps the low 24 bits, eight each for red, green and blue. The chooser stays
        // open, so this colour counts only if a later step leaves with OK.
        dialog.setCurrentColor(QColor::fromRgb(random_.anyUint32() & 0xFFFFFFu));
        return;
    }
    auto *buttons = dialog.findChild<QDialogButtonBox *>();
    const int way = random_.below(100);
    if (buttons && way < 50)
        return click(buttons->button(QDialogButtonBox::Ok), "colour chooser: OK");
    if (buttons && way < 80)
        return click(buttons->button(QDialogButtonBox::Cancel), "colour chooser: Abbrechen");
    leaveByKeyOrClose(dialog, "colour chooser");
}

void ModalAnswerer::workFileDialog(QFileDialog &dialog) {
    const bool saving = dialog.acceptMode() == QFileDialog::AcceptSave;
    const int way = random_.below(100);
    if (way < 80) {
        // A save path may name an existing file; a question about overwriting would be one more
        // modal window, worked by the next steps.
        const QString path = saving ? files_.pathToSave(random_) : files_.pathToOpen(random_);
        const QString kind = saving ? "file dialog: save as" : "file dialog: open";
        log_.note(kind, kind + ' ' + path);
        return typeFileName(&dialog, path);
    }
    auto *buttons = dialog.findChild<QDialogButtonBox *>();
    if (buttons && way < 90)
        return click(buttons->button(QDialogButtonBox::Cancel), "file dialog: Abbrechen");
    leaveByKeyOrClose(dialog, "file dialog");
}

void ModalAnswerer::workMessageBox(QMessageBox &box) {
    const QList<QAbstractButton *> buttons = box.buttons();
    // No buttons means nothing to pick from. Qt ignores Esc and the close box on a message box
    // without an escape button; it then stays up for the next step.
    if (!buttons.isEmpty() && random_.percent(85)) {
        QAbstractButton *button = random_.pick(buttons);
        return click(button, "message box: " + button->text());
    }
    leaveByKeyOrClose(box, "message box");
}

void ModalAnswerer::workInfoDialog(Tdia_zygora2 &dialog, bool leave) {
    if (leave) {
        if (random_.percent(50))
            return click(dialog.findChild<QPushButton *>("OKButton"), "info: OK");
        return leaveByKeyOrClose(dialog, "info");
    }
    log_.note("info: double-click the dedication");
    QTest::mouseDClick(dialog.findChild<QLabel *>("Label4"), Qt::LeftButton);
}

void ModalAnswerer::workTable(TableWindow &table, bool leave) {
    if (leave) {
        if (random_.percent(50))
            return click(child<QPushButton>(&table, "Button1"), "table: Schließen");
        return leaveByKeyOrClose(table, "table");
    }
    auto *list = child<QListWidget>(&table, "ListBox1");
    const int lines = list->count();
    // An empty list has no line to pick; the step then does and notes nothing but still counts
    // towards leaving.
    if (lines > 0) {
        log_.note("table: scroll");
        list->scrollToItem(list->item(random_.below(lines)));
    }
}

void ModalAnswerer::leaveByKeyOrClose(QWidget &window, const QString &kind) {
    if (random_.percent(60)) {
        log_.note(kind + ": Esc");
        QTest::keyClick(&window, Qt::Key_Escape);
        return;
    }
    log_.note(kind + ": close box");
    // close() only asks: the window's close event can refuse, and then poll() queues another step.
    window.close();
}

void ModalAnswerer::click(QWidget *target, const QString &kind) {
    // Callers pass on what findChild() returned unchecked, so a missing control arrives here as a
    // null pointer and is reported as a fault instead of crashing the run.
    if (!target) {
        log_.fault("a control to click is missing: " + kind);
        return;
    }
    // Noted before the click, which may not return until a window it opens has closed.
    log_.note(kind);
    QTest::mouseClick(target, Qt::LeftButton);
}

void ModalAnswerer::pressRandomKey(QWidget &window) {
    const Qt::Key key =
        random_.pick({Qt::Key_Tab, Qt::Key_Backtab, Qt::Key_Up, Qt::Key_Down, Qt::Key_Left,
                      Qt::Key_Right, Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Home, Qt::Key_End,
                      Qt::Key_Space, Qt::Key_Return, Qt::Key_A, Qt::Key_F1});
    // Without a focused child the key goes to the window itself.
    QWidget *focus = window.focusWidget();
    log_.note("key in a dialog", "key in a dialog: " + QKeySequence(key).toString());
    QTest::keyClick(focus ? focus : &window, key);
}

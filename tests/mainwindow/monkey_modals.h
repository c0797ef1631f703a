#pragma once

#include <QPointer>
#include <QTimer>
#include <QWidget>

class MonkeyFiles;
class MonkeyLog;
class MonkeyRandom;
class QColorDialog;
class QFileDialog;
class QMessageBox;
class TEinstellungen;
class TableWindow;
class Tdia_zygora1;
class Tdia_zygora2;

// While it lives, every modal window that shows is worked at random, one step at a time:
// controls are moved and clicked for a few steps, then the window is left by one of its ways
// out. Windows that open from a step (the colour chooser of the style dialog, the box after a
// file dialog) are answered the same way. A window that does not close after many steps is
// reported and closed by force.
class ModalAnswerer {
public:
    ModalAnswerer(MonkeyRandom &random, MonkeyFiles &files, MonkeyLog &log);

private:
    void poll();
    void step(QWidget *modal, bool leave);

    void workStartValueDialog(Tdia_zygora1 &dialog, bool leave);
    void workStyleDialog(TEinstellungen &dialog, bool leave);
    void workColourDialog(QColorDialog &dialog, bool leave);
    void workFileDialog(QFileDialog &dialog);
    void workMessageBox(QMessageBox &box);
    void workInfoDialog(Tdia_zygora2 &dialog, bool leave);
    void workTable(TableWindow &table, bool leave);
    void leaveByKeyOrClose(QWidget &window, const QString &kind);
    void click(QWidget *target, const QString &kind);
    void pressRandomKey(QWidget &target);

    MonkeyRandom &random_;
    MonkeyFiles &files_;
    MonkeyLog &log_;
    QTimer poller_;
    QPointer<QWidget> stepPending_; // a step for it is queued and has not run yet
    QPointer<QWidget> current_;
    int stepsOnCurrent_ = 0;
};

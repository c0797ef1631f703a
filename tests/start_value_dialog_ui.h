/*
 * Looks up the controls of an existing dialog once, when the struct is built, and keeps plain
 * pointers to them under their object names. The pointers lead into the dialog, so it has to be
 * complete before this struct is made and has to outlive it.
 */
#pragma once

#include "named_child.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>

// The controls of a start-value dialog that tests work and read, found by their object names.
struct StartValueDialogUi {
    // The empty body is enough: after the reference is bound, the member initialisers below run in
    // order of declaration and do the lookups.
    explicit StartValueDialogUi(const QWidget &dialog) : dialog(dialog) {}

    const QWidget &dialog; // declared first: the controls below are found in it

    QScrollBar *ScrollBar1 = bar("ScrollBar1");
    QScrollBar *ScrollBar2 = bar("ScrollBar2");
    QScrollBar *ScrollBar3 = bar("ScrollBar3");
    QScrollBar *ScrollBar4 = bar("ScrollBar4");
    QScrollBar *ScrollBar5 = bar("ScrollBar5");
    QScrollBar *ScrollBar6 = bar("ScrollBar6");
    QScrollBar *ScrollBar7 = bar("ScrollBar7");
    QScrollBar *ScrollBar8 = bar("ScrollBar8");
    QScrollBar *ScrollBar9 = bar("ScrollBar9");
    QLabel *Label3 = label("Label3"); // population size; clickable
    QLabel *Label5 = label("Label5");
    QLabel *Label7 = label("Label7");
    QLabel *Label9 = label("Label9"); // generation count; clickable
    QLabel *Label10 = label("Label10");
    QLabel *Label11 = label("Label11");
    QLabel *Label12 = label("Label12");
    QLabel *Label13 = label("Label13");
    QLabel *Label15 = label("Label15");
    QLabel *Label16 = label("Label16");
    QLabel *Label17 = label("Label17");
    QLabel *Label18 = label("Label18");
    QLabel *Label19 = label("Label19");
    QLabel *Label21 = label("Label21");
    QLabel *Label24 = label("Label24");
    QCheckBox *CheckBox1 = child<QCheckBox>(&dialog, "CheckBox1");
    QPushButton *OKBtn = child<QPushButton>(&dialog, "OKBtn");
    QPushButton *CancelBtn = child<QPushButton>(&dialog, "CancelBtn");

private:
    // bar and label are called while the struct is still being built, so they may use nothing but
    // `dialog`, which is set by then.
    QScrollBar *bar(const char *name) const { return child<QScrollBar>(&dialog, name); }
    QLabel *label(const char *name) const { return child<QLabel>(&dialog, name); }
};

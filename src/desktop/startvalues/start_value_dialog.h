#pragma once

#include "core/simulation/run_state.h"
#include "core/startvalues/start_value_bars.h"

#include <QDialog>
#include <QList>

#include <string>
#include <vector>

class ClickableLabel;
class QCheckBox;
class QFrame;
class QLabel;
class QPushButton;
class QScrollBar;

// The start-value dialog: fills its bars from the run state at every opening and writes them
// back on OK. Its check box "Gendrift zulassen" is the drift switch of the computation.
class Tdia_zygora1 : public QDialog {
    Q_OBJECT

public:
    Tdia_zygora1(zygora::RunState &runState, QWidget *parent);

    void setModeCaptions(zygora::InheritanceMode mode);
    bool driftSwitch() const;
    void setDriftSwitch(bool on);

signals:
    // OK was pressed with the drift switch on or off.
    void driftConfirmed(bool on);

public slots:
    void reject() override;

protected:
    void showEvent(QShowEvent *event) override;

private slots:
    void FormActivate();
    void ScrollBar1Change();
    void ScrollBar2Change();
    void ScrollBar3Change();
    void ScrollBar4Change();
    void ScrollBar5Change();
    void ScrollBar6Change();
    void ScrollBar7Change();
    void ScrollBar8Change();
    void ScrollBar9Change();
    void Label3Click();
    void Label3DblClick();
    void Label9Click();
    void Label9DblClick();
    void CheckBox1Click();
    void OKBtnClick();

private:
    QScrollBar *addBar(const char *name, int x, int y, int height, zygora::StartValueBar of);
    template <typename LabelType = QLabel>
    LabelType *addLabel(const char *name, int x, int y, const QString &text = {});
    QScrollBar *scrollBar(zygora::StartValueBar bar) const;
    QList<QLabel *> valueLabels(zygora::StartValueBar bar) const;
    void showValueTexts(zygora::StartValueBar bar, const std::vector<std::string> &texts);
    void showMovedValue(zygora::StartValueBar bar);
    void jumpBar(zygora::StartValueBar bar, int position);
    void moveBar(QScrollBar *bar, int position);
    // start_value_dialog_accessibility.cpp
    void describeBarsForScreenReaders();

    // The box around the rows. Each row has a caption, a scroll bar and the value beside it:
    // population size (Label1, ScrollBar1, Label3, which jumps on a click or double-click) with
    // the drift switch (CheckBox1) below; start frequency (Label2, ScrollBar2) with q (Label6,
    // Label7) and p (Label4, Label5); generations (Label8, ScrollBar3, Label9, jumping like
    // Label3); the mode's name (Label23, Label24); the two mutation rates (Label10, ScrollBar4,
    // Label11; Label12, ScrollBar5, Label13); the three fitness values (Label14, ScrollBar6,
    // Label15; Label16, ScrollBar7, Label17; Label18, ScrollBar8, Label19); the generation
    // selection starts in (Label20, ScrollBar9, Label21).
    QFrame *Bevel1;
    QLabel *Label1, *Label2, *Label4, *Label5, *Label6, *Label7, *Label8;
    QLabel *Label10, *Label11, *Label12, *Label13, *Label14, *Label15, *Label16, *Label17;
    QLabel *Label18, *Label19, *Label20, *Label21, *Label23, *Label24;
    ClickableLabel *Label3, *Label9;
    QScrollBar *ScrollBar1, *ScrollBar2, *ScrollBar3, *ScrollBar4, *ScrollBar5, *ScrollBar6,
        *ScrollBar7, *ScrollBar8, *ScrollBar9;
    QCheckBox *CheckBox1;
    QPushButton *OKBtn, *CancelBtn;

    zygora::RunState &runState_;
};

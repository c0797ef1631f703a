#include "desktop/startvalues/start_value_dialog.h"

#include "core/startvalues/start_value_steps.h"
#include "core/startvalues/start_value_texts.h"
#include "core/text/number_text.h"
#include "desktop/widgets/button_pictures.h"
#include "desktop/widgets/clickable_label.h"
#include "desktop/widgets/dialog_look.h"
#include "desktop/widgets/frame_placement.h"
#include "desktop/widgets/qt_text.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>

#include <algorithm>

namespace {

QFont pixelFont(int pixelSize, bool bold) {
    return dialogFont("MS Sans Serif", pixelSize, bold);
}

} // namespace

Tdia_zygora1::Tdia_zygora1(zygora::RunState &runState, QWidget *parent)
    : QDialog(parent, Qt::Tool), runState_(runState) {
    setObjectName("dia_zygora1");
    setWindowTitle("Startwerte");
    setFont(pixelFont(11, true));
    placeFrame(*this, {std::nullopt, QSize(618, 486)});

    Bevel1 = new QFrame(this);
    Bevel1->setObjectName("Bevel1");
    Bevel1->setFrameStyle(QFrame::Box | QFrame::Sunken);
    Bevel1->setGeometry(16, 8, 577, 393);

    const QFont rowFont = pixelFont(16, true);
    Label1 = addLabel("Label1", 48, 40, "Größe der Population");
    ScrollBar1 = addBar("ScrollBar1", 264, 32, 25, 100, 30000, 25);
    Label3 = addLabel<ClickableLabel>("Label3", 464, 40);
    CheckBox1 = new QCheckBox("Gendrift zulassen", this);
    CheckBox1->setObjectName("CheckBox1");
    CheckBox1->setGeometry(280, 64, 129, 17);
    CheckBox1->setChecked(true);

    Label2 = addLabel("Label2", 56, 88, "Rel. Allelfrequenzen");
    ScrollBar2 = addBar("ScrollBar2", 264, 88, 25, 0, 100, 1);
    Label6 = addLabel("Label6", 224, 124, "q =");
    Label7 = addLabel("Label7", 256, 124);
    Label4 = addLabel("Label4", 384, 124, "p =");
    Label5 = addLabel("Label5", 424, 124);

    Label8 = addLabel("Label8", 48, 168, "Anzahl Generationen");
    ScrollBar3 = addBar("ScrollBar3", 264, 168, 25, 20, 200, 10);
    Label9 = addLabel<ClickableLabel>("Label9", 464, 168);
    for (QLabel *label : std::initializer_list<QLabel *>{Label1, Label3, Label2, Label6, Label7,
                                                         Label4, Label5, Label8, Label9})
        label->setFont(rowFont);

    Label23 = addLabel("Label23", 56, 208, "Erbgang");
    Label24 = addLabel("Label24", 136, 208);
    Label24->resize(200, 20);
    QPalette purple = palette();
    purple.setColor(QPalette::WindowText, QColor(0x80, 0x00, 0x80));
    for (QLabel *label : {Label23, Label24}) {
        label->setFont(pixelFont(13, true));
        label->setPalette(purple);
    }

    Label10 = addLabel("Label10", 56, 240);
    ScrollBar4 = addBar("ScrollBar4", 264, 240, 17, 0, 100, 10);
    Label11 = addLabel("Label11", 464, 240);
    Label12 = addLabel("Label12", 56, 264);
    ScrollBar5 = addBar("ScrollBar5", 264, 264, 17, 0, 100, 10);
    Label13 = addLabel("Label13", 464, 264);
    Label14 = addLabel("Label14", 56, 296, "Rel. reproduktive Fitness AA");
    ScrollBar6 = addBar("ScrollBar6", 264, 296, 17, 0, 100, 10);
    Label15 = addLabel("Label15", 464, 296);
    Label16 = addLabel("Label16", 56, 320);
    ScrollBar7 = addBar("ScrollBar7", 264, 320, 17, 0, 100, 10);
    Label17 = addLabel("Label17", 464, 320);
    Label18 = addLabel("Label18", 56, 344);
    ScrollBar8 = addBar("ScrollBar8", 264, 344, 17, 0, 100, 10);
    Label19 = addLabel("Label19", 464, 344);
    Label20 = addLabel("Label20", 56, 368, "Selektion beginnt ab Generation");
    ScrollBar9 = addBar("ScrollBar9", 264, 368, 17, 1, ScrollBar3->value() - 1, 10);
    Label21 = addLabel("Label21", 464, 368);
    setModeCaptions(zygora::InheritanceMode::DominantRecessive);

    OKBtn = new QPushButton(confirmPicture(), "OK", this);
    OKBtn->setObjectName("OKBtn");
    OKBtn->setGeometry(176, 412, 81, 27);
    OKBtn->setDefault(true);
    CancelBtn = new QPushButton(cancelPicture(), "Abbrechen", this);
    CancelBtn->setObjectName("CancelBtn");
    CancelBtn->setGeometry(348, 412, 109, 27);

    QWidget *previous = OKBtn;
    for (QWidget *next : std::initializer_list<QWidget *>{
             CancelBtn, ScrollBar1, ScrollBar2, ScrollBar3, ScrollBar4, ScrollBar5, ScrollBar6,
             ScrollBar7, ScrollBar8, ScrollBar9, CheckBox1}) {
        setTabOrder(previous, next);
        previous = next;
    }
    OKBtn->setFocus();

    connect(ScrollBar1, &QScrollBar::valueChanged, this, &Tdia_zygora1::ScrollBar1Change);
    connect(ScrollBar2, &QScrollBar::valueChanged, this, &Tdia_zygora1::ScrollBar2Change);
    connect(ScrollBar3, &QScrollBar::valueChanged, this, &Tdia_zygora1::ScrollBar3Change);
    connect(ScrollBar4, &QScrollBar::valueChanged, this, &Tdia_zygora1::ScrollBar4Change);
    connect(ScrollBar5, &QScrollBar::valueChanged, this, &Tdia_zygora1::ScrollBar5Change);
    connect(ScrollBar6, &QScrollBar::valueChanged, this, &Tdia_zygora1::ScrollBar6Change);
    connect(ScrollBar7, &QScrollBar::valueChanged, this, &Tdia_zygora1::ScrollBar7Change);
    connect(ScrollBar8, &QScrollBar::valueChanged, this, &Tdia_zygora1::ScrollBar8Change);
    connect(ScrollBar9, &QScrollBar::valueChanged, this, &Tdia_zygora1::ScrollBar9Change);
    connect(Label3, &ClickableLabel::clicked, this, &Tdia_zygora1::Label3Click);
    connect(Label3, &ClickableLabel::doubleClicked, this, &Tdia_zygora1::Label3DblClick);
    connect(Label9, &ClickableLabel::clicked, this, &Tdia_zygora1::Label9Click);
    connect(Label9, &ClickableLabel::doubleClicked, this, &Tdia_zygora1::Label9DblClick);
    connect(CheckBox1, &QCheckBox::toggled, this, &Tdia_zygora1::CheckBox1Click);
    connect(OKBtn, &QPushButton::clicked, this, &Tdia_zygora1::OKBtnClick);
    connect(CancelBtn, &QPushButton::clicked, this, &Tdia_zygora1::reject);
    // After the change handlers, so that the value labels are written.
    for (QScrollBar *bar : {ScrollBar1, ScrollBar2, ScrollBar3, ScrollBar4, ScrollBar5, ScrollBar6,
                            ScrollBar7, ScrollBar8, ScrollBar9})
        connect(bar, &QScrollBar::valueChanged, this, &Tdia_zygora1::describeBarsForScreenReaders);
}

void Tdia_zygora1::setModeCaptions(zygora::InheritanceMode mode) {
    const zygora::StartValueCaptions captions = zygora::startValueCaptions(mode);
    Label10->setText(qText(captions.mutationAB));
    Label12->setText(qText(captions.mutationBA));
    Label16->setText(qText(captions.fitnessAB));
    Label18->setText(qText(captions.fitnessBB));
    Label24->setText(qText(captions.modeName));
    describeBarsForScreenReaders();
}

bool Tdia_zygora1::driftSwitch() const {
    return CheckBox1->isChecked();
}

void Tdia_zygora1::setDriftSwitch(bool on) {
    CheckBox1->setChecked(on);
}

void Tdia_zygora1::reject() {
    runState_.startValuesSet = false;
    QDialog::reject();
}

void Tdia_zygora1::showEvent(QShowEvent *event) {
    QDialog::showEvent(event);
    FormActivate();
}

void Tdia_zygora1::FormActivate() {
    const zygora::StartValues &values = runState_.startValues;
    moveBar(ScrollBar1, values.populationSize);
    Label3->setText(QString::number(values.populationSize));
    moveBar(ScrollBar2, zygora::frequencySteps(values.initialFrequency));
    Label5->setText(qText(zygora::fixedText(values.initialFrequency, 3)));
    Label7->setText(qText(zygora::fixedText(1.0 - values.initialFrequency, 3)));
    moveBar(ScrollBar3, values.generationCount);
    Label9->setText(QString::number(values.generationCount));
    moveBar(ScrollBar4, zygora::mutationSteps(values.mutationAB));
    Label11->setText(qText(zygora::rateText(values.mutationAB)));
    moveBar(ScrollBar5, zygora::mutationSteps(values.mutationBA));
    Label13->setText(qText(zygora::rateText(values.mutationBA)));
    moveBar(ScrollBar6, values.fitnessAA);
    Label15->setText(qText(zygora::percentText(values.fitnessAA)));
    moveBar(ScrollBar7, values.fitnessAB);
    Label17->setText(qText(zygora::percentText(values.fitnessAB)));
    moveBar(ScrollBar8, values.fitnessBB);
    Label19->setText(qText(zygora::percentText(values.fitnessBB)));
    ScrollBar9->setMaximum(ScrollBar3->value() - 1);
    moveBar(ScrollBar9, values.selectionStart);
    Label21->setText(qText(zygora::selectionStartText(values.selectionStart)));
    describeBarsForScreenReaders();
}

void Tdia_zygora1::ScrollBar1Change() {
    Label3->setText(QString::number(ScrollBar1->value()));
}

void Tdia_zygora1::ScrollBar2Change() {
    const double p = zygora::frequencyFromSteps(ScrollBar2->value());
    Label5->setText(qText(zygora::fixedText(p, 3)));
    Label7->setText(qText(zygora::fixedText(1.0 - p, 3)));
}

void Tdia_zygora1::ScrollBar3Change() {
    Label9->setText(QString::number(ScrollBar3->value()));
    ScrollBar9->setMaximum(ScrollBar3->value() - 1);
}

void Tdia_zygora1::ScrollBar4Change() {
    Label11->setText(qText(zygora::rateText(zygora::mutationFromSteps(ScrollBar4->value()))));
}

void Tdia_zygora1::ScrollBar5Change() {
    Label13->setText(qText(zygora::rateText(zygora::mutationFromSteps(ScrollBar5->value()))));
}

void Tdia_zygora1::ScrollBar6Change() {
    Label15->setText(qText(zygora::percentText(ScrollBar6->value())));
}

void Tdia_zygora1::ScrollBar7Change() {
    Label17->setText(qText(zygora::percentText(ScrollBar7->value())));
}

void Tdia_zygora1::ScrollBar8Change() {
    Label19->setText(qText(zygora::percentText(ScrollBar8->value())));
}

void Tdia_zygora1::ScrollBar9Change() {
    Label21->setText(qText(zygora::movedSelectionStartText(ScrollBar9->value())));
}

void Tdia_zygora1::Label3Click() {
    moveBar(ScrollBar1, ScrollBar1->minimum());
    Label3->setText(QString::number(ScrollBar1->value()));
}

void Tdia_zygora1::Label3DblClick() {
    moveBar(ScrollBar1, ScrollBar1->maximum());
    Label3->setText(QString::number(ScrollBar1->value()));
}

void Tdia_zygora1::Label9Click() {
    moveBar(ScrollBar3, 50);
    Label9->setText(QString::number(ScrollBar3->value()));
}

void Tdia_zygora1::Label9DblClick() {
    moveBar(ScrollBar3, ScrollBar3->maximum());
    Label9->setText(QString::number(ScrollBar3->value()));
}

void Tdia_zygora1::CheckBox1Click() {
    ScrollBar1->setEnabled(!CheckBox1->isChecked());
}

void Tdia_zygora1::OKBtnClick() {
    zygora::StartValues &values = runState_.startValues;
    values.populationSize = ScrollBar1->value();
    values.initialFrequency = zygora::frequencyFromSteps(ScrollBar2->value());
    values.generationCount = ScrollBar3->value();
    values.mutationAB = zygora::mutationFromSteps(ScrollBar4->value());
    values.mutationBA = zygora::mutationFromSteps(ScrollBar5->value());
    values.fitnessAA = ScrollBar6->value();
    values.fitnessAB = ScrollBar7->value();
    values.fitnessBB = ScrollBar8->value();
    values.selectionStart = ScrollBar9->value();
    values.driftEnabled = driftSwitch();
    emit driftConfirmed(values.driftEnabled);
    runState_.startValuesSet = true;
    accept();
}

QScrollBar *Tdia_zygora1::addBar(const char *name, int x, int y, int height, int minimum,
                                 int maximum, int largeStep) {
    auto *bar = new QScrollBar(Qt::Horizontal, this);
    bar->setObjectName(name);
    bar->setGeometry(x, y, 153, height);
    bar->setRange(minimum, maximum);
    bar->setSingleStep(1);
    bar->setPageStep(largeStep);
    bar->setFocusPolicy(Qt::StrongFocus);
    bar->setInvertedControls(false); // the right arrow raises the value
    return bar;
}

template <typename LabelType>
LabelType *Tdia_zygora1::addLabel(const char *name, int x, int y, const QString &text) {
    // Captions reach up to the bars; value labels leave room for their longest text.
    const QRect geometry(x, y, x < 256 ? 260 - x : 120, 20);
    return ::addLabel<LabelType>(this, name, text, geometry, font());
}

// Moves a bar from code: limited to its range, and only a real change moves (and enables) it.
void Tdia_zygora1::moveBar(QScrollBar *bar, int position) {
    const int limited = std::clamp(position, bar->minimum(), bar->maximum());
    if (limited == bar->value())
        return;
    bar->setEnabled(true);
    bar->setValue(limited);
}

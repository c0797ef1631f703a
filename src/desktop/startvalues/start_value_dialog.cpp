/*
 * Builds the start-value dialog and carries values between its scroll bars and the shared run
 * state. On showing, FormActivate moves the bars to the stored values; after that, a bar's
 * valueChanged signal leads through its change handler to showMovedValue, which rewrites the label
 * beside it. OK turns the bar positions into new start values, while cancelling leaves the stored
 * values alone and clears startValuesSet. The scrollBar and valueLabels lookups tie a
 * StartValueBar to its widgets, so the other methods can treat the rows alike. The drift switch
 * lives in the check box and is read from there on OK.
 */
#include "desktop/startvalues/start_value_dialog.h"

#include "core/startvalues/start_value_bars.h"
#include "core/startvalues/start_value_texts.h"
#include "core/text/dialog_buttons.h"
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

#include <array>

using zygora::StartValueBar;

namespace {

QString captionOf(StartValueBar bar) {
    // The fixed mode does no harm, because this is used for rows whose captions setModeCaptions
    // leaves alone. The rows that it does rewrite start with an empty caption.
    return qText(zygora::barCaption(bar, zygora::InheritanceMode::DominantRecessive));
}

QFont pixelFont(int pixelSize, bool bold) {
    return dialogFont("MS Sans Serif", pixelSize, bold);
}

} // namespace

// The order matters: widgets first, then the captions that depend on the mode, then the signal
// connections. Nothing is connected while ranges and the check box are being set, so no handler
// can reach a widget pointer that is not yet assigned. The value labels stay empty until the
// dialog is shown.
Tdia_zygora1::Tdia_zygora1(zygora::RunState &runState, QWidget *parent)
    : QDialog(parent, Qt::Tool), runState_(runState) {
    setObjectName("dia_zygora1");
    setWindowTitle(qText(zygora::startValueDialogTitle));
    setFont(pixelFont(11, true));
    placeFrame(*this, {std::nullopt, QSize(618, 486)});

    Bevel1 = new QFrame(this);
    Bevel1->setObjectName("Bevel1");
    Bevel1->setFrameStyle(QFrame::Box | QFrame::Sunken);
    Bevel1->setGeometry(16, 8, 577, 393);

    const QFont rowFont = pixelFont(16, true);
    Label1 = addLabel("Label1", 48, 40, captionOf(StartValueBar::Population));
    ScrollBar1 = addBar("ScrollBar1", 264, 32, 25, StartValueBar::Population);
    Label3 = addLabel<ClickableLabel>("Label3", 464, 40);
    CheckBox1 = new QCheckBox(qText(zygora::driftSwitchCaption), this);
    CheckBox1->setObjectName("CheckBox1");
    CheckBox1->setGeometry(280, 64, 129, 17);
    CheckBox1->setChecked(true);

    Label2 = addLabel("Label2", 56, 88, captionOf(StartValueBar::Frequency));
    ScrollBar2 = addBar("ScrollBar2", 264, 88, 25, StartValueBar::Frequency);
    Label6 = addLabel("Label6", 224, 124, qText(zygora::frequencyQCaption));
    Label7 = addLabel("Label7", 256, 124);
    Label4 = addLabel("Label4", 384, 124, qText(zygora::frequencyPCaption));
    Label5 = addLabel("Label5", 424, 124);

    Label8 = addLabel("Label8", 48, 168, captionOf(StartValueBar::Generations));
    ScrollBar3 = addBar("ScrollBar3", 264, 168, 25, StartValueBar::Generations);
    Label9 = addLabel<ClickableLabel>("Label9", 464, 168);
    // The list type is spelled out because Label3 and Label9 are ClickableLabel pointers, and a
    // braced list of mixed pointer types has no deducible type.
    for (QLabel *label : std::initializer_list<QLabel *>{Label1, Label3, Label2, Label6, Label7,
                                                         Label4, Label5, Label8, Label9})
        label->setFont(rowFont);

    Label23 = addLabel("Label23", 56, 208, qText(zygora::inheritanceCaption));
    Label24 = addLabel("Label24", 136, 208);
    Label24->resize(200, 20);
    QPalette purple = palette();
    purple.setColor(QPalette::WindowText, QColor(0x80, 0x00, 0x80));
    for (QLabel *label : {Label23, Label24}) {
        label->setFont(pixelFont(13, true));
        label->setPalette(purple);
    }

    Label10 = addLabel("Label10", 56, 240);
    ScrollBar4 = addBar("ScrollBar4", 264, 240, 17, StartValueBar::MutationAB);
    Label11 = addLabel("Label11", 464, 240);
    Label12 = addLabel("Label12", 56, 264);
    ScrollBar5 = addBar("ScrollBar5", 264, 264, 17, StartValueBar::MutationBA);
    Label13 = addLabel("Label13", 464, 264);
    Label14 = addLabel("Label14", 56, 296, captionOf(StartValueBar::FitnessAA));
    ScrollBar6 = addBar("ScrollBar6", 264, 296, 17, StartValueBar::FitnessAA);
    Label15 = addLabel("Label15", 464, 296);
    Label16 = addLabel("Label16", 56, 320);
    ScrollBar7 = addBar("ScrollBar7", 264, 320, 17, StartValueBar::FitnessAB);
    Label17 = addLabel("Label17", 464, 320);
    Label18 = addLabel("Label18", 56, 344);
    ScrollBar8 = addBar("ScrollBar8", 264, 344, 17, StartValueBar::FitnessBB);
    Label19 = addLabel("Label19", 464, 344);
    Label20 = addLabel("Label20", 56, 368, captionOf(StartValueBar::SelectionStart));
    ScrollBar9 = addBar("ScrollBar9", 264, 368, 17, StartValueBar::SelectionStart);
    Label21 = addLabel("Label21", 464, 368);
    // Fills the captions left empty above. It also describes the bars to screen readers, which
    // reads the captions, bars and value labels, so it has to wait until the last row exists.
    setModeCaptions(zygora::InheritanceMode::DominantRecessive);

    OKBtn = new QPushButton(confirmPicture(), qText(zygora::okButtonCaption), this);
    OKBtn->setObjectName("OKBtn");
    OKBtn->setGeometry(176, 412, 81, 27);
    OKBtn->setDefault(true);
    CancelBtn = new QPushButton(cancelPicture(), qText(zygora::cancelButtonCaption), this);
    CancelBtn->setObjectName("CancelBtn");
    CancelBtn->setGeometry(348, 412, 109, 27);

    // Chains the tab order pairwise: OK, Cancel, the bars from top to bottom, then the check box.
    // Without it, Tab would follow the order of creation and reach the bars before the buttons.
    QWidget *previous = OKBtn;
    for (QWidget *next : std::initializer_list<QWidget *>{
             CancelBtn, ScrollBar1, ScrollBar2, ScrollBar3, ScrollBar4, ScrollBar5, ScrollBar6,
             ScrollBar7, ScrollBar8, ScrollBar9, CheckBox1}) {
        setTabOrder(previous, next);
        previous = next;
    }
    OKBtn->setFocus();

    // Qt calls the slots of a signal in the order they were connected, which is why the change
    // handlers are connected before the screen reader update further down.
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

// Rewrites the captions that depend on the inheritance mode. Bar positions and stored values stay
// as they are. The screen reader names are taken from these captions, so they are refreshed at the
// end.
void Tdia_zygora1::setModeCaptions(zygora::InheritanceMode mode) {
    Label10->setText(qText(zygora::barCaption(StartValueBar::MutationAB, mode)));
    Label12->setText(qText(zygora::barCaption(StartValueBar::MutationBA, mode)));
    Label16->setText(qText(zygora::barCaption(StartValueBar::FitnessAB, mode)));
    Label18->setText(qText(zygora::barCaption(StartValueBar::FitnessBB, mode)));
    Label24->setText(qText(zygora::startValueCaptions(mode).modeName));
    describeBarsForScreenReaders();
}

bool Tdia_zygora1::driftSwitch() const {
    return CheckBox1->isChecked();
}

// If this changes the check box, its toggled signal runs CheckBox1Click, which enables or disables
// the population bar. Setting the state it already has emits nothing and leaves the bar as it is.
void Tdia_zygora1::setDriftSwitch(bool on) {
    CheckBox1->setChecked(on);
}

// Cancel, the Escape key and closing the window all end here, since QDialog routes them through
// reject. The flag is cleared even if an earlier OK had set it; the start values themselves are
// kept.
void Tdia_zygora1::reject() {
    runState_.startValuesSet = false;
    QDialog::reject();
}

// The bars are filled on showing and not in the constructor, so that start values changed while
// the dialog was hidden, such as those from a loaded file, appear in it.
void Tdia_zygora1::showEvent(QShowEvent *event) {
    QDialog::showEvent(event);
    FormActivate();
}

// Bar by bar, top to bottom: the bar moves (its change handler runs), then its value label
// shows the stored value.
void Tdia_zygora1::FormActivate() {
    // The check box is not set from these values; callers do that through setDriftSwitch.
    const zygora::StartValues &values = runState_.startValues;
    const zygora::BarPositions positions = zygora::openingBarPositions(values);
    for (std::size_t i = 0; i < zygora::startValueBarCount; ++i) {
        const StartValueBar bar = zygora::startValueBars[i];
        // The highest selection start depends on the number of generations. The generations bar
        // has been placed by now, but its handler did not run if it already stood at the right
        // position, so the limit is set here too. It must precede moveBar, because setValue cuts a
        // position down to the current maximum.
        if (bar == StartValueBar::SelectionStart)
            ScrollBar9->setMaximum(zygora::selectionStartMaximum(ScrollBar3->value()));
        moveBar(scrollBar(bar), positions[i]);
        // Needed even after the move: the handler wrote a text derived from the bar's position,
        // and for a bar that did not move no handler ran.
        showValueTexts(bar, zygora::openingValueTexts(bar, values));
    }
    // The descriptions made during the moves read labels that were rewritten afterwards, so they
    // are made once more from the final texts.
    describeBarsForScreenReaders();
}

void Tdia_zygora1::ScrollBar1Change() {
    showMovedValue(StartValueBar::Population);
}

void Tdia_zygora1::ScrollBar2Change() {
    showMovedValue(StartValueBar::Frequency);
}

void Tdia_zygora1::ScrollBar3Change() {
    showMovedValue(StartValueBar::Generations);
    // If the new maximum lies below the current selection start, Qt pulls ScrollBar9 down to it
    // and emits valueChanged, so ScrollBar9Change updates that label as well.
    ScrollBar9->setMaximum(zygora::selectionStartMaximum(ScrollBar3->value()));
}

void Tdia_zygora1::ScrollBar4Change() {
    showMovedValue(StartValueBar::MutationAB);
}

void Tdia_zygora1::ScrollBar5Change() {
    showMovedValue(StartValueBar::MutationBA);
}

void Tdia_zygora1::ScrollBar6Change() {
    showMovedValue(StartValueBar::FitnessAA);
}

void Tdia_zygora1::ScrollBar7Change() {
    showMovedValue(StartValueBar::FitnessAB);
}

void Tdia_zygora1::ScrollBar8Change() {
    showMovedValue(StartValueBar::FitnessBB);
}

void Tdia_zygora1::ScrollBar9Change() {
    showMovedValue(StartValueBar::SelectionStart);
}

void Tdia_zygora1::Label3Click() {
    // The result of labelJumps is dereferenced unchecked, so it must hold an entry for the bars
    // whose labels are clickable: population and generations.
    jumpBar(StartValueBar::Population, zygora::labelJumps(StartValueBar::Population)->click);
}

void Tdia_zygora1::Label3DblClick() {
    jumpBar(StartValueBar::Population, zygora::labelJumps(StartValueBar::Population)->doubleClick);
}

void Tdia_zygora1::Label9Click() {
    jumpBar(StartValueBar::Generations, zygora::labelJumps(StartValueBar::Generations)->click);
}

void Tdia_zygora1::Label9DblClick() {
    jumpBar(StartValueBar::Generations,
            zygora::labelJumps(StartValueBar::Generations)->doubleClick);
}

void Tdia_zygora1::CheckBox1Click() {
    // Runs on a change of the check box, not at opening. The bar keeps its position while
    // disabled, and OKBtnClick still reads it.
    ScrollBar1->setEnabled(zygora::populationBarEnabledAfterDriftToggle(CheckBox1->isChecked()));
}

// Rebuilds the start values from the bar positions and the check box; the label texts play no
// part. The values are stored before driftConfirmed is emitted, so a directly connected slot
// already sees them in the run state, though startValuesSet is raised only afterwards. Both are in
// place before accept closes the dialog.
void Tdia_zygora1::OKBtnClick() {
    zygora::BarPositions positions{};
    for (std::size_t i = 0; i < zygora::startValueBarCount; ++i)
        positions[i] = scrollBar(zygora::startValueBars[i])->value();
    runState_.startValues = zygora::startValuesFromBars(positions, driftSwitch());
    emit driftConfirmed(runState_.startValues.driftEnabled);
    runState_.startValuesSet = true;
    accept();
}

QScrollBar *Tdia_zygora1::addBar(const char *name, int x, int y, int height, StartValueBar of) {
    const zygora::BarRange range = zygora::barRange(of);
    auto *bar = new QScrollBar(Qt::Horizontal, this);
    bar->setObjectName(name);
    bar->setGeometry(x, y, 153, height);
    // A new bar stands at 0, so a minimum above 0 lifts it to that minimum. No handler is
    // connected yet to notice.
    bar->setRange(range.minimum, range.maximum);
    bar->setSingleStep(range.smallStep);
    bar->setPageStep(range.largeStep);
    bar->setFocusPolicy(Qt::StrongFocus);
    bar->setInvertedControls(false); // the right arrow raises the value
    return bar;
}

template <typename LabelType>
LabelType *Tdia_zygora1::addLabel(const char *name, int x, int y, const QString &text) {
    // Captions reach up to the bars; value labels leave room for their longest text.
    const QRect geometry(x, y, x < 256 ? 260 - x : 120, 20);
    // The leading colons select the free function from the widget helpers; without them the name
    // would find this member first. As an example of the width above, a caption at x = 48 gets 212
    // pixels and ends at 260, just short of the bars at 264.
    return ::addLabel<LabelType>(this, name, text, geometry, font());
}

// The enumerator's number is the index, so the order of StartValueBar must match the rows from top
// to bottom. A new bar needs its place in this list, in valueLabels and in the caption list for
// screen readers.
QScrollBar *Tdia_zygora1::scrollBar(StartValueBar bar) const {
    const std::array<QScrollBar *, zygora::startValueBarCount> bars{
        ScrollBar1, ScrollBar2, ScrollBar3, ScrollBar4, ScrollBar5,
        ScrollBar6, ScrollBar7, ScrollBar8, ScrollBar9};
    return bars[static_cast<std::size_t>(bar)];
}

// The value labels beside a bar; the frequency bar has p, then q.
QList<QLabel *> Tdia_zygora1::valueLabels(StartValueBar bar) const {
    switch (bar) {
    case StartValueBar::Population:
        return {Label3};
    case StartValueBar::Frequency:
        return {Label5, Label7};
    case StartValueBar::Generations:
        return {Label9};
    case StartValueBar::MutationAB:
        return {Label11};
    case StartValueBar::MutationBA:
        return {Label13};
    case StartValueBar::FitnessAA:
        return {Label15};
    case StartValueBar::FitnessAB:
        return {Label17};
    case StartValueBar::FitnessBB:
        return {Label19};
    case StartValueBar::SelectionStart:
        return {Label21};
    }
    // Reached only by a number outside the enumeration; callers then find no labels to write.
    return {};
}

// The texts must come in the order of valueLabels, so p before q for the frequency bar. With fewer
// texts than labels, at() throws std::out_of_range; surplus texts are ignored.
void Tdia_zygora1::showValueTexts(StartValueBar bar, const std::vector<std::string> &texts) {
    const QList<QLabel *> labels = valueLabels(bar);
    for (qsizetype i = 0; i < labels.size(); ++i)
        labels[i]->setText(qText(texts.at(static_cast<std::size_t>(i))));
}

void Tdia_zygora1::showMovedValue(StartValueBar bar) {
    showValueTexts(bar, zygora::movedValueTexts(bar, scrollBar(bar)->value()));
}

// A click on a value label: the bar jumps, and the label shows where it stands.
void Tdia_zygora1::jumpBar(StartValueBar bar, int position) {
    moveBar(scrollBar(bar), position);
    // Not redundant after the move: if the bar already stood at the position, no signal came, and
    // the label could still show the opening text.
    showMovedValue(bar);
}

// Moves a bar from code to a position within its range: only a real change moves (and enables)
// it.
void Tdia_zygora1::moveBar(QScrollBar *bar, int position) {
    if (position == bar->value())
        return;
    // The population bar may have been disabled through the drift check box; a jump or a new
    // opening position makes it usable again.
    bar->setEnabled(true);
    // Emits valueChanged, so the bar's change handler has finished before this returns. Callers
    // rely on that when they write the label afterwards.
    bar->setValue(position);
}

/*
 * Lets the user change the colours and line widths of a chart style, one row of controls with a
 * preview for each style row. Edits go to working_, a copy that FormActivate takes from style_ at
 * each showing; OK writes it back, and cancelling leaves style_ as it was. The constructor only
 * builds the widgets, through addRow, while FormActivate fills in the captions, widths and
 * previews, which depend on the mode and the style. The handlers get their row number from the
 * connections and find everything else through it in rows_ and styleRows.
 */
#include "desktop/appearance/chart_style_dialog.h"

#include "core/appearance/style_dialog_texts.h"
#include "core/text/dialog_buttons.h"
#include "desktop/appearance/colour_button_pictures.h"
#include "desktop/appearance/preview_picture.h"
#include "desktop/appearance/spin_button.h"
#include "desktop/canvas/qt_color.h"
#include "desktop/widgets/button_pictures.h"
#include "desktop/widgets/dialog_look.h"
#include "desktop/widgets/frame_placement.h"
#include "desktop/widgets/qt_dialog_settings.h"
#include "desktop/widgets/qt_text.h"

#include <QColorDialog>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>

using namespace zygora;

namespace {

const QString fontFamily = "MS Sans Serif";
constexpr int firstRowTop = 56;
constexpr int rowDistance = 32;
const FramePlacement outerPlacement{std::nullopt, QSize(320, 411)};

// Indexed by the same row number as styleRows, so a row moved or added there needs its picture
// moved or added here.
constexpr std::array<ButtonPicture, styleRowCount> rowPictures{
    ButtonPicture::TwoCurves,   ButtonPicture::TwoCurves,      ButtonPicture::ThreeCurves,
    ButtonPicture::ThreeCurves, ButtonPicture::ThreeCurves,    ButtonPicture::ThreeCurves,
    ButtonPicture::Axes,        ButtonPicture::AxesWithNumber,
};

// The parent widget owns the button and deletes it, so callers may drop the pointer.
QPushButton *addButton(QWidget *parent, const QString &name, const QIcon &picture,
                       const QString &text, const QRect &geometry) {
    auto *button = new QPushButton(picture, text, parent);
    button->setObjectName(name);
    button->setGeometry(geometry);
    return button;
}

} // namespace

TEinstellungen::TEinstellungen(ChartStyle &style, const InheritanceMode &mode, QWidget *parent)
    : QDialog(parent, Qt::Tool), style_(style), mode_(mode), working_(style) {
    setObjectName("Einstellungen");
    setWindowTitle(qText(styleDialogTitle));
    placeFrame(*this, outerPlacement);
    setFont(dialogFont(fontFamily, 11));

    addLabel(this, "Label1", qText(styleDialogHeading), {56, 16}, dialogFont(fontFamily, 13));

    for (int row = 0; row < styleRowCount; ++row)
        addRow(row);

    const QFont bold = dialogFont(fontFamily, 11, true);
    auto *okButton =
        addButton(this, "OKBtn", confirmPicture(), qText(okButtonCaption), {32, 334, 97, 27});
    okButton->setFont(bold);
    okButton->setDefault(true);
    connect(okButton, &QPushButton::clicked, this, &TEinstellungen::OKBtnClick);

    auto *cancelButton = addButton(this, "CancelBtn", cancelPicture(), qText(cancelButtonCaption),
                                   {176, 334, 97, 27});
    cancelButton->setFont(bold);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

// The one colour chooser of all rows, made at its first use.
QColorDialog &TEinstellungen::colourChooser() {
    // The chooser is a child of this dialog and lives as long as it does, so later calls return
    // the same one.
    if (!ColorDialog1) {
        keepNoQtDialogSettings();
        ColorDialog1 = new QColorDialog(this);
        ColorDialog1->setObjectName("ColorDialog1");
        ColorDialog1->setOption(QColorDialog::DontUseNativeDialog);
    }
    return *ColorDialog1;
}

void TEinstellungen::addRow(int row) {
    // Rows lie 32 pixels apart, so row 3 starts at 56 + 3 * 32 = 152. The object names count from
    // 1, which makes its button "BitBtn4".
    const int top = firstRowTop + row * rowDistance;
    const QString number = QString::number(row + 1);
    RowControls &controls = rows_[row];

    controls.colourButton = addButton(this, "BitBtn" + number, buttonPicture(rowPictures[row]),
                                      QString(), {32, top, 97, 25});
    // The row is captured by value, because the click comes after addRow has returned.
    connect(controls.colourButton, &QPushButton::clicked, this, [this, row] { BitBtnClick(row); });

    controls.preview = new PreviewPicture(QSize(previewWidth, previewHeight), this);
    controls.preview->setObjectName("Image" + number);
    controls.preview->move(144, top);

    // A row without a width member offers a colour only. FormActivate tells such rows by their
    // null widthField, and since the spin button is connected further down, its handlers run only
    // for rows whose width pointer can be followed.
    if (styleRows[row].width == nullptr)
        return;
    auto *widthBox = new QFrame(this);
    widthBox->setObjectName("Panel" + number);
    widthBox->setGeometry(240, top, 36, 24);

    controls.widthField = new QLineEdit(widthBox);
    controls.widthField->setObjectName("Edit" + number);
    controls.widthField->setGeometry(1, 1, 17, 21);
    controls.widthField->setReadOnly(true);
    controls.widthField->setAlignment(Qt::AlignCenter);
    controls.widthField->setTextMargins(0, 0, 0, 0);

    auto *spinButton = new SpinButton(widthBox);
    spinButton->setObjectName("SpinButton" + number);
    spinButton->move(19, 1);
    controls.spinButton = spinButton;
    connect(spinButton, &SpinButton::upClicked, this, [this, row] { SpinButtonUpClick(row); });
    connect(spinButton, &SpinButton::downClicked, this, [this, row] { SpinButtonDownClick(row); });
}

void TEinstellungen::showEvent(QShowEvent *event) {
    QDialog::showEvent(event);
    placeFrame(*this, outerPlacement); // centred at every opening
    FormActivate();
}

void TEinstellungen::FormActivate() {
    // Reloaded before the loop, because the widths and previews below are read from working_. This
    // also drops the edits of an earlier opening that was cancelled.
    working_ = style_;
    for (int row = 0; row < styleRowCount; ++row) {
        rows_[row].colourButton->setText(qText(styleRowCaption(row, mode_)));
        nameRowForScreenReaders(row);
        if (rows_[row].widthField != nullptr)
            showWidth(row);
        drawPreview(row);
    }
}

void TEinstellungen::BitBtnClick(int row) {
    QColorDialog &chooser = colourChooser();
    // The chooser starts at the colour last confirmed in whichever row, not at this row's own
    // colour.
    chooser.setCurrentColor(lastConfirmedColour_);
    // styleRows holds a pointer to member, so this reference leads straight into working_, and
    // assigning to it below edits the working copy.
    Color &colour = working_.*styleRows[row].color;
    if (chooser.exec() == QDialog::Accepted) {
        lastConfirmedColour_ = chooser.selectedColor();
        colour = fromQColor(lastConfirmedColour_);
    }
    // Runs after a cancelled choice as well, then with the row's unchanged colour.
    PreviewPicture &preview = *rows_[row].preview;
    redrawPreviewSample(preview.canvas(), styleRows[row].preview, colour);
    preview.update();
    describePreview(row);
}

void TEinstellungen::SpinButtonUpClick(int row) {
    setWidth(row, raisedCurveWidth(working_.*styleRows[row].width));
}

void TEinstellungen::SpinButtonDownClick(int row) {
    setWidth(row, loweredCurveWidth(working_.*styleRows[row].width));
}

void TEinstellungen::OKBtnClick() {
    // Copied before accept(), so that code reacting to the dialog's acceptance already finds the
    // new style.
    style_ = working_;
    accept();
}

void TEinstellungen::setWidth(int row, std::int32_t width) {
    std::int32_t &workingWidth = working_.*styleRows[row].width;
    // An unchanged width needs no new preview, but the field is written again either way.
    if (width != workingWidth) {
        workingWidth = width;
        drawPreview(row);
    }
    showWidth(row);
}

// A width from a file can be longer than the field holds: its beginning shows.
void TEinstellungen::showWidth(int row) {
    QLineEdit &field = *rows_[row].widthField;
    field.setText(QString::number(working_.*styleRows[row].width));
    field.setCursorPosition(0);
}

void TEinstellungen::drawPreview(int row) {
    PreviewPicture &preview = *rows_[row].preview;
    drawStyleRowPreview(preview.canvas(), working_, row);
    // The canvas has to be drawn by now: update() only schedules the repaint that brings it to the
    // screen.
    preview.update();
    describePreview(row);
}

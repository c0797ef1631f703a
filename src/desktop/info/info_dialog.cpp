/*
 * Builds an information dialog with fixed positions and runs a small hidden feature in it. The
 * constructor creates all the controls; from then on only Label3 changes. A double-click on Label4
 * reaches eventFilter(), which shows Label3 and sees that Timer1 runs, and the timer's timeout
 * hides the label again. Each showing of the dialog starts with Label3 hidden, so a reopened
 * dialog does not keep it from last time.
 */
#include "desktop/info/info_dialog.h"

#include "core/info/info_texts.h"
#include "core/text/dialog_buttons.h"
#include "desktop/info/program_icon.h"
#include "desktop/widgets/button_pictures.h"
#include "desktop/widgets/dialog_look.h"
#include "desktop/widgets/frame_placement.h"
#include "desktop/widgets/qt_text.h"

#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

using namespace zygora;

namespace {

const QString labelFamily = "MS Sans Serif";

} // namespace

Tdia_zygora2::Tdia_zygora2(QWidget *parent) : QDialog(parent, Qt::Tool) {
    setObjectName("dia_zygora2");
    setWindowTitle(qText(infoDialogTitle));
    // The controls are centred for this width: 9 + 343 + 9, 8 + 345 + 8 and 142 + 77 + 142 each
    // make 361.
    setFixedSize(361, 272);
    setFont(dialogFont("System", 13));

    auto *Panel1 = new QFrame(this);
    Panel1->setObjectName("Panel1");
    Panel1->setGeometry(9, 16, 343, 153);
    Panel1->setFrameStyle(QFrame::Box | QFrame::Sunken);

    auto *ProgramIcon = new QLabel(Panel1);
    ProgramIcon->setObjectName("ProgramIcon");
    ProgramIcon->setGeometry(24, 16, 32, 32);
    ProgramIcon->setPixmap(zygoraIcon().pixmap(32, 32));
    ProgramIcon->setAccessibleName(qText(infoProgramIconName));

    const QFont bold11 = dialogFont(labelFamily, 11, true);
    addLabel(Panel1, "ProductName", qText(infoProductName), {105, 16},
             dialogFont(labelFamily, 20, true));
    addLabel(Panel1, "Version", qText(infoVersionLine()), {139, 48}, bold11);
    addLabel(Panel1, "Comments", qText(infoComments), {26, 80}, bold11);
    addLabel(Panel1, "Label2", qText(infoCopyright), {95, 112}, bold11);
    addLabel(Panel1, "Label1", qText(infoDate), {280, 136}, dialogFont("Small Fonts", 8));

    auto *Panel2 = new QFrame(this);
    Panel2->setObjectName("Panel2");
    Panel2->setGeometry(8, 176, 345, 49);
    Panel2->setFrameStyle(QFrame::Panel | QFrame::Raised);

    Label4 =
        addLabel(Panel2, "Label4", qText(infoDedication), {11, 16}, dialogFont(labelFamily, 13));
    // The fixed width replaces that of the text, so centring works across the panel: 11 + 323 + 11
    // = 345. The label ends at y = 32, above Label3 at 34.
    Label4->setGeometry(11, 16, 323, 16);
    Label4->setAlignment(Qt::AlignCenter);
    // A label leaves its background unpainted by default, and the colour set below would not show.
    Label4->setAutoFillBackground(true);
    QPalette tooltipColours = Label4->palette();
    tooltipColours.setColor(QPalette::Window, tooltipColours.color(QPalette::ToolTipBase));
    Label4->setPalette(tooltipColours);
    // QLabel has no signal for a double-click, so the dialog watches the label's events.
    Label4->installEventFilter(this);

    Label3 =
        addLabel(Panel2, "Label3", qText(infoHiddenDate), {145, 34}, dialogFont(labelFamily, 11));
    Label3->hide();

    OKButton = new QPushButton(confirmPicture(), qText(okButtonCaption), this);
    OKButton->setObjectName("OKButton");
    OKButton->setGeometry(142, 234, 77, 27);
    OKButton->setFont(dialogFont(labelFamily, 11, true));
    OKButton->setDefault(true);
    connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);

    Timer1 = new QTimer(this);
    Timer1->setObjectName("Timer1");
    // The timer would repeat; Timer1Timer() stops it after one timeout. The first run, started
    // here, finds Label3 still hidden.
    Timer1->setInterval(infoHiddenDateShown);
    connect(Timer1, &QTimer::timeout, this, &Tdia_zygora2::Timer1Timer);
    Timer1->start();
}

void Tdia_zygora2::showEvent(QShowEvent *event) {
    QDialog::showEvent(event);
    placeFrame(*this, {});
    Label3->hide();
    OKButton->setFocus();
}

bool Tdia_zygora2::eventFilter(QObject *watched, QEvent *event) {
    if (watched == Label4 && event->type() == QEvent::MouseButtonDblClick)
        Label4DblClick();
    // The event is passed on rather than swallowed, so the label still handles it.
    return QDialog::eventFilter(watched, event);
}

void Tdia_zygora2::Label4DblClick() {
    Label3->show();
    // A running timer keeps its deadline: a further double-click does not lengthen the time shown.
    if (!Timer1->isActive())
        Timer1->start();
}

void Tdia_zygora2::Timer1Timer() {
    Label3->hide();
    Timer1->stop();
}

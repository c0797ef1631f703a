/*
 * Shows one lesson at a time in a window that does not block its parent. The constructor builds
 * the labels and buttons once; showLesson() then refills them and undoes whatever the previous
 * lesson left, so the same window serves any number of lessons. The button for the hint reveals
 * the LookFor label and disables itself until the next lesson.
 */
#include "desktop/handout/task_window.h"

#include "core/text/dialog_buttons.h"
#include "desktop/widgets/dialog_look.h"
#include "desktop/widgets/frame_placement.h"
#include "desktop/widgets/qt_text.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace zygora {

namespace {

constexpr int textWidth = 320;

QLabel *plainLabel(const char *name, QWidget *parent) {
    auto *label = new QLabel(parent);
    label->setObjectName(name);
    // Without this, QLabel guesses the format and would render a text that looks like HTML.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setFixedWidth(textWidth);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

} // namespace

TaskWindow::TaskWindow(QWidget *parent)
    : QDialog(parent, Qt::Tool), Title(plainLabel("Title", this)), Task(plainLabel("Task", this)),
      LookFor(plainLabel("LookFor", this)),
      LookForButton(new QPushButton(qText(handout_texts::lookForButton), this)),
      CloseButton(new QPushButton(qText(closeButtonCaption), this)) {
    setObjectName("Aufgabe");
    setModal(false);
    setFont(dialogFont("MS Sans Serif", 12));
    Title->setFont(dialogFont("MS Sans Serif", 14, true));
    LookForButton->setObjectName("LookForButton");
    // Buttons in a QDialog are auto-default unless told otherwise, and Enter would then press one
    // of them.
    LookForButton->setAutoDefault(false);
    CloseButton->setObjectName("CloseButton");
    CloseButton->setAutoDefault(false);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(LookForButton);
    buttons->addStretch();
    buttons->addWidget(CloseButton);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Title);
    layout->addWidget(Task);
    layout->addWidget(LookFor);
    layout->addLayout(buttons);
    // The window keeps to its layout's size hint, so it grows when LookFor appears and shrinks
    // when it is hidden.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(LookForButton, &QPushButton::clicked, this, [this] {
        LookFor->show();
        LookForButton->setEnabled(false);
    });
    connect(CloseButton, &QPushButton::clicked, this, &QDialog::close);
}

void TaskWindow::showLesson(const GuidedExperiment &lesson) {
    const bool titled = !lesson.title.empty();
    // A lesson without a title gets the general heading in the title bar, and the empty Title
    // label takes no room.
    setWindowTitle(qText(titled ? lesson.title : handout_texts::taskHeading));
    Title->setText(qText(lesson.title));
    Title->setVisible(titled);
    Task->setText(qText(lesson.setup.task));
    LookFor->setText(qText(lesson.lookFor));
    LookFor->hide();
    LookForButton->setVisible(!lesson.lookFor.empty());
    LookForButton->setEnabled(true);
    const QWidget *window = parentWidget();
    // topRight() is the last column inside the frame, so one pixel more is the first outside: a
    // frame at x = 4 and 792 wide ends at 795, and this window starts at 796. The parent must not
    // be null.
    placeFrame(*this, {window->frameGeometry().topRight() + QPoint(1, 0), std::nullopt});
    show();
    raise();
}

} // namespace zygora

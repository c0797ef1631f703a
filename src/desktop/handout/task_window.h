#pragma once

#include "core/handout/guided_experiments.h"

#include <QDialog>

class QLabel;
class QPushButton;

namespace zygora {

// The task of a loaded lesson beside the main window, open while the user works: the title,
// the task, and what to look for once "Worauf achten?" is pressed. Every text is shown as plain
// text, whatever it holds.
class TaskWindow : public QDialog {
    Q_OBJECT

public:
    explicit TaskWindow(QWidget *parent);

    // Shows the lesson's task, with what to look for hidden again, beside the parent window.
    void showLesson(const GuidedExperiment &lesson);

private:
    QLabel *Title, *Task, *LookFor;
    QPushButton *LookForButton, *CloseButton;
};

} // namespace zygora

// Lessons: a set-up handed out as a link or chosen under "Versuche", with its task beside the
// window and its worksheet.
#include "core/handout/handed_lesson.h"
#include "core/handout/setup_link.h"
#include "desktop/export/picture_menu.h"
#include "desktop/files/file_error_box.h"
#include "desktop/handout/lesson_menu.h"
#include "desktop/handout/task_window.h"
#include "desktop/mainwindow/main_window.h"
#include "desktop/startvalues/start_value_dialog.h"
#include "desktop/widgets/qt_text.h"

void TForm1::createLessonMenu() {
    new zygora::LessonMenu(
        *pictureMenu_,
        {[this](const zygora::GuidedExperiment &lesson) { openLesson(lesson); },
         [this] { return zygora::worksheetDocument(lessonInUse(), chartScene()); }},
        exportFolder_, this);
}

// A refused link changes nothing.
void TForm1::openLink(const QString &link) {
    const zygora::SetupLinkReading reading = zygora::decodeSetupLink(link.toStdString());
    if (const auto *refusal = std::get_if<zygora::SetupLinkRefusal>(&reading)) {
        zygora::showFileErrorBox(this, qText(refusal->message));
        return;
    }
    openLesson({{}, std::get<zygora::LessonSetup>(reading), {}});
}

// The lesson's start values, mode and drift switch as the start-value dialog's OK takes them,
// the run computed and its chart drawn; the task, if any, beside the window.
void TForm1::openLesson(const zygora::GuidedExperiment &lesson) {
    const zygora::LessonSetup &setup = lesson.setup;
    runState_.startValues = setup.values;
    dia_zygora1->setDriftSwitch(setup.values.driftEnabled);
    setMode(setup.mode);
    EnableResultCommands();
    ComputeGenerations();
    if (setup.chart == zygora::ChartKind::Genotype)
        DrawGenotypeChart();
    else
        GrafikAllelfrequenzen2Click();
    lesson_ = lesson;
    if (setup.task.empty()) {
        if (taskWindow_)
            taskWindow_->close();
        return;
    }
    if (!taskWindow_)
        taskWindow_ = new zygora::TaskWindow(this);
    taskWindow_->showLesson(lesson);
}

zygora::GuidedExperiment TForm1::lessonInUse() const {
    const auto &shown = pictureMenu_->shownChart();
    return zygora::lessonInUse(lesson_, runState_.startValues, runState_.mode,
                               shown ? shown->kind : zygora::ChartKind::Allele);
}

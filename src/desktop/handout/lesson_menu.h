#pragma once

#include "core/handout/guided_experiments.h"
#include "desktop/export/export_saving.h"
#include "desktop/handout/worksheet_document.h"

#include <QObject>

#include <functional>
#include <vector>

class QWidget;

namespace zygora {

class PictureMenu;

// The lessons in the picture's menu: "Versuche" with the guided experiments, and the worksheet
// of the run in use, printed or saved as a PDF file.
class LessonMenu : public QObject {
    Q_OBJECT

public:
    struct Sources {
        std::function<void(const GuidedExperiment &)> load; // loads a lesson into the window
        std::function<WorksheetDocument()> worksheet;       // the worksheet of the run in use
    };

    // The worksheet is saved as "Arbeitsblatt.pdf", in the folder of `folder`.
    LessonMenu(PictureMenu &menu, Sources sources, ExportFolder &folder, QWidget *window);

    void printWorksheet();
    void saveWorksheet();

private:
    QWidget *window_;
    Sources sources_;
    ExportSaving saving_;
    std::vector<GuidedExperiment> experiments_ = guidedExperiments();
};

// The file type of a saved worksheet.
extern const ExportFileType pdfWorksheetFile;

} // namespace zygora

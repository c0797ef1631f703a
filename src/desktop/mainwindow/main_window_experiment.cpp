// The experiment of many populations, opened from the picture's menu.
#include "desktop/experiment/experiment_window.h"
#include "desktop/mainwindow/main_window.h"

void TForm1::openExperiment() {
    zygora::ExperimentWindow window(runState_.startValues, runState_.mode, chartStyle_,
                                    exportFolder_, this);
    if (const auto &experiment = lessonInUse().setup.experiment)
        window.fillFields(*experiment);
    window.exec();
}

// The experiment of many populations, opened from the picture's menu.
#include "experiment/experiment_window.h"
#include "mainwindow/main_window.h"

void TForm1::openExperiment() {
    zygora::ExperimentWindow window(runState_.startValues, runState_.mode, chartStyle_, this);
    window.exec();
}

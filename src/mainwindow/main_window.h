#pragma once

#include "simulation/run_state.h"

#include <QMainWindow>

// The main window: owns the run state and shows the charts of a run.
class TForm1 : public QMainWindow {
    Q_OBJECT

public:
    explicit TForm1(QWidget *parent = nullptr);

    zygora::RunState runState;
};

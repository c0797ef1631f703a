#include "bench_application.h"
#include "desktop/mainwindow/main_window.h"
#include "desktop/startvalues/start_value_dialog.h"

#include <QAction>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>

#include <benchmark/benchmark.h>

namespace {

// Enters the start values as a user does: the dialog's standard values with 200 generations.
void enterTwoHundredGenerations(TForm1 &form) {
    QTimer::singleShot(0, &form, [&form] {
        auto *dialog = form.findChild<Tdia_zygora1 *>("dia_zygora1");
        dialog->findChild<QScrollBar *>("ScrollBar3")->setValue(200);
        dialog->findChild<QPushButton *>("OKBtn")->click();
    });
    form.menuBar()->findChild<QAction *>("Eingabe1")->trigger();
}

// A new calculation (F9) with its redraw of the allele chart, 200 generations with drift.
void BM_NewCalculationWithRedraw(benchmark::State &state) {
    ensureApplication();
    TForm1 form;
    enterTwoHundredGenerations(form);
    if (form.runState().startValues.generationCount != 200)
        state.SkipWithError("the start values were not entered");
    for (auto _ : state)
        form.SpeedButton8Click();
}
BENCHMARK(BM_NewCalculationWithRedraw)->Unit(benchmark::kMicrosecond);

} // namespace

/*
 * Times the ways a result leaves the program: the allele chart of one run, the chart of a large
 * experiment, and the allele table as copied text. The two chart templates take the export
 * function as their argument. They compute the data, draw it once and build a ChartDocument before
 * the timed loop, so the figures hold the export alone.
 */
#include "bench_application.h"
#include "core/charts/picture_size.h"
#include "core/experiment/experiment_chart.h"
#include "core/experiment/experiment_run.h"
#include "core/simulation/drift_draws.h"
#include "core/simulation/generation_step.h"
#include "desktop/canvas/qt_canvas.h"
#include "desktop/export/chart_pictures.h"
#include "desktop/export/table_menu.h"
#include "desktop/tables/allele_table_window.h"

#include <benchmark/benchmark.h>

namespace {

zygora::RunState driftingRun(int generations) {
    zygora::RunState run;
    run.startValues.generationCount = generations;
    run.startValues.populationSize = 100;
    zygora::DriftDraws generator;
    zygora::ComputeGenerations(run.startValues, true, std::ref(generator), run.history);
    return run;
}

// An exported chart of 300 generations with the run without drift, at the design size.
template <QByteArray (*Export)(const zygora::ChartDocument &)>
void BM_ChartExport(benchmark::State &state) {
    ensureApplication();
    const auto [pictureWidth, pictureHeight] = zygora::pictureSizeFor(792, 550);
    const zygora::RunState run = driftingRun(zygora::maxGenerations);
    const zygora::ChartStyle style;
    const zygora::ChartScene scene{
        zygora::maxGenerations, run.history,  run.mode, style, true, 792, 550,
        pictureWidth,           pictureHeight};
    zygora::QtCanvas canvas(QSize(pictureWidth, pictureHeight));
    // The order matters: the kept chart takes its pen width from the canvas, and the document
    // takes the canvas's image, which shows the chart only once it has been drawn.
    const zygora::ShownChart chart =
        zygora::keepShownChart(zygora::ChartKind::Allele, scene, run.startValues,
                               zygora::driftFreeRun(run.startValues), canvas.penWidth());
    zygora::drawShownChart(canvas, chart);
    const zygora::ChartDocument document = zygora::chartDocument(canvas.image(), chart);
    for (auto _ : state)
        benchmark::DoNotOptimize(Export(document));
}

// BENCHMARK names a benchmark after the function it is given, so this wrapper yields the plain key
// BM_ChartSvg that the summary looks up.
void BM_ChartSvg(benchmark::State &state) {
    BM_ChartExport<zygora::chartSvg>(state);
}
void BM_ChartPdf(benchmark::State &state) {
    BM_ChartExport<zygora::chartPdf>(state);
}
void BM_ChartPng(benchmark::State &state) {
    BM_ChartExport<zygora::chartPng>(state);
}
BENCHMARK(BM_ChartSvg)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ChartPdf)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ChartPng)->Unit(benchmark::kMicrosecond);

// The chart of the largest experiment (1000 populations, 300 generations, drifting slowly so
// that every curve runs the whole width) exported as the experiment window exports it.
template <QByteArray (*Export)(const zygora::ChartDocument &)>
void BM_ExperimentChartExport(benchmark::State &state) {
    ensureApplication();
    zygora::ExperimentSettings settings;
    settings.populationCount = zygora::maxPopulations;
    // With 60000 gene copies, binomial drift from p = 0.5 moves the frequency by about sqrt(0.25 /
    // 60000) = 0.002 in one generation and by about 0.035 over 300, far from 0 and 1.
    settings.values.populationSize = 30000;
    settings.values.generationCount = zygora::maxGenerations;
    settings.seed = 1;
    const auto result =
        std::make_shared<const zygora::ExperimentResult>(*zygora::runExperiment(settings));
    const zygora::ChartStyle style;
    const QSize size(580, 390);
    zygora::QtCanvas canvas(size);
    zygora::drawExperimentChart(canvas, *result, style, size.width(), size.height());
    // The callback draws the chart anew on the canvas it is handed. It holds result, style and
    // size by reference, so these must outlive the document.
    const zygora::ChartDocument document{
        canvas.image(), style, {"1000 Populationen"}, [&](zygora::Canvas &vector) {
            zygora::drawExperimentChart(vector, *result, style, size.width(), size.height());
        }};
    for (auto _ : state)
        benchmark::DoNotOptimize(Export(document));
}

void BM_ExperimentChartSvg(benchmark::State &state) {
    BM_ExperimentChartExport<zygora::chartSvg>(state);
}
void BM_ExperimentChartPdf(benchmark::State &state) {
    BM_ExperimentChartExport<zygora::chartPdf>(state);
}
// The unit only affects the console output: CollectingReporter converts each time to microseconds
// before the summary reads it.
BENCHMARK(BM_ExperimentChartSvg)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExperimentChartPdf)->Unit(benchmark::kMillisecond);

// "Tabelle kopieren" on the allele table of a 300-generation run: the text and the clipboard.
void BM_TableCopy(benchmark::State &state) {
    ensureApplication();
    const zygora::RunState run = driftingRun(zygora::maxGenerations);
    TTab1 window(nullptr);
    zygora::ExportFolder folder;
    auto *menu = new zygora::TableMenu(window, zygora::TableKind::Allele, run, folder,
                                       [] { return QString(); });
    // The run, the window and the menu are built once; only the copy is repeated and timed.
    for (auto _ : state)
        menu->copyTable();
}
BENCHMARK(BM_TableCopy)->Unit(benchmark::kMicrosecond);

} // namespace

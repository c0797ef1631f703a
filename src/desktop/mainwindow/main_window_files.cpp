// The file commands of the main window: start-value files and chart style files.
#include "desktop/mainwindow/main_window.h"

#include "core/appearance/chart_style_file.h"
#include "desktop/appearance/chart_style_file_io.h"
#include "desktop/files/file_dialog.h"
#include "desktop/startvalues/start_value_file_io.h"
#include "desktop/widgets/qt_text.h"

#include <QFileDialog>

QFileDialog &TForm1::fileDialog(QFileDialog *&dialog, QFileDialog *(*create)(QWidget *)) {
    if (!dialog)
        dialog = create(this);
    return *dialog;
}

void TForm1::StartwerteSpeichern1Click() {
    const auto path =
        zygora::chooseFile(fileDialog(SaveDialog1, zygora::createStartValueSaveDialog));
    if (!path)
        return;
    if (const auto error =
            zygora::saveStartValueFile(*path, runState_.startValues, runState_.mode)) {
        zygora::showStartValueSaveFailure(this, *path, *error);
        return;
    }
    setWindowTitle(qText(zygora::startValueFileCaption(path->toStdString())));
    startValueFile_ = *path;
    exportFolder_.remember(*path);
}

void TForm1::StartwerteLaden1Click() {
    const auto path =
        zygora::chooseFile(fileDialog(OpenDialog1, zygora::createStartValueOpenDialog));
    if (path)
        openStartValueFile(*path);
}

// Loads a start-value file, or says why it is refused and changes nothing.
void TForm1::openStartValueFile(const QString &path) {
    const zygora::StartValueFileReading reading = zygora::loadStartValueFile(path);
    if (const auto *refusal = std::get_if<zygora::StartValueFileRefusal>(&reading)) {
        zygora::showStartValueFileRefusal(this, path, *refusal);
        return;
    }
    applyStartValueFile(std::get<zygora::StartValueFileContent>(reading), path);
}

// Takes a whole start-value file at once and computes its run; no chart is drawn.
void TForm1::applyStartValueFile(const zygora::StartValueFileContent &content,
                                 const QString &path) {
    runState_.startValues = content.appliedTo(runState_.startValues);
    if (content.mode == zygora::InheritanceMode::DominantRecessive)
        SetDominantRecessive();
    else
        SetIntermediate();
    setWindowTitle(qText(zygora::startValueFileCaption(path.toStdString())));
    startValueFile_ = path;
    exportFolder_.remember(path);
    ComputeGenerations();
    EnableResultCommands();
}

void TForm1::Speichern1Click() {
    const auto path =
        zygora::chooseFile(fileDialog(SaveDialog2, zygora::createChartStyleSaveDialog));
    if (!path)
        return;
    if (const auto error = zygora::saveChartStyleFile(*path, chartStyle_))
        zygora::showChartStyleFileFailure(this, *path, *error);
}

void TForm1::Laden1Click() {
    const auto path =
        zygora::chooseFile(fileDialog(OpenDialog2, zygora::createChartStyleOpenDialog));
    if (path && zygora::isChartStyleFileName(path->toStdString()))
        openChartStyleFile(*path);
}

// Loads a chart style file and draws the allele chart in it, or reports the failure and
// changes nothing.
void TForm1::openChartStyleFile(const QString &path) {
    const auto loaded = zygora::loadChartStyleFile(path);
    if (const auto *error = std::get_if<zygora::IoError>(&loaded)) {
        zygora::showChartStyleFileFailure(this, path, *error);
        return;
    }
    chartStyle_ = std::get<zygora::ChartStyle>(loaded);
    GrafikAllelfrequenzen2Click();
}

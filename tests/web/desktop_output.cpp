// What the desktop program itself writes, for the comparison with the browser edition's downloads
// (browser/desktop_output_test.mjs). It drives the real main window offscreen as a user does: the
// "Erbgang" menu, the start-value dialog with the drift box unticked, the picture's menu, the
// tables' menus and the Versuchsreihe's window, each saving through its own save dialog.
//   desktop_output <folder> <intermediate> <9 bar positions> <populations> <generations>
//                  <Wright-Fisher> <seed> <migration> <bottleneck from> <to> <size, 0 for none>
// The bar positions stand in the start-value dialog's order, top to bottom. Written into <folder>:
// allele_chart.png and genotype_chart.png, and for each of the locales de-DE and en-US
// allele_<locale>.csv, genotype_<locale>.csv and experiment_<locale>.csv.
#include "desktop/tables/table_window.h"
#include "mainwindow/main_window_driver.h"
#include "right_click.h"

#include <QCheckBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

#include <array>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <string>
#include <utility>

namespace {

// The window size for which the page draws its picture: the main window's opening size.
const QSize pageWindow(792, 550);
constexpr int experimentWait = 60000;

const std::array<std::pair<QLocale, QString>, 2> locales{
    std::pair{QLocale(QLocale::German, QLocale::Germany), QStringLiteral("de-DE")},
    std::pair{QLocale(QLocale::English, QLocale::UnitedStates), QStringLiteral("en-US")}};

[[noreturn]] void fail(const QString &what) {
    std::cerr << "desktop_output: " << what.toStdString() << '\n';
    std::exit(1);
}

struct ExperimentForm {
    int populations, generations;
    bool wrightFisher;
    QString seed;
    double migration;
    int bottleneckFrom, bottleneckTo, bottleneckSize;
};

// Runs `command`, which opens a save dialog, and types `path` into that dialog.
void saveThrough(const QString &command, const QString &path, const std::function<void()> &run) {
    QFile::remove(path);
    answerNextModal([path](QWidget *dialog) { typeFileName(dialog, path); });
    run();
    if (!QFileInfo::exists(path))
        fail(command + " wrote no file");
}

// Chooses the entry of an open context menu and types `path` into the save dialog it opens.
void saveFromMenu(QMenu *menu, const QString &entry, const QString &path) {
    if (!menu)
        fail("no menu opened for " + entry);
    saveThrough(entry, path, [menu, &entry] { entryOf(menu, entry)->trigger(); });
    menu->close();
}

void enterRunWithoutDrift(TForm1 &form, const std::array<int, 9> &positions) {
    enterStartValues(form, [positions](const StartValueDialogUi &dialog) {
        dialog.CheckBox1->setChecked(false);
        const std::array bars{dialog.ScrollBar1, dialog.ScrollBar2, dialog.ScrollBar3,
                              dialog.ScrollBar4, dialog.ScrollBar5, dialog.ScrollBar6,
                              dialog.ScrollBar7, dialog.ScrollBar8, dialog.ScrollBar9};
        for (std::size_t i = 0; i < bars.size(); ++i) {
            bars[i]->setValue(positions[i]);
            if (bars[i]->value() != positions[i])
                fail(QString("bar %1 cannot stand at %2").arg(i + 1).arg(positions[i]));
        }
    });
}

// The chart on the picture as "Grafik als PNG-Bild speichern ..." saves it.
void saveChart(QWidget &picture, const QString &path) {
    saveFromMenu(rightClick(&picture, QPoint(300, 200)), "SaveChartPng", path);
}

// Opens the table by its menu item and saves it as CSV from the menu of its list.
void saveTable(TForm1 &form, const char *command, const QString &path) {
    answerNextModal([path](QWidget *modal) {
        auto *table = qobject_cast<TableWindow *>(modal);
        if (!table)
            fail("the table did not open");
        QWidget *lines = child<QListWidget>(table, "ListBox1")->viewport();
        saveFromMenu(rightClick(lines, QPoint(20, 20)), "SaveTableCsv", path);
        child<QPushButton>(table, "Button1")->click();
    });
    child<QAction>(form.menuBar(), command)->trigger();
}

void fillExperiment(QWidget &window, const ExperimentForm &form) {
    child<QRadioButton>(&window, form.wrightFisher ? "ModelWrightFisher" : "ModelMainWindow")
        ->setChecked(true);
    child<QSpinBox>(&window, "PopulationCount")->setValue(form.populations);
    child<QSpinBox>(&window, "Generations")->setValue(form.generations);
    if (form.wrightFisher) {
        child<QDoubleSpinBox>(&window, "Migration")->setValue(form.migration);
        child<QCheckBox>(&window, "BottleneckOn")->setChecked(form.bottleneckSize > 0);
        if (form.bottleneckSize > 0) {
            child<QSpinBox>(&window, "BottleneckFrom")->setValue(form.bottleneckFrom);
            child<QSpinBox>(&window, "BottleneckTo")->setValue(form.bottleneckTo);
            child<QSpinBox>(&window, "BottleneckSize")->setValue(form.bottleneckSize);
        }
    }
    child<QLineEdit>(&window, "Seed")->setText(form.seed);
}

// Opens the Versuchsreihe from the picture's menu, runs it and saves its CSV in each locale.
void saveExperiment(QWidget &picture, const ExperimentForm &form, const QDir &folder) {
    answerNextModal([&form, &folder](QWidget *window) {
        fillExperiment(*window, form);
        auto *start = child<QPushButton>(window, "StartButton");
        auto *csv = child<QPushButton>(window, "CsvButton");
        start->click();
        if (!QTest::qWaitFor([csv] { return csv->isEnabled(); }, experimentWait))
            fail("the Versuchsreihe gave no result");
        for (const auto &[locale, name] : locales) {
            QLocale::setDefault(locale);
            saveThrough("CsvButton", folder.filePath("experiment_" + name + ".csv"),
                        [csv] { csv->click(); });
        }
        child<QPushButton>(window, "CloseButton")->click();
    });
    QMenu *menu = rightClick(&picture, QPoint(300, 200));
    if (!menu)
        fail("the picture's menu did not open");
    entryOf(menu, "Versuchsreihe1")->trigger();
    menu->close();
}

} // namespace

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    if (argc != 20)
        fail("usage: desktop_output <folder> <intermediate> <9 bar positions> <populations> "
             "<generations> <Wright-Fisher> <seed> <migration> <bottleneck from> <to> "
             "<size, 0 for none>");
    QTranslator translator;
    installGermanQtTranslation(translator);
    char **argument = argv + 1;
    const QDir folder(*argument++);
    const bool intermediate = std::stoi(*argument++) != 0;
    std::array<int, 9> positions{};
    for (int &position : positions)
        position = std::stoi(*argument++);
    ExperimentForm experiment{};
    experiment.populations = std::stoi(*argument++);
    experiment.generations = std::stoi(*argument++);
    experiment.wrightFisher = std::stoi(*argument++) != 0;
    experiment.seed = *argument++;
    experiment.migration = std::stod(*argument++);
    experiment.bottleneckFrom = std::stoi(*argument++);
    experiment.bottleneckTo = std::stoi(*argument++);
    experiment.bottleneckSize = std::stoi(*argument++);

    ShownMainWindow window;
    if (!window.open())
        fail("the main window did not show");
    TForm1 &form = *window.form;
    if (form.frameGeometry().size() != pageWindow)
        fail("the main window did not open at the size the page draws its picture for");
    if (intermediate)
        window.ui->Intermedir1->trigger();
    enterRunWithoutDrift(form, positions);
    saveChart(*window.ui->Image1, folder.filePath("allele_chart.png"));
    window.ui->GrafikGenotypfrequenzen2->trigger();
    saveChart(*window.ui->Image1, folder.filePath("genotype_chart.png"));
    for (const auto &[locale, name] : locales) {
        QLocale::setDefault(locale);
        saveTable(form, "Allelfrequenzen1", folder.filePath("allele_" + name + ".csv"));
        saveTable(form, "Genotypfrequenzen1", folder.filePath("genotype_" + name + ".csv"));
    }
    saveExperiment(*window.ui->Image1, experiment, folder);
    window.close();
    return 0;
}

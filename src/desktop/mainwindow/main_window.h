#pragma once

#include "core/appearance/chart_style.h"
#include "core/charts/chart_description.h"
#include "core/charts/charts.h"
#include "core/handout/guided_experiments.h"
#include "core/simulation/drift_draws.h"
#include "core/simulation/generation_step.h"
#include "core/simulation/run_state.h"
#include "core/startvalues/start_value_file.h"
#include "core/status/status_bar_summary.h"
#include "desktop/canvas/qt_canvas.h"
#include "desktop/export/export_saving.h"

#include <QMainWindow>

#include <array>
#include <optional>

class FocusFrame;
class PictureBox;
class QFileDialog;
class QFrame;
class QLabel;
class QMenu;
class QTimer;
class QToolButton;
class TEinstellungen;
class TTab1;
class TTab2;
class Tdia_zygora1;
class Tdia_zygora2;
namespace zygora {
class PictureMenu;
class TaskWindow;
} // namespace zygora

// The main window: owns the run state and the chart style, and runs every command.
class TForm1 : public QMainWindow {
    Q_OBJECT

public:
    // `driftDraws` supplies the random draws of every run.
    explicit TForm1(zygora::DrawSource driftDraws = zygora::DriftDraws{},
                    QWidget *parent = nullptr);

    const zygora::RunState &runState() const { return runState_; }
    const zygora::ChartStyle &chartStyle() const { return chartStyle_; }
    // What the picture area shows.
    const QImage &picture() const { return canvas_.image(); }

    // Loads files named when the program was started, each as its load command loads a chosen
    // file: start values (".zgp") and chart styles (".cfg"). Only the first file is opened. A
    // lesson's link in place of a file that does not exist opens the lesson.
    void openFiles(const QStringList &paths);

    // The steps that the commands share.
    void ComputeGenerations();
    void UpdateStatusBar();
    void EnableResultCommands();
    void SetDominantRecessive();
    void SetIntermediate();
    void ClearPicture();
    void DrawGenotypeChart();

    // The handlers of the menu items, tool buttons and the timer, grouped by the source file
    // that holds them. main_window.cpp builds the window and lays it out (FormCreate); the
    // operations above and the event overrides below are in main_window_commands.cpp;
    // openFiles is in main_window_command_line.cpp.
public slots:
    // main_window_files.cpp: start-value files and chart style files
    void StartwerteLaden1Click();
    void StartwerteSpeichern1Click();
    void Laden1Click();
    void Speichern1Click();

    // main_window_commands.cpp: every other command
    void Ende1Click();
    void Eingabe1Click();
    void Dominantrezessiv1Click();
    void Intermedir1Click();
    void Allelfrequenzen1Click();
    void Genotypfrequenzen1Click();
    void GrafikAllelfrequenzen2Click();
    void GrafikGenotypfrequenzen2Click();
    void Schaubilder1Click();
    void Symbolleiste1Click();
    void Hilfslinien1Click();
    void Info1Click();
    void SpeedButton8Click();
    void Timer1Timer();
    void StandardParameterClick();

    // main_window_experiment.cpp: the experiment of many populations (the picture's menu)
    void openExperiment();

    // main_window_lesson.cpp: a lesson from a link or the picture's menu "Versuche"
    void openLesson(const zygora::GuidedExperiment &lesson);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    // main_window.cpp
    void createMenu();
    void createToolBar();
    void createPicture();
    void createStatusBar();
    void FormCreate();
    QSize outerSize() const;

    // main_window_commands.cpp
    void setMode(zygora::InheritanceMode mode);
    bool resultsExist() const;
    void fitCanvasToPicture();
    void endAtOnce();
    zygora::ChartScene chartScene() const;

    // main_window_files.cpp
    QFileDialog &fileDialog(QFileDialog *&dialog, QFileDialog *(*create)(QWidget *));
    void openStartValueFile(const QString &path);
    void applyStartValueFile(const zygora::StartValueFileContent &content, const QString &path);
    void openChartStyleFile(const QString &path);

    // main_window_lesson.cpp
    void openLink(const QString &link);
    zygora::GuidedExperiment lessonInUse() const;
    void createLessonMenu();

    // main_window_accessibility.cpp
    void nameControlsForScreenReaders();
    void describeStatusPanels();
    void describePicture(std::string_view description);
    void describeChart(zygora::ChartKind kind);

    // The menu bar: Datei1 (files, Ende), Startwerte1 (Eingabe), Erbgang1 (the two modes),
    // Tabellen1 and Grafik1 (tables and charts of the run), Einstellungen1 (chart style, tool
    // bar, guide lines) and N1 ("?", Info). N2, N3 and N4 are separators.
    QMenu *Datei1, *Startwerte1, *Erbgang1, *Tabellen1, *Grafik1, *Einstellungen1, *N1;
    QAction *StartwerteLaden1, *StartwerteSpeichern1, *N2, *Ende1, *Eingabe1;
    QAction *Dominantrezessiv1, *Intermedir1, *Allelfrequenzen1, *Genotypfrequenzen1;
    QAction *GrafikAllelfrequenzen2, *GrafikGenotypfrequenzen2, *Schaubilder1, *N3, *Laden1;
    QAction *Speichern1, *N4, *Symbolleiste1, *Hilfslinien1, *Info1;
    // The tool buttons' own commands: saving start values from the tool bar, a new
    // calculation with the same start values (F9).
    QAction *saveStartValuesCommand_ = nullptr;
    QAction *newCalculationCommand_ = nullptr;
    // The tool bar (Panel1) with its buttons, left to right: load, save and enter start values,
    // allele and genotype table, allele and genotype chart, new calculation.
    QFrame *Panel1;
    QToolButton *SpeedButton1, *SpeedButton2, *SpeedButton3, *SpeedButton4, *SpeedButton5,
        *SpeedButton6, *SpeedButton7, *SpeedButton8;
    // "Neue Berechnung" beside the tool bar while a new calculation is shown; Timer1 hides it
    // after 0.7 s.
    QLabel *Label1;
    QTimer *Timer1;
    // The sunken frame (Panel2) around the picture (Image1) that shows the charts; it lights up
    // while the picture has the keyboard focus.
    FocusFrame *Panel2;
    PictureBox *Image1;
    std::array<QLabel *, zygora::statusPanelCount> statusPanels{};

    // The file dialogs, each made at its first use and kept for the run.
    QFileDialog *OpenDialog1 = nullptr;
    QFileDialog *SaveDialog1 = nullptr;
    QFileDialog *OpenDialog2 = nullptr;
    QFileDialog *SaveDialog2 = nullptr;

    Tdia_zygora1 *dia_zygora1;
    TTab1 *Tab1;
    TTab2 *Tab2;
    Tdia_zygora2 *dia_zygora2;
    TEinstellungen *Einstellungen;

    zygora::RunState runState_;
    zygora::ChartStyle chartStyle_;
    zygora::DrawSource driftDraws_;
    zygora::QtCanvas canvas_;
    zygora::PictureMenu *pictureMenu_ = nullptr;
    std::optional<zygora::GuidedExperiment> lesson_; // the lesson loaded last
    zygora::TaskWindow *taskWindow_ = nullptr;       // made when a lesson first has a task
    QString startValueFile_; // the file the start values were last loaded from or saved to
    zygora::ExportFolder exportFolder_; // where the exports and start-value files went last
    bool endingAtOnce_ = false;
};

/*
 * Builds the main window and brings it to its starting state. Menu items, tool buttons and clicks
 * on the picture lead to the same handlers, and the QAction objects carry the enabled state that
 * menu and tool bar share. The parts are built in a fixed order: the menu makes the actions the
 * tool bar needs, and FormCreate() fills the status bar and picture, so it follows them. The
 * dialogs come last and receive the run state and chart style that FormCreate() has set. The
 * picture's size follows from the window's outer size.
 */
#include "desktop/mainwindow/main_window.h"

#include "core/charts/picture_size.h"
#include "core/experiment/experiment_window_texts.h"
#include "core/mainwindow/main_window_texts.h"
#include "core/status/status_bar_summary.h"
#include "core/text/menu_caption.h"
#include "desktop/appearance/chart_style_dialog.h"
#include "desktop/export/picture_menu.h"
#include "desktop/export/table_menu.h"
#include "desktop/info/info_dialog.h"
#include "desktop/mainwindow/command_button.h"
#include "desktop/mainwindow/picture_box.h"
#include "desktop/mainwindow/tool_button_icons.h"
#include "desktop/startvalues/start_value_dialog.h"
#include "desktop/tables/allele_table_window.h"
#include "desktop/tables/genotype_table_window.h"
#include "desktop/widgets/accessible_interfaces.h"
#include "desktop/widgets/context_menu_keys.h"
#include "desktop/widgets/focus_frame.h"
#include "desktop/widgets/frame_placement.h"
#include "desktop/widgets/keyed_menu_item.h"
#include "desktop/widgets/qt_text.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QTimer>
#include <QToolButton>
#include <QWindow>

namespace {

// An item as the menu tree gives it; one whose caption ends in its key is heard by screen
// readers without the padding.
QAction *addItem(QMenu *menu, const char *name) {
    // The name does double duty: it finds the entry in the menu tree and becomes the object name,
    // so both must be spelt alike.
    const zygora::MenuEntry &entry = zygora::mainMenuEntry(name);
    const QString caption = qText(entry.caption);
    QAction *item = zygora::menuCaptionParts(entry.caption).key.empty()
                        ? menu->addAction(caption)
                        : new KeyedMenuItem(caption, *menu);
    item->setObjectName(name);
    // This has to come before any setChecked(), which has no effect on an action that is not
    // checkable.
    item->setCheckable(entry.kind == zygora::MenuEntryKind::CheckItem);
    return item;
}

QAction *addSeparator(QMenu *menu, const char *name) {
    QAction *separator = menu->addSeparator();
    separator->setObjectName(name);
    return separator;
}

QMenu *addMenu(QMenuBar *bar, const char *name) {
    QMenu *menu = bar->addMenu(qText(zygora::mainMenuEntry(name).caption));
    menu->setObjectName(name);
    return menu;
}

} // namespace

// The canvas starts as a single pixel, because its real size is known only once the window has its
// frame; FormCreate() fits it.
TForm1::TForm1(zygora::DrawSource driftDraws, QWidget *parent)
    : QMainWindow(parent), driftDraws_(std::move(driftDraws)), canvas_(QSize(1, 1)) {
    installAccessibleInterfaces();
    setObjectName("Form1");
    setWindowTitle(qText(zygora::startCaption()));
    create(); // where the platform knows the frame before the window shows, it counts at once
    // The size must be set before FormCreate(), which works out the picture's size from it.
    placeFrame(*this, {QPoint(4, 6), QSize(792, 550)});
    setFocusPolicy(Qt::StrongFocus);
    setCentralWidget(new QWidget(this));
    // createToolBar() puts the menu's actions on its buttons, so the menu must exist first. The
    // other parts are children of the central widget or the status bar.
    createMenu();
    createToolBar();
    createPicture();
    createStatusBar();
    nameControlsForScreenReaders();
    FormCreate();
    setFocus(); // the window itself has the keys at start, not the picture

    // These come after FormCreate(), so runState_ and chartStyle_ already hold their defaults when
    // they are passed on.
    dia_zygora1 = new Tdia_zygora1(runState_, this);
    Tab1 = new TTab1(this);
    Tab2 = new TTab2(runState_.mode, this);
    dia_zygora2 = new Tdia_zygora2(this);
    Einstellungen = new TEinstellungen(chartStyle_, runState_.mode, this);
    // The signal's flag goes straight to setEnabled(), so the dialog alone can switch the tool
    // button on or off without a handler here.
    connect(dia_zygora1, &Tdia_zygora1::driftConfirmed, newCalculationCommand_,
            &QAction::setEnabled);

    // The file is looked up whenever the function is called, so the table menus see a file chosen
    // after they were built.
    const auto startValueFile = [this] { return startValueFile_; };
    new zygora::TableMenu(*Tab1, zygora::TableKind::Allele, runState_, exportFolder_,
                          startValueFile);
    new zygora::TableMenu(*Tab2, zygora::TableKind::Genotype, runState_, exportFolder_,
                          startValueFile);
}

void TForm1::createMenu() {
    QMenuBar *bar = menuBar();
    bar->setObjectName("MainMenu1");

    Datei1 = addMenu(bar, "Datei1");
    StartwerteLaden1 = addItem(Datei1, "StartwerteLaden1");
    StartwerteSpeichern1 = addItem(Datei1, "StartwerteSpeichern1");
    N2 = addSeparator(Datei1, "N2");
    Ende1 = addItem(Datei1, "Ende1");

    Startwerte1 = addMenu(bar, "Startwerte1");
    Eingabe1 = addItem(Startwerte1, "Eingabe1");

    Erbgang1 = addMenu(bar, "Erbgang1");
    Dominantrezessiv1 = addItem(Erbgang1, "Dominantrezessiv1");
    Intermedir1 = addItem(Erbgang1, "Intermedir1");
    // Choosing an item checks it and clears the other (setMode).
    Dominantrezessiv1->setChecked(true);

    Tabellen1 = addMenu(bar, "Tabellen1");
    Allelfrequenzen1 = addItem(Tabellen1, "Allelfrequenzen1");
    Genotypfrequenzen1 = addItem(Tabellen1, "Genotypfrequenzen1");

    Grafik1 = addMenu(bar, "Grafik1");
    GrafikAllelfrequenzen2 = addItem(Grafik1, "GrafikAllelfrequenzen2");
    GrafikGenotypfrequenzen2 = addItem(Grafik1, "GrafikGenotypfrequenzen2");
    // There are no results to show yet. The tool buttons for the tables and charts use these same
    // actions, so they start disabled as well.
    for (QAction *result :
         {Allelfrequenzen1, Genotypfrequenzen1, GrafikAllelfrequenzen2, GrafikGenotypfrequenzen2})
        result->setEnabled(false);

    Einstellungen1 = addMenu(bar, "Einstellungen1");
    Schaubilder1 = addItem(Einstellungen1, "Schaubilder1");
    N3 = addSeparator(Einstellungen1, "N3");
    Laden1 = addItem(Einstellungen1, "Laden1");
    Speichern1 = addItem(Einstellungen1, "Speichern1");
    N4 = addSeparator(Einstellungen1, "N4");
    Symbolleiste1 = addItem(Einstellungen1, "Symbolleiste1");
    Hilfslinien1 = addItem(Einstellungen1, "Hilfslinien1");
    // Tool bar and guide lines start switched on, and the check marks have to say so.
    for (QAction *toggle : {Symbolleiste1, Hilfslinien1})
        toggle->setChecked(true);

    N1 = addMenu(bar, "N1");
    Info1 = addItem(N1, "Info1");

    // triggered() comes from a user's choice or trigger(), not from setChecked(), so code can set
    // a check mark without running the handler.
    connect(StartwerteLaden1, &QAction::triggered, this, &TForm1::StartwerteLaden1Click);
    connect(StartwerteSpeichern1, &QAction::triggered, this, &TForm1::StartwerteSpeichern1Click);
    connect(Ende1, &QAction::triggered, this, &TForm1::Ende1Click);
    connect(Eingabe1, &QAction::triggered, this, &TForm1::Eingabe1Click);
    connect(Dominantrezessiv1, &QAction::triggered, this, &TForm1::Dominantrezessiv1Click);
    connect(Intermedir1, &QAction::triggered, this, &TForm1::Intermedir1Click);
    connect(Allelfrequenzen1, &QAction::triggered, this, &TForm1::Allelfrequenzen1Click);
    connect(Genotypfrequenzen1, &QAction::triggered, this, &TForm1::Genotypfrequenzen1Click);
    connect(GrafikAllelfrequenzen2, &QAction::triggered, this,
            &TForm1::GrafikAllelfrequenzen2Click);
    connect(GrafikGenotypfrequenzen2, &QAction::triggered, this,
            &TForm1::GrafikGenotypfrequenzen2Click);
    connect(Schaubilder1, &QAction::triggered, this, &TForm1::Schaubilder1Click);
    connect(Laden1, &QAction::triggered, this, &TForm1::Laden1Click);
    connect(Speichern1, &QAction::triggered, this, &TForm1::Speichern1Click);
    connect(Symbolleiste1, &QAction::triggered, this, &TForm1::Symbolleiste1Click);
    connect(Hilfslinien1, &QAction::triggered, this, &TForm1::Hilfslinien1Click);
    connect(Info1, &QAction::triggered, this, &TForm1::Info1Click);
}

void TForm1::createToolBar() {
    // Saving the start values waits for a first run on the tool bar only, and a new calculation
    // has no menu item: these two buttons have commands of their own.
    saveStartValuesCommand_ = new QAction(this);
    // The handler is the one of the menu item; only the enabling is separate, so the menu can save
    // while this button is still disabled.
    connect(saveStartValuesCommand_, &QAction::triggered, this, &TForm1::StartwerteSpeichern1Click);
    newCalculationCommand_ = new QAction(this);
    connect(newCalculationCommand_, &QAction::triggered, this, &TForm1::SpeedButton8Click);
    for (QAction *waiting : {saveStartValuesCommand_, newCalculationCommand_})
        waiting->setEnabled(false);

    struct ToolButton {
        // A reference to the window's own pointer member, through which the loop below stores the
        // button it makes.
        QToolButton *&button;
        const char *name;
        ToolPicture picture;
        QAction *command;
    };
    // The order of the rows is the order of the buttons from left to right. The actions are read
    // here, so each must have been created by now.
    const ToolButton buttons[] = {
        {SpeedButton1, "SpeedButton1", ToolPicture::LoadStartValues, StartwerteLaden1},
        {SpeedButton2, "SpeedButton2", ToolPicture::SaveStartValues, saveStartValuesCommand_},
        {SpeedButton3, "SpeedButton3", ToolPicture::EnterStartValues, Eingabe1},
        {SpeedButton4, "SpeedButton4", ToolPicture::AlleleTable, Allelfrequenzen1},
        {SpeedButton5, "SpeedButton5", ToolPicture::GenotypeTable, Genotypfrequenzen1},
        {SpeedButton6, "SpeedButton6", ToolPicture::AlleleChart, GrafikAllelfrequenzen2},
        {SpeedButton7, "SpeedButton7", ToolPicture::GenotypeChart, GrafikGenotypfrequenzen2},
        {SpeedButton8, "SpeedButton8", ToolPicture::NewCalculation, newCalculationCommand_},
    };

    Panel1 = new QFrame(centralWidget());
    Panel1->setObjectName("Panel1");
    Panel1->setGeometry(1, 0, 193, 25);
    int x = 0;
    for (const ToolButton &tool : buttons) {
        // The hint is looked up by the button's name, so a renamed button needs its entry in the
        // hints renamed too.
        auto *button = new CommandButton(tool.command, toolButtonIcon(tool.picture),
                                         qText(zygora::toolButtonHint(tool.name)), Panel1);
        button->setObjectName(tool.name);
        button->setAutoRaise(true);
        // A click on a button leaves the keyboard focus where it was.
        button->setFocusPolicy(Qt::NoFocus);
        button->setGeometry(x, 0, 25, 25);
        tool.button = button;
        // Neighbours share one pixel column: steps of 24 with buttons 25 wide put the eighth at
        // 168, and it ends at 193, the width of Panel1.
        x += 24;
    }

    Label1 = new QLabel(qText(zygora::newCalculationNotice), centralWidget());
    Label1->setObjectName("Label1");
    QFont noticeFont = Label1->font();
    noticeFont.setPointSize(8);
    noticeFont.setBold(true);
    Label1->setFont(noticeFont);
    QPalette purple = Label1->palette();
    purple.setColor(QPalette::WindowText, QColor(0x80, 0x00, 0x80));
    Label1->setPalette(purple);
    Label1->setGeometry(340, 8, 120, 16);
    // The notice is laid out now but stays hidden until a handler shows it.
    Label1->hide();

    // The timer is only prepared here, not started. It repeats until stopped, since it is not set
    // to single shot.
    Timer1 = new QTimer(this);
    Timer1->setObjectName("Timer1");
    Timer1->setInterval(zygora::newCalculationNoticeMilliseconds);
    connect(Timer1, &QTimer::timeout, this, &TForm1::Timer1Timer);
}

void TForm1::createPicture() {
    Panel2 = new FocusFrame(centralWidget());
    Panel2->setObjectName("Panel2");
    Panel2->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Panel2->setLineWidth(2);
    Panel2->move(32, 32);
    Image1 = new PictureBox(canvas_.image(), Panel2);
    Image1->setObjectName("Image1");
    // The offset equals the frame's line width, so the picture starts just inside the border.
    // FormCreate() adds the matching 4 pixels, 2 for each side, to the panel's size.
    Image1->move(2, 2);
    // Tab reaches the picture, where the Menu key opens its menu; a click leaves the focus
    // where it is, so that the frame shows the focus only to those who work with the keys.
    Image1->setFocusPolicy(Qt::TabFocus);
    Panel2->surround(*Image1);
    new ContextMenuKeys(*Image1);
    // These are the handlers of the two chart items in the menu, so picture and menu cannot drift
    // apart in what they draw.
    connect(Image1, &PictureBox::clicked, this, &TForm1::GrafikAllelfrequenzen2Click);
    connect(Image1, &PictureBox::doubleClicked, this, &TForm1::GrafikGenotypfrequenzen2Click);

    // The menu gets functions instead of values, so it can ask for the state of the moment:
    // whether results exist and which file the start values belong to.
    pictureMenu_ = new zygora::PictureMenu(
        *Image1, canvas_, {[this] { return resultsExist(); }, [this] { return startValueFile_; }},
        exportFolder_, this);
    // The chart on screen again, with or without the run without drift.
    connect(pictureMenu_->driftFreeRunEntry(), &QAction::triggered, this, [this] {
        // shownChart() may be empty when no chart has been drawn; the allele chart is then the
        // choice, as it is for every kind other than Genotype.
        const auto &shown = pictureMenu_->shownChart();
        if (shown && shown->kind == zygora::ChartKind::Genotype)
            GrafikGenotypfrequenzen2Click();
        else
            GrafikAllelfrequenzen2Click();
    });
    auto *experiment = new QAction(qText(zygora::experiment_window::openCaption), this);
    experiment->setObjectName("Versuchsreihe1");
    connect(experiment, &QAction::triggered, this, &TForm1::openExperiment);
    // pictureMenu_ must exist by now, as it takes the entry for the experiment window.
    pictureMenu_->setWindowEntry(experiment);
    createLessonMenu();
}

void TForm1::createStatusBar() {
    QStatusBar *bar = statusBar();
    bar->setObjectName("StatusBar1");
    bar->setSizeGripEnabled(false);
    // The panels sit side by side at their own widths, without the bar's spacing.
    auto *row = new QWidget(bar);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // A condensed face, so that the longest captions and values fit their panels whole.
    QFont panelFont("DejaVu Sans Condensed");
    panelFont.setPixelSize(11);
    row->setFont(panelFont);
    // The panel's index links three things: its description, its object name, counted from 0 as in
    // "StatusPanel0", and its slot in the member array, which must be at least as long as the list
    // of descriptions.
    for (std::size_t i = 0; i < zygora::statusPanels.size(); ++i) {
        const zygora::StatusPanel &panel = zygora::statusPanels[i];
        auto *label = new QLabel(row);
        label->setObjectName(QString("StatusPanel%1").arg(i));
        label->setIndent(2);
        // A fixed width keeps the panels from shifting when a value gets longer or shorter.
        label->setFixedWidth(panel.width);
        label->setFrameStyle(QFrame::Panel | (panel.raised ? QFrame::Raised : QFrame::Sunken));
        label->setAlignment(Qt::AlignVCenter | (panel.centred ? Qt::AlignHCenter : Qt::AlignLeft));
        layout->addWidget(label);
        statusPanels[i] = label;
    }
    // The stretch takes up the spare width, so the panels stay together at the left while the row
    // fills the whole bar.
    layout->addStretch();
    bar->addWidget(row, 1);
}

// Start-up state: defaults, status bar, picture area and its prompt.
void TForm1::FormCreate() {
    // The state is replaced before the status bar is updated, so that the bar shows the defaults.
    runState_ = zygora::RunState{};
    UpdateStatusBar();
    const QSize outer = outerSize();
    const zygora::PictureSize picture = zygora::pictureSizeFor(outer.width(), outer.height());
    Image1->resize(picture.width, picture.height);
    // The frame takes 2 pixels on each side, so a picture 500 wide needs a panel 504 wide.
    Panel2->resize(picture.width + 4, picture.height + 4);
    // The canvas takes the picture's new size before anything is drawn; until now it was a single
    // pixel and could not hold the prompt.
    fitCanvasToPicture();
    chartStyle_ = zygora::ChartStyle{};
    ClearPicture();
    // The prompt follows the clearing, which would otherwise wipe it out.
    canvas_.textOut(zygora::startPromptX, zygora::startPromptY, zygora::startPrompt);
    // Text drawn on the canvas is nothing but pixels, so the same words are also passed on as the
    // picture's description.
    describePicture(zygora::startPrompt);
}

QSize TForm1::outerSize() const {
    // frameGeometry() counts the title bar and borders, which size() leaves out. Before the window
    // is shown it is only as good as what the platform has reported, hence the early create() in
    // the constructor.
    return frameGeometry().size();
}

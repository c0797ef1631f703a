// The main window's state and commands: the run state, the chart style, which commands are
// enabled, and what each menu item, tool button, key and click does, as on the desktop.
import { createFileCommands } from "./main_window_files.js";
import { createExportCommands } from "./main_window_exports.js";
import { createPanelCommands } from "./main_window_panel.js";
import { createHandoutCommands } from "./main_window_handout.js";
import { showMessageBox } from "./message_box.js";
import { showStatusLine } from "./status_line.js";
import { showTableDialog } from "./table_dialog.js";

const resultCommands = ["Genotypfrequenzen1", "Allelfrequenzen1", "GrafikGenotypfrequenzen2",
                        "GrafikAllelfrequenzen2"];
const resultButtons = ["SpeedButton2", "SpeedButton4", "SpeedButton5", "SpeedButton6", "SpeedButton7"];

// `ui`: the menu bar, tool bar, picture, picture menu, status list, notice, control panel, run
// flow, population dots, task region and worksheet of the page; `dialogs`: the start-value, chart
// style, Info, experiment, "Versuche" and "Link teilen" dialogs, each made at its first use.
export function createMainWindow(core, ui, dialogs) {
    const texts = core.mainWindowTexts();
    const view = { kind: core.ChartKind.Allele, mode: core.InheritanceMode.DominantRecessive,
                   gridLines: true, driftFreeShown: false };
    // The picture laid out for the page's size and text size, at each drawing.
    const pictureView = (chartView) => ({ ...chartView, ...ui.picture.layout() });
    const draws = new core.DriftDraws(crypto.getRandomValues(new Uint32Array(1))[0]);
    const state = {
        values: core.defaultStartValues(),
        mode: core.InheritanceMode.DominantRecessive,
        style: core.defaultChartStyle(),
        history: null,
        shownChart: null, // the SVG of the chart on the picture
        shownView: null, // how it shows the run
        chartKind: core.ChartKind.Allele, // the kind of chart drawn last
        redrawShownChart: null,
        noticeTimer: null,
    };

    function setCaption(caption) {
        document.title = caption;
    }

    function UpdateStatusBar() {
        showStatusLine(ui.status, core.statusValues(state.values, state.mode));
        ui.panel.show(state.values, state.mode, dialogs.startValues().driftSwitch);
    }

    function ComputeGenerations() {
        // The chart on the picture showed the run before: it is read no more.
        state.shownView = null;
        state.history?.delete();
        state.history = core.computeRun(state.values, dialogs.startValues().driftSwitch, draws);
        ui.flow.reset(state.values.generationCount);
        ui.dots.newRun();
    }

    function showOnPicture(svg, description, kind = null, chartView = null) {
        state.shownChart = kind === null ? null : svg;
        state.shownView = chartView;
        ui.picture.show(svg, description, kind,
                        kind === null ? "" : core.chartCaption(state.values, state.mode));
        for (const name of ["SaveChartPng", "SaveChartSvg", "PrintChart"])
            ui.pictureMenu.setEnabled(name, kind !== null);
    }

    function ClearPicture() {
        showOnPicture(core.clearedPictureSvg(pictureView(view), state.style), texts.clearedPicture);
    }

    function drawChart(kind, kindName) {
        const chartView = pictureView({ ...view, kind, mode: state.mode,
                                        gridLines: ui.menu.isChecked("Hilfslinien1"),
                                        shownGenerations: ui.flow.generation });
        state.redrawShownChart = () => drawChart(kind, kindName);
        state.chartKind = kind;
        showOnPicture(core.chartSvg(chartView, state.values, state.history, state.style),
                      core.chartDescription(state.values, state.mode, state.history, kind),
                      kindName, chartView);
        ui.dots.show(state.values, state.history, ui.flow.generation, state.mode, state.style);
    }

    // The chart shown drawn again, as it is or up to the generation the run flow shows.
    function redrawPicture() {
        if (state.shownChart)
            state.redrawShownChart();
        else
            ClearPicture();
    }

    // The run without drift over the chart, or no longer; the chart shown is drawn again.
    function DriftFreeRun() {
        view.driftFreeShown = !view.driftFreeShown;
        ui.pictureMenu.setChecked("DriftFreeRun", view.driftFreeShown);
        if (state.shownChart)
            state.redrawShownChart();
    }

    const GrafikAllelfrequenzen2Click = () => drawChart(core.ChartKind.Allele, "allele");
    const GrafikGenotypfrequenzen2Click = () => drawChart(core.ChartKind.Genotype, "genotype");

    // The result's commands enabled, where a run is drawn at once: no cleared picture between.
    function enableResultCommandsForDrawing() {
        for (const name of resultCommands)
            ui.menu.setEnabled(name, true);
        for (const name of resultButtons)
            ui.tools.setEnabled(name, true);
        ui.tools.setEnabled("SpeedButton8", dialogs.startValues().driftSwitch);
        ui.picture.setSwitchEnabled(true);
        ui.pictureMenu.setEnabled("DriftFreeRun", true);
    }

    function EnableResultCommands() {
        enableResultCommandsForDrawing();
        ClearPicture();
    }

    function setMode(mode) {
        state.mode = mode;
        ui.menu.setChecked("Dominantrezessiv1", mode === core.InheritanceMode.DominantRecessive);
        ui.menu.setChecked("Intermedir1", mode === core.InheritanceMode.Intermediate);
        UpdateStatusBar();
    }

    async function Eingabe1Click() {
        const values = await dialogs.startValues().open(state.values, state.mode);
        if (!values)
            return;
        state.values = values;
        UpdateStatusBar();
        enableResultCommandsForDrawing();
        ComputeGenerations();
        GrafikAllelfrequenzen2Click();
    }

    function SpeedButton8Click() {
        ui.notice.hidden = false;
        ComputeGenerations();
        state.noticeTimer ??= setTimeout(() => {
            ui.notice.hidden = true;
            state.noticeTimer = null;
        }, texts.newCalculationNoticeMilliseconds);
        GrafikAllelfrequenzen2Click();
    }

    async function standardValues() {
        const answer = await showMessageBox({
            title: texts.standardValuesTitle, text: texts.standardValuesQuestion, icon: "question",
            buttons: [{ label: texts.standardValuesNo, value: "no" },
                      { label: texts.ok, value: "ok", isDefault: true }],
            cancelValue: "no",
        });
        if (answer !== "ok")
            return;
        state.values = core.defaultStartValues();
        setCaption(texts.standardValuesCaption);
        dialogs.startValues().checkDrift();
        UpdateStatusBar();
        ComputeGenerations();
    }

    const { StartwerteSpeichern1Click, StartwerteLaden1Click, Speichern1Click, Laden1Click,
            openDroppedFile, startValueFileName } = createFileCommands(core, state, {
        setMode, setCaption, ComputeGenerations, EnableResultCommands, GrafikAllelfrequenzen2Click });
    // A chart leaves the page as the desktop's picture of it, whatever the page's size.
    const exportedChart = () => state.shownChart && core.chartSvg(
        { ...state.shownView, textSize: 0 }, state.values, state.history, state.style);
    const exports = createExportCommands(core, state, exportedChart, startValueFileName);
    const { panelBarMoved, panelDriftSwitched } = createPanelCommands(core, state, {
        startValues: dialogs.startValues, tools: ui.tools, UpdateStatusBar, ComputeGenerations,
        redraw: () => (state.shownChart ? state.redrawShownChart() : GrafikAllelfrequenzen2Click()) });

    // A lesson's set-up taken as a loaded start-value file is, with its drift switch, and drawn
    // in its kind of chart.
    function applySetup(setup) {
        dialogs.startValues().setDrift(setup.values.driftEnabled);
        state.values = setup.values;
        setMode(setup.mode);
        EnableResultCommands();
        ComputeGenerations();
        if (setup.chart === core.ChartKind.Genotype)
            GrafikGenotypfrequenzen2Click();
        else
            GrafikAllelfrequenzen2Click();
    }

    // The worksheet's chart in the desktop's layout: the whole run, or its frame alone.
    function worksheetChart(showsRun) {
        const chartView = { ...view, kind: state.chartKind, mode: state.mode,
                            gridLines: ui.menu.isChecked("Hilfslinien1"), textSize: 0 };
        return showsRun ? core.chartSvg(chartView, state.values, state.history, state.style)
                        : core.chartFrameSvg(chartView, state.values, state.style);
    }

    const handout = createHandoutCommands(core, state, {
        applySetup, worksheetChart, chartKind: () => state.chartKind },
        { task: ui.task, worksheet: ui.worksheet },
        { guidedExperiments: dialogs.guidedExperiments, link: dialogs.link });

    async function Schaubilder1Click() {
        state.style = (await dialogs.chartStyle().open(state.style, state.mode)) ?? state.style;
        GrafikAllelfrequenzen2Click();
    }

    // The line of the generation the run flow shows is marked while the run unfolds.
    function showTable(kind, title, heading, lines) {
        const generation = ui.flow.generation;
        return showTableDialog({ title, heading, lines, closeCaption: texts.tableCloseButton,
                                 currentLine: generation < state.values.generationCount ? generation : null,
                                 menu: { name: core.exportTexts().tableMenuButton,
                                         entries: core.tableMenuEntries(),
                                         commands: exports.tableCommands(kind, title) } });
    }

    // A page cannot close the browser's tab: ending starts the program afresh, as it would
    // after ending and starting again.
    function end() {
        location.reload();
    }

    async function closeQuery() {
        const answer = await showMessageBox({
            title: texts.endingTitle, text: texts.endingQuestion, icon: "question",
            buttons: [{ label: texts.endingYes, value: "yes", isDefault: true },
                      { label: texts.endingNo, value: "no" }],
            cancelValue: "no",
        });
        if (answer === "yes")
            end();
    }

    const commands = {
        StartwerteLaden1: StartwerteLaden1Click,
        StartwerteSpeichern1: StartwerteSpeichern1Click,
        Ende1: end,
        Eingabe1: Eingabe1Click,
        Standardparameter: standardValues,
        Dominantrezessiv1: () => {
            setMode(core.InheritanceMode.DominantRecessive);
            GrafikAllelfrequenzen2Click();
        },
        Intermedir1: () => {
            setMode(core.InheritanceMode.Intermediate);
            GrafikAllelfrequenzen2Click();
        },
        Allelfrequenzen1: () => showTable(core.TableKind.Allele, texts.alleleTableTitle,
                                          core.alleleTableHeading(),
                                          core.alleleTableLines(state.values, state.history)),
        Genotypfrequenzen1: () => showTable(core.TableKind.Genotype, texts.genotypeTableTitle,
                                            core.genotypeTableHeading(state.mode),
                                            core.genotypeTableLines(state.values, state.history)),
        GrafikAllelfrequenzen2: GrafikAllelfrequenzen2Click,
        GrafikGenotypfrequenzen2: GrafikGenotypfrequenzen2Click,
        Schaubilder1: Schaubilder1Click,
        Laden1: Laden1Click,
        Speichern1: Speichern1Click,
        Symbolleiste1: () => {
            const shown = !ui.menu.isChecked("Symbolleiste1");
            ui.menu.setChecked("Symbolleiste1", shown);
            ui.tools.setShown(shown);
        },
        Hilfslinien1: () => {
            ui.menu.setChecked("Hilfslinien1", !ui.menu.isChecked("Hilfslinien1"));
            GrafikAllelfrequenzen2Click();
        },
        Info1: () => dialogs.info().open(),
        SpeedButton1: StartwerteLaden1Click,
        SpeedButton2: StartwerteSpeichern1Click,
        SpeedButton3: Eingabe1Click,
        SpeedButton4: () => commands.Allelfrequenzen1(),
        SpeedButton5: () => commands.Genotypfrequenzen1(),
        SpeedButton6: GrafikAllelfrequenzen2Click,
        SpeedButton7: GrafikGenotypfrequenzen2Click,
        SpeedButton8: SpeedButton8Click,
        SaveChartPng: exports.SaveChartPng,
        SaveChartSvg: exports.SaveChartSvg,
        PrintChart: exports.PrintChart,
        DriftFreeRun,
        // The Versuchsreihe on the present start values, mode and chart style, set up as the
        // lesson sets it.
        Versuchsreihe1: () => dialogs.experiment().open(state.values, state.mode, state.style,
                                                        handout.lessonExperiment()),
        Versuche1: handout.Versuche1Click,
        LinkTeilen1: handout.LinkTeilen1Click,
        Arbeitsblatt1: handout.Arbeitsblatt1Click,
    };

    // The keys of the main window, each tested in this order; any other key does nothing.
    const keys = [
        [(e) => e.key === "F2", StartwerteSpeichern1Click],
        [(e) => e.key === "F3", StartwerteLaden1Click],
        [(e) => e.key === "F5", ClearPicture],
        [(e) => e.key === "F9", () => {
            if (dialogs.startValues().driftSwitch)
                SpeedButton8Click();
        }],
        [(e) => e.key === "F10", Eingabe1Click],
        [(e) => e.key === "F11", standardValues],
        [(e) => e.key === "F4" && e.altKey && !e.ctrlKey && !e.shiftKey && !e.metaKey, end],
        [(e) => e.key === "Escape", closeQuery],
    ];

    function FormKeyDown(event) {
        const entry = keys.find(([matches]) => matches(event));
        if (!entry)
            return false;
        entry[1]();
        return true;
    }

    // The page opens on a run of the standard values, drawn at once, for the panel to change.
    function FormCreate() {
        setCaption(texts.startCaption);
        UpdateStatusBar();
        ui.menu.setChecked("Dominantrezessiv1", true);
        ui.menu.setChecked("Symbolleiste1", true);
        ui.menu.setChecked("Hilfslinien1", true);
        ui.pictureMenu.setChecked("DriftFreeRun", false);
        ui.notice.textContent = texts.newCalculationNotice;
        ui.notice.hidden = true;
        enableResultCommandsForDrawing();
        ComputeGenerations();
        GrafikAllelfrequenzen2Click();
    }

    FormCreate();

    // What the chart on the picture shows at its point (x, y), or "".
    const readChart = (x, y) => state.shownView === null
        ? "" : core.chartReading(state.shownView, state.values, state.history, state.style, x, y);

    return { run: (name) => commands[name](), FormKeyDown, Eingabe1Click, openDroppedFile, readChart,
             panelBarMoved, panelDriftSwitched, reroll: SpeedButton8Click, redrawPicture,
             openLink: handout.openLink };
}

// The page: the core loaded, the main window built from its parts, keys, double-clicks and
// dropped files handed to the main window's commands.
import { createMenuBar } from "./menu_bar.js";
import { createToolBar } from "./tool_bar.js";
import { createPicture } from "./picture.js";
import { attachChartReading } from "./chart_reading.js";
import { createPopupMenu } from "./popup_menu.js";
import { createMainWindow } from "./main_window.js";
import { createStartValueDialog } from "./start_value_dialog.js";
import { createChartStyleDialog } from "./chart_style_dialog.js";
import { createInfoDialog } from "./info_dialog.js";
import { createExperimentDialog } from "./experiment_dialog.js";
import { keepForOffline } from "./offline_app.js";
import { createExplanations } from "./explanations.js";
import { createControlPanel } from "./control_panel.js";
import { createRunFlow } from "./run_flow.js";
import { createPopulationDots } from "./population_dots.js";
import { coreWasm, instantiatedCore } from "./core_loading.js";
import { createTaskRegion } from "./task_region.js";
import { createGuidedExperimentsDialog } from "./guided_experiments_dialog.js";
import { createLinkDialog } from "./link_dialog.js";

// Each dialog is made once, when it is first needed, and kept for the page's life.
function once(create) {
    let made = null;
    return () => (made ??= create());
}

const anyDialogOpen = () => document.querySelector("dialog[open]") !== null;

const core = await instantiatedCore(await coreWasm());
const menuEntries = core.pageMenuEntries();
const graphEntries = menuEntries.filter((entry) => entry.name.startsWith("Grafik") &&
                                                         entry.kind === "item");
let mainWindow = null;
const run = (name) => mainWindow.run(name);
const menu = createMenuBar(document.getElementById("menu-bar"),
                           menuEntries.concat(core.lessonMenuEntries()), run);
const tools = createToolBar(document.getElementById("tool-bar"), core.toolButtons(), run);
const picture = createPicture(
    document.getElementById("picture"), document.getElementById("picture-caption"),
    document.getElementById("chart-switch"),
    { allele: graphEntries[0].words, genotype: graphEntries[1].words },
    () => run("GrafikAllelfrequenzen2"), () => run("GrafikGenotypfrequenzen2"),
    () => mainWindow.redrawPicture());
const lessonTexts = core.lessonTexts();
const explanations = createExplanations(core.termExplanations(), lessonTexts,
                                        core.explainButtonName);
const panel = createControlPanel(document.getElementById("control-panel"), core, explanations, {
    onBar: (bar, position) => mainWindow.panelBarMoved(bar, position),
    onDrift: (checked) => mainWindow.panelDriftSwitched(checked),
    onReroll: () => mainWindow.reroll(),
});
const flow = createRunFlow(document.getElementById("run-flow"), lessonTexts, core,
                           () => mainWindow.redrawPicture());
const dots = createPopulationDots(document.getElementById("population-dots"), core,
                                  lessonTexts.dotsTitle);
const task = createTaskRegion(document.getElementById("task"), core.handoutTexts());
const pictureMenu = createPopupMenu(document.getElementById("picture-controls"),
                                    core.exportTexts().pictureMenuButton, core.pictureMenuEntries(), run);
mainWindow = createMainWindow(
    core,
    { menu, tools, picture, pictureMenu, status: document.getElementById("status"),
      notice: document.getElementById("notice"), panel, flow, dots, task,
      worksheet: document.getElementById("worksheet") },
    { startValues: once(() => createStartValueDialog(core)),
      chartStyle: once(() => createChartStyleDialog(core)),
      info: once(() => createInfoDialog(core)),
      experiment: once(() => createExperimentDialog(core, explanations)),
      guidedExperiments: once(() => createGuidedExperimentsDialog(core)),
      link: once(() => createLinkDialog(core)) });

attachChartReading(document.getElementById("picture"), (x, y) => mainWindow.readChart(x, y));

document.addEventListener("keydown", (event) => {
    if (anyDialogOpen() || menu.isOpen())
        return;
    if (mainWindow.FormKeyDown(event))
        event.preventDefault();
});

// A double-click on the window outside the picture and the controls enters start values. The
// path is the one the click took: the picture may have replaced its target by now.
document.getElementById("window").addEventListener("click", (event) => {
    const onPictureOrControl = event.composedPath().some((node) => node.matches?.("figure, button"));
    if (event.detail === 2 && !onPictureOrControl)
        mainWindow.Eingabe1Click();
});

document.addEventListener("dragover", (event) => event.preventDefault());
document.addEventListener("drop", (event) => {
    event.preventDefault();
    const file = event.dataTransfer.files[0];
    if (file && !anyDialogOpen())
        mainWindow.openDroppedFile(file);
});
// The app folder's page keeps itself for use without a network; the single file needs nothing.
if (document.querySelector("link[rel=manifest]") && "serviceWorker" in navigator)
    keepForOffline(document.getElementById("new-version"), core.mainWindowTexts().newVersionButton);
// A lesson's link opens the page on its set-up, and so does one opened into it later.
const openLink = () => {
    if (location.hash !== "")
        return mainWindow.openLink(location.hash);
};
window.addEventListener("hashchange", openLink);
openLink();
document.body.dataset.ready = "true";

// How fast the browser edition is in Debian's Chromium on this machine: the page's size, the
// time from opening it until it takes input with the run of the standard start values drawn, and
// the longest task meanwhile; a new run (F9) until its chart is laid out; a change on the panel
// (the start frequency's slider, N = 30000, 300 generations) from its input event until its chart
// is laid out. The median of RUNS openings and of twenty new runs and changes in each.
// Then the largest Versuchsreihe the page allows (the largest N, the most populations and
// generations, Wright-Fisher, a fixed seed): in the page's worker from Start until its result is
// laid out, against the same experiment with its report in the native core on one thread
// (native_reference, as the desktop build optimises it) and in the WebAssembly core in Node;
// with the longest gap between the page's frames while it runs and its longest task (Chromium's
// 'longtask' entries, 50 ms and longer), and the task in which its chart is laid out. The median
// of five runs each; the check that no task reached 50 ms over all five.
// Usage: node bench.mjs build-web/zygora.html build-web/zygora_core.js path/to/native_reference [RUNS]
import { execFileSync } from "node:child_process";
import { stat } from "node:fs/promises";
import { createRequire } from "node:module";
import { resolve } from "node:path";
import { pathToFileURL } from "node:url";
import { chromium } from "playwright-core";

const [pagePath, modulePath, nativeReference, runsText = "20"] = process.argv.slice(2);
const runs = Number(runsText);
const experimentRuns = 5;
const median = (values) => values.sort((a, b) => a - b)[Math.floor(values.length / 2)];
const core = await createRequire(import.meta.url)(resolve(modulePath))();

// Notes the moment the page is ready for input, from the start of its navigation, and the page's
// long tasks until then.
function noteReady() {
    window.openingTasks = [];
    new PerformanceObserver((list) => {
        if (window.readyAt === undefined)
            window.openingTasks.push(...list.getEntries().map((task) => task.duration));
    }).observe({ type: "longtask", buffered: true });
    new MutationObserver(() => {
        if (document.body?.dataset.ready !== undefined)
            window.readyAt ??= performance.now();
    }).observe(document, { subtree: true, attributes: true, attributeFilter: ["data-ready"] });
}

// Commands are timed until the page's layout holds what they drew; the display paints it at its
// next frame.

// F9 pressed once a frame, as a user presses it again and again: the time of each new run until
// its chart is laid out, after a few presses for the browser to settle.
async function timeNewRuns() {
    const times = [];
    for (let i = 0; i < 25; ++i) {
        await new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve)));
        const start = performance.now();
        document.dispatchEvent(new KeyboardEvent("keydown", { key: "F9", bubbles: true }));
        document.getElementById("picture").getBoundingClientRect(); // laid out
        times.push(performance.now() - start);
    }
    return times.slice(5);
}

// The panel's start frequency slider moved once a frame, as a finger moves it, with the largest
// run loaded: the time of each change from its input event until its chart is laid out.
async function timePanelChanges(fileBytes) {
    const transfer = new DataTransfer();
    transfer.items.add(new File([new Uint8Array(fileBytes)], "Gross.zgp"));
    document.body.dispatchEvent(new DragEvent("drop", { dataTransfer: transfer, bubbles: true }));
    while (!document.title.includes("Gross"))
        await new Promise((resolve) => setTimeout(resolve, 10));
    const slider = document.querySelector("#control-panel input[type=range][max='100']");
    const times = [];
    for (let i = 0; i < 25; ++i) {
        await new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve)));
        slider.value = String(20 + (i % 2 === 0 ? i : 60 - i));
        const start = performance.now();
        slider.dispatchEvent(new Event("input", { bubbles: true }));
        document.getElementById("picture").getBoundingClientRect(); // laid out
        times.push(performance.now() - start);
    }
    return times.slice(5);
}
const largestRun = core.startValueFile({ ...core.defaultStartValues(), populationSize: 30000,
                                         generationCount: 300 }, core.InheritanceMode.DominantRecessive);

// The largest Versuchsreihe: the standard start values with the largest N, the most populations
// and generations the dialog takes, Wright-Fisher, seed 1.
const mode = core.InheritanceMode.DominantRecessive;
const experimentTexts = core.experimentTexts();
const limits = core.experimentLimits(core.defaultStartValues());
const largestValues = { ...core.defaultStartValues(), populationSize: limits.largestPopulationSize };
const largestForm = { populationCount: limits.maxPopulations, generations: limits.wrightFisherGenerations,
                      wrightFisher: true, seed: "1", migration: 0, bottleneck: null };

// In the page: the start values entered (F10, the population's bar to its end, Return), the
// dialog opened from the picture's menu and filled in.
async function openLargestExperiment(page) {
    await page.keyboard.press("F10");
    const population = core.startValueBarRows(mode)[core.StartValueBar.Population.value].caption;
    await page.getByRole("dialog", { name: core.startValueDialogTexts().title })
        .getByRole("slider", { name: population, exact: true }).press("End");
    await page.keyboard.press("Enter");
    const menuName = core.exportTexts().pictureMenuButton;
    await page.getByRole("button", { name: menuName }).click();
    await page.getByRole("menu", { name: menuName }).getByRole("menuitem", {
        name: core.pictureMenuEntries().find((entry) => entry.name === "Versuchsreihe1").words }).click();
    const dialog = page.getByRole("dialog", { name: experimentTexts.title });
    const summary = core.experimentStartValueSummary(largestValues, mode);
    await dialog.getByText(summary, { exact: true }).waitFor();
    for (const [name, value] of [[experimentTexts.populationCountLabel, largestForm.populationCount],
                                 [experimentTexts.generationsLabel, largestForm.generations]])
        await dialog.getByRole("spinbutton", { name, exact: true }).fill(String(value));
    await dialog.getByLabel(experimentTexts.seedLabel, { exact: true }).fill(largestForm.seed);
}

// Start pressed, until the result is laid out; meanwhile the longest gap between two frames
// and the longest tasks of the page's thread, before the result came and with it. First the
// frames of the result before have to come steadily: the browser draws its curves a while after
// it is laid out.
async function timeExperiment(startCaption) {
    const nextFrame = () => new Promise((resolve) => requestAnimationFrame(resolve));
    for (let steady = 0, last = await nextFrame(); steady < 10;) {
        const now = await nextFrame();
        steady = now - last < 50 ? steady + 1 : 0;
        last = now;
    }
    const dialog = document.querySelector("dialog[open]");
    const heading = dialog.querySelector("[role=status]");
    const start = [...dialog.querySelectorAll("button")].find((b) => b.textContent === startCaption);
    const tasks = [];
    const taskObserver = new PerformanceObserver((list) => tasks.push(...list.getEntries()));
    taskObserver.observe({ type: "longtask" });
    let running = true;
    let lastFrame = performance.now();
    let longestGap = 0;
    const frame = (now) => {
        if (!running)
            return;
        longestGap = Math.max(longestGap, now - lastFrame);
        lastFrame = now;
        requestAnimationFrame(frame);
    };
    requestAnimationFrame(frame);
    const result = new Promise((resolve) => new MutationObserver((_, observer) => {
        observer.disconnect();
        resolve();
    }).observe(heading, { childList: true, characterData: true, subtree: true }));
    // The chart laid out within each task that changes it.
    const chartLaidOut = [];
    const chart = dialog.querySelector("[role=img]");
    const chartObserver = new MutationObserver(() => {
        chart.getBoundingClientRect();
        chartLaidOut.push(performance.now());
    });
    chartObserver.observe(chart, { childList: true });
    const begin = performance.now();
    start.click();
    await result;
    const resultCame = performance.now();
    running = false;
    chartObserver.disconnect();
    dialog.getBoundingClientRect(); // laid out
    const total = performance.now() - begin;
    await new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve, 200)));
    taskObserver.disconnect();
    const longest = (entries) => Math.max(0, ...entries.map((task) => task.duration));
    const endedBefore = (task) => task.startTime + task.duration < resultCame - 1;
    const layingOutChart = (task) => chartLaidOut.some(
        (time) => task.startTime <= time && time <= task.startTime + task.duration);
    return { total, longestGap, longestTaskRunning: longest(tasks.filter(endedBefore)),
             longestTask: longest(tasks), chartTask: longest(tasks.filter(layingOutChart)),
             chartTasks: chartLaidOut.length,
             chartTime: chartLaidOut.length ? chartLaidOut.at(-1) - chartLaidOut[0] : 0 };
}

function nativeExperimentTimes() {
    const valueOrder = ["populationSize", "generationCount", "fitnessAA", "fitnessAB", "fitnessBB",
                        "selectionStart", "mutationAB", "mutationBA", "initialFrequency"];
    const styleOrder = ["colorA", "colorB", "colorAA", "colorAB", "colorBB", "colorBackground",
                        "colorAxes", "colorText", "widthA", "widthB", "widthAA", "widthAB", "widthBB"];
    const style = core.defaultChartStyle();
    const output = execFileSync(nativeReference, [
        "experiment-time", String(experimentRuns), ...valueOrder.map((key) => String(largestValues[key])),
        largestValues.driftEnabled ? "1" : "0", String(mode.value), ...styleOrder.map((key) => String(style[key])),
        String(largestForm.populationCount), String(largestForm.generations), "1", largestForm.seed, "0",
        "0", "0", "0", "."]);
    return JSON.parse(output).milliseconds;
}

function wasmExperimentTimes() {
    return Array.from({ length: experimentRuns }, () => {
        const begin = performance.now();
        core.runExperimentReport(largestValues, mode, core.defaultChartStyle(), largestForm, ".", () => {});
        return performance.now() - begin;
    });
}

const browser = await chromium.launch({ executablePath: "/usr/bin/chromium", args: ["--no-sandbox"] });
const loads = [];
const openingTasks = [];
const newRuns = [];
const panelChanges = [];
const experiments = [];
try {
    for (let i = 0; i < runs; ++i) {
        const page = await browser.newPage({ viewport: { width: 1024, height: 768 } });
        await page.addInitScript(noteReady);
        await page.goto(pathToFileURL(pagePath).href);
        await page.locator("body[data-ready]").waitFor();
        if (!(await page.locator("#picture polyline").count()))
            throw new Error("no run drawn at the opening");
        loads.push(await page.evaluate(() => window.readyAt));
        openingTasks.push(...await page.evaluate(() => window.openingTasks));
        newRuns.push(...await page.evaluate(timeNewRuns));
        panelChanges.push(...await page.evaluate(timePanelChanges, [...largestRun]));
        await page.close();
    }
    const page = await browser.newPage({ viewport: { width: 1024, height: 768 } });
    await page.goto(pathToFileURL(pagePath).href);
    await page.locator("body[data-ready]").waitFor();
    await openLargestExperiment(page);
    for (let i = 0; i < experimentRuns; ++i)
        experiments.push(await page.evaluate(timeExperiment, experimentTexts.startButton));
    await page.close();
} finally {
    await browser.close();
}
const native = median(nativeExperimentTimes());
const wasm = median(wasmExperimentTimes());
const inPage = median(experiments.map((run) => run.total));
const most = (key) => Math.max(...experiments.map((run) => run[key]));
const size = (await stat(pagePath)).size;
const line = (what, value, unit, target = "") =>
    console.log(`${what.padEnd(48)} ${value.padStart(7)} ${unit.padEnd(3)} ${target}`);
line("zygora.html", (size / 1024).toFixed(0), "KB", "(at most 1024 KB)");
// The browser reports tasks of 50 ms and more only.
const taskText = (duration) => (duration === 0 ? "< 50" : duration.toFixed(0));
line("opening to a drawn standard run (median)", median(loads).toFixed(1), "ms", "(at most 150 ms)");
line("longest task while it opens", taskText(Math.max(0, ...openingTasks)), "ms", "(under 50 ms)");
line("F9, a new run drawn (median)", median(newRuns).toFixed(2), "ms", "(at most 4 ms)");
line("a panel change drawn, N = 30000, 300 generations (median)", median([...panelChanges]).toFixed(2), "ms",
     "(at most 16 ms)");
line("a panel change drawn, the slowest", Math.max(...panelChanges).toFixed(2), "ms");
console.log(`The largest Versuchsreihe: ${core.experimentStartValueSummary(largestValues, mode)}; ` +
            `${largestForm.populationCount} populations, ${largestForm.generations} generations, Wright-Fisher`);
line("  in the page, Start to the result laid out", inPage.toFixed(0), "ms");
line("  native core, one thread, with its report", native.toFixed(0), "ms");
line("  WebAssembly core in Node, with its report", wasm.toFixed(0), "ms");
line("  page against native", (inPage / native).toFixed(2), "x", "(at most 1.3 x)");
line("  longest gap between frames while it runs", most("longestGap").toFixed(0), "ms");
line("  longest task of the page while it runs", taskText(most("longestTaskRunning")), "ms");
line("  longest task of the page, showing the result", taskText(most("longestTask")), "ms");
line("  longest task laying out a layer of the chart", taskText(most("chartTask")), "ms");
line("  the chart's layers, each laid out in a task", String(most("chartTasks")), "");
line("  from the first layer laid out to the last", median(experiments.map((run) => run.chartTime))
    .toFixed(0), "ms");
const pass = (holds) => (holds ? "yes" : "NO");
line("  no task of 50 ms or more", pass(most("longestTask") === 0), "", "(all five runs)");
line("  each layer of the chart laid out in under 50 ms", pass(most("chartTask") === 0), "",
     "(all five runs)");

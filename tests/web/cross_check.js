// The core compiled for the browser gives byte for byte what the native core gives: table
// lines, status texts, CSV and clipboard texts, chart SVG and file bytes for a table of start values, with drift off
// and with drift on from the same seed, the same readings and error texts for good, damaged
// and hostile files, the same start-value dialog: rows, opening positions, value-label texts
// at every bar position, and the values OK writes back; the same texts, width steps, colours
// and previews in the chart style dialog, the same texts in the Info dialog, and the same
// Versuchsreihe from the same seed: texts, chart, histogram, caption, CSV bytes and clipboard
// text; and the same lesson panel: named start values, population slider, field texts, typed
// entries and the population's dots; the same reading and writing of a lesson's set-up link, good
// and broken, the same guided experiments and the same worksheet pages.
// Usage: node cross_check.js build-web/zygora_core.js path/to/native_reference
"use strict";

const assert = require("node:assert/strict");
const { execFileSync } = require("node:child_process");
const fs = require("node:fs");
const path = require("node:path");

const [modulePath, nativeReference] = process.argv.slice(2);
if (!fs.existsSync(modulePath)) {
    console.error(`${modulePath} is missing: make web builds it`);
    process.exit(1);
}

const standard = {
    populationSize: 1000, generationCount: 50, fitnessAA: 100, fitnessAB: 100, fitnessBB: 100,
    selectionStart: 1, mutationAB: 0, mutationBA: 0, initialFrequency: 0.5, driftEnabled: true,
};
const standardStyle = {
    colorA: 0xff0000, colorB: 0x0000ff, colorAA: 0xff0000, colorAB: 0xff00ff, colorBB: 0x0000ff,
    colorBackground: 0xffffff, colorAxes: 0, colorText: 0,
    widthA: 2, widthB: 2, widthAA: 2, widthAB: 2, widthBB: 2,
};
const oddStyle = {
    colorA: 0x123456, colorB: 0xabcdef, colorAA: 0x00ff00, colorAB: 0x808080, colorBB: 0x010203,
    colorBackground: 0xeeeeee, colorAxes: 0x333333, colorText: 0x0000aa,
    widthA: 1, widthB: 5, widthAA: 3, widthAB: 1, widthBB: 4,
};
const designWindow = { windowWidth: 792, windowHeight: 550 };

// A named case: start values, mode (0 dominant-recessive, 1 intermediate), drift switch, seed,
// style and view.
function runCase(name, changes, { mode = 0, drift = false, seed = 1, style = standardStyle,
                                  gridLines = true, driftFreeShown = false,
                                  window = designWindow } = {}) {
    return { name, values: { ...standard, ...changes }, mode, drift, seed, style, gridLines,
             driftFreeShown, window };
}

const runCases = [
    runCase("standard values, drift off", {}),
    runCase("standard values, drift on", {}, { drift: true, seed: 20261217 }),
    runCase("standard values, drift on, other seed, run without drift shown", {},
            { drift: true, seed: 4294967295, driftFreeShown: true }),
    runCase("intermediate, selection from generation 10, mutation both ways",
            { fitnessAA: 60, fitnessAB: 80, fitnessBB: 100, selectionStart: 10, mutationAB: 2.5,
              mutationBA: 1.5, initialFrequency: 0.1 }, { mode: 1, drift: true, seed: 99 }),
    runCase("lethal recessive, 300 generations, no grid, large window",
            { generationCount: 300, fitnessBB: 0, initialFrequency: 0.99 },
            { gridLines: false, window: { windowWidth: 1024, windowHeight: 768 } }),
    runCase("small population, odd style, small window",
            { populationSize: 10, generationCount: 120, initialFrequency: 0.3 },
            { drift: true, seed: 7, style: oddStyle, window: { windowWidth: 500, windowHeight: 400 } }),
    runCase("page layout, portrait iPad, text 16, drawn up to generation 30, run without drift",
            { generationCount: 80 },
            { drift: true, seed: 5, driftFreeShown: true, style: oddStyle,
              window: { ...designWindow, pictureWidth: 740, pictureHeight: 480, textSize: 16,
                        shownGenerations: 30 } }),
    runCase("page layout, projector, text 24, intermediate",
            { populationSize: 40, generationCount: 300 },
            { mode: 1, drift: true, seed: 11,
              window: { ...designWindow, pictureWidth: 1300, pictureHeight: 800, textSize: 24 } }),
    runCase("fitness above 100, mutation only one way",
            { fitnessAA: 150, fitnessAB: 120, fitnessBB: 90, mutationAB: 0.1, initialFrequency: 0.05,
              generationCount: 200 }, { mode: 1 }),
];
// Many drifting runs in windows of many sizes, for the curve and genotype heights that are
// rounded from exact products.
const windows = [[792, 550], [1024, 768], [768, 1024], [640, 480], [1920, 1080], [333, 777]];
for (const populationSize of [2, 17, 100, 999, 5000])
    for (const initialFrequency of [0.01, 0.25, 0.5, 0.777, 0.99])
        for (const [windowWidth, windowHeight] of windows)
            runCases.push(runCase(
                `drift, N=${populationSize}, p=${initialFrequency}, window ${windowWidth}x${windowHeight}`,
                { populationSize, initialFrequency, generationCount: 100 + populationSize % 200 },
                { drift: true, seed: populationSize * 1000 + initialFrequency * 100 + windowWidth,
                  mode: populationSize % 2, driftFreeShown: populationSize === 17,
                  window: { windowWidth, windowHeight } }));

const valueOrder = ["populationSize", "generationCount", "fitnessAA", "fitnessAB", "fitnessBB",
                    "selectionStart", "mutationAB", "mutationBA", "initialFrequency"];
const styleOrder = ["colorA", "colorB", "colorAA", "colorAB", "colorBB", "colorBackground",
                    "colorAxes", "colorText", "widthA", "widthB", "widthAA", "widthAB", "widthBB"];

function nativeRun(c) {
    const args = ["run", ...valueOrder.map((key) => String(c.values[key])),
                  c.values.driftEnabled ? "1" : "0", String(c.mode), c.drift ? "1" : "0",
                  String(c.seed), ...styleOrder.map((key) => String(c.style[key])),
                  c.gridLines ? "1" : "0", c.driftFreeShown ? "1" : "0",
                  String(c.window.windowWidth), String(c.window.windowHeight),
                  String(c.window.pictureWidth ?? 0), String(c.window.pictureHeight ?? 0),
                  String(c.window.textSize ?? 0), String(c.window.shownGenerations ?? -1)];
    return JSON.parse(execFileSync(nativeReference, args,
                                   { encoding: "utf8", maxBuffer: 64 * 1024 * 1024 }));
}

// `readingPoints`: for the allele and the genotype chart, the points the chart is read at.
function webRun(core, c, readingPoints) {
    const mode = c.mode === 1 ? core.InheritanceMode.Intermediate
                              : core.InheritanceMode.DominantRecessive;
    const draws = new core.DriftDraws(c.seed);
    const history = core.computeRun(c.values, c.drift, draws);
    const { Allele, Genotype } = core.TableKind;
    const view = { mode, gridLines: c.gridLines, driftFreeShown: c.driftFreeShown, ...c.window };
    const result = {
        status: core.statusTexts(c.values, mode),
        alleleHeading: core.alleleTableHeading(),
        genotypeHeading: core.genotypeTableHeading(mode),
        alleleLines: core.alleleTableLines(c.values, history),
        genotypeLines: core.genotypeTableLines(c.values, history),
        csvTexts: [
            core.tableCsvText(Allele, c.values, history, mode, ","),
            core.tableCsvText(Genotype, c.values, history, mode, "."),
            core.tableClipboardText(Allele, c.values, history, mode, "."),
            core.tableClipboardText(Genotype, c.values, history, mode, ","),
        ],
        alleleSvg: core.chartSvg({ ...view, kind: core.ChartKind.Allele }, c.values, history, c.style),
        genotypeSvg: core.chartSvg({ ...view, kind: core.ChartKind.Genotype }, c.values, history,
                                   c.style),
        readings: [core.ChartKind.Allele, core.ChartKind.Genotype].map((kind, i) =>
            readingPoints[i].map(({ x, y }) => ({
                x, y, text: core.chartReading({ ...view, kind }, c.values, history, c.style, x, y),
            }))),
        startValueFile: Array.from(core.startValueFile(c.values, mode)),
        chartStyleFile: Array.from(core.chartStyleFile(c.style)),
    };
    history.delete();
    draws.delete();
    return result;
}

// Deterministic bytes for the hostile files.
function scrambled(length, seed) {
    const bytes = new Uint8Array(length);
    let state = seed;
    for (let i = 0; i < length; ++i) {
        state = (state * 1103515245 + 12345) % 2147483648;
        bytes[i] = state >> 16 & 0xff;
    }
    return bytes;
}

function littleEndianRecords(records) {
    const bytes = new Uint8Array(records.length * 4);
    const view = new DataView(bytes.buffer);
    records.forEach((record, i) => view.setInt32(i * 4, record, true));
    return bytes;
}

const startValueMark = 0x012a0447;
// The records of a start-value file in their order, the standard values unless changed.
function startValueFile(changes = {}) {
    const records = { mark: startValueMark, mode: 0, population: 1000, frequency: 50,
                      generations: 50, mutationAB: 0, mutationBA: 0, fitnessAA: 100,
                      fitnessAB: 100, fitnessBB: 100, selectionStart: 1, ...changes };
    return littleEndianRecords(["mark", "mode", "population", "frequency", "generations",
                                "mutationAB", "mutationBA", "fitnessAA", "fitnessAB", "fitnessBB",
                                "selectionStart"].map((name) => records[name]));
}
const startValueFiles = {
    "empty": new Uint8Array(0),
    "one byte short": startValueFile().slice(0, 43),
    "standard": startValueFile(),
    "intermediate, longer than a file": Uint8Array.from([
        ...startValueFile({ mode: 1, population: 250, frequency: 30, generations: 80,
                            mutationAB: 5, mutationBA: 3, fitnessAA: 70, fitnessAB: 90,
                            selectionStart: 12 }), 1, 2, 3]),
    "wrong mark": startValueFile({ mark: startValueMark + 1 }),
    "population 0": startValueFile({ population: 0 }),
    "1000 generations": startValueFile({ generations: 1000 }),
    "frequency above 1": startValueFile({ frequency: 101 }),
    "negative mutation": startValueFile({ mutationBA: -1 }),
    "negative fitness": startValueFile({ fitnessAB: -100 }),
    "largest selection start": startValueFile({ selectionStart: 2147483647 }),
    "unknown mode": startValueFile({ mode: 7 }),
};
for (let seed = 1; seed <= 20; ++seed) {
    const bytes = scrambled(44, seed);
    bytes.set(littleEndianRecords([startValueMark]));
    startValueFiles[`scrambled ${seed}`] = bytes;
}
const chartStyleFiles = {
    "empty": new Uint8Array(0),
    "one byte short": scrambled(51, 3),
    "scrambled": scrambled(52, 4),
    "longer than a file": scrambled(60, 5),
};

// Chart styles for the style dialog's rows: widths at the dialog's limits and widths only a file
// can hold, colours of the basic palette, mixed ones and ones with bits above the blue byte.
const fileStyle = {
    colorA: 0xff123456, colorB: 0x800000, colorAA: 0xc0c0c0, colorAB: 0x010101,
    colorBB: 0x00ff00, colorBackground: 0x7f7f7f, colorAxes: 0xffffff, colorText: 0x0a0b0c,
    widthA: 0, widthB: 9, widthAA: -3, widthAB: 2147483647, widthBB: -2147483648,
};
const styleDialogCases = [
    ["standard style, dominant-recessive", standardStyle, 0],
    ["standard style, intermediate", standardStyle, 1],
    ["widths at the limits", oddStyle, 1],
    ["widths and colours from a file", fileStyle, 0],
];
const colorTexts = ["#000000", "#ff8000", "#FFFFFF", "#12aBcD", "", "#fff", "#ff80000",
                    "ff8000", "#gg0000", "#ff 000"];

function webStyleDialog(core, style, mode) {
    const inheritance = mode === 1 ? core.InheritanceMode.Intermediate
                                   : core.InheritanceMode.DominantRecessive;
    const rows = [];
    for (let row = 0; row < core.styleRowCount(); ++row) {
        const color = core.styleRowColor(style, row);
        rows.push({
            ...core.styleRowTexts(row, inheritance),
            width: core.styleRowWidth(style, row),
            raisedWidth: core.styleRowWidth(core.withRaisedRowWidth(style, row), row),
            loweredWidth: core.styleRowWidth(core.withLoweredRowWidth(style, row), row),
            colorWords: core.colorInWords(color),
            hexColor: core.hexColorText(color),
            previewSvg: core.styleRowPreviewSvg(style, row),
        });
    }
    return { ...core.styleDialogTexts(), rows };
}

function nativeJson(...args) {
    return JSON.parse(execFileSync(nativeReference, args, { encoding: "utf8" }));
}

const hex = (bytes) => Buffer.from(bytes).toString("hex");

function nativeFile(command, bytes) {
    return JSON.parse(execFileSync(nativeReference, [command, hex(bytes)], { encoding: "utf8" }));
}

function webStartValueFile(core, bytes) {
    const reading = core.readStartValueFile(bytes, core.defaultStartValues());
    if (reading.message !== undefined)
        return { message: reading.message, wrongMark: reading.wrongMark };
    return { writtenAgain: Array.from(core.startValueFile(reading.values, reading.mode)) };
}

function webChartStyleFile(core, bytes) {
    const reading = core.readChartStyleFile(bytes);
    if (reading.message !== undefined)
        return { message: reading.message };
    return { writtenAgain: Array.from(core.chartStyleFile(reading.style)) };
}

// Start values for the dialog: on its grid, between its steps, and outside its bars.
const dialogCases = [
    { name: "standard values", values: standard, mode: 0 },
    { name: "intermediate, between the steps",
      values: { ...standard, initialFrequency: 0.375, mutationAB: 0.25, mutationBA: 1 / 3,
                fitnessAB: 7, selectionStart: 25, driftEnabled: false }, mode: 1 },
    { name: "outside every bar",
      values: { populationSize: 20, generationCount: 300, fitnessAA: 150, fitnessAB: -1,
                fitnessBB: 101, selectionStart: 5000, mutationAB: 12.5, mutationBA: -0.05,
                initialFrequency: 1.5, driftEnabled: true }, mode: 0 },
];

function nativeStartValueDialog(c) {
    const args = ["start-value-dialog", ...valueOrder.map((key) => String(c.values[key])),
                  c.values.driftEnabled ? "1" : "0", String(c.mode)];
    return JSON.parse(execFileSync(nativeReference, args, { encoding: "utf8" }));
}

function webStartValueDialog(core, c) {
    const mode = c.mode === 1 ? core.InheritanceMode.Intermediate
                              : core.InheritanceMode.DominantRecessive;
    const rows = core.startValueBarRows(mode);
    const positions = core.openingBarPositions(c.values);
    const openingTexts = core.openingValueTexts(c.values);
    const generations = rows[core.StartValueBar.Generations.value];
    const lastPosition = (row) => (row.bar === core.StartValueBar.SelectionStart
        ? core.selectionStartMaximum(generations.maximum) : row.maximum);
    return {
        modeName: core.inheritanceModeName(mode),
        rows: rows.map((row) => ({ ...row, bar: row.bar.value })),
        openingPositions: positions,
        openingTexts,
        spoken: rows.map((row, i) => core.spokenValueText(row.bar, openingTexts[i])),
        written: [false, true].map((drift) => core.startValuesFromBars(positions, drift)),
        moved: rows.map((row) => Array.from(
            { length: lastPosition(row) - row.minimum + 1 },
            (_, i) => core.movedValueTexts(row.bar, row.minimum + i))),
    };
}

// A Versuchsreihe: start values, mode, the dialog's fields and the decimal sign of its CSV.
function experimentCase(name, changes, form, { mode = 0, decimalSign = "," } = {}) {
    return { name, values: { ...standard, ...changes }, mode, decimalSign,
             form: { populationCount: 20, generations: 50, wrightFisher: true, seed: "1",
                     migration: 0, bottleneck: null, ...form } };
}

const experimentCases = [
    experimentCase("Wright-Fisher, standard values", { populationSize: 20 }, { seed: "20261217" }),
    experimentCase("Wright-Fisher, selection and mutation, decimal point",
                   { populationSize: 50, fitnessAA: 100, fitnessAB: 90, fitnessBB: 70,
                     mutationAB: 1.5, mutationBA: 0.5, initialFrequency: 0.3 },
                   { populationCount: 37, generations: 120, seed: "18446744073709551615" },
                   { mode: 1, decimalSign: "." }),
    experimentCase("islands with migration and a bottleneck", { populationSize: 40 },
                   { populationCount: 12, generations: 80, seed: "7", migration: 0.05,
                     bottleneck: { from: 10, to: 30, size: 4 } }),
    experimentCase("main window's model", { populationSize: 30, initialFrequency: 0.6 },
                   { populationCount: 15, generations: 200, wrightFisher: false, seed: "42" }),
];

function nativeExperiment(c) {
    const { form } = c;
    const bottleneck = form.bottleneck ?? { from: 0, to: 0, size: 0 };
    return nativeJson("experiment", ...valueOrder.map((key) => String(c.values[key])),
                      c.values.driftEnabled ? "1" : "0", String(c.mode),
                      ...styleOrder.map((key) => String(standardStyle[key])),
                      String(form.populationCount), String(form.generations),
                      form.wrightFisher ? "1" : "0", form.seed, String(form.migration),
                      String(bottleneck.from), String(bottleneck.to), String(bottleneck.size),
                      c.decimalSign);
}

function webExperiment(core, c) {
    const mode = c.mode === 1 ? core.InheritanceMode.Intermediate
                              : core.InheritanceMode.DominantRecessive;
    let lastProgress = null;
    const report = core.runExperimentReport(c.values, mode, standardStyle, c.form, c.decimalSign,
                                            (finished, total) => { lastProgress = [finished, total]; });
    assert.deepEqual(lastProgress, [c.form.populationCount, c.form.populationCount],
                     `${c.name}: the last progress report names every population`);
    return { ...report, csv: Array.from(report.csv) };
}

// Typed into the panel's number fields: good, between the steps, out of range and junk.
const typedTexts = ["500", " 0,35 ", "0.355", "10", "85,5", "30001", "", "1e3", "-5",
                    "99999999999999999999"];
// The lesson panel's rules for the start values of a dialog case, and the dots of a drifting run.
const lessonCases = [
    { ...dialogCases[0], seed: 3 },
    { ...dialogCases[1], values: { ...dialogCases[1].values, populationSize: 30000 }, seed: 4 },
    { ...dialogCases[2], seed: 5 },
];

function nativeLesson(c) {
    return JSON.parse(execFileSync(nativeReference, [
        "lesson", ...valueOrder.map((key) => String(c.values[key])),
        c.values.driftEnabled ? "1" : "0", String(c.mode), String(c.seed), ...typedTexts],
        { encoding: "utf8", maxBuffer: 64 * 1024 * 1024 }));
}

function webLesson(core, c) {
    const mode = c.mode === 1 ? core.InheritanceMode.Intermediate
                              : core.InheritanceMode.DominantRecessive;
    const bars = core.startValueBarRows(mode).map((row) => row.bar);
    const draws = new core.DriftDraws(c.seed);
    const history = core.computeRun(c.values, true, draws);
    const range = (from, to) => Array.from({ length: to - from + 1 }, (_, i) => from + i);
    const result = {
        statusValues: core.statusValues(c.values, mode),
        slider: range(0, core.populationSliderSteps).map((p) => core.populationFromSlider(p)),
        sliderBack: range(100, 30000).map((n) => core.sliderOfPopulation(n)),
        steps: range(0, core.populationSliderSteps).map((p) => [core.populationAfterStep(p, -1),
                                                               core.populationAfterStep(p, 1)]),
        fieldTexts: bars.map((bar, i) => range(core.startValueBarRows(mode)[i].minimum, 200)
            .map((position) => core.barFieldText(bar, position))),
        typed: bars.map((bar) => typedTexts.map((text) => core.barPositionFromText(bar, text))),
        hints: bars.map((bar) => core.barEntryHint(bar)),
        dots: range(0, 300).map((generation) => {
            const dots = core.populationDots(history, generation, c.seed + generation);
            return [Array.from(dots.genotypes), dots.sampled, dots.size];
        }),
    };
    history.delete();
    draws.delete();
    return result;
}

// Set-up links: exact and inexact decimals, every key, whole addresses, and each kind of
// refusal.
const setupBase = "v1&N=100&p=0.5&G=200&mut=0,0&fit=100,100,100&sel=1&drift=1&erbgang=dom&bild=allel";
const setupWith = (entries) => setupBase.replace(/(^|&)([a-z]+|[NpG])=[^&]*/gi, (entry, sep, key) =>
    key in entries ? (entries[key] === null ? "" : `${sep}${key}=${entries[key]}`) : entry);
const setupLinks = [
    setupBase,
    setupWith({ p: "0.30000000000000004", G: "300", mut: "0.1,99.9", fit: "0,2147483647,50",
                sel: "299", drift: "0", erbgang: "int", bild: "genotyp" }),
    setupWith({ p: "0.12345678901234567890123456789", mut: "3.3333333333333333333,0.05" }),
    setupWith({ p: "0." + "0".repeat(320) + "5" }),
    `https://schule.example/zygora.html#${setupBase}&reihe=wf&pops=1000&gen=1000&mig=0.0150000000000000001` +
        "&engpass=20-25:10&seed=18446744073709551615&aufgabe=Wie%20%C3%A4ndert%20sich%20p%3F%20(A/a)",
    `file:///home/lehrer/zygora.html#${setupBase}&reihe=hf&pops=3&gen=300&seed=0`,
    `#${setupBase}&aufgabe=${"%F0%9F%A7%AC".repeat(500)}`,
    "", "#section-2", "v2&N=100", setupWith({ G: null }), `${setupBase}&N=100`,
    `${setupBase}&farbe=rot`, setupWith({ N: "0" }), setupWith({ p: "1.01" }),
    setupWith({ p: "0x1" }), setupWith({ p: "inf" }), setupWith({ p: "1e-1" }),
    setupWith({ mut: "0,100.1" }), setupWith({ fit: "100,-1,100" }), setupWith({ G: "301" }),
    `${setupBase}&aufgabe=%C3%28`, `${setupBase}&aufgabe=a%0Ab`, `${setupBase}&aufgabe=50%`,
    `${setupBase}&aufgabe=${"a".repeat(501)}`, `${setupBase}&aufgabe=${"a".repeat(8000)}`,
    `${setupBase}&reihe=wf&pops=1001&gen=10`, `${setupBase}&reihe=wf&pops=10&gen=10&mig=0.6`,
    `${setupBase}&reihe=hf&pops=10&gen=10&mig=0.1`, `${setupBase}&reihe=wf&pops=10&gen=10&engpass=25-20:10`,
    `${setupBase}&reihe=wf&pops=10&gen=10&seed=18446744073709551616`, `${setupBase}&pops=10`,
];

function webHandout(core, links) {
    const worksheet = (setup, link, title) => core.worksheetLayout(setup, link, title);
    return {
        links: links.map((text) => {
            const reading = core.decodeSetupLink(text);
            return reading.ok ? { ok: true, fragment: core.setupLinkFragment(reading.setup),
                                  worksheet: worksheet(reading.setup, text, "") }
                              : { ok: false, message: reading.message };
        }),
        experiments: core.guidedExperiments().map((e) => {
            const fragment = core.setupLinkFragment(e.setup);
            return { title: e.title, task: e.task, lookFor: e.lookFor, fragment,
                     worksheet: worksheet(e.setup, `#${fragment}`, e.title) };
        }),
    };
}

// The same run as the page's two workers make it: the populations, the expectation apart, then
// the report of both.
function webExperimentInTwoParts(core, c) {
    const mode = c.mode === 1 ? core.InheritanceMode.Intermediate
                              : core.InheritanceMode.DominantRecessive;
    const curves = core.runExperimentPopulations(c.values, c.form, () => {});
    const expectation = core.experimentExpectationNumbers(c.values, c.form);
    const report = core.experimentPopulationsReport(curves, expectation, mode, standardStyle,
                                                    c.decimalSign);
    curves.delete();
    return { ...report, csv: Array.from(report.csv) };
}

require(path.resolve(modulePath))().then((core) => {
    let failures = 0;
    const check = (name, web, native) => {
        try {
            assert.deepEqual(web, native);
        } catch (difference) {
            ++failures;
            console.error(`${name}: the browser's core differs from the native core\n${difference.message}`);
        }
    };
    for (const c of runCases) {
        const native = nativeRun(c);
        const web = webRun(core, c, native.readings);
        // Both charts have points that are read, and points beside them that are not.
        for (const readings of native.readings)
            check(`${c.name}: points with and without a reading`,
                  [readings.some((r) => r.text !== ""), readings.some((r) => r.text === "")],
                  [true, true]);
        for (const key of Object.keys(native))
            check(`${c.name}: ${key}`, web[key], native[key]);
    }
    for (const [name, bytes] of Object.entries(startValueFiles))
        check(`start-value file ${name}`, webStartValueFile(core, bytes),
              nativeFile("start-value-file", bytes));
    for (const [name, bytes] of Object.entries(chartStyleFiles))
        check(`chart style file ${name}`, webChartStyleFile(core, bytes),
              nativeFile("chart-style-file", bytes));
    for (const [name, style, mode] of styleDialogCases)
        check(`style dialog, ${name}`, webStyleDialog(core, style, mode),
              nativeJson("style-dialog", String(mode),
                         ...styleOrder.map((key) => String(style[key]))));
    for (const text of colorTexts)
        check(`colour text "${text}"`, { color: core.colorFromHexText(text) },
              nativeJson("color-text", text));
    check("Info dialog", { ...core.infoTexts(), hiddenDateShownMs: core.infoHiddenDateShownMs() },
          nativeJson("info"));
    for (const c of dialogCases) {
        const native = nativeStartValueDialog(c);
        const web = webStartValueDialog(core, c);
        for (const key of Object.keys(native))
            check(`start-value dialog, ${c.name}: ${key}`, web[key], native[key]);
    }
    for (const c of experimentCases) {
        const native = nativeExperiment(c);
        const web = webExperiment(core, c);
        const inTwoParts = webExperimentInTwoParts(core, c);
        for (const key of Object.keys(native)) {
            check(`Versuchsreihe, ${c.name}: ${key}`, web[key], native[key]);
            check(`Versuchsreihe in two parts, ${c.name}: ${key}`, inTwoParts[key], native[key]);
        }
    }
    for (const c of lessonCases) {
        const native = nativeLesson(c);
        const web = webLesson(core, c);
        for (const key of Object.keys(native))
            check(`lesson panel, ${c.name}: ${key}`, web[key], native[key]);
    }
    const nativeSetups = JSON.parse(execFileSync(nativeReference, ["handout", ...setupLinks],
                                                 { encoding: "utf8", maxBuffer: 64 * 1024 * 1024 }));
    const webSetups = webHandout(core, setupLinks);
    setupLinks.forEach((link, i) =>
        check(`set-up link "${link.slice(0, 100)}"`, webSetups.links[i], nativeSetups.links[i]));
    check("guided experiments", webSetups.experiments, nativeSetups.experiments);
    const checked = setupLinks.length + 1 + experimentCases.length + lessonCases.length + runCases.length + Object.keys(startValueFiles).length +
                    Object.keys(chartStyleFiles).length + dialogCases.length +
                    styleDialogCases.length + colorTexts.length + 1;
    console.log(`${checked} cases compared, ${failures} differences`);
    process.exit(failures === 0 ? 0 : 1);
});

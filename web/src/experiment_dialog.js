// The dialog "Versuchsreihe": many populations from the main window's start values at once,
// beside what theory expects. Its words, ranges, pictures, figures, numbers for the clipboard and
// CSV file all come from the core; the run goes on in workers with a progress bar and can be
// cancelled. The result stands at the top, the settings below it, the models' explanations behind
// a button. The chart leaves the dialog as PNG, SVG or on paper with its caption. A "?" beside
// each technical term explains it in plain words.

import { addButton, createDialog, plainButton, runDialog } from "./dialog_frame.js";
import { browserDecimalSign, offerDownload } from "./files.js";
import { showMessageBox } from "./message_box.js";
import { createPopupMenu } from "./popup_menu.js";
import { svgAsPng } from "./main_window_exports.js";
import { createExperimentWorkers } from "./experiment_worker.js";

let experimentFieldCount = 0;

function experimentField(type, { label = null, name = null, container }) {
    const input = document.createElement("input");
    input.type = type;
    input.id = `experiment-field-${++experimentFieldCount}`;
    if (name)
        input.setAttribute("aria-label", name);
    if (label) {
        const caption = document.createElement("label");
        caption.htmlFor = input.id;
        caption.textContent = label;
        container.append(caption);
    }
    container.append(input);
    return input;
}

function numberField(container, label, min, max, value, name = null) {
    const input = experimentField("number", { label, name, container });
    Object.assign(input, { min: String(min), max: String(max), value: String(value) });
    return input;
}

function fieldGroup(parent, legend, className) {
    const group = document.createElement("fieldset");
    group.className = className;
    const caption = document.createElement("legend");
    caption.textContent = legend;
    group.append(caption);
    parent.append(group);
    return group;
}

function textLine(parent, tag, text, className = "") {
    const element = document.createElement(tag);
    element.textContent = text;
    element.className = className;
    parent.append(element);
    return element;
}

// `element` and the "?" after it, kept together in the layout.
function withExplanation(element, button) {
    const pair = document.createElement("span");
    pair.className = "experiment-term";
    element.replaceWith(pair);
    pair.append(element, button);
    return pair;
}

// `explanations`: the page's "?" buttons, made by createExplanations.
export function createExperimentDialog(core, explanations) {
    const texts = core.experimentTexts();
    const { dialog, body } = createDialog(texts.title);
    dialog.classList.add("experiment-dialog");

    const results = document.createElement("div");
    results.className = "experiment-results";
    body.append(results);
    textLine(body, "p", texts.summaryCaption, "experiment-summary-caption");
    const summary = textLine(body, "p", "");
    const settings = document.createElement("div");
    settings.className = "experiment-settings";
    body.append(settings);

    const experiment = fieldGroup(settings, texts.experimentGroup, "experiment-group");
    const populationCount = numberField(experiment, texts.populationCountLabel, 1, 1, 1);
    const generations = numberField(experiment, texts.generationsLabel, 1, 1, 1);
    const seed = experimentField("text", { label: texts.seedLabel, container: experiment });
    seed.placeholder = texts.seedPlaceholder;
    seed.inputMode = "numeric";
    seed.autocomplete = "off";
    for (const [field, term] of [[populationCount, "populationCount"], [generations, "generations"],
                                 [seed, "seed"]])
        withExplanation(field.labels[0], explanations.button(term));
    textLine(experiment, "p", texts.seedHint, "experiment-hint");
    const startButton = plainButton(experiment, texts.startButton);
    startButton.classList.add("default-button");
    addButton(experiment, texts.closeButton, "close");
    const progress = document.createElement("progress");
    progress.setAttribute("aria-labelledby", dialog.getAttribute("aria-labelledby"));
    progress.value = 0;
    experiment.append(progress);
    const cancelButton = plainButton(experiment, texts.cancelButton);

    const model = fieldGroup(settings, texts.modelGroup, "experiment-model");
    const modelInfo = document.createElement("button");
    Object.assign(modelInfo, { type: "button", className: "experiment-info",
                               textContent: texts.modelInfoMark, title: texts.modelInfoButton });
    modelInfo.setAttribute("aria-label", texts.modelInfoButton);
    model.querySelector("legend").after(modelInfo);
    const modelTexts = [];
    const modelChoice = (caption, explanation, term) => {
        const radio = experimentField("radio", { container: model });
        radio.name = "experiment-model";
        const label = document.createElement("label");
        label.htmlFor = radio.id;
        label.textContent = caption;
        model.append(label);
        withExplanation(label, explanations.button(term));
        const text = textLine(model, "p", explanation, "experiment-hint");
        text.id = `${radio.id}-text`;
        radio.setAttribute("aria-describedby", text.id);
        modelTexts.push(text);
        return radio;
    };
    const mainWindowModel = modelChoice(texts.mainWindowModel, texts.mainWindowModelText,
                                        "mainWindowModel");
    const wrightFisherModel = modelChoice(texts.wrightFisherModel, texts.wrightFisherText,
                                          "wrightFisher");
    wrightFisherModel.checked = true;
    const islands = document.createElement("div");
    islands.className = "experiment-islands";
    model.append(islands);
    const migration = numberField(islands, texts.migrationLabel, 0, 0, 0);
    migration.title = texts.migrationHint;
    withExplanation(migration.labels[0], explanations.button("migration"));
    const bottleneck = document.createElement("div");
    bottleneck.className = "experiment-bottleneck";
    islands.append(bottleneck);
    const bottleneckOn = experimentField("checkbox", { container: bottleneck });
    const bottleneckOnLabel = document.createElement("label");
    bottleneckOnLabel.htmlFor = bottleneckOn.id;
    bottleneckOnLabel.textContent = texts.bottleneckFromLabel;
    bottleneck.append(bottleneckOnLabel);
    withExplanation(bottleneckOnLabel, explanations.button("bottleneck"));
    const bottleneckFrom = numberField(bottleneck, null, 1, 1, 1, texts.bottleneckFromLabel);
    const bottleneckTo = numberField(bottleneck, texts.bottleneckToWord, 1, 1, 1,
                                     texts.bottleneckToLabel);
    const bottleneckSize = numberField(bottleneck, texts.bottleneckSizeLabel, 1, 1, 1);
    modelInfo.setAttribute("aria-controls", modelTexts.map((text) => text.id).join(" "));
    const showModelTexts = (shown) => {
        modelInfo.setAttribute("aria-expanded", String(shown));
        for (const text of modelTexts)
            text.hidden = !shown;
    };
    modelInfo.addEventListener("click",
        () => showModelTexts(modelInfo.getAttribute("aria-expanded") !== "true"));
    const chartColumn = document.createElement("div");
    const chart = document.createElement("figure");
    chart.className = "experiment-chart";
    chart.setAttribute("role", "img");
    chart.setAttribute("aria-label", texts.chartName);
    // Shown on paper only, beneath the chart.
    const chartCaption = textLine(chartColumn, "p", "", "experiment-chart-caption");
    const theoryNote = textLine(chartColumn, "p", "");
    chartColumn.prepend(chart);
    const figureColumn = document.createElement("div");
    const heading = textLine(figureColumn, "p", texts.noResultHeading, "experiment-heading");
    heading.setAttribute("role", "status");
    const figures = document.createElement("table");
    figures.className = "experiment-figures";
    figureColumn.append(figures);
    const histogram = document.createElement("figure");
    histogram.className = "experiment-histogram";
    histogram.setAttribute("role", "img");
    histogram.setAttribute("aria-label", texts.histogramName);
    figureColumn.append(histogram);
    const exportRow = document.createElement("div");
    exportRow.className = "experiment-exports";
    figureColumn.append(exportRow);
    const copyButton = plainButton(exportRow, texts.copyButton);
    copyButton.title = texts.copyHint;
    const csvButton = plainButton(exportRow, texts.csvButton);
    csvButton.title = texts.csvHint;
    const chartEntries = core.chartMenuEntries();
    const chartMenu = createPopupMenu(exportRow, texts.chartButton, chartEntries,
                                      (name) => chartCommands[name](), { showName: true });
    chartMenu.button.title = texts.chartHint;
    results.append(chartColumn, figureColumn);

    let values = null;
    let intermediate = false;
    let style = null;
    let limits = null;
    let cancelRun = null;
    let shown = null; // the report of the result shown, with the request it answers
    const workers = createExperimentWorkers();

    const fileName = (suffix) => core.exportFileName(texts.suggestedFile, suffix);
    const chartCommands = {
        SaveChartPng: async () => offerDownload(await svgAsPng(shownChartSvg()), fileName("png")),
        SaveChartSvg: () => offerDownload(new TextEncoder().encode(shownChartSvg()),
                                          fileName("svg")),
        PrintChart: () => window.print(),
    };

    // The chart of the result shown as a file holds it, drawn from its numbers when it is saved.
    const shownChartSvg = () => core.experimentChartSvg(
        shown.request.values, shown.request.form, shown.frequencies, shown.expectation,
        shown.request.style);

    const describe = (figure, description) => {
        if (description)
            figure.setAttribute("aria-description", description);
        else
            figure.removeAttribute("aria-description");
    };

    function showFigures(rows) {
        figures.replaceChildren();
        if (rows.length === 0)
            return;
        const head = figures.insertRow();
        head.insertCell();
        for (const [column, term] of [[texts.observedColumn, ""],
                                      [texts.expectedColumn, "expectation"]]) {
            const cell = document.createElement("th");
            cell.scope = "col";
            cell.textContent = column;
            if (term)
                cell.append(explanations.button(term));
            head.append(cell);
        }
        for (const row of rows.filter((figure) => figure.caption !== "")) {
            const line = figures.insertRow();
            const caption = document.createElement("th");
            caption.scope = "row";
            caption.textContent = row.caption;
            if (row.term)
                caption.append(explanations.button(row.term));
            line.append(caption);
            line.insertCell().textContent = row.observed;
            line.insertCell().textContent = row.expected;
        }
    }

    // The generations the model allows; migration and bottleneck only for Wright-Fisher, and
    // nothing while an experiment runs.
    function showModelLimits() {
        const wrightFisher = wrightFisherModel.checked;
        generations.max = String(wrightFisher ? limits.wrightFisherGenerations
                                              : limits.mainWindowGenerations);
        const editable = cancelRun === null;
        migration.disabled = !(editable && wrightFisher);
        bottleneckOn.disabled = !(editable && wrightFisher);
        for (const field of [bottleneckFrom, bottleneckTo, bottleneckSize])
            field.disabled = !(editable && wrightFisher && bottleneckOn.checked);
    }

    function setRunning(running) {
        for (const control of [populationCount, generations, mainWindowModel, wrightFisherModel,
                               seed, startButton])
            control.disabled = running;
        showModelLimits();
        cancelButton.disabled = !running;
        for (const button of [copyButton, csvButton])
            button.disabled = running || shown === null;
        chartMenu.button.disabled = running;
        for (const entry of chartEntries.filter((item) => item.kind !== "separator"))
            chartMenu.setEnabled(entry.name, shown !== null);
        // The result stays in view at the top.
        (running ? cancelButton : startButton).focus({ preventScroll: true });
    }

    function form() {
        return {
            populationCount: Number(populationCount.value),
            generations: Number(generations.value),
            wrightFisher: wrightFisherModel.checked,
            seed: seed.value.trim(),
            migration: Number(migration.value),
            bottleneck: bottleneckOn.checked
                ? { from: Number(bottleneckFrom.value), to: Number(bottleneckTo.value),
                    size: Number(bottleneckSize.value) }
                : null,
        };
    }

    // The fields as `lessonForm` sets them.
    function fillForm(lessonForm) {
        populationCount.value = String(lessonForm.populationCount);
        generations.value = String(lessonForm.generations);
        seed.value = lessonForm.seed;
        (lessonForm.wrightFisher ? wrightFisherModel : mainWindowModel).checked = true;
        migration.value = String(lessonForm.migration);
        bottleneckOn.checked = lessonForm.bottleneck !== null;
        if (lessonForm.bottleneck) {
            bottleneckFrom.value = String(lessonForm.bottleneck.from);
            bottleneckTo.value = String(lessonForm.bottleneck.to);
            bottleneckSize.value = String(lessonForm.bottleneck.size);
        }
    }

    // Restored on cancel, the maximum first so that the value is not cut to the shown one.
    let progressBefore = { max: 1, value: 0 };

    function cancel() {
        if (cancelRun === null)
            return;
        cancelRun();
        cancelRun = null;
        Object.assign(progress, progressBefore);
        setRunning(false);
    }

    // The workers for the next run get ready while the dialog is open.
    function cancelAndPrepare() {
        cancel();
        workers.prepare();
    }

    let showing = 0; // results begun to be shown: a newer one or a new start stops an older

    // The chart's layers one task after another, so that none takes long, then the rest of the
    // result.
    function showReport(report, request) {
        cancelRun = null;
        if (report === null) {
            Object.assign(progress, progressBefore);
            setRunning(false);
            workers.prepare();
            return;
        }
        const shownNow = ++showing;
        const layers = [...report.chartLayers];
        chart.replaceChildren();
        const showNextLayer = () => {
            if (shownNow !== showing)
                return;
            chart.insertAdjacentHTML("beforeend", layers.shift());
            if (layers.length > 0)
                setTimeout(showNextLayer);
            else
                showFiguresOf(report, request);
        };
        showNextLayer();
    }

    function showFiguresOf(report, request) {
        histogram.innerHTML = report.histogramSvg;
        describe(chart, report.chartDescription);
        describe(histogram, report.histogramDescription);
        heading.textContent = report.heading;
        showFigures(report.figures);
        theoryNote.replaceChildren();
        textLine(theoryNote, "span", report.theoryNote);
        if (report.theoryNoteTerm)
            theoryNote.append(" ", explanations.button(report.theoryNoteTerm));
        chartCaption.textContent = report.chartCaption;
        shown = { ...report, request };
        setRunning(false);
        dialog.scrollTop = 0;
        workers.prepare();
    }

    async function start() {
        const settingsNow = form();
        if (!core.isRunnableExperiment(values, settingsNow)) {
            await showMessageBox({ title: texts.title, text: texts.notRunnable, icon: "warning",
                                   buttons: [{ label: core.mainWindowTexts().ok, value: "ok",
                                               isDefault: true }],
                                   cancelValue: "ok" });
            startButton.focus();
            return;
        }
        progressBefore = { max: progress.max, value: progress.value };
        progress.max = settingsNow.populationCount;
        progress.value = 0;
        const request = { values, intermediate, style, form: settingsNow,
                          decimalSign: browserDecimalSign() };
        cancelRun = workers.start(
            request, (finished, total) => Object.assign(progress, { max: total, value: finished }),
            (report) => showReport(report, request));
        setRunning(true);
    }

    startButton.addEventListener("click", start);
    cancelButton.addEventListener("click", cancelAndPrepare);
    copyButton.addEventListener("click", () => navigator.clipboard.writeText(shown.clipboardText));
    csvButton.addEventListener("click", () => offerDownload(shown.csv, fileName("csv")));
    mainWindowModel.addEventListener("change", showModelLimits);
    wrightFisherModel.addEventListener("change", showModelLimits);
    bottleneckOn.addEventListener("change", showModelLimits);
    bottleneckFrom.addEventListener("change", () => { bottleneckTo.min = bottleneckFrom.value; });
    // Closing the dialog, by its button or Esc, cancels a run still going and ends the workers.
    dialog.addEventListener("close", () => {
        ++showing;
        cancel();
        workers.release();
    });

    return {
        // Opens the dialog for the main window's start values, mode and chart style; the
        // dialog starts afresh each time, as the desktop's window does, or with the fields of
        // a lesson's Versuchsreihe (a form) where one is given.
        async open(startValues, mode, chartStyle, lessonForm = null) {
            values = startValues;
            intermediate = mode === core.InheritanceMode.Intermediate;
            style = chartStyle;
            limits = core.experimentLimits(values);
            summary.textContent = core.experimentStartValueSummary(values, mode);
            Object.assign(populationCount, { max: limits.maxPopulations,
                                             value: limits.populationCount });
            generations.value = String(limits.generations);
            seed.value = "";
            wrightFisherModel.checked = true;
            Object.assign(migration, { max: limits.largestMigrationRate, step: limits.migrationStep,
                                       value: (0).toFixed(limits.migrationDecimals) });
            bottleneckOn.checked = false;
            for (const field of [bottleneckFrom, bottleneckTo])
                field.max = String(limits.wrightFisherGenerations);
            bottleneckFrom.value = String(limits.bottleneckFrom);
            Object.assign(bottleneckTo, { min: limits.bottleneckFrom, value: limits.bottleneckTo });
            Object.assign(bottleneckSize, { max: limits.largestPopulationSize,
                                            value: limits.bottleneckSize });
            if (lessonForm)
                fillForm(lessonForm);
            progress.max = 1;
            progress.value = 0;
            shown = null;
            ++showing;
            chart.innerHTML = core.emptyExperimentChartSvg(style);
            histogram.innerHTML = core.emptyExperimentHistogramSvg(style);
            describe(chart, null);
            describe(histogram, null);
            heading.textContent = texts.noResultHeading;
            showFigures([]);
            theoryNote.textContent = "";
            chartCaption.textContent = "";
            showModelTexts(false);
            setRunning(false);
            workers.prepare();
            await runDialog(dialog);
        },
    };
}

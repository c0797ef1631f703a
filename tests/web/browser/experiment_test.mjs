// The Versuchsreihe in the page at both iPad sizes with touch, opened from the picture's menu
// before a run and afresh after one: its fields as the core has them, the models' explanations
// folded behind a button that a tap or a key opens and closes, nothing to copy, save or print
// before a result; a long run that shows its progress and stops on Abbrechen, leaving no
// result and the progress as before; a seeded run whose texts, chart, CSV download and clipboard
// text are the core's for the same settings and seed, computed here in Node, shown at the top
// with chart and figures in view without scrolling, the chart in the core's compact form in
// layers that draw the pixels of the full SVG document, whose chart leaves
// by "Grafik ..." as the core's SVG, as a PNG of twice its pixels and on one printed page with
// its caption alone; settings the core cannot run bring its warning; axe-core finds no
// violation in the open dialog, before and after a result and with the chart's menu open. Each
// technical term of the settings and the result has a "?" of at least 44×44 px that opens the
// core's explanation inside the dialog, where it can be used; Esc closes it and leaves the dialog
// open, and axe-core finds no violation while it is shown.
// Usage: node experiment_test.mjs build-web/zygora.html build-web/zygora_core.js
import assert from "node:assert/strict";
import { accessibilityViolations, core, download, ipadViewports, openExperimentDialog, pngSize, svgSize,
         utf8, withPage } from "./page_session.mjs";

const texts = core.experimentTexts();
const lessonTexts = core.lessonTexts();
const termExplanations = new Map(core.termExplanations().map((entry) => [entry.term, entry]));
const explainName = (term) => core.explainButtonName(termExplanations.get(term).title);
const values = core.defaultStartValues();
const limits = core.experimentLimits(values);

const experimentDialog = (page) => page.getByRole("dialog", { name: texts.title });
const field = (page, name) => experimentDialog(page).getByRole("spinbutton", { name, exact: true });
const button = (page, name) => experimentDialog(page).getByRole("button", { name, exact: true });
const progressBar = (page) => experimentDialog(page).getByRole("progressbar");
const progressOf = (page) => progressBar(page).evaluate((bar) => [bar.value, bar.max]);
const heading = (page) => experimentDialog(page).getByRole("status");
const chartEntries = Object.fromEntries(core.chartMenuEntries()
    .filter((entry) => entry.kind !== "separator").map((entry) => [entry.name, entry.words]));
const chartMenu = (page) => experimentDialog(page).getByRole("menu", { name: texts.chartButton });
const chartEntry = (page, name) => chartMenu(page).getByRole("menuitem", { name: chartEntries[name] });
const fileName = (suffix) => core.exportFileName(texts.suggestedFile, suffix);

async function chooseFromChartMenu(page, name) {
    await button(page, texts.chartButton).tap();
    await chartEntry(page, name).tap();
}

// The pages of the PDF that printing the page now gives.
async function printedPages(page) {
    const pdf = (await page.pdf({ preferCSSPageSize: true })).toString("latin1");
    return pdf.match(/\/Type\s*\/Page\b/g).length;
}

async function openExperiment(page) {
    await openExperimentDialog(page);
    await experimentDialog(page).waitFor();
}

async function fill(page, settings) {
    for (const [name, value] of settings)
        await field(page, name).fill(String(value));
}

// An SVG document as the page's parser writes it back.
const asParsed = (page, svg) => page.evaluate((text) => {
    const holder = document.createElement("div");
    holder.innerHTML = text;
    return holder.innerHTML;
}, svg);

async function opensWithTheCoresFields(page) {
    await openExperiment(page);
    assert.equal(await field(page, texts.populationCountLabel).inputValue(),
                 String(limits.populationCount));
    assert.equal(await field(page, texts.populationCountLabel).getAttribute("max"),
                 String(limits.maxPopulations));
    assert.equal(await field(page, texts.generationsLabel).inputValue(), String(limits.generations));
    assert.equal(await field(page, texts.generationsLabel).getAttribute("max"),
                 String(limits.wrightFisherGenerations));
    await experimentDialog(page).getByRole("radio", { name: texts.mainWindowModel }).check();
    assert.equal(await field(page, texts.generationsLabel).getAttribute("max"),
                 String(limits.mainWindowGenerations));
    assert.ok(await field(page, texts.migrationLabel).isDisabled(),
              "migration belongs to Wright-Fisher only");
    await experimentDialog(page).getByRole("radio", { name: texts.wrightFisherModel }).check();
    assert.ok(await field(page, texts.migrationLabel).isEnabled());
    assert.ok(await field(page, texts.bottleneckToLabel).isDisabled(),
              "the bottleneck's fields wait for its check box");
    assert.equal(await heading(page).textContent(), texts.noResultHeading);
    await modelTextsFold(page);
    for (const name of [texts.copyButton, texts.csvButton])
        assert.ok(await button(page, name).isDisabled(), `no ${name} before a result`);
    await button(page, texts.chartButton).tap();
    for (const name of Object.keys(chartEntries))
        assert.equal(await chartEntry(page, name).getAttribute("aria-disabled"), "true", name);
    assert.deepEqual(await accessibilityViolations(page), []);
    await page.keyboard.press("Escape");
    assert.ok(await chartMenu(page).isHidden());
    assert.ok(await experimentDialog(page).isVisible(), "Esc in the menu leaves the dialog open");
}

// The models' explanations stay folded until the "i" opens them, by a tap or by a key.
async function modelTextsFold(page) {
    const info = button(page, texts.modelInfoButton);
    const explanations = [texts.mainWindowModelText, texts.wrightFisherText]
        .map((text) => experimentDialog(page).getByText(text, { exact: true }));
    const expectFolded = async (folded) => {
        assert.equal(await info.getAttribute("aria-expanded"), String(!folded));
        for (const explanation of explanations)
            assert.equal(await explanation.isHidden(), folded);
    };
    await expectFolded(true);
    await info.tap();
    await expectFolded(false);
    await info.press("Enter");
    await expectFolded(true);
    await info.press(" ");
    await expectFolded(false);
    await info.tap();
    await expectFolded(true);
}

// The boxes of `parts` lie wholly within the page's viewport.
async function inView(page, parts) {
    const { width, height } = page.viewportSize();
    for (const part of parts) {
        const box = await part.boundingBox();
        assert.ok(box.x >= 0 && box.y >= 0 && box.x + box.width <= width &&
                  box.y + box.height <= height, `${part} at ${JSON.stringify(box)}`);
    }
}

// The chart as the dialog draws the full SVG document of a result with many curves and as it
// draws the layers of the compact form that it shows: the same pixels.
async function layersDrawTheFullChart(page) {
    const form = { populationCount: 200, generations: limits.wrightFisherGenerations,
                   wrightFisher: true, seed: "5", migration: 0, bottleneck: null };
    const large = core.runExperimentReport({ ...values, populationSize: limits.largestPopulationSize },
                                           core.InheritanceMode.DominantRecessive,
                                           core.defaultChartStyle(), form, ".", () => {});
    assert.ok(large.chartLayers.length > 1, `${large.chartLayers.length} layers`);
    const chart = experimentDialog(page).getByRole("img", { name: texts.chartName });
    const shownNow = await chart.innerHTML();
    const drawn = async (documents) => {
        await chart.evaluate((figure, text) => { figure.innerHTML = text; }, documents.join(""));
        return chart.screenshot();
    };
    const full = await drawn([large.chartSvg]);
    assert.ok(full.equals(await drawn(large.chartLayers)), "the layers draw the full chart");
    await chart.evaluate((figure, text) => { figure.innerHTML = text; }, shownNow);
}

async function cancelStopsALongRun(page) {
    await fill(page, [[texts.populationCountLabel, limits.maxPopulations],
                      [texts.generationsLabel, limits.wrightFisherGenerations]]);
    const before = await progressOf(page);
    await button(page, texts.startButton).tap();
    for (const name of [texts.startButton, texts.copyButton, texts.chartButton])
        assert.ok(await button(page, name).isDisabled(), `${name} waits for the run`);
    await page.waitForFunction(() => document.querySelector(".experiment-dialog progress").value > 0);
    // The populations themselves take a tenth of a second; the expectation beside them and the
    // pictures of a thousand curves take some tenths of a second more, in which Abbrechen comes.
    const [finished, total] = await progressOf(page);
    assert.equal(total, limits.maxPopulations);
    assert.ok(finished > 0, `progress ${finished} of ${total}`);
    await button(page, texts.cancelButton).tap();
    assert.ok(await button(page, texts.startButton).isEnabled());
    assert.ok(await button(page, texts.cancelButton).isDisabled());
    assert.deepEqual(await progressOf(page), before);
    // The cancelled run would have ended by now and reported its result.
    await page.waitForTimeout(4000);
    assert.equal(await heading(page).textContent(), texts.noResultHeading);
    assert.deepEqual(await progressOf(page), before);
}

async function refusesWhatTheCoreCannotRun(page) {
    await fill(page, [[texts.populationCountLabel, 0]]);
    await button(page, texts.startButton).tap();
    const warning = page.getByRole("alertdialog", { name: texts.title });
    await warning.getByText(texts.notRunnable, { exact: true }).waitFor();
    await page.keyboard.press("Escape");
    await warning.waitFor({ state: "detached" });
    assert.equal(await heading(page).textContent(), texts.noResultHeading);
}

async function seededRunIsTheCores(page) {
    const form = { populationCount: 30, generations: 80, wrightFisher: true, seed: "20261217",
                   migration: 0, bottleneck: { from: 5, to: 25, size: 12 } };
    await fill(page, [[texts.populationCountLabel, form.populationCount],
                      [texts.generationsLabel, form.generations]]);
    await experimentDialog(page).getByLabel(texts.seedLabel, { exact: true }).fill(form.seed);
    await experimentDialog(page).getByRole("checkbox", { name: texts.bottleneckFromLabel }).check();
    await fill(page, [[texts.bottleneckFromLabel, form.bottleneck.from],
                      [texts.bottleneckToLabel, form.bottleneck.to],
                      [texts.bottleneckSizeLabel, form.bottleneck.size]]);
    await page.keyboard.press("Enter");
    const decimalSign = await page.evaluate(() =>
        new Intl.NumberFormat().formatToParts(0.5).find((part) => part.type === "decimal").value);
    const expected = core.runExperimentReport(values, core.InheritanceMode.DominantRecessive,
                                              core.defaultChartStyle(), form, decimalSign, () => {});
    await heading(page).getByText(expected.heading, { exact: true }).waitFor();
    assert.deepEqual(await progressOf(page), [form.populationCount, form.populationCount]);
    const chart = experimentDialog(page).getByRole("img", { name: texts.chartName });
    assert.equal(await chart.innerHTML(), await asParsed(page, expected.chartLayers.join("")));
    await inView(page, [chart, heading(page), experimentDialog(page).getByRole("table")]);
    await layersDrawTheFullChart(page);
    assert.equal(await chart.getAttribute("aria-description"), expected.chartDescription);
    const histogram = experimentDialog(page).getByRole("img", { name: texts.histogramName });
    assert.equal(await histogram.innerHTML(), await asParsed(page, expected.histogramSvg));
    // Each row's words and the name of its "?", where it has one.
    const shownRows = await experimentDialog(page).locator(".experiment-figures tr").evaluateAll(
        (rows) => rows.slice(1).map((row) => [
            ...[...row.cells].map((cell) => [...cell.childNodes]
                .filter((node) => node.nodeType === Node.TEXT_NODE)
                .map((node) => node.textContent).join("")),
            row.querySelector("button")?.getAttribute("aria-label") ?? ""]));
    assert.deepEqual(shownRows, expected.figures.filter((figure) => figure.caption !== "")
        .map((figure) => [figure.caption, figure.observed, figure.expected,
                          figure.term ? explainName(figure.term) : ""]));
    const file = await download(page, () => button(page, texts.csvButton).tap());
    assert.equal(file.name, fileName("csv"));
    assert.deepEqual(file.bytes, expected.csv);
    await button(page, texts.copyButton).tap();
    assert.equal(await page.evaluate(() => navigator.clipboard.readText()), expected.clipboardText);
    assert.equal(await button(page, texts.copyButton).getAttribute("title"), texts.copyHint);
    assert.deepEqual(await accessibilityViolations(page), []);
    await termsAreExplainedInTheDialog(page, expected);
    await chartLeavesTheDialog(page, expected);
}

// The "?" beside each term of the settings and of the result `expected` (a bottleneck run, so
// with the effective size in its note): large enough for a finger, and opening the core's words
// in a box that can be used while the modal dialog is open.
async function termsAreExplainedInTheDialog(page, expected) {
    const questionMarks = experimentDialog(page).locator(".explain-button");
    const terms = ["populationCount", "generations", "seed", "mainWindowModel", "wrightFisher",
                   "migration", "bottleneck", "expectation", expected.theoryNoteTerm,
                   ...expected.figures.map((figure) => figure.term).filter((term) => term)];
    assert.deepEqual((await questionMarks.evaluateAll((buttons) =>
                         buttons.map((button) => button.getAttribute("aria-label")))).sort(),
                     terms.map(explainName).sort());
    for (const box of await questionMarks.evaluateAll((buttons) =>
                          buttons.map((button) => button.getBoundingClientRect().toJSON())))
        assert.ok(box.width >= 44 && box.height >= 44, JSON.stringify(box));

    const seedExplanation = termExplanations.get("seed");
    const explanation = page.getByRole("dialog", { name: seedExplanation.title });
    await button(page, explainName("seed")).tap();
    await explanation.getByText(seedExplanation.text, { exact: true }).waitFor();
    await explanation.getByRole("button", { name: lessonTexts.explanationClose }).tap();
    assert.ok(await explanation.isHidden(), "its button closes it, so it is not inert");

    const effectiveSize = termExplanations.get(expected.theoryNoteTerm);
    await button(page, explainName(expected.theoryNoteTerm)).tap();
    const noteExplanation = page.getByRole("dialog", { name: effectiveSize.title });
    await noteExplanation.getByText(effectiveSize.text, { exact: true }).waitFor();
    // Scrolled with its dialog, the box stays beside its "?".
    const gapAfterScrolling = () => page.evaluate(async (name) => {
        const opener = document.querySelector(`[aria-label="${name}"]`);
        const gap = () => document.getElementById("explanation").getBoundingClientRect().top -
                          opener.getBoundingClientRect().bottom;
        const before = gap();
        let scroller = opener.parentElement;
        while (scroller && scroller.scrollHeight <= scroller.clientHeight)
            scroller = scroller.parentElement;
        if (!scroller)
            return null;
        scroller.scrollTop += scroller.scrollTop > 0 ? -40 : 40;
        await new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve)));
        return [before, gap()];
    }, explainName(expected.theoryNoteTerm));
    const gaps = await gapAfterScrolling();
    if (gaps !== null)
        assert.equal(gaps[1], gaps[0], "the box follows its \"?\" when the dialog scrolls");
    assert.deepEqual(await accessibilityViolations(page), []);
    await page.keyboard.press("Escape");
    assert.ok(await noteExplanation.isHidden());
    assert.ok(await experimentDialog(page).isVisible(), "Esc closes the explanation, not the dialog");
    assert.equal(await page.evaluate(() => document.activeElement.getAttribute("aria-label")),
                 explainName(expected.theoryNoteTerm), "the focus goes back to its \"?\"");
}

// The chart of the result `expected` as SVG and PNG file and on paper.
async function chartLeavesTheDialog(page, expected) {
    assert.equal(await button(page, texts.chartButton).getAttribute("title"), texts.chartHint);
    await button(page, texts.chartButton).tap();
    assert.deepEqual(await accessibilityViolations(page), []);
    const svg = await download(page, () => chartEntry(page, "SaveChartSvg").tap());
    assert.equal(svg.name, fileName("svg"));
    assert.deepEqual(svg.bytes, utf8(expected.chartSvg));
    const png = await download(page, () => chooseFromChartMenu(page, "SaveChartPng"));
    assert.equal(png.name, fileName("png"));
    assert.deepEqual(pngSize(png.bytes), svgSize(expected.chartSvg).map((length) => 2 * length));

    await page.evaluate(() => { window.printed = 0; window.print = () => ++window.printed; });
    await chooseFromChartMenu(page, "PrintChart");
    assert.equal(await page.evaluate(() => window.printed), 1);
    await page.emulateMedia({ media: "print" });
    const chart = experimentDialog(page).getByRole("img", { name: texts.chartName });
    assert.ok(await chart.isVisible());
    const caption = experimentDialog(page).getByText(expected.chartCaption, { exact: true });
    assert.ok(await caption.isVisible());
    const chartBox = await chart.boundingBox();
    assert.ok((await caption.boundingBox()).y >= chartBox.y + chartBox.height, "caption beneath");
    const anyPart = (within, role, name) => within.getByRole(role, { name, exact: true,
                                                                     includeHidden: true });
    for (const hidden of [anyPart(experimentDialog(page), "status"),
                          anyPart(experimentDialog(page), "button", texts.startButton),
                          anyPart(experimentDialog(page), "button", texts.chartButton),
                          anyPart(experimentDialog(page), "table"),
                          anyPart(experimentDialog(page), "img", texts.histogramName),
                          experimentDialog(page).getByText(expected.theoryNote, { exact: true }),
                          anyPart(page, "menubar"), anyPart(page, "main")]) {
        assert.equal(await hidden.count(), 1, String(hidden));
        assert.ok(await hidden.isHidden(), String(hidden));
    }
    assert.equal(await printedPages(page), 1);
    await page.emulateMedia({ media: "screen" });
    assert.ok(await caption.isHidden(), "the caption stands on paper only");
}

// After a run of the main window the menu's entry opens the dialog afresh on its start values.
async function opensAfreshAfterARun(page) {
    const mode = core.InheritanceMode.DominantRecessive;
    const startValueDialog = page.getByRole("dialog", { name: core.startValueDialogTexts().title });
    const population = core.startValueBarRows(mode)[core.StartValueBar.Population.value].caption;
    await page.keyboard.press("F10");
    await startValueDialog.getByRole("slider", { name: population, exact: true }).press("End");
    await page.keyboard.press("Enter");
    await startValueDialog.waitFor({ state: "hidden" });
    await openExperiment(page);
    const entered = { ...values, populationSize: limits.largestPopulationSize };
    const summary = core.experimentStartValueSummary(entered, mode);
    assert.ok(await experimentDialog(page).getByText(summary, { exact: true }).isVisible(), summary);
    assert.equal(await heading(page).textContent(), texts.noResultHeading);
}

for (const viewport of ipadViewports)
    await withPage(viewport, async ({ page }) => {
        await page.context().grantPermissions(["clipboard-read", "clipboard-write"]);
        await opensWithTheCoresFields(page);
        await cancelStopsALongRun(page);
        await refusesWhatTheCoreCannotRun(page);
        await seededRunIsTheCores(page);
        await button(page, texts.closeButton).tap();
        await experimentDialog(page).waitFor({ state: "hidden" });
        await opensAfreshAfterARun(page);
    });
console.log("experiment dialog: fields, progress, cancel, seeded result, CSV, clipboard and chart as the core's");

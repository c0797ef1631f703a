// The chart style dialog and the Info dialog in the page at both iPad sizes, opened from the
// menus: the captions follow the mode, the widths step as the core says and stop at its limits,
// a width from a file comes back a step at a time, colours chosen and OK draw the chart in the
// new style, Abbrechen and Esc keep the old one; the Info dialog shows the core's texts and its
// hidden date for half a second; axe-core finds no violation in either open dialog.
// Usage: node style_dialog_test.mjs build-web/zygora.html build-web/zygora_core.js
import assert from "node:assert/strict";
import { accessibilityViolations, choose, core, ipadViewports, pickFile, pictureLayout,
         withPage } from "./page_session.mjs";

const { DominantRecessive, Intermediate } = core.InheritanceMode;
const styleTexts = core.styleDialogTexts();
const infoTexts = core.infoTexts();
const rows = Array.from({ length: core.styleRowCount() }, (_, row) => row);
const standardStyle = core.defaultChartStyle();
const runValues = { ...core.defaultStartValues(), generationCount: 60, initialFrequency: 0.3 };
const runFile = core.startValueFile(runValues, Intermediate);

const styleDialog = (page) => page.getByRole("dialog", { name: styleTexts.title });
const colourButton = (page, row, mode) => styleDialog(page).getByRole(
    "button", { name: core.styleRowTexts(row, mode).caption.trim(), exact: true });
const widthGroup = (page, row, mode) => styleDialog(page).getByRole(
    "group", { name: core.styleRowTexts(row, mode).widthName, exact: true });
const widthValue = (page, row, mode) => widthGroup(page, row, mode).getByRole("spinbutton");
const chooser = (page) => styleDialog(page).locator("input[type=color]");

// The open dialog lies within the window, and everything in it to tap is at least 44 CSS px
// either way.
async function assertFitsAndTouchSized(page, dialog, viewport, extraTargets = []) {
    const box = await dialog.boundingBox();
    const inside = box.x >= 0 && box.y >= 0 && box.x + box.width <= viewport.width &&
                   box.y + box.height <= viewport.height;
    assert.ok(inside, `the dialog reaches out of the window: ${JSON.stringify(box)}`);
    const targets = [...await dialog.getByRole("button").all(),
                     ...await dialog.getByRole("spinbutton").all(), ...extraTargets];
    for (const target of targets) {
        const { width, height } = await target.boundingBox();
        assert.ok(width >= 44 && height >= 44,
                  `${await target.textContent()} is ${width} by ${height} px`);
    }
}

async function openStyleDialog(page) {
    await choose(page, "Einstellungen", "Schaubilder Farbe, Strichbreite ...");
    await styleDialog(page).waitFor();
}

// An SVG document as the page's parser writes it back.
const asParsed = (page, svg) => page.evaluate((text) => {
    const holder = document.createElement("div");
    holder.innerHTML = text;
    return holder.innerHTML;
}, svg);

// A chart without its curves' points: the page's run has drift, the expected chart is drawn
// from a run without.
const withoutPoints = (svg) => svg.replace(/ points="[^"]*"/g, "");

// Waits until the page's picture is the chart expected; the chart is drawn once the dialog has
// closed.
async function assertChartBecomes(page, expected) {
    const shownChart = async () => withoutPoints(await page.locator("#picture").innerHTML());
    for (let waited = 0; waited < 2000 && (await shownChart()) !== expected; waited += 50)
        await page.waitForTimeout(50);
    assert.equal(await shownChart(), expected);
}

async function expectedChart(page, style, mode) {
    const draws = new core.DriftDraws(1);
    const history = core.computeRun(runValues, false, draws);
    const view = { kind: core.ChartKind.Allele, mode, gridLines: true, driftFreeShown: false,
                   ...await pictureLayout(page) };
    const svg = core.chartSvg(view, runValues, history, style);
    history.delete();
    draws.delete();
    return withoutPoints(await asParsed(page, svg));
}

// Every row as the core shows it for this style and mode: caption, preview and its words, width.
async function assertRowsShow(page, style, mode) {
    for (const row of rows) {
        const texts = core.styleRowTexts(row, mode);
        assert.equal(await colourButton(page, row, mode).textContent(), texts.caption);
        const preview = styleDialog(page).getByRole("img", { name: texts.previewName, exact: true });
        assert.equal(await preview.innerHTML(),
                     await asParsed(page, core.styleRowPreviewSvg(style, row)), texts.previewName);
        const describedBy = await preview.getAttribute("aria-describedby");
        assert.equal(await page.locator(`#${describedBy}`).textContent(),
                     core.colorInWords(core.styleRowColor(style, row)));
        if (texts.widthName !== null)
            assert.equal(await widthValue(page, row, mode).textContent(),
                         String(core.styleRowWidth(style, row)), texts.widthName);
    }
}

// Taps a width step `times` times and checks each step against the core's rule.
async function stepWidth(page, row, mode, stepName, times, style) {
    const step = stepName === styleTexts.widthUp ? core.withRaisedRowWidth : core.withLoweredRowWidth;
    for (let i = 0; i < times; ++i) {
        await widthGroup(page, row, mode).getByRole("button", { name: stepName, exact: true }).tap();
        style = step(style, row);
        assert.equal(await widthValue(page, row, mode).textContent(),
                     String(core.styleRowWidth(style, row)));
    }
    return style;
}

// Chooses a colour for a row as the colour input hands it over; returns the chooser's colour
// when it opened. Headless Chromium keeps the chooser's window open after that: Esc closes it,
// and only it.
async function chooseColour(page, row, mode, hex) {
    await colourButton(page, row, mode).tap();
    const openedOn = await chooser(page).inputValue();
    await chooser(page).fill(hex);
    await page.keyboard.press("Escape");
    assert.ok(await styleDialog(page).isVisible(), "Esc in the colour chooser leaves the dialog open");
    return openedOn;
}

async function checkStyleDialog(page, viewport) {
    // Before any run: the captions of the standard mode, the standard style; Esc closes.
    await openStyleDialog(page);
    assert.equal(await styleDialog(page).getByText(styleTexts.heading, { exact: true }).count(), 1);
    await assertRowsShow(page, standardStyle, DominantRecessive);
    await assertFitsAndTouchSized(page, styleDialog(page), viewport);
    assert.deepEqual(await accessibilityViolations(page), []);
    await page.keyboard.press("Escape");
    await styleDialog(page).waitFor({ state: "hidden" });

    // A run in intermediate inheritance: the captions follow the mode.
    await pickFile(page, () => choose(page, "Datei", "Startwerte Laden ..., F3"), "Lauf.zgp", runFile);
    await page.waitForFunction(() => document.title.includes("Lauf"));
    const oldChart = await expectedChart(page, standardStyle, Intermediate);

    // Widths up to the limit and down to it, by touch and by the arrow keys; colours by the
    // chooser, which opens on white the first time and then on the colour last confirmed.
    // Abbrechen and Esc keep the chart in the old style and the next opening shows it again.
    const leaves = [() => styleDialog(page).getByRole("button", { name: styleTexts.cancel }).tap(),
                    () => page.keyboard.press("Escape")];
    for (const [opening, leave] of leaves.entries()) {
        await openStyleDialog(page);
        await assertRowsShow(page, standardStyle, Intermediate);
        let changed = await stepWidth(page, 0, Intermediate, styleTexts.widthUp, 4, standardStyle);
        assert.equal(core.styleRowWidth(changed, 0), 5);
        await widthValue(page, 2, Intermediate).focus();
        for (let i = 0; i < 3; ++i) {
            await page.keyboard.press("ArrowDown");
            changed = core.withLoweredRowWidth(changed, 2);
        }
        assert.equal(core.styleRowWidth(changed, 2), 1);
        assert.equal(await chooseColour(page, 1, Intermediate, "#00ff00"),
                     opening === 0 ? core.hexColorText(core.firstChooserColor()) : "#00ff00");
        changed = core.withStyleRowColor(changed, 1, core.colorFromHexText("#00ff00"));
        await assertRowsShow(page, changed, Intermediate);
        assert.deepEqual(await accessibilityViolations(page), []);
        await leave();
        await styleDialog(page).waitFor({ state: "hidden" });
        await assertChartBecomes(page, oldChart);
    }

    // OK by Return hands the changed style to the chart.
    await openStyleDialog(page);
    assert.equal(await chooseColour(page, 5, Intermediate, "#ffff80"), "#00ff00");
    assert.equal(await chooseColour(page, 7, Intermediate, "#800000"), "#ffff80");
    let chosen = core.withStyleRowColor(standardStyle, 5, core.colorFromHexText("#ffff80"));
    chosen = core.withStyleRowColor(chosen, 7, core.colorFromHexText("#800000"));
    chosen = await stepWidth(page, 4, Intermediate, styleTexts.widthUp, 2, chosen);
    await assertRowsShow(page, chosen, Intermediate);
    await widthValue(page, 4, Intermediate).focus();
    await page.keyboard.press("Enter");
    await styleDialog(page).waitFor({ state: "hidden" });
    const newChart = await expectedChart(page, chosen, Intermediate);
    assert.notEqual(newChart, oldChart);
    await assertChartBecomes(page, newChart);

    // Widths from a file outside 1 to 5: 9 only comes down, 0 only goes up, a step at a time.
    const fromFile = { ...standardStyle, widthA: 9, widthB: 0 };
    await pickFile(page, () => choose(page, "Einstellungen", "Laden ..."), "breit.cfg",
                   core.chartStyleFile(fromFile));
    await openStyleDialog(page);
    await assertRowsShow(page, fromFile, Intermediate);
    let stepped = await stepWidth(page, 0, Intermediate, styleTexts.widthUp, 2, fromFile);
    stepped = await stepWidth(page, 0, Intermediate, styleTexts.widthDown, 2, stepped);
    stepped = await stepWidth(page, 1, Intermediate, styleTexts.widthDown, 1, stepped);
    stepped = await stepWidth(page, 1, Intermediate, styleTexts.widthUp, 2, stepped);
    assert.deepEqual([core.styleRowWidth(stepped, 0), core.styleRowWidth(stepped, 1)], [7, 2]);
    await assertRowsShow(page, stepped, Intermediate);
    await page.keyboard.press("Escape");
}

const infoDialog = (page) => page.getByRole("dialog", { name: infoTexts.title });
const hiddenDate = (page) => infoDialog(page).getByText(infoTexts.hiddenDate, { exact: true });

async function openInfoDialog(page) {
    await choose(page, "?", "Info ...");
    await infoDialog(page).waitFor();
}

// Double taps the dedication, and `secondAfter` ms later double-clicks it with the mouse, with
// the page's clock noting the double tap and the moment the date goes.
async function showDateTwice(page, secondAfter) {
    await page.evaluate((dateText) => {
        const date = [...document.querySelectorAll("dialog[open] *")]
                         .find((element) => element.textContent === dateText);
        window.dateTimes = {};
        document.addEventListener("click", (event) => {
            if (event.detail === 2)
                window.dateTimes.doubleTap ??= performance.now();
        }, { capture: true });
        new MutationObserver(() => {
            if (date.hidden)
                window.dateTimes.hidden ??= performance.now();
        }).observe(date, { attributes: true, attributeFilter: ["hidden"] });
    }, infoTexts.hiddenDate);
    const dedication = infoDialog(page).getByText(infoTexts.dedication, { exact: true });
    const box = await dedication.boundingBox();
    await page.touchscreen.tap(box.x + box.width / 2, box.y + box.height / 2);
    await page.touchscreen.tap(box.x + box.width / 2, box.y + box.height / 2);
    await hiddenDate(page).waitFor({ state: "visible", timeout: 1000 });
    await page.waitForTimeout(secondAfter);
    assert.ok(await hiddenDate(page).isVisible(), "the date went too early");
    await dedication.dblclick();
}

async function checkInfoDialog(page, viewport) {
    await openInfoDialog(page);
    for (const key of ["productName", "version", "comments", "copyright", "date", "dedication"])
        assert.ok(await infoDialog(page).getByText(infoTexts[key], { exact: true }).isVisible(), key);
    assert.equal(await page.evaluate(() => document.activeElement.textContent), infoTexts.ok);
    assert.equal(await hiddenDate(page).isVisible(), false);
    await assertFitsAndTouchSized(page, infoDialog(page), viewport,
                                  [infoDialog(page).getByText(infoTexts.dedication, { exact: true })]);
    assert.deepEqual(await accessibilityViolations(page), []);

    // A single tap shows nothing. The date shows for half a second from the first double tap;
    // a second double-click does not prolong it.
    await infoDialog(page).getByText(infoTexts.dedication, { exact: true }).tap();
    assert.equal(await hiddenDate(page).isVisible(), false);
    await page.waitForTimeout(core.infoHiddenDateShownMs() + 100); // past the timer's first tick
    const shownFor = core.infoHiddenDateShownMs();
    await showDateTwice(page, 300);
    await hiddenDate(page).waitFor({ state: "hidden", timeout: 2000 });
    const times = await page.evaluate(() => window.dateTimes);
    const shown = times.hidden - times.doubleTap;
    assert.ok(shown >= shownFor - 10 && shown < shownFor + 250, `the date showed for ${shown} ms`);
    assert.deepEqual(await accessibilityViolations(page), []);
    await page.keyboard.press("Escape");
    await infoDialog(page).waitFor({ state: "hidden" });

    // Closed while the date shows, the dialog opens without it; Return closes it too.
    await openInfoDialog(page);
    await showDateTwice(page, 0);
    await page.keyboard.press("Enter");
    await infoDialog(page).waitFor({ state: "hidden" });
    await openInfoDialog(page);
    assert.equal(await hiddenDate(page).isVisible(), false);
    await infoDialog(page).getByRole("button", { name: infoTexts.ok }).tap();
    await infoDialog(page).waitFor({ state: "hidden" });
}

for (const viewport of ipadViewports) {
    await withPage(viewport, async ({ page }) => {
        await checkStyleDialog(page, viewport);
        await checkInfoDialog(page, viewport);
        const overflow = await page.evaluate(() => document.scrollingElement.scrollWidth - innerWidth);
        assert.ok(overflow <= 0, `the page runs ${overflow} px off the side`);
    });
}
console.log("The chart style dialog and the Info dialog work in the page at both iPad sizes.");

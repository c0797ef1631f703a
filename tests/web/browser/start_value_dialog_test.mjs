// The start-value dialog in the page, at an iPad's size in landscape and portrait: F10 opens it
// on the run's start values; bars moved by keys and a tap on a value label, then OK, give the
// status panels and the table the new run; the value labels jump by double-click and keys too;
// Abbrechen and Esc change nothing, the drift box keeps its state through a cancelled opening,
// and axe-core finds no violation in the dialog.
// Usage: node start_value_dialog_test.mjs build-web/zygora.html build-web/zygora_core.js
import assert from "node:assert/strict";
import { isDeepStrictEqual } from "node:util";
import { accessibilityViolations, choose, core, expectedStatusLine, ipadViewports, statusTexts,
         withPage } from "./page_session.mjs";

const windowTexts = core.mainWindowTexts();
const texts = core.startValueDialogTexts();
const mode = core.InheritanceMode.DominantRecessive;
const rows = core.startValueBarRows(mode);
const bars = core.StartValueBar;
const standard = core.defaultStartValues();

// What the page shows of the run: the status panels and the allele table's generations. The
// dialog's close event, and so the page's answer to it, comes a moment after the dialog hides:
// the panels are given that moment to become `expected`.
async function shownRun(page, expected) {
    const statusPanels = () => statusTexts(page);
    let panels = await statusPanels();
    for (let tries = 0; tries < 20 && !isDeepStrictEqual(panels, expected.panels); ++tries) {
        await page.waitForTimeout(50);
        panels = await statusPanels();
    }
    await choose(page, "Tabellen", "Allelfrequenzen");
    const table = page.getByRole("dialog", { name: windowTexts.alleleTableTitle });
    const lines = await table.locator("tbody tr").allTextContents();
    await page.keyboard.press("Escape");
    await table.waitFor({ state: "detached" });
    return { panels, generations: lines.map((line) => parseInt(line, 10)) };
}

function expectedRun(values) {
    return {
        panels: expectedStatusLine(values, mode),
        generations: Array.from({ length: values.generationCount }, (_, i) => i + 1),
    };
}

async function openDialog(page) {
    await page.keyboard.press("F10");
    const dialog = page.getByRole("dialog", { name: texts.title });
    await dialog.waitFor();
    return dialog;
}

// The dialog shows these values: every bar where they put it, named by its caption, its value
// beside it and told to screen readers.
async function assertShows(dialog, values) {
    const positions = core.openingBarPositions(values);
    const shown = core.openingValueTexts(values);
    for (const [index, row] of rows.entries()) {
        const bar = dialog.getByRole("slider", { name: row.caption, exact: true });
        assert.equal(await bar.inputValue(), String(positions[index]), row.caption);
        assert.equal(await bar.getAttribute("aria-valuetext"),
                     core.spokenValueText(row.bar, shown[index]), row.caption);
        for (const text of shown[index])
            assert.ok(await dialog.getByText(text, { exact: true }).first().isVisible(), text);
    }
}

for (const viewport of ipadViewports) {
    await withPage(viewport, async ({ page }) => {
        const slider = (dialog, bar) =>
            dialog.getByRole("slider", { name: rows[bar.value].caption, exact: true });

        // F10 opens the dialog on the standard values, the drift box checked, OK focused.
        let dialog = await openDialog(page);
        await assertShows(dialog, standard);
        for (const text of ["1000", "0.500", "50", "0.0 %", "100 %", "1 Gen."])
            assert.ok(await dialog.getByText(text, { exact: true }).first().isVisible(), text);
        assert.ok(await dialog.getByText(core.inheritanceModeName(mode), { exact: true }).isVisible());
        const drift = dialog.getByRole("checkbox", { name: texts.driftSwitch });
        assert.equal(await drift.isChecked(), true);
        assert.equal(await page.evaluate(() => document.activeElement.textContent), texts.confirm);
        assert.deepEqual(await accessibilityViolations(page), []);
        const box = await dialog.boundingBox();
        assert.ok(box.x >= 0 && box.x + box.width <= viewport.width, "the dialog fits across");
        assert.ok(box.y >= 0 && box.y + box.height <= viewport.height, "the dialog fits down");

        // Keys on the bars, a tap on the population's value, the drift box off, Return for OK.
        const generations = slider(dialog, bars.Generations);
        await generations.press("ArrowRight");
        await generations.press("PageUp");
        await slider(dialog, bars.Frequency).press("ArrowLeft");
        await slider(dialog, bars.MutationAB).press("PageUp");
        await slider(dialog, bars.SelectionStart).press("End");
        await dialog.getByRole("button", { name: "1000", exact: true }).tap();
        assert.equal(await slider(dialog, bars.Population).inputValue(), "100");
        await drift.setChecked(false);
        await slider(dialog, bars.FitnessBB).focus();
        await page.keyboard.press("Enter");
        await dialog.waitFor({ state: "hidden" });
        const entered = {
            ...standard, populationSize: 100, generationCount: 61, initialFrequency: 0.49,
            mutationAB: 1, selectionStart: 60, driftEnabled: false,
        };
        const run = expectedRun(entered);
        assert.deepEqual(await shownRun(page, run), run);

        // Bars moved, then Abbrechen or Esc: the run stays and the next opening shows it again;
        // the drift box keeps what the user made of it, the status bar the confirmed "Nein".
        for (const leave of ["Abbrechen", "Escape"]) {
            dialog = await openDialog(page);
            await assertShows(dialog, entered);
            await dialog.getByRole("button", { name: "61", exact: true }).dblclick();
            assert.equal(await slider(dialog, bars.Generations).inputValue(), "200");
            assert.equal(await slider(dialog, bars.SelectionStart).getAttribute("max"), "199");
            await dialog.getByRole("button", { name: "100", exact: true }).press("Shift+Enter");
            assert.equal(await slider(dialog, bars.Population).inputValue(), "30000");
            await slider(dialog, bars.FitnessAA).press("Home");
            await drift.setChecked(leave === "Abbrechen");
            if (leave === "Escape")
                await page.keyboard.press("Escape");
            else
                await dialog.getByRole("button", { name: texts.cancel, exact: true }).tap();
            await dialog.waitFor({ state: "hidden" });
            assert.deepEqual(await shownRun(page, run), run, leave);
            dialog = await openDialog(page);
            await assertShows(dialog, entered);
            assert.equal(await drift.isChecked(), leave === "Abbrechen", leave);
            await page.keyboard.press("Escape");
            await dialog.waitFor({ state: "hidden" });
        }
    });
}
console.log("The start-value dialog sets the run at both iPad sizes, with no violation.");

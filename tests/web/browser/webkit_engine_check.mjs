// The WebKit adapter against the real page: the browser's language and viewport, real keys
// moving a bar in the start-value dialog that F10 opens and a real click on its OK, the run read
// back from the status line, a start-value file given to the picker that F3 opens, a screenshot
// of the viewport, and the error recorder that is empty here but catches what the page reports.
// Usage: node webkit_engine_check.mjs build-web/zygora.html build-web/zygora_core.js
import assert from "node:assert/strict";
import { mkdtemp, readFile, rm } from "node:fs/promises";
import { tmpdir } from "node:os";
import path from "node:path";
import { pathToFileURL } from "node:url";
import { core, expectedStatusLine, pngSize } from "./page_session.mjs";
import { openEngine } from "./webkit_engine.mjs";

const [pagePath] = process.argv.slice(2);
const mode = core.InheritanceMode.DominantRecessive;
const standard = core.defaultStartValues();
const statusPanels =
    "() => [...document.querySelectorAll('[role=status] li')].map((panel) => panel.textContent)";

const engine = await openEngine({ language: "de-DE" });
const folder = await mkdtemp(path.join(tmpdir(), "zygora-webkit-check-"));
try {
    assert.equal(engine.name, "webkit");
    await engine.goto(pathToFileURL(pagePath).href);
    assert.deepEqual(await engine.evaluate("() => [navigator.language, innerWidth, innerHeight]"),
                     ["de-DE", 1024, 768]);
    assert.equal(await engine.evaluate("async (a, b) => a + b", 2, 3), 5);
    await assert.rejects(engine.evaluate("() => { throw new TypeError('broken'); }"),
                         /TypeError: broken/);
    await assert.rejects(engine.waitFor("() => false"), /in vain for \(\) => false on \[\]/);

    // F10, ArrowRight on the generations' bar, OK: the run of one generation more.
    const rows = core.startValueBarRows(mode);
    const generationsBar = rows.findIndex((row) => row.bar === core.StartValueBar.Generations);
    await engine.press("F10");
    await engine.waitFor(
        "(title) => document.querySelector('dialog[open] h2')?.textContent === title",
        core.startValueDialogTexts().title);
    const bar = "(index) => document.querySelectorAll('dialog[open] input[type=range]')[index]";
    await engine.evaluate(`(index) => (${bar})(index).focus()`, generationsBar);
    // Tab away and Shift+Tab back: a modifier held through the key.
    await engine.press("Tab");
    await engine.press("Shift+Tab");
    assert.ok(await engine.evaluate(`(index) => document.activeElement === (${bar})(index)`,
                                    generationsBar));
    await engine.press("ArrowRight");
    await engine.click("dialog[open] button.default-button");
    await engine.waitFor("() => document.querySelector('dialog[open]') === null");
    const positions = core.openingBarPositions(standard);
    positions[generationsBar] += 1;
    const entered = core.startValuesFromBars(positions, true);
    assert.equal(entered.generationCount, standard.generationCount + 1);
    await engine.waitFor(
        `(expected) => JSON.stringify((${statusPanels})()) === JSON.stringify(expected)`,
        expectedStatusLine(entered, mode));

    // F3 and a start-value file: its name in the caption, its values in the status line.
    const loaded = { ...standard, populationSize: 250, generationCount: 80 };
    await engine.press("F3");
    await engine.upload("input[type=file]", "Versuch 1.zgp", core.startValueFile(loaded, mode));
    await engine.waitFor("(caption) => document.querySelector('title').textContent === caption",
                         core.startValueFileCaption("Versuch 1.zgp"));
    assert.deepEqual(await engine.evaluate(statusPanels), expectedStatusLine(loaded, mode));

    const picture = path.join(folder, "page.png");
    await engine.screenshot(picture);
    assert.deepEqual(pngSize(new Uint8Array(await readFile(picture))), [1024, 768]);

    assert.deepEqual(engine.errors(), []);
    await engine.evaluate(
        "() => { console.error('told', 1); Promise.reject(new RangeError('left')); }");
    await engine.evaluate("() => new Promise((resolve) => setTimeout(resolve, 100))");
    assert.deepEqual(engine.errors(), ["told 1", "RangeError: left"]);
} finally {
    await engine.close();
    await rm(folder, { recursive: true });
}
console.log("The WebKit adapter opens the page, presses, clicks, reads, uploads, pictures and " +
            "records errors.");

// The page as a lesson: the start values beside the chart (slider, − and +, typed entry, chips),
// each change drawn at once and agreeing with the start-value dialog and the saved file; the terms
// explained; the run unfolding generation by generation to the same picture as the whole run; the
// population as dots counted as the core counts them; the status line as named values; everything
// of the main window in view and readable on an iPad both ways and on a projector.
// Usage: node lesson_test.mjs build-web/zygora.html build-web/zygora_core.js
import assert from "node:assert/strict";
import { accessibilityViolations, core, download, expectedStatusLine, ipadViewports, statusTexts,
         withPage } from "./page_session.mjs";

const lesson = core.lessonTexts();
const bars = core.StartValueBar;
const mode = core.InheritanceMode.DominantRecessive;
const standard = core.defaultStartValues();
const rows = core.startValueBarRows(mode);
const caption = (bar) => rows[bar.value].caption;
const explanationOf = (term) => core.termExplanations().find((entry) => entry.term === term);

const panel = (page) => page.getByRole("region", { name: lesson.panelTitle });
const panelRow = (page, bar) => panel(page).getByRole("group", { name: caption(bar), exact: true });
const field = (page, bar) => panelRow(page, bar).getByRole("textbox");
const chartSvg = (page) => page.locator("#picture").innerHTML();

// Types `text` into the bar's field and confirms it with Return.
async function typeInto(page, bar, text) {
    await field(page, bar).fill(text);
    await field(page, bar).press("Enter");
}

// A colour of the chart style (0x00BBGGRR) as the SVG writes it.
const svgColour = (colour) => `#${[0, 8, 16].map((shift) => ((colour >> shift) & 0xff)
    .toString(16).padStart(2, "0")).join("")}`;
const style = core.defaultChartStyle();
const curveColours = [style.colorA, style.colorB].map(svgColour);

// What the page shows of the whole main window: where parts lie outside the window, and the
// chart's text sizes and its curves' widths.
const layoutReport = (page) => page.evaluate((curveColours) => {
    const outside = [];
    for (const element of document.querySelectorAll("header, main > *, footer, #control-panel > *")) {
        if (!element.checkVisibility() || element.matches("#picture-caption"))
            continue;
        const box = element.getBoundingClientRect();
        if (box.left < -0.5 || box.top < -0.5 || box.right > innerWidth + 0.5 || box.bottom > innerHeight + 0.5)
            outside.push(`${element.id || element.className || element.tagName}: ${JSON.stringify(box)}`);
    }
    const svg = document.querySelector("#picture svg");
    const scale = svg.getBoundingClientRect().width / svg.width.baseVal.value;
    const texts = [...svg.querySelectorAll("text")].map((text) => text.getBoundingClientRect().height);
    const fontSizes = [...svg.querySelectorAll("text")].map((text) =>
        parseFloat(getComputedStyle(text).fontSize) * scale);
    const curveWidths = [...svg.querySelectorAll("polyline")]
        .filter((line) => curveColours.includes(line.getAttribute("stroke")) && line.points.numberOfItems > 2)
        .map((line) => parseFloat(line.getAttribute("stroke-width") ?? "1") * scale);
    // A tool button's words within the button, on touch screens where they show.
    const crowdedTools = [...document.querySelectorAll("[role=toolbar] button")]
        .filter((button) => button.scrollWidth > button.clientWidth + 1)
        .map((button) => button.getAttribute("aria-label"));
    return { outside, texts, fontSizes, curveWidths, crowdedTools,
             sideways: document.scrollingElement.scrollWidth - innerWidth,
             textContents: [...svg.querySelectorAll("text")].map((text) => text.textContent) };
}, curveColours);

const sizes = [[ipadViewports[0], 16], [ipadViewports[1], 16], [{ width: 1920, height: 1080 }, 24]];
for (const [viewport, textSize] of sizes) {
    await withPage(viewport, async ({ page }) => {
        const size = `${viewport.width} x ${viewport.height}`;
        console.log(`At ${size}`);
        // Opened on a drawn run: the whole main window in view, the chart's text and curves large.
        const layout = await layoutReport(page);
        assert.deepEqual(layout.outside, [], `${size}: below the fold or cut`);
        assert.ok(layout.sideways <= 0, `${size}: the page scrolls sideways`);
        assert.deepEqual(layout.crowdedTools, [], `${size}: words run out of their tool buttons`);
        assert.ok(Math.min(...layout.fontSizes) >= textSize - 0.01,
                  `${size}: chart text of ${Math.min(...layout.fontSizes)} px`);
        assert.equal(layout.curveWidths.length, 2);
        assert.ok(Math.min(...layout.curveWidths) >= 3 - 0.01, `${size}: curves of ${layout.curveWidths}`);
        assert.ok(layout.textContents.includes("Generation"));
        assert.deepEqual(await statusTexts(page), expectedStatusLine(standard, mode));
        assert.deepEqual(await accessibilityViolations(page), []);
    });
}

await withPage(ipadViewports[0], async ({ page }) => {
    // The panel's changes: typed, chips, − and +, a slider by keys; each a new run drawn at once.
    let values = { ...standard };
    // The status line follows a dialog's close a moment later, in a task of its own.
    const expectValues = async (changes, why) => {
        values = { ...values, ...changes };
        const expected = expectedStatusLine(values, mode);
        await page.waitForFunction((expected) => JSON.stringify([...document.querySelectorAll("#status li")]
            .map((item) => item.textContent)) === expected, JSON.stringify(expected), { timeout: 2000 })
            .catch(() => {});
        assert.deepEqual(await statusTexts(page), expected, why);
    };
    let before = await chartSvg(page);
    await typeInto(page, bars.Population, "500");
    await expectValues({ populationSize: 500 }, "N typed");
    assert.notEqual(await chartSvg(page), before, "a change draws a new run");
    assert.equal(await field(page, bars.Population).inputValue(), core.barFieldText(bars.Population, 500));

    await typeInto(page, bars.Frequency, "0,3");
    await expectValues({ initialFrequency: 0.3 }, "a decimal comma");
    for (const refused of ["abc", "2", ""]) {
        await typeInto(page, bars.Frequency, refused);
        assert.equal(await field(page, bars.Frequency).getAttribute("aria-invalid"), "true", refused);
        // The refusal is said beside the field, as the field's description.
        const hint = await field(page, bars.Frequency).getAttribute("aria-describedby");
        assert.equal(await page.locator(`[id="${hint}"]`).textContent(),
                     core.barEntryHint(bars.Frequency, values.generationCount));
        await expectValues({}, `"${refused}" changes nothing`);
    }
    await panelRow(page, bars.Population).getByRole("button", { name: "10000", exact: true }).tap();
    await expectValues({ populationSize: 10000 }, "a chip");
    await panelRow(page, bars.Population).getByRole("button", { name: lesson.decreaseButton }).tap();
    await expectValues({ populationSize: core.populationAfterStep(core.sliderOfPopulation(10000), -1) },
                       "the population's − a step of its scale");
    await panelRow(page, bars.Population).getByRole("button", { name: "10000", exact: true }).tap();
    await expectValues({ populationSize: 10000 }, "the chip again");
    await panelRow(page, bars.Generations).getByRole("button", { name: lesson.increaseButton }).tap();
    await expectValues({ generationCount: 51 }, "+");
    await panelRow(page, bars.Generations).getByRole("slider").press("ArrowLeft");
    await panelRow(page, bars.Generations).getByRole("slider").press("ArrowLeft");
    await expectValues({ generationCount: 49 }, "the slider by keys");
    before = await chartSvg(page);
    await page.getByRole("button", { name: lesson.rerollButton }).tap();
    assert.notEqual(await chartSvg(page), before, "Neu würfeln draws a new random run");

    // The dialog shows what the panel set, and the panel what the dialog's OK wrote.
    await page.keyboard.press("F10");
    const dialogTexts = core.startValueDialogTexts();
    const dialog = page.getByRole("dialog", { name: dialogTexts.title });
    const dialogBar = (bar) => dialog.getByRole("slider", { name: caption(bar) });
    assert.equal(await dialogBar(bars.Population).inputValue(), "10000");
    assert.equal(await dialogBar(bars.Generations).inputValue(), "49");
    await dialogBar(bars.Frequency).press("ArrowRight");
    await dialog.getByRole("checkbox", { name: dialogTexts.driftSwitch }).setChecked(false);
    await page.keyboard.press("Enter");
    await dialog.waitFor({ state: "hidden" });
    await expectValues({ initialFrequency: 0.31, driftEnabled: false }, "the dialog's OK");
    assert.equal(await field(page, bars.Frequency).inputValue(), core.barFieldText(bars.Frequency, 31));
    assert.equal(await panel(page).getByRole("checkbox", { name: dialogTexts.driftSwitch }).isChecked(), false);
    // Saved, the panel's values are the desktop's file byte for byte.
    const saved = await download(page, () => page.keyboard.press("F2"));
    assert.deepEqual(saved.bytes, core.startValueFile(values, mode));

    // A term explained beside its control, in the core's words; Esc closes it.
    const term = core.termOfBar(bars.Population);
    await panelRow(page, bars.Population).getByRole("button", { name: core.explainButtonName(explanationOf(term).title), exact: true }).tap();
    const explanation = page.getByRole("dialog", { name: explanationOf(term).title });
    assert.equal(await explanation.locator("p").textContent(), explanationOf(term).text);
    assert.deepEqual(await accessibilityViolations(page), []);
    await page.keyboard.press("Escape");
    await explanation.waitFor({ state: "hidden" });

    // Without drift the run is the core's: the run unfolds step by step, its dots counted as the
    // core counts the generation, and ends on the picture of the whole run.
    await typeInto(page, bars.Population, "300");
    values = { ...values, populationSize: 300 };
    const history = core.computeRun(values, false, new core.DriftDraws(1));
    const whole = await chartSvg(page);
    const flow = page.getByRole("group", { name: lesson.flowTitle });
    const generationShown = () => flow.locator("[aria-live]").textContent();
    await flow.getByRole("button", { name: lesson.restartButton }).tap();
    assert.equal(await generationShown(), core.shownGeneration(0, values.generationCount));
    for (let step = 1; step <= 3; ++step)
        await flow.getByRole("button", { name: lesson.stepButton }).tap();
    assert.equal(await generationShown(), core.shownGeneration(3, values.generationCount));
    assert.notEqual(await chartSvg(page), whole);
    const dots = core.populationDots(history, 3, 1);
    const legend = core.dotLegend(mode, core.defaultChartStyle());
    const dotsFigure = page.getByRole("group", { name: lesson.dotsTitle });
    const counted = legend.map(({ name }, genotype) =>
        `${name} ${dots.genotypes.filter((shown) => shown === genotype).length}`);
    assert.deepEqual(await dotsFigure.locator("li").allTextContents(), counted);
    assert.equal(await dotsFigure.locator("path").count(), 3);
    assert.deepEqual(await accessibilityViolations(page), []);

    await flow.getByRole("slider").fill("60");
    assert.equal(await flow.getByRole("slider").getAttribute("aria-valuetext"), core.flowSpeedText(60));
    await flow.getByRole("button", { name: lesson.playButton }).tap();
    await page.waitForFunction((end) => document.querySelector("#run-flow [aria-live]").textContent === end,
                               core.shownGeneration(values.generationCount, values.generationCount));
    assert.equal(await chartSvg(page), whole, "the run unfolded ends on the whole run's picture");
    assert.equal(await flow.getByRole("button", { name: lesson.playButton }).count(), 1, "played to the end");
});
console.log("The page is a lesson: panel, explanations, run flow, dots and readable sizes.");

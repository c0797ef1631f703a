// The page on a class's devices: the value under the mouse and under a finger that holds the
// chart, in the core's words; every control a target of at least 44 by 44 CSS pixels in every
// window and menu at both iPad sizes; pinch zoom left to the browser; and on a projector at
// 150 % and 200 % zoom, the window whole, without clipping or sideways scrolling.
// Usage: node tablet_test.mjs build-web/zygora.html build-web/zygora_core.js
import assert from "node:assert/strict";
import { accessibilityViolations, core, ipadViewports, menuItem, openExperimentDialog, pictureLayout,
         runWithoutDrift, withPage } from "./page_session.mjs";

const exportTexts = core.exportTexts();
const menuEntries = core.pageMenuEntries().concat(core.lessonMenuEntries());
const spoken = (name) => menuEntries.find((entry) => entry.name === name).spoken;
const topMenus = menuEntries.filter((entry) => entry.kind === "menu").map((entry) => entry.words);
const driftFreeEntry = core.pictureMenuEntries().find((entry) => entry.name === "DriftFreeRun").words;

// The run the page computes after `runWithoutDrift`, and the chart it shows then, laid out for the
// page's picture.
const values = { ...core.defaultStartValues(), driftEnabled: false };
const history = core.computeRun(values, false, new core.DriftDraws(1));
const alleleView = async (page) => ({
    kind: core.ChartKind.Allele, mode: core.InheritanceMode.DominantRecessive, gridLines: true,
    driftFreeShown: false, ...await pictureLayout(page) });
const coreReading = (view, [x, y]) => core.chartReading(view, values, history,
                                                        core.defaultChartStyle(), x, y);

const reading = (page) => page.getByRole("tooltip");
const pictureMenuButton = (page) => page.getByRole("button", { name: exportTexts.pictureMenuButton });

// The client point at the middle of the picture's pixel (x, y), wherever the page has put and
// scaled the picture.
const clientPoint = (page, [x, y]) => page.evaluate(([x, y]) => {
    const svg = document.querySelector("#picture svg");
    const point = new DOMPoint(x + 0.5, y + 0.5).matrixTransform(svg.getScreenCTM());
    return [point.x, point.y];
}, [x, y]);

// Picture points over the curves from a quarter, half and three quarters of the picture's width
// on, and one in the picture's corner, beside them.
function chartPoints(view) {
    const row = Math.round(view.pictureHeight / 2);
    const quarter = Math.round(view.pictureWidth / 4);
    const over = [quarter, 2 * quarter, 3 * quarter].map((from) => {
        let x = from;
        while (x < from + quarter && coreReading(view, [x, row]) === "")
            ++x;
        assert.notEqual(coreReading(view, [x, row]), "", `no reading from ${from} on`);
        return [x, row];
    });
    return { over, beside: [3, 3] };
}

async function touch(cdp, type, point) {
    await cdp.send("Input.dispatchTouchEvent", {
        type, touchPoints: point ? [{ x: point[0], y: point[1] }] : [],
    });
}

// Controls in the open modal dialog, or in the page, whose target is less than 44 CSS pixels
// wide or high. A control's target is its own box or that of a label that works it.
const smallTargets = (page) => page.evaluate(() => {
    const scope = [...document.querySelectorAll("dialog[open]")].at(-1) ?? document;
    const controls = scope.querySelectorAll(
        "button, input, select, textarea, a[href], [role^='menuitem'], [tabindex]:not([tabindex='-1'])");
    const small = [];
    for (const control of controls) {
        if (!control.checkVisibility({ checkOpacity: true, checkVisibilityCSS: true }) ||
            getComputedStyle(control).pointerEvents === "none")
            continue;
        const boxes = [control, ...(control.labels ?? [])].map((element) => element.getBoundingClientRect());
        if (!boxes.some((box) => box.width >= 43.5 && box.height >= 43.5)) {
            const name = control.getAttribute("aria-label") || control.textContent.trim() ||
                         control.title || control.type;
            small.push(`${name}: ${boxes.map((box) => `${box.width}x${box.height}`).join(", ")}`);
        }
    }
    return small;
});

async function assertTargets(page, where) {
    assert.deepEqual(await smallTargets(page), [], `targets under 44 px: ${where}`);
}

// Every window and menu of the page, each visited once after a run: the targets checked in each.
async function checkEveryTarget(page, size) {
    await assertTargets(page, `${size}, main window`);
    for (const words of topMenus) {
        await menuItem(page, words).tap();
        await assertTargets(page, `${size}, menu ${words}`);
        await page.keyboard.press("Escape");
    }
    await pictureMenuButton(page).tap();
    await assertTargets(page, `${size}, the picture's menu`);
    await page.keyboard.press("Escape");

    const dialogs = [
        ["start values", () => page.keyboard.press("F10")],
        ["chart style", () => chooseItem(page, "Schaubilder1")],
        ["Info", () => chooseItem(page, "Info1")],
        ["allele table", () => chooseItem(page, "Allelfrequenzen1")],
        ["Versuchsreihe", () => openExperimentDialog(page)],
        ["closing question", () => page.keyboard.press("Escape")],
    ];
    for (const [name, open] of dialogs) {
        await open();
        const dialog = page.locator("dialog[open]");
        await dialog.waitFor();
        await assertTargets(page, `${size}, ${name}`);
        const menuButton = dialog.getByRole("button", { name: exportTexts.tableMenuButton });
        if (await menuButton.count() > 0) {
            await menuButton.tap();
            await assertTargets(page, `${size}, ${name} with its menu`);
            await page.keyboard.press("Escape");
        }
        await page.keyboard.press("Escape");
        await dialog.waitFor({ state: "detached" }).catch(() => dialog.waitFor({ state: "hidden" }));
    }
}

// Taps the menu bar's item of that name in its menu.
async function chooseItem(page, name) {
    const index = menuEntries.findIndex((entry) => entry.name === name);
    const menu = menuEntries.slice(0, index).findLast((entry) => entry.kind === "menu").words;
    await menuItem(page, menu).tap();
    await page.getByRole("menu", { name: menu }).getByRole("menuitem", { name: spoken(name) }).tap();
}

for (const viewport of ipadViewports) {
    await withPage(viewport, async ({ page }) => {
        const size = `${viewport.width} x ${viewport.height}`;
        console.log(`At ${size}`);
        // Pinch zoom stays the browser's: the page does not forbid it, and the picture, which a
        // finger holds to read, leaves two fingers to the browser.
        const viewportRules = await page.locator("meta[name=viewport]").getAttribute("content");
        assert.doesNotMatch(viewportRules, /user-scalable\s*=\s*(no|0)|maximum-scale/);
        assert.equal(await page.locator("#picture").evaluate((figure) => getComputedStyle(figure).touchAction),
                     "pinch-zoom");

        await runWithoutDrift(page);
        const view = await alleleView(page);
        const { over, beside } = chartPoints(view);

        // The mouse: resting over the curves shows the reading, which follows the mouse along
        // them and goes beside them.
        await page.mouse.move(...await clientPoint(page, over[0]));
        await reading(page).waitFor();
        assert.equal(await reading(page).textContent(), coreReading(view, over[0]));
        for (const point of over.slice(1)) {
            await page.mouse.move(...await clientPoint(page, point));
            assert.equal(await reading(page).textContent(), coreReading(view, point));
        }
        await page.mouse.move(...await clientPoint(page, beside));
        await reading(page).waitFor({ state: "hidden" });

        // A finger on the genotype chart with the run without drift: holding shows the reading,
        // sliding follows the curves, letting go hides it, and the chart stays the genotype
        // chart, since the finger did not tap.
        await page.getByRole("button", { name: "Genotypfrequenzen", exact: true }).tap();
        await pictureMenuButton(page).tap();
        await page.getByRole("menuitemcheckbox", { name: driftFreeEntry }).tap();
        const genotypeView = { ...view, kind: core.ChartKind.Genotype, driftFreeShown: true };
        const description = await page.locator("#picture").getAttribute("aria-label");
        const cdp = await page.context().newCDPSession(page);
        await touch(cdp, "touchStart", await clientPoint(page, over[1]));
        await reading(page).waitFor();
        assert.equal(await reading(page).textContent(), coreReading(genotypeView, over[1]));
        assert.match(await reading(page).textContent(), /ohne Gendrift/);
        await touch(cdp, "touchMove", await clientPoint(page, over[2]));
        assert.equal(await reading(page).textContent(), coreReading(genotypeView, over[2]));
        await touch(cdp, "touchEnd");
        await reading(page).waitFor({ state: "hidden" });
        assert.equal(await page.locator("#picture").getAttribute("aria-label"), description);
        // A quick tap still draws the allele chart.
        await page.locator("#picture").tap({ position: { x: 40, y: 40 } });
        await page.waitForFunction((shown) => document.querySelector("#picture").getAttribute("aria-label") !== shown,
                                   description);
        assert.equal(await reading(page).isHidden(), true);

        await checkEveryTarget(page, size);
    });
}

// A projector: 1920 x 1080 at 200 % and 150 %, 1366 x 768 at 150 %.
const projectors = [[1920, 1080, 2], [1920, 1080, 1.5], [1366, 768, 1.5]];
for (const [width, height, zoom] of projectors) {
    const viewport = { width: Math.floor(width / zoom), height: Math.floor(height / zoom) };
    await withPage(viewport, async ({ page }) => {
        const where = `${width} x ${height} at ${zoom * 100} %`;
        console.log(`Projector ${where}`);
        await runWithoutDrift(page);
        const layout = await page.evaluate(() => {
            const box = (element) => element.getBoundingClientRect().toJSON();
            return {
                overflow: document.documentElement.scrollWidth - innerWidth,
                parts: ["header", "#picture svg", "#picture-controls", "footer"]
                    .map((selector) => ({ selector, ...box(document.querySelector(selector)) })),
                inner: [innerWidth, innerHeight],
            };
        });
        assert.ok(layout.overflow <= 0, `${where}: the page scrolls sideways by ${layout.overflow} px`);
        // Top to bottom without overlap, each whole in the window, the picture at a size the
        // class can read.
        layout.parts.forEach((part, i) => {
            assert.ok(part.left >= 0 && part.right <= layout.inner[0] + 0.5 && part.top >= -0.5 &&
                      part.bottom <= layout.inner[1] + 0.5, `${where}: ${part.selector} is cut off`);
            if (i > 0)
                assert.ok(part.top >= layout.parts[i - 1].bottom - 0.5,
                          `${where}: ${part.selector} overlaps ${layout.parts[i - 1].selector}`);
        });
        const picture = layout.parts[1];
        assert.ok(picture.height >= 200, `${where}: the picture is only ${picture.height} px high`);
        // The tallest dialog scrolls to its buttons, and the widest fits the window's width.
        await page.keyboard.press("F10");
        const startValues = page.getByRole("dialog", { name: core.startValueDialogTexts().title });
        await startValues.getByRole("button", { name: core.startValueDialogTexts().confirm }).click();
        await startValues.waitFor({ state: "hidden" });
        await openExperimentDialog(page);
        const dialog = page.locator("dialog[open]");
        const fits = await dialog.evaluate((element) => {
            const box = element.getBoundingClientRect();
            return box.left >= 0 && box.right <= innerWidth && element.scrollWidth <= element.clientWidth;
        });
        assert.ok(fits, `${where}: the Versuchsreihe does not fit the window's width`);
        assert.deepEqual(await accessibilityViolations(page), []);
    }, { deviceScaleFactor: zoom });
}

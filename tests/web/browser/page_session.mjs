// The browser edition in Debian's Chromium, opened from file:// as from a USB stick, with the
// core loaded in Node beside it for the values the page must show.
import assert from "node:assert/strict";
import { readFile } from "node:fs/promises";
import { createRequire } from "node:module";
import { pathToFileURL } from "node:url";
import { chromium } from "playwright-core";

const require = createRequire(import.meta.url);
const [pagePath, modulePath] = process.argv.slice(2);
export const core = await require(modulePath)();

// How many menus the menu bar holds: the desktop's and the page's own lesson menu.
export const menuCount = core.pageMenuEntries().concat(core.lessonMenuEntries())
    .filter((entry) => entry.kind === "menu").length;

export const ipadViewports = [{ width: 1024, height: 768 }, { width: 768, height: 1024 }];

// Runs `test` on a fresh page at that size, with touch, in the browser's language `locale` and
// with `deviceScaleFactor` device pixels to a CSS pixel where given, `initScript` run in the page
// before its own scripts, and the address's `fragment` after "#"; fails on any error the page
// throws.
export async function withPage(viewport, test, { locale, deviceScaleFactor, initScript, fragment } = {}) {
    const browser = await chromium.launch({ executablePath: "/usr/bin/chromium",
                                            args: ["--no-sandbox"] });
    try {
        const context = await browser.newContext({ viewport, hasTouch: true, acceptDownloads: true,
                                                    locale, deviceScaleFactor });
        if (initScript)
            await context.addInitScript(initScript);
        const page = await context.newPage();
        const errors = [];
        page.on("pageerror", (error) => errors.push(error.message));
        // Playwright takes over the browser's file choosers only while someone listens for them,
        // and starts to do so a moment after the first listener: listening all the time keeps a
        // picker that a key opens at once from slipping through.
        page.on("filechooser", () => {});
        // What the browser warns about shows up in a failing test's output.
        page.on("console", (message) => {
            if (["warning", "error"].includes(message.type()))
                console.error(`Browser ${message.type()}: ${message.text()}`);
        });
        await page.goto(pathToFileURL(pagePath).href + (fragment === undefined ? "" : `#${fragment}`));
        await page.locator("body[data-ready]").waitFor().catch((timeout) => {
            throw new Error(`The page did not start: ${errors.join("; ") || timeout.message}`);
        });
        await test({ page, core, errors });
        assert.deepEqual(errors, []);
    } finally {
        await browser.close();
    }
}

// The accessibility violations axe-core finds in the page as it is now. The page's content policy
// refuses a script element that it does not hold: axe-core comes in as the test's own evaluation.
export async function accessibilityViolations(page) {
    if (!(await page.evaluate(() => "axe" in window)))
        await page.evaluate(await readFile(require.resolve("axe-core/axe.min.js"), "utf8"));
    const violations = await page.evaluate(async () => (await axe.run(document)).violations);
    return violations.map((v) => `${v.id}: ${v.help} (${v.nodes.map((n) => n.target).join(", ")})`);
}

// Picks `bytes` under `name` in the file picker that `open` opens.
export async function pickFile(page, open, name, bytes) {
    const [chooser] = await Promise.all([page.waitForEvent("filechooser"), open()]);
    await chooser.setFiles({ name, mimeType: "application/octet-stream", buffer: Buffer.from(bytes) });
}

// The name and bytes of the download that `save` starts.
export async function download(page, save) {
    const [file] = await Promise.all([page.waitForEvent("download"), save()]);
    const chunks = [];
    for await (const chunk of await file.createReadStream())
        chunks.push(chunk);
    return { name: file.suggestedFilename(), bytes: new Uint8Array(Buffer.concat(chunks)) };
}

// The menu bar's top-level item of that name.
export const menuItem = (page, name) => page.getByRole("menubar").getByRole("menuitem", { name, exact: true });

// Taps the menu, then its item (or check item) of that name, as a finger does.
export async function choose(page, menu, entry, role = "menuitem") {
    await menuItem(page, menu).tap();
    await page.getByRole("menu", { name: menu }).getByRole(role, { name: entry, exact: true }).tap();
}

// The status line as the page shows the start values `values` in `mode`: each named value an item.
export const expectedStatusLine = (values, mode) =>
    core.statusValues(values, mode).map(({ name, value }) => `${name} ${value}`);

// The size and text size the page lays its picture's chart out for: a chart view's layout.
export const pictureLayout = (page) => page.locator("#picture").evaluate((picture) => ({
    pictureWidth: picture.clientWidth, pictureHeight: picture.clientHeight,
    textSize: parseFloat(getComputedStyle(picture).getPropertyValue("--chart-text")),
}));

// The status line's items' texts.
export const statusTexts = (page) =>
    page.getByRole("status", { name: "Statuszeile" }).getByRole("listitem").allTextContents();

// A run of the standard values without drift, so that the core in Node computes the same run: F10,
// "Gendrift zulassen" unticked, OK.
export async function runWithoutDrift(page) {
    const texts = core.startValueDialogTexts();
    await page.keyboard.press("F10");
    const dialog = page.getByRole("dialog", { name: texts.title });
    await dialog.getByRole("checkbox", { name: texts.driftSwitch }).setChecked(false);
    await page.keyboard.press("Enter");
    await dialog.waitFor({ state: "hidden" });
}

export const utf8 = (text) => new Uint8Array(Buffer.from(text, "utf8"));

// Width and height of a PNG, from its header.
export function pngSize(bytes) {
    assert.deepEqual([...bytes.slice(1, 4)], [..."PNG"].map((c) => c.charCodeAt(0)));
    const header = Buffer.from(bytes.slice(16, 24));
    return [header.readUInt32BE(0), header.readUInt32BE(4)];
}

// Width and height of an SVG document, from its root's attributes.
export const svgSize = (svg) =>
    ["width", "height"].map((name) => Number(svg.match(new RegExp(` ${name}="(\\d+)"`))[1]));

// Opens the Versuchsreihe from the picture's "…" menu, as a finger does.
export async function openExperimentDialog(page) {
    const menuName = core.exportTexts().pictureMenuButton;
    const entry = core.pictureMenuEntries().find((item) => item.name === "Versuchsreihe1");
    await page.getByRole("button", { name: menuName }).tap();
    await page.getByRole("menu", { name: menuName })
        .getByRole("menuitem", { name: entry.words, exact: true }).tap();
}

// Opens the table of rel. allele frequencies from the tool bar after a run, saves it as CSV and
// copies it by its menu, and closes it: the CSV download.
export async function saveAndCopyAlleleTable(page) {
    const texts = core.exportTexts();
    const entries = Object.fromEntries(core.tableMenuEntries().map((entry) => [entry.name, entry.words]));
    const hint = core.toolButtons().find((button) => button.name === "SpeedButton4").hint;
    await page.getByRole("toolbar").getByRole("button", { name: hint }).tap();
    const dialog = page.getByRole("dialog", { name: core.mainWindowTexts().alleleTableTitle });
    const chooseFromTableMenu = async (name) => {
        await dialog.getByRole("button", { name: texts.tableMenuButton }).tap();
        await dialog.getByRole("menu", { name: texts.tableMenuButton })
            .getByRole("menuitem", { name: entries[name], exact: true }).tap();
    };
    const csv = await download(page, () => chooseFromTableMenu("SaveTableCsv"));
    await chooseFromTableMenu("CopyTable");
    await page.keyboard.press("Escape");
    await dialog.waitFor({ state: "detached" });
    return csv;
}

// Opens the Versuchsreihe, runs a small seeded one on the standard start values and waits for its
// result; returns the core's report of that run for `decimalSign`, computed here, and the CSV
// download.
export async function runSmallExperiment(page, decimalSign) {
    const texts = core.experimentTexts();
    const form = { populationCount: 20, generations: 40, wrightFisher: true, seed: "7", migration: 0,
                   bottleneck: null };
    const expected = core.runExperimentReport(core.defaultStartValues(), core.InheritanceMode.DominantRecessive,
                                              core.defaultChartStyle(), form, decimalSign, () => {});
    await openExperimentDialog(page);
    const dialog = page.getByRole("dialog", { name: texts.title });
    for (const [name, value] of [[texts.populationCountLabel, form.populationCount],
                                 [texts.generationsLabel, form.generations]])
        await dialog.getByRole("spinbutton", { name, exact: true }).fill(String(value));
    await dialog.getByLabel(texts.seedLabel, { exact: true }).fill(form.seed);
    await dialog.getByRole("button", { name: texts.startButton, exact: true }).tap();
    await dialog.getByRole("status").getByText(expected.heading, { exact: true }).waitFor();
    const csv = await download(page, () => dialog.getByRole("button", { name: texts.csvButton, exact: true }).tap());
    return { expected, csv };
}

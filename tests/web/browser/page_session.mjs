// The browser edition in Debian's Chromium, opened from file:// as from a USB stick, with the
// core loaded in Node beside it for the values the page must show.
import assert from "node:assert/strict";
import { createRequire } from "node:module";
import { pathToFileURL } from "node:url";
import { chromium } from "playwright-core";

const require = createRequire(import.meta.url);
const [pagePath, modulePath] = process.argv.slice(2);
export const core = await require(modulePath)();

export const ipadViewports = [{ width: 1024, height: 768 }, { width: 768, height: 1024 }];

// Runs `test` on a fresh page at that size, with touch, in the browser's language `locale` and
// with `deviceScaleFactor` device pixels to a CSS pixel where given; fails on any error the page
// throws.
export async function withPage(viewport, test, { locale, deviceScaleFactor } = {}) {
    const browser = await chromium.launch({ executablePath: "/usr/bin/chromium",
                                            args: ["--no-sandbox"] });
    try {
        const context = await browser.newContext({ viewport, hasTouch: true, acceptDownloads: true,
                                                    locale, deviceScaleFactor });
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
        await page.goto(pathToFileURL(pagePath).href);
        await page.locator("body[data-ready]").waitFor().catch((timeout) => {
            throw new Error(`The page did not start: ${errors.join("; ") || timeout.message}`);
        });
        await test({ page, core, errors });
        assert.deepEqual(errors, []);
    } finally {
        await browser.close();
    }
}

// The accessibility violations axe-core finds in the page as it is now.
export async function accessibilityViolations(page) {
    if (!(await page.evaluate(() => "axe" in window)))
        await page.addScriptTag({ path: require.resolve("axe-core/axe.min.js") });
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

// The status line's panel texts.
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

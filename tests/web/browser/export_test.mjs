// The picture's and the tables' menus in the page at both iPad sizes, by touch and keys: after a
// run without drift, the chart as SVG byte for byte the core's, with the run without drift over
// it when ticked, as a PNG at the screen's resolution and at least twice its pixels, on paper
// with its caption and without the menus; the tables as CSV files and clipboard text byte for
// byte the core's in the browser's language;
// Esc closes a menu and nothing more; axe-core finds no violation with a menu open.
// Usage: node export_test.mjs build-web/zygora.html build-web/zygora_core.js
import assert from "node:assert/strict";
import { accessibilityViolations, core, download, ipadViewports, pngSize, runWithoutDrift, svgSize,
         utf8, withPage } from "./page_session.mjs";

const windowTexts = core.mainWindowTexts();
const texts = core.exportTexts();
const entries = Object.fromEntries(core.pictureMenuEntries().concat(core.tableMenuEntries())
    .filter((entry) => entry.kind !== "separator").map((entry) => [entry.name, entry.words]));
const mode = core.InheritanceMode.DominantRecessive;
const values = { ...core.defaultStartValues(), driftEnabled: false };
const history = core.computeRun(values, false, new core.DriftDraws(1));
const view = { kind: core.ChartKind.Allele, mode, gridLines: true, driftFreeShown: false,
               windowWidth: 792, windowHeight: 550 };
const coreSvg = (changes) => core.chartSvg({ ...view, ...changes }, values, history,
                                           core.defaultChartStyle());

const pictureMenuButton = (page) => page.getByRole("button", { name: texts.pictureMenuButton });
const pictureMenu = (page) => page.getByRole("menu", { name: texts.pictureMenuButton });

async function chooseFromPictureMenu(page, name, role = "menuitem") {
    await pictureMenuButton(page).tap();
    await pictureMenu(page).getByRole(role, { name: entries[name], exact: true }).tap();
}

// Each size in a language of its own, for both decimal signs; the second on a screen of three
// device pixels to the CSS pixel, whose PNG has three pixels for each of the picture's.
const sessions = [[ipadViewports[0], "de-DE", ",", 1], [ipadViewports[1], "en-US", ".", 3]];
for (const [viewport, locale, decimalSign, deviceScaleFactor] of sessions) {
    await withPage(viewport, async ({ page }) => {
        console.log(`At ${viewport.width} x ${viewport.height} in ${locale}, ` +
                    `${deviceScaleFactor} device pixels to a CSS pixel`);
        // A cleared picture (F5): the menu opens by touch, offers nothing to save, and Esc closes
        // it alone.
        await page.keyboard.press("F5");
        await pictureMenuButton(page).tap();
        for (const name of ["SaveChartPng", "SaveChartSvg", "PrintChart"])
            assert.equal(await pictureMenu(page).getByRole("menuitem", { name: entries[name] })
                .getAttribute("aria-disabled"), "true", name);
        assert.deepEqual(await accessibilityViolations(page), []);
        await page.keyboard.press("Escape");
        assert.equal(await pictureMenu(page).isHidden(), true);
        assert.equal(await page.getByRole("alertdialog").count(), 0, "Esc in the menu asks nothing");
        assert.equal(await page.evaluate(() => document.activeElement.getAttribute("aria-label")),
                     texts.pictureMenuButton);

        // The chart leaves the page as the desktop's picture of it, whatever the page's size.
        await runWithoutDrift(page);
        const svg = await download(page, () => chooseFromPictureMenu(page, "SaveChartSvg"));
        assert.equal(svg.name, `${texts.chartFileFallback}.svg`);
        assert.deepEqual(svg.bytes, utf8(coreSvg()));

        // The run without drift over the chart, then the SVG again; by keys this time.
        await chooseFromPictureMenu(page, "DriftFreeRun", "menuitemcheckbox");
        await pictureMenuButton(page).focus();
        await page.keyboard.press("Enter");
        assert.equal(await pictureMenu(page).getByRole("menuitemcheckbox").getAttribute("aria-checked"),
                     "true");
        await page.keyboard.press("ArrowDown");
        const svgKeyed = await download(page, () => page.keyboard.press("Enter"));
        assert.deepEqual(svgKeyed.bytes, utf8(coreSvg({ driftFreeShown: true })));
        assert.notDeepEqual(svgKeyed.bytes, svg.bytes);

        // The PNG: the screen's pixels, at least twice the picture's each way for print.
        const png = await download(page, () => chooseFromPictureMenu(page, "SaveChartPng"));
        assert.equal(png.name, `${texts.chartFileFallback}.png`);
        assert.deepEqual(pngSize(png.bytes),
                         svgSize(coreSvg()).map((length) => Math.max(2, deviceScaleFactor) * length));

        // Printing: the command asks the browser to print; on paper the chart and its caption
        // show, the menus and buttons do not.
        await page.evaluate(() => { window.printed = 0; window.print = () => ++window.printed; });
        await chooseFromPictureMenu(page, "PrintChart");
        assert.equal(await page.evaluate(() => window.printed), 1);
        await page.emulateMedia({ media: "print" });
        assert.equal(await page.locator("#picture svg").isVisible(), true);
        assert.equal(await page.locator("#picture-caption").textContent(), core.chartCaption(values, mode));
        assert.equal(await page.locator("#picture-caption").isVisible(), true);
        for (const hidden of [page.getByRole("menubar"), page.getByRole("toolbar"), pictureMenuButton(page)])
            assert.equal(await hidden.isHidden(), true);
        await page.emulateMedia({ media: "screen" });

        // The tables: CSV and clipboard text in the browser's language, named as on the desktop.
        await page.context().grantPermissions(["clipboard-read", "clipboard-write"]);
        for (const [kind, command, title] of [
            [core.TableKind.Allele, "Allelfrequenzen1", windowTexts.alleleTableTitle],
            [core.TableKind.Genotype, "Genotypfrequenzen1", windowTexts.genotypeTableTitle]]) {
            const hint = kind === core.TableKind.Allele ? "Tabelle rel. Allelfrequenzen"
                                                        : "Tabelle Genotypfrequenzen";
            await page.getByRole("toolbar").getByRole("button", { name: hint }).tap();
            const dialog = page.getByRole("dialog", { name: title });
            const tableMenu = dialog.getByRole("menu", { name: texts.tableMenuButton });
            const chooseFromTableMenu = async (name) => {
                await dialog.getByRole("button", { name: texts.tableMenuButton }).tap();
                await tableMenu.getByRole("menuitem", { name: entries[name], exact: true }).tap();
            };
            const csv = await download(page, () => chooseFromTableMenu("SaveTableCsv"));
            assert.equal(csv.name, core.exportFileName(title, "csv"), command);
            assert.deepEqual(csv.bytes, utf8(core.tableCsvText(kind, values, history, mode, decimalSign)));
            await chooseFromTableMenu("CopyTable");
            assert.equal(await page.evaluate(() => navigator.clipboard.readText()),
                         core.tableClipboardText(kind, values, history, mode, decimalSign), command);

            // Esc with the menu open closes the menu and leaves the table open.
            await dialog.getByRole("button", { name: texts.tableMenuButton }).tap();
            assert.deepEqual(await accessibilityViolations(page), []);
            await page.keyboard.press("Escape");
            assert.equal(await tableMenu.isHidden(), true);
            assert.equal(await dialog.isVisible(), true);

            // On paper the table alone, its heading included, without the dialog's buttons.
            await page.emulateMedia({ media: "print" });
            assert.equal(await dialog.getByRole("columnheader").isVisible(), true);
            assert.equal(await dialog.getByRole("button", { name: windowTexts.tableCloseButton }).isHidden(),
                         true);
            assert.equal(await page.locator("#picture").isHidden(), true);
            await page.emulateMedia({ media: "screen" });
            await page.keyboard.press("Escape");
            await dialog.waitFor({ state: "detached" });
        }
    }, { locale, deviceScaleFactor });
}
console.log("The picture's and the tables' menus give the core's files at both iPad sizes, with no violation.");

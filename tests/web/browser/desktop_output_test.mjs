// The page's downloads against the files the desktop program writes itself for the same run:
// desktop_output drives the real desktop main window offscreen, and the page gets the same start
// mode through the "Erbgang" menu and the same start values through F10's dialog with drift off,
// so that both runs are determined. The tables' CSV (German page with its decimal comma, English
// with its point) and the Versuchsreihe's CSV for the same seed must be the desktop's byte for
// byte; the allele and genotype charts' PNG must show the desktop's curves at the same places.
// Usage: node desktop_output_test.mjs build-web/zygora.html build-web/zygora_core.js
//             build/tests/web/desktop_output
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import { choose, core, download, ipadViewports, openExperimentDialog, withPage } from "./page_session.mjs";

const desktopOutput = process.argv[4];
const startTexts = core.startValueDialogTexts();
const windowTexts = core.mainWindowTexts();
const exportTexts = core.exportTexts();
const experimentTexts = core.experimentTexts();
const entryWords = Object.fromEntries(
    core.pageMenuEntries().concat(core.pictureMenuEntries(), core.tableMenuEntries())
        .filter((entry) => entry.kind !== "separator").map((entry) => [entry.name, entry.words]));
const style = core.defaultChartStyle();

// The PNG: the page draws the chart's SVG at twice its pixels and leaves the caption to the
// page around it; the desktop saves the picture's own pixels with the caption beneath. Both
// draw the same curves, but the desktop through QPainter without smoothing and the page through
// the browser's anti-aliased SVG renderer, with other fonts: so the comparison is of the curves'
// pixels, each allowed to stand one desktop pixel away from its counterpart.
const curveColors = { allele: [style.colorA, style.colorB],
                      genotype: [style.colorAA, style.colorAB, style.colorBB] };
// Share of curve pixels on either side that must find their counterpart. The two agree on all
// but a few dozen pixels where strokes of two curves run over each other steeply at a run's end
// (98.98 % at worst, the genotype chart of the second case; 100 % elsewhere), while the page's
// curves two desktop pixels off sideways find 97.8 %, two pixels down at most 66 %, and a run
// from p = 0.24 in place of 0.23 finds 91 %. One pixel off is tolerated on purpose: the two
// renderers may round a stroke's position to either side.
const matchThreshold = 0.985;

// Each case: the mode, the bars of the start-value dialog in its order (population, p,
// generations, mutation A->a and a->A in steps, fitness AA, Aa, aa, selection from), and the
// Versuchsreihe.
const cases = [
    { viewport: ipadViewports[0], locale: "de-DE", intermediate: false,
      bars: [337, 23, 90, 4, 2, 95, 100, 70, 12],
      experiment: { populationCount: 25, generations: 90, wrightFisher: true, seed: "31415926",
                    migration: 0.015, bottleneck: { from: 10, to: 30, size: 15 } } },
    { viewport: ipadViewports[1], locale: "en-US", intermediate: true,
      bars: [30000, 99, 200, 0, 100, 0, 50, 100, 199],
      experiment: { populationCount: 20, generations: 60, wrightFisher: false,
                    seed: "4294967296", migration: 0, bottleneck: null } },
];

// The desktop's files for a case, by name.
function desktopFiles({ intermediate, bars, experiment }) {
    const folder = fs.mkdtempSync(path.join(os.tmpdir(), "zygora-desktop-"));
    try {
        const { bottleneck } = experiment;
        execFileSync(desktopOutput, [
            folder, intermediate ? 1 : 0, ...bars, experiment.populationCount, experiment.generations,
            experiment.wrightFisher ? 1 : 0, experiment.seed, experiment.migration,
            bottleneck?.from ?? 0, bottleneck?.to ?? 0, bottleneck?.size ?? 0].map(String),
            { env: { ...process.env, QT_QPA_PLATFORM: "offscreen" }, stdio: "pipe" });
        return Object.fromEntries(fs.readdirSync(folder).map(
            (name) => [name, new Uint8Array(fs.readFileSync(path.join(folder, name)))]));
    } finally {
        fs.rmSync(folder, { recursive: true, force: true });
    }
}

async function enterRunWithoutDrift(page, intermediate, bars) {
    const mode = core.InheritanceMode[intermediate ? "Intermediate" : "DominantRecessive"];
    if (intermediate)
        await choose(page, entryWords.Erbgang1, entryWords.Intermedir1, "menuitemcheckbox");
    const rows = core.startValueBarRows(mode);
    await page.keyboard.press("F10");
    const dialog = page.getByRole("dialog", { name: startTexts.title });
    await dialog.getByRole("checkbox", { name: startTexts.driftSwitch }).setChecked(false);
    for (const [index, position] of bars.entries()) {
        const bar = dialog.getByRole("slider", { name: rows[index].caption, exact: true });
        await bar.fill(String(position));
        assert.equal(await bar.inputValue(), String(position), rows[index].caption);
    }
    await page.keyboard.press("Enter");
    await dialog.waitFor({ state: "hidden" });
}

async function downloadChartPng(page) {
    await page.getByRole("button", { name: exportTexts.pictureMenuButton }).tap();
    const menu = page.getByRole("menu", { name: exportTexts.pictureMenuButton });
    const entry = menu.getByRole("menuitem", { name: entryWords.SaveChartPng, exact: true });
    return download(page, () => entry.tap());
}

// Compares, in the page, the desktop's PNG with the page's: their sizes, and how many of either
// side's curve pixels find a pixel of the same colour within one desktop pixel on the other.
// The page's PNG is taken at the desktop's scale: each of its 2x2 blocks stands for one pixel.
async function comparePictures({ desktop, drawn, colors }) {
    const decode = async (base64) => {
        const bytes = Uint8Array.from(atob(base64), (c) => c.charCodeAt(0));
        const bitmap = await createImageBitmap(new Blob([bytes], { type: "image/png" }),
                                               { colorSpaceConversion: "none", premultiplyAlpha: "none" });
        const context = new OffscreenCanvas(bitmap.width, bitmap.height).getContext("2d");
        context.drawImage(bitmap, 0, 0);
        return { width: bitmap.width, height: bitmap.height,
                 data: context.getImageData(0, 0, bitmap.width, bitmap.height).data };
    };
    // The index of the curve colour at (x, y), or -1.
    const colorAt = (image, x, y) => {
        const at = 4 * (y * image.width + x);
        return colors.findIndex((color) =>
            Math.abs(image.data[at] - (color >> 16 & 255)) <= 8 &&
            Math.abs(image.data[at + 1] - (color >> 8 & 255)) <= 8 &&
            Math.abs(image.data[at + 2] - (color & 255)) <= 8);
    };
    // Whether `image` holds colour `color` in the rectangle, cut to the chart.
    const holds = (image, height, color, left, top, right, bottom) => {
        for (let y = Math.max(top, 0); y <= Math.min(bottom, height - 1); ++y)
            for (let x = Math.max(left, 0); x <= Math.min(right, image.width - 1); ++x)
                if (colorAt(image, x, y) === color)
                    return true;
        return false;
    };
    const [wide, page] = await Promise.all([decode(desktop), decode(drawn)]);
    const height = page.height / 2; // the desktop's chart above its caption
    const result = { desktopSize: [wide.width, wide.height], pageSize: [page.width, page.height],
                     desktopPixels: 0, desktopMatched: 0, pagePixels: 0, pageMatched: 0 };
    for (let y = 0; y < Math.min(height, wide.height); ++y)
        for (let x = 0; x < wide.width; ++x) {
            const color = colorAt(wide, x, y);
            if (color < 0)
                continue;
            ++result.desktopPixels;
            if (holds(page, page.height, color, 2 * x - 2, 2 * y - 2, 2 * x + 3, 2 * y + 3))
                ++result.desktopMatched;
        }
    for (let y = 0; y < page.height; ++y)
        for (let x = 0; x < page.width; ++x) {
            const color = colorAt(page, x, y);
            if (color < 0)
                continue;
            ++result.pagePixels;
            const [dx, dy] = [Math.floor(x / 2), Math.floor(y / 2)];
            if (holds(wide, height, color, dx - 1, dy - 1, dx + 1, dy + 1))
                ++result.pageMatched;
        }
    return result;
}

async function assertSameCurves(page, kind, desktopPng, pagePng) {
    const base64 = (bytes) => Buffer.from(bytes).toString("base64");
    const result = await page.evaluate(comparePictures, {
        desktop: base64(desktopPng), drawn: base64(pagePng), colors: curveColors[kind] });
    const [desktopWidth, desktopHeight] = result.desktopSize;
    const [pageWidth, pageHeight] = result.pageSize;
    assert.equal(pageWidth, 2 * desktopWidth, `${kind}: width`);
    assert.ok(desktopHeight > pageHeight / 2, `${kind}: the desktop's caption stands beneath the chart`);
    const desktopRate = result.desktopMatched / result.desktopPixels;
    const pageRate = result.pageMatched / result.pagePixels;
    console.log(`${kind} chart: ${result.desktopMatched} of ${result.desktopPixels} desktop curve pixels ` +
                `(${(100 * desktopRate).toFixed(2)} %), ${result.pageMatched} of ${result.pagePixels} ` +
                `page curve pixels (${(100 * pageRate).toFixed(2)} %) found on the other side`);
    assert.ok(result.desktopPixels > 1000 && result.pagePixels > 4000, `${kind}: curves drawn`);
    assert.ok(desktopRate >= matchThreshold, `${kind}: the desktop's curves in the page's PNG`);
    assert.ok(pageRate >= matchThreshold, `${kind}: the page's curves in the desktop's PNG`);
}

async function compareCharts(page, files) {
    await assertSameCurves(page, "allele", files["allele_chart.png"],
                           (await downloadChartPng(page)).bytes);
    const genotypeButton = page.getByRole("button", { name: entryWords.GrafikGenotypfrequenzen2,
                                                      exact: true });
    await genotypeButton.tap();
    assert.equal(await genotypeButton.getAttribute("aria-pressed"), "true");
    await assertSameCurves(page, "genotype", files["genotype_chart.png"],
                           (await downloadChartPng(page)).bytes);
}

async function compareTables(page, files, locale) {
    for (const [kind, title] of [["allele", windowTexts.alleleTableTitle],
                                 ["genotype", windowTexts.genotypeTableTitle]]) {
        await choose(page, entryWords.Tabellen1,
                     entryWords[kind === "allele" ? "Allelfrequenzen1" : "Genotypfrequenzen1"]);
        const dialog = page.getByRole("dialog", { name: title });
        await dialog.getByRole("button", { name: exportTexts.tableMenuButton }).tap();
        const entry = dialog.getByRole("menu", { name: exportTexts.tableMenuButton })
            .getByRole("menuitem", { name: entryWords.SaveTableCsv, exact: true });
        const csv = await download(page, () => entry.tap());
        assert.deepEqual(csv.bytes, files[`${kind}_${locale}.csv`], `${kind} table in ${locale}`);
        await page.keyboard.press("Escape");
        await dialog.waitFor({ state: "detached" });
    }
}

async function compareExperiment(page, files, locale, form) {
    await openExperimentDialog(page);
    const dialog = page.getByRole("dialog", { name: experimentTexts.title });
    const field = (name) => dialog.getByRole("spinbutton", { name, exact: true });
    await dialog.getByRole("radio", {
        name: form.wrightFisher ? experimentTexts.wrightFisherModel : experimentTexts.mainWindowModel,
    }).check();
    await field(experimentTexts.populationCountLabel).fill(String(form.populationCount));
    await field(experimentTexts.generationsLabel).fill(String(form.generations));
    if (form.wrightFisher)
        await field(experimentTexts.migrationLabel).fill(String(form.migration));
    if (form.bottleneck) {
        await dialog.getByRole("checkbox", { name: experimentTexts.bottleneckFromLabel }).check();
        await field(experimentTexts.bottleneckFromLabel).fill(String(form.bottleneck.from));
        await field(experimentTexts.bottleneckToLabel).fill(String(form.bottleneck.to));
        await field(experimentTexts.bottleneckSizeLabel).fill(String(form.bottleneck.size));
    }
    await dialog.getByLabel(experimentTexts.seedLabel, { exact: true }).fill(form.seed);
    await page.keyboard.press("Enter");
    // The CSV button waits for the result: a tap waits until it is enabled.
    const csv = await download(page, () => dialog.getByRole("button", {
        name: experimentTexts.csvButton, exact: true }).tap());
    assert.deepEqual(csv.bytes, files[`experiment_${locale}.csv`], `Versuchsreihe in ${locale}`);
    await page.keyboard.press("Escape");
    await dialog.waitFor({ state: "hidden" });
}

for (const { viewport, locale, intermediate, bars, experiment } of cases) {
    const files = desktopFiles({ intermediate, bars, experiment });
    await withPage(viewport, async ({ page }) => {
        console.log(`At ${viewport.width} x ${viewport.height} in ${locale}, ` +
                    `${intermediate ? "intermediate" : "dominant-recessive"}, bars ${bars.join(" ")}`);
        await enterRunWithoutDrift(page, intermediate, bars);
        await compareCharts(page, files);
        await compareTables(page, files, locale);
        await compareExperiment(page, files, locale, experiment);
    }, { locale });
}
console.log("The page's CSV files are the desktop's byte for byte, its PNG shows the desktop's curves.");

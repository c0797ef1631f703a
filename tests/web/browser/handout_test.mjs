// The teacher's hand-out in the page: a set-up opened from a link is the one its start-value file
// gives, and "Link teilen" hands back the same link, also as a QR code that a reader decodes off
// the screen and off the downloads; hostile links change nothing; the guided experiments load
// their set-ups; the worksheet prints on one A4 page with the link's QR code and the task.
// Usage: node handout_test.mjs build-web/zygora.html build-web/zygora_core.js
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { mkdtempSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { accessibilityViolations, choose, core, download, expectedStatusLine, ipadViewports,
         openExperimentDialog, pickFile, statusTexts, withPage } from "./page_session.mjs";

const texts = core.handoutTexts();
const windowTexts = core.mainWindowTexts();
const lessonMenu = core.lessonMenuEntries();
const menuName = lessonMenu[0].caption;
const itemWords = (name) => lessonMenu.find((entry) => entry.name === name).words;
const toolHint = (name) => core.toolButtons().find((button) => button.name === name).hint;
const standard = core.defaultStartValues();
const { DominantRecessive: dominant, Intermediate: intermediate } = core.InheritanceMode;
const { Allele: allele, Genotype: genotype } = core.ChartKind;
const scratch = mkdtempSync(join(tmpdir(), "zygora-handout-"));

const setupWith = (changes) => ({ values: { ...standard }, mode: dominant, chart: allele, experiment: null,
                                  task: "", ...changes });
// The set-up as the core reads it back from its link, and that link's fragment.
function linked(setup) {
    const fragment = core.setupLinkFragment(setup);
    const reading = core.decodeSetupLink(fragment);
    assert.ok(reading.ok, reading.message);
    return { fragment, setup: reading.setup };
}

const taskRegion = (page) => page.getByRole("region", { name: texts.taskHeading });
const linkDialog = (page) => page.getByRole("dialog", { name: texts.linkTitle });

async function openLinkDialog(page) {
    await choose(page, menuName, itemWords("LinkTeilen1"));
    return linkDialog(page);
}

async function sharedLink(page) {
    const dialog = await openLinkDialog(page);
    const link = await dialog.getByRole("textbox", { name: texts.linkField }).inputValue();
    await dialog.getByRole("button", { name: texts.closeButton }).tap();
    await dialog.waitFor({ state: "hidden" });
    return link;
}

// The texts a QR code reader finds in the picture at `path`.
const qrTexts = (path) => execFileSync("zbarimg", ["--raw", "-q", path],
                                       { encoding: "utf8", stdio: ["ignore", "pipe", "ignore"] }).trimEnd();

function saved(name, bytes) {
    const path = join(scratch, name);
    writeFileSync(path, bytes);
    return path;
}

// What the main window shows of a run: the status line, the chart and both tables' first lines.
async function shownRun(page) {
    const firstLines = [];
    for (const [button, title] of [["SpeedButton4", windowTexts.alleleTableTitle],
                                   ["SpeedButton5", windowTexts.genotypeTableTitle]]) {
        await page.getByRole("toolbar").getByRole("button", { name: toolHint(button) }).tap();
        const table = page.getByRole("dialog", { name: title });
        firstLines.push(await table.locator("tbody tr").first().textContent());
        await page.keyboard.press("Escape");
        await table.waitFor({ state: "detached" });
    }
    return { status: await statusTexts(page), chart: await page.locator("#picture").innerHTML(), firstLines };
}

// Set-ups at the values' limits, in both modes and both charts, with drift and without, with a
// task and a Versuchsreihe and without.
const roundTrips = [
    ["standard values with drift", setupWith({})],
    ["values only a file holds, intermediate, no drift", setupWith({
        values: { populationSize: 1, generationCount: 300, fitnessAA: 250, fitnessAB: 0, fitnessBB: 7,
                  selectionStart: 299, mutationAB: 100, mutationBA: 0, initialFrequency: 0.37,
                  driftEnabled: false },
        mode: intermediate, chart: genotype, task: "Wann ist A verschwunden?" })],
    ["largest population, Versuchsreihe, genotypes with drift", setupWith({
        values: { ...standard, populationSize: 30000, initialFrequency: 0.01 }, chart: genotype,
        experiment: { populationCount: 30, generations: 120, wrightFisher: true, seed: "12345",
                      migration: 0.01, bottleneck: { from: 20, to: 25, size: 10 } },
        task: "Größe & Anteil: 50 % #1 = \"a+b\" ~ 'x'?" })],
    ["Versuchsreihe in the main window's model, no drift", setupWith({
        values: { ...standard, driftEnabled: false, initialFrequency: 0.99, mutationBA: 0.5 },
        experiment: { populationCount: 5, generations: 40, wrightFisher: false, seed: "", migration: 0,
                      bottleneck: null } })],
];

for (const [name, wanted] of roundTrips) {
    const { fragment, setup } = linked(wanted);
    await withPage(ipadViewports[0], async ({ page }) => {
        console.log(`Round trip: ${name}`);
        assert.deepEqual(await statusTexts(page), expectedStatusLine(setup.values, setup.mode), name);
        assert.equal(await sharedLink(page), page.url(), `${name}: the same link back`);
        if (setup.task)
            assert.equal(await taskRegion(page).locator(".task-text").textContent(), setup.task);
        else
            assert.equal(await taskRegion(page).count(), 0, `${name}: no task shown`);
        if (setup.experiment) {
            // The Versuchsreihe opens set up as the link says.
            const experimentTexts = core.experimentTexts();
            await openExperimentDialog(page);
            const dialog = page.getByRole("dialog", { name: experimentTexts.title });
            const number = (label) => dialog.getByRole("spinbutton", { name: label, exact: true }).inputValue();
            assert.deepEqual([await number(experimentTexts.populationCountLabel),
                              await number(experimentTexts.generationsLabel),
                              await dialog.getByLabel(experimentTexts.seedLabel, { exact: true }).inputValue(),
                              await dialog.getByRole("radio", { name: experimentTexts.wrightFisherModel }).isChecked()],
                             [String(setup.experiment.populationCount), String(setup.experiment.generations),
                              setup.experiment.seed, setup.experiment.wrightFisher], name);
            await page.keyboard.press("Escape");
            await dialog.waitFor({ state: "hidden" });
        }
        const fromLink = await shownRun(page);
        const chartButton = setup.chart === genotype ? "SpeedButton7" : "SpeedButton6";
        await pickFile(page, () => page.keyboard.press("F3"), "lesson.zgp", core.startValueFile(setup.values, setup.mode));
        await page.getByRole("toolbar").getByRole("button", { name: toolHint(chartButton) }).tap();
        const fromFile = await shownRun(page);
        assert.deepEqual(fromFile.status, fromLink.status, name);
        // A run with drift is another one each time.
        if (!setup.values.driftEnabled)
            assert.deepEqual(fromFile, fromLink, name);
    }, { fragment });
}

// Hostile links: each refused with the core's message and the page as it starts, or, where the
// core takes the task, the task shown as text with nothing made of its markup.
const standardLink = core.setupLinkFragment(setupWith({}));
const hostileLinks = [
    ["overlong", `${standardLink}&aufgabe=${"a".repeat(9000)}`],
    ["population out of range", standardLink.replace("N=1000", "N=0")],
    ["frequency out of range", standardLink.replace("p=0.5", "p=1.5")],
    ["wrong version", standardLink.replace("v1", "v7")],
    ["broken encoding", `${standardLink}&aufgabe=%C3%28`],
    ["broken percent sign", `${standardLink}&aufgabe=50%ZZ`],
    ["image markup in the task", core.setupLinkFragment(setupWith({ task: "<img src=x onerror=\"window.attacked=1\">" }))],
    ["script in the task", core.setupLinkFragment(setupWith({ task: "<script>window.attacked=1</script>" }))],
];
for (const [name, fragment] of hostileLinks) {
    const reading = core.decodeSetupLink(fragment);
    await withPage(ipadViewports[0], async ({ page }) => {
        console.log(`Hostile link: ${name}`);
        if (reading.ok) {
            assert.equal(await taskRegion(page).locator(".task-text").textContent(), reading.setup.task, name);
        } else {
            const box = page.getByRole("alertdialog", { name: windowTexts.fileErrorTitle });
            assert.equal(await box.locator(".message-text").textContent(), reading.message, name);
            await page.keyboard.press("Enter");
            await box.waitFor({ state: "detached" });
            assert.equal(await taskRegion(page).count(), 0, name);
        }
        assert.deepEqual(await statusTexts(page), expectedStatusLine(standard, dominant), name);
        assert.deepEqual(await page.evaluate(() => [document.querySelectorAll("body img, main script").length,
                                                    window.attacked]), [0, undefined], name);
    }, { fragment });
}

// A refused link opened into a page on a lesson leaves the lesson as it is.
{
    const { fragment, setup } = linked(roundTrips[1][1]);
    await withPage(ipadViewports[1], async ({ page }) => {
        const refused = hostileLinks[1][1];
        await page.evaluate((hash) => { location.hash = hash; }, refused);
        const box = page.getByRole("alertdialog", { name: windowTexts.fileErrorTitle });
        assert.equal(await box.locator(".message-text").textContent(), core.decodeSetupLink(refused).message);
        await page.keyboard.press("Enter");
        assert.deepEqual(await statusTexts(page), expectedStatusLine(setup.values, setup.mode));
        assert.equal(await taskRegion(page).locator(".task-text").textContent(), setup.task);
        // A good one opened later is taken.
        const next = linked(roundTrips[2][1]);
        await page.evaluate((hash) => { location.hash = hash; }, next.fragment);
        await page.waitForFunction((task) => document.querySelector(".task-text")?.textContent === task,
                                   next.setup.task);
        assert.deepEqual(await statusTexts(page), expectedStatusLine(next.setup.values, next.setup.mode));
    }, { fragment });
}

// The QR code of "Link teilen" on a projector: most of the window high, and read back to the link
// off the screen and off both downloads.
await withPage({ width: 1920, height: 1080 }, async ({ page }) => {
    console.log("QR code");
    const link = page.url();
    const dialog = await openLinkDialog(page);
    const picture = dialog.getByRole("img", { name: texts.qrCodeName });
    const box = await picture.boundingBox();
    assert.ok(box.height >= 0.6 * 1080, `the QR code is ${box.height} px high`);
    assert.equal(qrTexts(saved("screen.png", await page.screenshot())), link, "off the screen");
    const svg = await download(page, () => dialog.getByRole("button", { name: texts.qrSvgButton }).tap());
    assert.equal(svg.name, core.exportFileName(texts.qrFileName, "svg"));
    const svgPath = saved("qr.svg", svg.bytes);
    execFileSync("rsvg-convert", ["-o", join(scratch, "qr-svg.png"), svgPath]);
    assert.equal(qrTexts(join(scratch, "qr-svg.png")), link, "off the SVG");
    const png = await download(page, () => dialog.getByRole("button", { name: texts.qrPngButton }).tap());
    assert.equal(qrTexts(saved("qr.png", png.bytes)), link, "off the PNG");
    assert.deepEqual(await accessibilityViolations(page), []);
}, { fragment: linked(roundTrips[2][1]).fragment });

// A link too long for a QR code is there to copy all the same.
await withPage(ipadViewports[0], async ({ page }) => {
    const dialog = await openLinkDialog(page);
    assert.equal(await dialog.getByRole("textbox", { name: texts.linkField }).inputValue(), page.url());
    assert.equal(await dialog.getByText(texts.qrTooLong).isVisible(), true);
    assert.equal(await dialog.getByRole("img", { name: texts.qrCodeName }).count(), 0);
    assert.equal(await dialog.getByRole("button", { name: texts.qrSvgButton }).isDisabled(), true);
}, { fragment: linked(setupWith({ task: "\u{1F9EC}".repeat(500) })).fragment });

// Each guided experiment loads its set-up, shows its title and task, and what to look for on
// request.
await withPage(ipadViewports[0], async ({ page }) => {
    for (const experiment of core.guidedExperiments()) {
        console.log(`Experiment: ${experiment.title}`);
        await choose(page, menuName, itemWords("Versuche1"));
        const dialog = page.getByRole("dialog", { name: texts.experimentsHeading });
        await dialog.getByRole("listitem").filter({ hasText: experiment.title })
            .getByRole("button", { name: texts.loadButton }).tap();
        // The choice is taken when the dialog has closed, a moment after it is hidden.
        await page.waitForFunction((title) => document.querySelector(".task-title")?.textContent === title,
                                   experiment.title);
        assert.deepEqual(await statusTexts(page), expectedStatusLine(experiment.setup.values, experiment.setup.mode),
                         experiment.title);
        const region = taskRegion(page);
        assert.deepEqual(await region.locator("p:not([hidden])").allTextContents(),
                         [experiment.title, experiment.task], experiment.title);
        const lookFor = region.getByRole("button", { name: texts.lookForButton });
        assert.equal(await lookFor.getAttribute("aria-expanded"), "false");
        await lookFor.tap();
        assert.equal(await lookFor.getAttribute("aria-expanded"), "true");
        assert.equal(await region.getByText(experiment.lookFor, { exact: true }).isVisible(), true);
    }
    assert.deepEqual(await accessibilityViolations(page), []);
    await choose(page, menuName, itemWords("Versuche1"));
    assert.deepEqual(await accessibilityViolations(page), []);
});

// The worksheet on paper: one A4 page whose QR code leads to the link and which holds the task,
// with the run where it comes out the same every time and the chart's frame where it does not.
const worksheets = [
    ["no drift, the run", roundTrips[1][1]],
    ["drift and a Versuchsreihe, the frame", roundTrips[2][1]],
];
for (const [name, wanted] of worksheets) {
    const { fragment, setup } = linked(wanted);
    await withPage(ipadViewports[0], async ({ page }) => {
        console.log(`Worksheet: ${name}`);
        const link = page.url();
        assert.equal(await page.locator("#worksheet").isVisible(), false, "on paper only");
        await choose(page, menuName, itemWords("Arbeitsblatt1"));
        assert.equal(await page.evaluate(() => window.printed), 1);
        await page.emulateMedia({ media: "print" });
        const pdf = saved("worksheet.pdf", await page.pdf({ format: "A4" }));
        assert.match(execFileSync("pdfinfo", [pdf], { encoding: "utf8" }), /^Pages:\s+1$/m, name);
        execFileSync("pdftoppm", ["-r", "150", "-png", "-singlefile", pdf, join(scratch, "worksheet")]);
        assert.equal(qrTexts(join(scratch, "worksheet.png")), link, name);
        const words = execFileSync("pdftotext", [pdf, "-"], { encoding: "utf8" }).replace(/\s+/g, " ");
        assert.ok(words.includes(setup.task.replace(/\s+/g, " ")), `${name}: the task is on the sheet`);
        // The chart in its rectangle, in the desktop's layout.
        const view = { kind: setup.chart, mode: setup.mode, gridLines: true, textSize: 0 };
        const chart = core.worksheetLayout(setup, link, "").chartShowsRun
            ? core.chartSvg(view, setup.values, core.computeRun(setup.values, false, new core.DriftDraws(1)),
                            core.defaultChartStyle())
            : core.chartFrameSvg(view, setup.values, core.defaultChartStyle());
        assert.equal(...await page.evaluate((chart) => [
            document.querySelector("#worksheet svg > svg:last-child").innerHTML,
            document.importNode(new DOMParser().parseFromString(chart, "image/svg+xml").documentElement, true)
                .innerHTML], chart), name);
    }, { fragment, initScript: "window.print = () => { window.printed = (window.printed ?? 0) + 1; };" });
}
rmSync(scratch, { recursive: true });
console.log("The hand-out: links, QR codes, guided experiments and the worksheet.");

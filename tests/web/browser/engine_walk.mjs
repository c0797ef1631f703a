// One walk through the page for every browser engine, against the adapter that an engine's
// module gives (firefox_engine.mjs, webkit_engine.mjs): start-up, the menus by click and keys,
// a run without drift from the start-value dialog with its chart and tables, the downloads of
// chart, tables, start values and chart style byte for byte the core's, files opened, the
// chart style dialog, a small seeded Versuchsreihe and the closing question. The core in Node
// gives every text and byte expected; the walk throws at the first difference.
import assert from "node:assert/strict";

// The status line as the page shows `values` in `mode`: each named value an item.
const statusLine = (core, values, mode) =>
    core.statusValues(values, mode).map(({ name, value }) => `${name} ${value}`);

// Functions the page-side sources below may call: the open dialog of a title, an element of a
// text or name within a root.
const pageHelpers = `
    const openDialog = (title) => [...document.querySelectorAll("dialog[open]")].find((dialog) =>
        document.getElementById(dialog.getAttribute("aria-labelledby"))?.textContent === title) ?? null;
    const named = (root, selector, name) => [...root.querySelectorAll(selector)].find((element) =>
        element.getAttribute("aria-label") === name || element.textContent === name ||
        element.labels?.[0]?.textContent.trim() === name) ?? null;
`;

// The source of `fn` (a function written here, run in the page) with the helpers at hand.
const inPage = (fn) => `(...args) => { ${pageHelpers} return (${fn})(...args); }`;

// The bytes of a download are those expected (bytes, or a text as UTF-8), shown one character
// a byte where they differ.
const assertSameBytes = (actual, expected, message) =>
    assert.equal(Buffer.from(actual).toString("latin1"), Buffer.from(expected).toString("latin1"), message);

// Width and height of a PNG, from its header.
function pngSize(bytes) {
    assert.deepEqual(bytes.slice(1, 4), [..."PNG"].map((c) => c.charCodeAt(0)));
    const header = Buffer.from(bytes.slice(16, 24));
    return [header.readUInt32BE(0), header.readUInt32BE(4)];
}

const svgSize = (svg) =>
    ["width", "height"].map((name) => Number(svg.match(new RegExp(` ${name}="(\\d+)"`))[1]));

// The page's interactions, through the engine's few methods.
function pageOf(engine, core) {
    const pictureMenu = core.exportTexts().pictureMenuButton;
    const run = (fn, ...args) => engine.evaluate(inPage(fn), ...args);
    const waitUntil = (fn, ...args) => engine.waitFor(inPage(fn), ...args);

    // Clicks the element that `find` returns in the page, as a pointer does.
    async function clickFound(find, ...args) {
        const found = await run(`(...args) => {
            for (const marked of document.querySelectorAll("[data-walk-target]"))
                marked.removeAttribute("data-walk-target");
            const element = (${find})(...args);
            element?.setAttribute("data-walk-target", "");
            return element !== null;
        }`, ...args);
        assert.ok(found, `nothing to click for ${find} ${JSON.stringify(args)}`);
        await engine.click("[data-walk-target]");
    }

    // The page hands a download to an anchor's click on a blob address: the blob and the
    // anchor's name are kept here, in every engine alike, and no file reaches the disk.
    const keepDownloads = () => run(() => {
        if (window.walkDownloads)
            return;
        window.walkDownloads = [];
        const blobs = new Map();
        const createObjectURL = URL.createObjectURL;
        URL.createObjectURL = (object) => {
            const address = createObjectURL.call(URL, object);
            blobs.set(address, object);
            return address;
        };
        const click = HTMLAnchorElement.prototype.click;
        HTMLAnchorElement.prototype.click = function () {
            if (!this.download || !blobs.has(this.href))
                return click.call(this);
            window.walkDownloads.push({ name: this.download, blob: blobs.get(this.href) });
        };
    });

    // The name and bytes of the download that `save` starts.
    async function download(save) {
        await keepDownloads();
        const before = await run(() => window.walkDownloads.length);
        await save();
        await waitUntil((count) => window.walkDownloads.length > count, before);
        return run(async (at) => {
            const { name, blob } = window.walkDownloads[at];
            return { name, bytes: [...new Uint8Array(await blob.arrayBuffer())] };
        }, before);
    }

    // A headless browser has no file picker to show and may cancel the page's at once (Firefox
    // does): the page's input that asks for a file stays without a picker, and the engine hands
    // it the file as a picker would.
    const keepPickersShut = () => run(() => {
        if (window.walkKeepsPickersShut)
            return;
        window.walkKeepsPickersShut = true;
        const click = HTMLInputElement.prototype.click;
        HTMLInputElement.prototype.click = function () {
            if (this.type !== "file")
                return click.call(this);
        };
    });

    // Gives the file to the picker that `open` asks for.
    async function pickFile(open, name, bytes) {
        await keepPickersShut();
        await open();
        await waitUntil(() => document.querySelector("input[type=file]") !== null);
        await engine.upload("input[type=file]", name, bytes);
    }

    // What of the page in sight is cut or lies on something else: text that runs off the side or
    // out of its box, and controls that overlap. Only the open dialog counts while one is open.
    const layoutFaults = () => run(() => {
        const layer = document.querySelector("dialog[open]") ?? document.body;
        const shown = (element) => {
            const box = element.getBoundingClientRect();
            // A text kept for screen readers alone is a pixel wide; a closed fold's content keeps
            // its boxes in some engines.
            return box.width > 1 && box.height > 1 && getComputedStyle(element).visibility !== "hidden" &&
                   !element.closest("details:not([open]) > :not(summary)");
        };
        const describe = (element) => `${element.localName} "${(element.textContent ||
            element.getAttribute("aria-label") || element.value || "").trim().slice(0, 40)}"`;
        const faults = [];
        const texts = [...layer.querySelectorAll(
            "button, label, legend, h1, h2, h3, p, th, td, output, [role=menuitem], [role=status] li")];
        for (const element of texts.filter(shown)) {
            const box = element.getBoundingClientRect();
            if (box.left < -0.5 || box.right > innerWidth + 0.5)
                faults.push(`${describe(element)} runs off the side`);
            if (element.scrollWidth > element.clientWidth + 1 && getComputedStyle(element).overflowX !== "visible")
                faults.push(`${describe(element)} is cut`);
        }
        const controls = [...layer.querySelectorAll("button, input, select, textarea")].filter(shown);
        for (const [i, first] of controls.entries())
            for (const second of controls.slice(i + 1)) {
                const a = first.getBoundingClientRect();
                const b = second.getBoundingClientRect();
                const overlap = Math.min(a.right, b.right) - Math.max(a.left, b.left) > 1 &&
                                Math.min(a.bottom, b.bottom) - Math.max(a.top, b.top) > 1;
                if (overlap && !first.contains(second) && !second.contains(first))
                    faults.push(`${describe(first)} overlaps ${describe(second)}`);
            }
        return faults;
    });

    const shownPanels = () => [...document.querySelectorAll("#status li")].map((item) => item.textContent);

    return {
        run, waitUntil, clickFound, download, pickFile, layoutFaults,
        statusTexts: () => run(shownPanels),
        // The status line's panels come a moment after the dialog that changes them has closed.
        waitForStatusTexts: (panels) => waitUntil(`(panels) => JSON.stringify((${shownPanels})()) === panels`,
                                                  JSON.stringify(panels)),
        caption: () => run(() => document.querySelector("title").textContent),
        pictureDescription: () => run(() => document.getElementById("picture").getAttribute("aria-label")),
        // The size and text size the core lays the picture's chart out for.
        pictureLayout: () => run(() => {
            const picture = document.getElementById("picture");
            return { pictureWidth: picture.clientWidth, pictureHeight: picture.clientHeight,
                     textSize: parseFloat(getComputedStyle(picture).getPropertyValue("--chart-text")) };
        }),
        // The SVG document as this engine's parser writes it back.
        asParsed: (svg) => run((text) => {
            const holder = document.createElement("div");
            holder.innerHTML = text;
            return holder.innerHTML;
        }, svg),
        waitForDialog: (title) => waitUntil((title) => openDialog(title) !== null, title),
        waitForNoDialog: () => waitUntil(() => document.querySelector("dialog[open]") === null),
        clickInDialog: (title, selector, name) => clickFound(
            (title, selector, name) => named(openDialog(title), selector, name), title, selector, name),
        openMenus: () => run(() => [...document.querySelectorAll("[role=menu]")].filter((menu) => !menu.hidden)
            .map((menu) => menu.getAttribute("aria-label"))),
        menuWords: (caption) => run((caption) => [...document.querySelectorAll(
            `[role=menu][aria-label="${caption}"] .menu-words`)].map((words) => words.textContent), caption),
        focusedWords: () => run(() => document.activeElement.querySelector(".menu-words")?.textContent ?? null),
        // Clicks the menu bar's menu, then its item, both by their names.
        async choose(menu, item) {
            await engine.click(`[role=menubar] [data-name="${menu}"]`);
            await engine.click(`[role=menubar] [data-name="${item}"]`);
        },
        // Clicks the picture's menu button, then its item of that name.
        async choosePictureMenu(item) {
            await engine.click(`button[aria-label="${pictureMenu}"]`);
            await engine.click(`[role=menu][aria-label="${pictureMenu}"] [data-name="${item}"]`);
        },
        // Clears the field of that label in the dialog and types `text` into it.
        async typeInto(title, label, text) {
            await run((title, label) => {
                const field = named(openDialog(title), "input", label);
                field.value = "";
                field.focus();
            }, title, label);
            for (const key of text)
                await engine.press(key);
        },
    };
}

// The menu bar's menus as the core has them: each with its items' words.
function menuTree(core) {
    const menus = [];
    for (const entry of core.pageMenuEntries()) {
        if (entry.kind === "menu")
            menus.push({ name: entry.name, caption: entry.caption, items: [] });
        else if (entry.kind !== "separator")
            menus.at(-1).items.push(entry.words);
    }
    return menus;
}

async function startsUp(page, core) {
    const texts = core.mainWindowTexts();
    assert.equal(await page.caption(), texts.startCaption);
    assert.deepEqual(await page.statusTexts(),
                     statusLine(core, core.defaultStartValues(), core.InheritanceMode.DominantRecessive));
    assert.match(await page.pictureDescription(), /Allel/, "the page opens on a drawn run");
}

// Every menu opens by a click with the core's items, Esc closes it alone; by keys the arrows
// move down into a menu and across to the next.
async function menusOpen(engine, page, core) {
    const menus = menuTree(core);
    for (const menu of menus) {
        await engine.click(`[role=menubar] [data-name="${menu.name}"]`);
        assert.deepEqual(await page.openMenus(), [menu.caption]);
        assert.deepEqual(await page.menuWords(menu.caption), menu.items);
        await engine.press("Escape");
        assert.deepEqual(await page.openMenus(), [], menu.caption);
        assert.equal(await page.run(() => document.querySelector("dialog[open]")), null,
                     "Esc in a menu asks nothing");
    }
    await page.run(() => document.querySelector("[role=menubar] [role=menuitem]").focus());
    await engine.press("ArrowDown");
    assert.equal(await page.focusedWords(), menus[0].items[0]);
    await engine.press("ArrowRight");
    assert.equal(await page.focusedWords(), menus[1].items[0]);
    await engine.press("Escape");
    assert.deepEqual(await page.openMenus(), []);
}

// F10, the generations bar moved by keys, drift unticked, OK: the run the core computes without
// drift, in the status line, the chart on the picture and its SVG download.
async function runsWithoutDrift(engine, page, core) {
    const texts = core.startValueDialogTexts();
    const mode = core.InheritanceMode.DominantRecessive;
    await engine.press("F10");
    await page.waitForDialog(texts.title);
    const generationsBar = core.startValueBarRows(mode)[core.StartValueBar.Generations.value].caption;
    await page.run((title, label) => named(openDialog(title), "input[type=range]", label).focus(),
                   texts.title, generationsBar);
    await engine.press("ArrowRight");
    await engine.press("PageUp");
    await page.clickInDialog(texts.title, "input[type=checkbox]", texts.driftSwitch);
    assert.equal(await page.run((title) => openDialog(title).querySelector("input[type=checkbox]").checked,
                                texts.title), false);
    await page.clickInDialog(texts.title, "button", texts.confirm);
    await page.waitForNoDialog();
    const values = { ...core.defaultStartValues(), generationCount: 61, driftEnabled: false };
    await page.waitForStatusTexts(statusLine(core, values, mode));

    const history = core.computeRun(values, false, new core.DriftDraws(1));
    const desktopView = { kind: core.ChartKind.Allele, mode, gridLines: true, driftFreeShown: false };
    const chartSvg = core.chartSvg({ ...desktopView, ...await page.pictureLayout() }, values, history,
                                   core.defaultChartStyle());
    // A chart leaves the page as the desktop's picture of it.
    const exportedSvg = core.chartSvg(desktopView, values, history, core.defaultChartStyle());
    await engine.click("#picture");
    assert.equal(await page.run(() => document.getElementById("picture").innerHTML),
                 await page.asParsed(chartSvg));
    assert.equal(await page.pictureDescription(),
                 core.chartDescription(values, mode, history, core.ChartKind.Allele));
    return { values, mode, history, chartSvg, exportedSvg };
}

// Both tables with the core's headings and generations, saved as CSV byte for byte the core's
// in the browser's language.
async function tablesSave(engine, page, core, run, decimalSign) {
    const windowTexts = core.mainWindowTexts();
    const exportTexts = core.exportTexts();
    const buttons = Object.fromEntries(core.toolButtons().map((button) => [button.name, button.hint]));
    for (const [kind, button, title, heading] of [
        [core.TableKind.Allele, "SpeedButton4", windowTexts.alleleTableTitle, core.alleleTableHeading()],
        [core.TableKind.Genotype, "SpeedButton5", windowTexts.genotypeTableTitle,
         core.genotypeTableHeading(run.mode)]]) {
        await engine.click(`[role=toolbar] [aria-label="${buttons[button]}"]`);
        await page.waitForDialog(title);
        assert.equal(await page.run((title) => openDialog(title).querySelector("th").textContent, title),
                     heading);
        assert.equal(await page.run((title) => openDialog(title).querySelectorAll("tbody tr").length, title),
                     run.values.generationCount);
        await page.clickInDialog(title, "button", exportTexts.tableMenuButton);
        const csv = await page.download(() => engine.click("dialog[open] [data-name=SaveTableCsv]"));
        assert.equal(csv.name, core.exportFileName(title, "csv"));
        assertSameBytes(csv.bytes, core.tableCsvText(kind, run.values, run.history, run.mode, decimalSign),
                        title);
        await page.clickInDialog(title, "button", windowTexts.tableCloseButton);
        await page.waitForNoDialog();
    }
}

// The picture's menu saves the chart as the core's SVG and as a PNG of at least twice its pixels.
async function pictureSaves(engine, page, core, run) {
    const texts = core.exportTexts();
    const svg = await page.download(() => page.choosePictureMenu("SaveChartSvg"));
    assert.equal(svg.name, `${texts.chartFileFallback}.svg`);
    assertSameBytes(svg.bytes, run.exportedSvg);
    const png = await page.download(() => page.choosePictureMenu("SaveChartPng"));
    assert.equal(png.name, `${texts.chartFileFallback}.png`);
    const scale = Math.max(2, Math.ceil(await page.run(() => window.devicePixelRatio)));
    assert.deepEqual(pngSize(png.bytes), svgSize(run.exportedSvg).map((length) => scale * length));
}

// The Versuchsreihe from the picture's menu: a small seeded run on the main window's values,
// its progress to the end, its heading and CSV the core's.
async function experimentRuns(engine, page, core, run, decimalSign, look) {
    const texts = core.experimentTexts();
    const form = { populationCount: 20, generations: 40, wrightFisher: true, seed: "7", migration: 0,
                   bottleneck: null };
    const expected = core.runExperimentReport(run.values, run.mode, core.defaultChartStyle(), form,
                                              decimalSign, () => {});
    await page.choosePictureMenu("Versuchsreihe1");
    await page.waitForDialog(texts.title);
    await page.typeInto(texts.title, texts.populationCountLabel, String(form.populationCount));
    await page.typeInto(texts.title, texts.generationsLabel, String(form.generations));
    await page.typeInto(texts.title, texts.seedLabel, form.seed);
    await page.clickInDialog(texts.title, "button", texts.startButton);
    await page.waitUntil((title, heading) => openDialog(title).querySelector("[role=status]").textContent ===
        heading, texts.title, expected.heading);
    assert.deepEqual(await page.run((title) => {
        const progress = openDialog(title).querySelector("progress");
        return [progress.value, progress.max];
    }, texts.title), [form.populationCount, form.populationCount]);
    await look("versuchsreihe");
    const csv = await page.download(() => page.clickInDialog(texts.title, "button", texts.csvButton));
    assert.equal(csv.name, core.exportFileName(texts.suggestedFile, "csv"));
    assertSameBytes(csv.bytes, expected.csv);
    await page.clickInDialog(texts.title, "button", texts.closeButton);
    await page.waitForNoDialog();
}

// F2 saves the start values as the core writes them; F3 opens a file with other values and mode.
async function startValueFiles(engine, page, core, run) {
    const texts = core.mainWindowTexts();
    const saved = await page.download(() => engine.press("F2"));
    assert.equal(saved.name, texts.startValueDownloadName);
    assertSameBytes(saved.bytes, core.startValueFile(run.values, run.mode));
    assert.equal(await page.caption(), core.startValueFileCaption(texts.startValueDownloadName));

    const other = { ...core.defaultStartValues(), populationSize: 250, generationCount: 120,
                    initialFrequency: 0.3, fitnessBB: 80, selectionStart: 5 };
    const mode = core.InheritanceMode.Intermediate;
    const file = core.startValueFile(other, mode);
    await page.pickFile(() => engine.press("F3"), "Versuch 1.zgp", file);
    const caption = core.startValueFileCaption("Versuch 1.zgp");
    await page.waitUntil((caption) => document.querySelector("title").textContent === caption, caption);
    // The file's values under the drift switch of the run before.
    assert.deepEqual(await page.statusTexts(),
                     statusLine(core, core.readStartValueFile(file, run.values).values, mode));
}

// The chart style dialog: a width raised by its button and OK; the style saved as the core
// writes it; a style file opened draws the chart in its colours.
async function chartStyles(engine, page, core) {
    const texts = core.styleDialogTexts();
    await page.choose("Einstellungen1", "Schaubilder1");
    await page.waitForDialog(texts.title);
    let style = core.defaultChartStyle();
    for (let i = 0; i < 2; ++i) {
        await page.clickFound((title, up) =>
            named(openDialog(title).querySelector(".style-width"), "button", up), texts.title, texts.widthUp);
        style = core.withRaisedRowWidth(style, 0);
    }
    assert.equal(await page.run((title) => openDialog(title).querySelector(".style-width-value").textContent,
                                texts.title), String(core.styleRowWidth(style, 0)));
    await page.clickInDialog(texts.title, "button", texts.ok);
    await page.waitForNoDialog();

    const saved = await page.download(() => page.choose("Einstellungen1", "Speichern1"));
    assert.equal(saved.name, core.mainWindowTexts().chartStyleDownloadName);
    assertSameBytes(saved.bytes, core.chartStyleFile(style));

    const blue = { ...style, colorA: 0xff8000 }; // 0x00BBGGRR: #0080ff
    await page.pickFile(() => page.choose("Einstellungen1", "Laden1"), "blau.cfg", core.chartStyleFile(blue));
    await page.waitUntil(() => document.querySelector("#picture svg [stroke='#0080ff']") !== null);
}

// Esc asks before the program ends, in the core's words; "Nein" keeps the page as it was.
async function closingQuestion(engine, page, core) {
    const texts = core.mainWindowTexts();
    const caption = await page.caption();
    const panels = await page.statusTexts();
    await engine.press("Escape");
    await page.waitUntil(() => document.querySelector("dialog[open][role=alertdialog]") !== null);
    assert.deepEqual(await page.run(() => {
        const box = document.querySelector("dialog[open][role=alertdialog]");
        return [document.getElementById(box.getAttribute("aria-labelledby")).textContent,
                box.querySelector(".message-text").textContent,
                [...box.querySelectorAll("button")].map((button) => button.textContent)];
    }), [texts.endingTitle, texts.endingQuestion, [texts.endingYes, texts.endingNo]]);
    await page.clickInDialog(texts.endingTitle, "button", texts.endingNo);
    await page.waitForNoDialog();
    assert.equal(await page.caption(), caption);
    assert.deepEqual(await page.statusTexts(), panels);
}

// A lesson's link opened into the page sets its start values and mode.
async function opensLink(page, core) {
    const setup = { values: { ...core.defaultStartValues(), populationSize: 400, driftEnabled: false },
                    mode: core.InheritanceMode.Intermediate, chart: core.ChartKind.Genotype,
                    experiment: null, task: "" };
    await page.run((hash) => { location.hash = hash; }, core.setupLinkFragment(setup));
    await page.waitForStatusTexts(statusLine(core, setup.values, setup.mode));
}

// Walks the page that `engine` has open, at its start, in the browser's language. After a run
// and at the Versuchsreihe's result nothing may be cut or overlap; with `screenshots`, a folder,
// the engine keeps a picture of each there.
export async function walk(engine, core, { screenshots } = {}) {
    const page = pageOf(engine, core);
    const look = async (sight) => {
        assert.deepEqual(await page.layoutFaults(), [], `${sight} in ${engine.name}`);
        if (screenshots)
            await engine.screenshot(`${screenshots}/${engine.name}-${sight}.png`);
    };
    const language = await page.run(() => navigator.language);
    const decimalSign = new Intl.NumberFormat(language).formatToParts(0.5)
        .find((part) => part.type === "decimal").value;
    await startsUp(page, core);
    await menusOpen(engine, page, core);
    const run = await runsWithoutDrift(engine, page, core);
    await look("run");
    await tablesSave(engine, page, core, run, decimalSign);
    await pictureSaves(engine, page, core, run);
    await experimentRuns(engine, page, core, run, decimalSign, look);
    await startValueFiles(engine, page, core, run);
    await chartStyles(engine, page, core);
    await closingQuestion(engine, page, core);
    await opensLink(page, core);
}

// The main window in the page at both iPad sizes: start-up on a drawn run, the menus by touch
// and keys, start-value and chart style files in and out, the charts and tables of a loaded run,
// F9, F11 and Esc, and no accessibility violation.
// Usage: node main_window_test.mjs build-web/zygora.html build-web/zygora_core.js
import assert from "node:assert/strict";
import { accessibilityViolations, choose, core, download, expectedStatusLine, ipadViewports, menuItem,
         pickFile, runWithoutDrift, saveAndCopyAlleleTable, statusTexts, withPage } from "./page_session.mjs";

const texts = core.mainWindowTexts();
const { DominantRecessive, Intermediate } = core.InheritanceMode;
const standard = core.defaultStartValues();
const loaded = { ...standard, populationSize: 250, generationCount: 120, initialFrequency: 0.3,
                 fitnessBB: 80, selectionStart: 5 };
const loadedFile = core.startValueFile(loaded, Intermediate);

const tool = (page, hint) => page.getByRole("toolbar").getByRole("button", { name: hint });
// Waits until the tool button is enabled or not: the page sets it once a dialog's close is through.
const toolEnabled = async (page, hint, enabled) => page.waitForFunction(
    ([button, disabled]) => button.getAttribute("aria-disabled") === disabled,
    [await tool(page, hint).elementHandle(), String(!enabled)]);
// The caption as set, with its blanks; document.title trims them.
const caption = (page) => page.locator("title").textContent();
const pictureDescription = (page) => page.locator("#picture").getAttribute("aria-label");

const chooseChecked = (page, menu, entry) => choose(page, menu, entry, "menuitemcheckbox");

async function loadRun(page) {
    await pickFile(page, () => page.keyboard.press("F3"), "Versuch 1.zgp", loadedFile);
    await page.waitForFunction(() => document.title.includes("Versuch"));
}

for (const viewport of ipadViewports) {
    await withPage(viewport, async ({ page }) => {
        console.log(`At ${viewport.width} x ${viewport.height}`);
        // Start-up: a run of the standard values drawn at once, its commands enabled.
        assert.equal(await caption(page), texts.startCaption);
        assert.deepEqual(await statusTexts(page), expectedStatusLine(standard, DominantRecessive));
        assert.match(await pictureDescription(page), /Allel/);
        for (const hint of ["Startwerte speichern", "Tabelle rel. Allelfrequenzen", "Neue Berechnung"])
            assert.equal(await tool(page, hint).getAttribute("aria-disabled"), "false", hint);
        assert.deepEqual(await accessibilityViolations(page), []);

        // F2 saves the standard values, byte for byte the desktop's file.
        const saved = await download(page, () => page.keyboard.press("F2"));
        assert.equal(saved.name, texts.startValueDownloadName);
        assert.deepEqual(saved.bytes, core.startValueFile(standard, DominantRecessive));
        assert.equal(await caption(page), core.startValueFileCaption(texts.startValueDownloadName));

        // A file with a wrong mark or too short is refused with the desktop's words.
        for (const [bytes, title, text] of [
            [new Uint8Array(44), texts.wrongStartValueFileTitle, texts.wrongStartValueFile],
            [loadedFile.slice(0, 20), texts.fileErrorTitle,
             core.readStartValueFile(loadedFile.slice(0, 20), standard).message]]) {
            await pickFile(page, () => tool(page, "Startwerte laden").tap(), "kaputt.zgp", bytes);
            const box = page.getByRole("alertdialog", { name: title });
            assert.equal(await box.locator(".message-text").textContent(), text);
            await page.keyboard.press("Escape");
            await box.waitFor({ state: "detached" });
        }
        assert.deepEqual(await statusTexts(page), expectedStatusLine(standard, DominantRecessive));

        // Loading a file: its values and mode, its name in the caption, a cleared picture, the
        // result commands enabled; a tap draws the allele chart, a double tap the genotype chart.
        await loadRun(page);
        await toolEnabled(page, "Neue Berechnung", true);
        assert.equal(await caption(page), "  Versuch 1.zgp  -  Zygora");
        assert.deepEqual(await statusTexts(page), expectedStatusLine(loaded, Intermediate));
        assert.equal(await pictureDescription(page), texts.clearedPicture);
        assert.equal(await chooseCheckedState(page, "Erbgang", "Intermediär AA, AB, BB"), "true");
        await page.locator("#picture").tap();
        const alleleDescription = await pictureDescription(page);
        assert.match(alleleDescription, /Allel/);
        assert.ok(await page.locator("#picture svg polyline").count() >= 2);
        const box = await page.locator("#picture").boundingBox();
        const centre = [box.x + box.width / 2, box.y + box.height / 2];
        await page.waitForTimeout(800); // the single tap before is no longer part of a series
        await page.touchscreen.tap(...centre);
        await page.touchscreen.tap(...centre);
        assert.match(await pictureDescription(page), /Genotyp/, "a double tap draws the genotype chart");
        await page.locator("#picture").tap();
        assert.equal(await pictureDescription(page), alleleDescription);
        await page.locator("#picture").dblclick();
        assert.match(await pictureDescription(page), /Genotyp/);
        await page.getByRole("button", { name: "Allelfrequenzen", exact: true }).tap();
        assert.equal(await page.getByRole("button", { name: "Allelfrequenzen", exact: true })
                         .getAttribute("aria-pressed"), "true");

        // Tables: the run's generations with the core's heading; Esc closes.
        await choose(page, "Tabellen", "Genotypfrequenzen");
        const table = page.getByRole("dialog", { name: texts.genotypeTableTitle });
        assert.equal(await table.getByRole("columnheader").textContent(),
                     core.genotypeTableHeading(Intermediate));
        const generations = (await table.locator("tbody tr").allTextContents()).map((l) => parseInt(l, 10));
        assert.deepEqual(generations, Array.from({ length: loaded.generationCount }, (_, i) => i + 1));
        assert.deepEqual(await accessibilityViolations(page), []);
        await page.keyboard.press("Escape");
        await table.waitFor({ state: "detached" });
        const csv = await saveAndCopyAlleleTable(page);
        assert.equal(csv.name, core.exportFileName("Versuch 1.zgp", "csv"), "offered under the loaded file's name");

        // The menus by keys: F10's menu is reached with the arrows, and Esc in a menu closes only it.
        await menuItem(page, "Datei").focus();
        await page.keyboard.press("ArrowDown");
        assert.equal(await page.evaluate(() => document.activeElement.querySelector(".menu-words").textContent),
                     "Startwerte Laden ...");
        assert.deepEqual(await accessibilityViolations(page), []);
        await page.keyboard.press("ArrowRight");
        assert.equal(await page.evaluate(() => document.activeElement.querySelector(".menu-words").textContent),
                     "Eingabe ...");
        await page.keyboard.press("Escape");
        assert.equal(await page.getByRole("menu").count(), 0);
        assert.equal(await page.getByRole("alertdialog").count(), 0);

        // Grid lines and tool bar switch off and on again.
        const gridded = await page.locator("#picture").innerHTML();
        await chooseChecked(page, "Einstellungen", "Hilfslinien");
        assert.notEqual(await page.locator("#picture").innerHTML(), gridded);
        await chooseChecked(page, "Einstellungen", "Hilfslinien");
        await chooseChecked(page, "Einstellungen", "Symbolleiste");
        assert.equal(await page.getByRole("toolbar").count(), 0);
        await chooseChecked(page, "Einstellungen", "Symbolleiste");

        // Switching the mode redraws the allele chart without a new run.
        await chooseChecked(page, "Erbgang", "Dominant-rezessiv AA, Aa, aa");
        assert.deepEqual(await statusTexts(page), expectedStatusLine(loaded, DominantRecessive));
        assert.equal(await pictureDescription(page) === alleleDescription, false);

        // F9 computes anew and shows the notice for 0.7 s.
        await page.keyboard.press("F9");
        const notice = page.getByRole("status").filter({ hasText: texts.newCalculationNotice });
        assert.ok(await notice.isVisible());
        await notice.waitFor({ state: "hidden", timeout: 2000 });

        // A run without drift switches "Neue Berechnung" and F9 off; drift allowed again, on.
        await runWithoutDrift(page);
        await toolEnabled(page, "Neue Berechnung", false);
        await page.keyboard.press("F9");
        assert.equal(await notice.isVisible(), false);
        await page.keyboard.press("F10");
        const startValues = page.getByRole("dialog", { name: core.startValueDialogTexts().title });
        await startValues.getByRole("checkbox", { name: core.startValueDialogTexts().driftSwitch }).setChecked(true);
        await page.keyboard.press("Enter");
        await startValues.waitFor({ state: "hidden" });
        await toolEnabled(page, "Neue Berechnung", true);

        // Chart style files: saved as the desktop writes them; a loaded style draws the chart in
        // its colours; a name not ending in ".cfg" is passed over without a word.
        const style = await download(page, () => choose(page, "Einstellungen", "Speichern ..."));
        assert.deepEqual(style.bytes, core.chartStyleFile(core.defaultChartStyle()));
        const blue = { ...core.defaultChartStyle(), colorA: 0xff8000 }; // 0x00BBGGRR: #0080ff
        await pickFile(page, () => choose(page, "Einstellungen", "Laden ..."), "blau.CFG",
                       core.chartStyleFile(blue));
        assert.equal(await page.locator("#picture svg [stroke='#0080ff']").count(), 0);
        await pickFile(page, () => choose(page, "Einstellungen", "Laden ..."), "blau.cfg",
                       core.chartStyleFile(blue));
        await page.locator("#picture svg [stroke='#0080ff']").first().waitFor({ state: "attached" });

        // A start-value file dropped onto the page loads as one picked, even with a megabyte
        // behind its record: the page reads no more of a file than its load looks at.
        const drop = (name, bytes, tail = 0) => page.evaluate(([name, bytes, tail]) => {
            const transfer = new DataTransfer();
            transfer.items.add(new File([new Uint8Array(bytes), new Uint8Array(tail)], name));
            document.body.dispatchEvent(new DragEvent("drop", { dataTransfer: transfer, bubbles: true }));
        }, [name, [...bytes], tail]);
        await page.evaluate(() => {
            window.bytesRead = [];
            const read = Blob.prototype.arrayBuffer;
            Blob.prototype.arrayBuffer = function () {
                window.bytesRead.push(this.size);
                return read.call(this);
            };
        });
        await drop("Abgelegt.zgp", core.startValueFile(standard, DominantRecessive), 1 << 20);
        await page.waitForFunction(() => document.title.includes("Abgelegt"));
        assert.deepEqual(await statusTexts(page), expectedStatusLine(standard, DominantRecessive));
        assert.ok(Math.max(...await page.evaluate(() => window.bytesRead)) <= 53);

        // A dropped file without extension is a chart style only as its dialog can make it; 52
        // other bytes are the wrong file, as the desktop says of them too.
        const green = { ...core.defaultChartStyle(), colorA: 0x00ff00 };
        await drop("Stil", core.chartStyleFile(green));
        await page.locator("#picture svg [stroke='#00ff00']").first().waitFor({ state: "attached" });
        const violet = { ...green, colorB: 0xff00ff };
        await drop("Violett.cfg", core.chartStyleFile(violet));
        await page.locator("#picture svg [stroke='#ff00ff']").first().waitFor({ state: "attached" });
        const noise = Array.from({ length: 52 }, (_, i) => (i * 151 + 17) % 256);
        await drop("Rauschen", noise);
        const refusal = page.getByRole("alertdialog", { name: texts.wrongStartValueFileTitle });
        assert.equal(await refusal.locator(".message-text").textContent(), texts.wrongStartValueFile);
        await refusal.getByRole("button").tap();
        assert.deepEqual(await statusTexts(page), expectedStatusLine(standard, DominantRecessive));
        assert.ok(await page.locator("#picture svg [stroke='#00ff00']").count() > 0);

        // F11 asks first; "Nein" keeps everything, OK restores the standard values.
        await pickFile(page, () => page.keyboard.press("F3"), "Versuch 1.zgp", loadedFile);
        await page.waitForFunction(() => document.title.includes("Versuch"));
        await page.keyboard.press("F11");
        const question = page.getByRole("alertdialog", { name: texts.standardValuesTitle });
        assert.deepEqual(await question.getByRole("button").allTextContents(), ["Nein", "OK"]);
        assert.deepEqual(await accessibilityViolations(page), []);
        await question.getByRole("button", { name: "Nein" }).tap();
        assert.deepEqual(await statusTexts(page), expectedStatusLine(loaded, Intermediate));
        await choose(page, "Startwerte", "Standardparameter einstellen ..., F11");
        await question.getByRole("button", { name: "OK" }).tap();
        await page.waitForFunction((standardCaption) => document.querySelector("title").textContent ===
                                   standardCaption, texts.standardValuesCaption);
        assert.deepEqual(await statusTexts(page), expectedStatusLine(standard, Intermediate));

        // Esc asks before the program ends; "Nein" keeps it.
        await page.keyboard.press("Escape");
        const ending = page.getByRole("alertdialog", { name: texts.endingTitle });
        assert.equal(await ending.locator(".message-text").textContent(), texts.endingQuestion);
        await ending.getByRole("button", { name: texts.endingNo }).tap();
        assert.equal(await caption(page), texts.standardValuesCaption);

        const overflow = await page.evaluate(() => document.scrollingElement.scrollWidth - innerWidth);
        assert.ok(overflow <= 0, `the page runs ${overflow} px off the side`);

        // "Ende" ends the program at once: the page cannot close its tab and starts afresh.
        await Promise.all([page.waitForEvent("load"), choose(page, "Datei", "Ende, Esc")]);
        await page.locator("body[data-ready]").waitFor();
        assert.equal(await caption(page), texts.startCaption);
        assert.match(await pictureDescription(page), /Allel/);
    });
}

async function chooseCheckedState(page, menu, entry) {
    await menuItem(page, menu).tap();
    const state = await page.getByRole("menu", { name: menu })
                      .getByRole("menuitemcheckbox", { name: entry }).getAttribute("aria-checked");
    await menuItem(page, menu).tap();
    return state;
}
console.log("The main window works in the page at both iPad sizes, as on the desktop.");

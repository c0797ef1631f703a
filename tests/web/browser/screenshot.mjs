// Takes a picture of the browser edition at an iPad's size in landscape, with touch, as it opens
// on a run of the standard start values; and one of the worksheet the page prints for the guided
// experiment on selection against aa, chosen from "Versuche".
// Usage: node screenshot.mjs build-web/zygora.html docs/web-screenshot.png build-web/zygora_core.js docs/worksheet.png
import { execFileSync } from "node:child_process";
import { mkdtemp, rm, writeFile } from "node:fs/promises";
import { createRequire } from "node:module";
import { tmpdir } from "node:os";
import { join, resolve } from "node:path";
import { pathToFileURL } from "node:url";
import { chromium } from "playwright-core";

const [pagePath, picturePath, modulePath, worksheetPath] = process.argv.slice(2);
const core = await createRequire(import.meta.url)(resolve(modulePath))();
const browser = await chromium.launch({ executablePath: "/usr/bin/chromium", args: ["--no-sandbox"] });
const scratch = await mkdtemp(join(tmpdir(), "zygora-worksheet-"));
try {
    const page = await browser.newPage({ viewport: { width: 1024, height: 768 }, hasTouch: true });
    await page.goto(pathToFileURL(pagePath).href);
    await page.locator("body[data-ready]").waitFor();
    await page.locator("#picture svg polyline").first().waitFor();
    await page.screenshot({ path: picturePath });

    const experiment = core.guidedExperiments()[2];
    const sheet = await browser.newPage({ viewport: { width: 1024, height: 768 }, hasTouch: true });
    await sheet.addInitScript(() => { window.print = () => {}; });
    await sheet.goto(pathToFileURL(pagePath).href);
    await sheet.locator("body[data-ready]").waitFor();
    const lessonMenu = core.lessonMenuEntries();
    const choose = async (name) => {
        const menu = lessonMenu[0].caption;
        await sheet.getByRole("menubar").getByRole("menuitem", { name: menu, exact: true }).tap();
        await sheet.getByRole("menu", { name: menu }).getByRole("menuitem", {
            name: lessonMenu.find((entry) => entry.name === name).words, exact: true }).tap();
    };
    await choose("Versuche1");
    await sheet.getByRole("listitem").filter({ hasText: experiment.title })
        .getByRole("button", { name: core.handoutTexts().loadButton }).tap();
    await choose("Arbeitsblatt1");
    await sheet.emulateMedia({ media: "print" });
    const pdf = join(scratch, "worksheet.pdf");
    await writeFile(pdf, await sheet.pdf({ format: "A4" }));
    execFileSync("pdftoppm", ["-r", "60", "-png", "-singlefile", pdf, worksheetPath.replace(/\.png$/, "")]);
} finally {
    await browser.close();
    await rm(scratch, { recursive: true, force: true });
}
console.log(`Saved ${picturePath} and ${worksheetPath}`);

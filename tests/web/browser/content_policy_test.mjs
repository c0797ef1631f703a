// The page's content policy: the single file opened from file:// and over HTTP, and the app
// folder over HTTP, run, show a table, save it, draw the chart as PNG and run a Versuchsreihe
// without one violation of it, as a listener registered before the page's scripts hears; an
// inline script and an outside picture put into the page afterwards are refused.
// Usage: node content_policy_test.mjs build-web/zygora.html build-web/zygora_core.js
import assert from "node:assert/strict";
import path from "node:path";
import { pathToFileURL } from "node:url";
import { chromium } from "playwright-core";
import { core, download, runSmallExperiment, runWithoutDrift, saveAndCopyAlleleTable } from "./page_session.mjs";
import { serveFolder } from "./web_server.mjs";

const pagePath = process.argv[2];
const server = await serveFolder(path.dirname(pagePath));
const pictureMenuButton = core.exportTexts().pictureMenuButton;
const pngEntry = core.pictureMenuEntries().find((entry) => entry.name === "SaveChartPng").words;

function hearViolations() {
    window.violations = [];
    document.addEventListener("securitypolicyviolation", (event) =>
        window.violations.push(`${event.effectiveDirective} refused ${event.blockedURI}`));
}

async function workThePage(page) {
    await runWithoutDrift(page);
    await saveAndCopyAlleleTable(page);
    await page.getByRole("button", { name: pictureMenuButton }).tap();
    await download(page, () => page.getByRole("menu", { name: pictureMenuButton })
        .getByRole("menuitem", { name: pngEntry, exact: true }).tap());
    await runSmallExperiment(page, ".");
}

async function refusesWhatThePageDoesNotHold(page) {
    await page.evaluate(() => {
        const script = document.createElement("script");
        script.textContent = "window.injected = true;";
        document.body.append(script);
        document.body.append(Object.assign(new Image(), { src: "https://example.org/outside.png" }));
    });
    await page.waitForFunction(() => window.violations.length >= 2);
    const violations = await page.evaluate(() => window.violations);
    assert.ok(violations.some((v) => v.startsWith("script-src-elem refused inline")), violations.join("; "));
    assert.ok(violations.includes("img-src refused https://example.org/outside.png"), violations.join("; "));
    assert.equal(await page.evaluate(() => window.injected), undefined);
}

const browser = await chromium.launch({ executablePath: "/usr/bin/chromium", args: ["--no-sandbox"] });
try {
    for (const address of [pathToFileURL(pagePath).href, `${server.address}${path.basename(pagePath)}`,
                           `${server.address}app/`]) {
        console.log(address);
        const context = await browser.newContext({ viewport: { width: 1024, height: 768 }, hasTouch: true,
                                                   acceptDownloads: true });
        await context.grantPermissions(["clipboard-read", "clipboard-write"]);
        await context.addInitScript(hearViolations);
        const page = await context.newPage();
        const errors = [];
        page.on("pageerror", (error) => errors.push(error.message));
        await page.goto(address);
        await page.locator("body[data-ready]").waitFor();
        await workThePage(page);
        assert.deepEqual(await page.evaluate(() => window.violations), []);
        assert.deepEqual(errors, []);
        await refusesWhatThePageDoesNotHold(page);
        await context.close();
    }
} finally {
    await browser.close();
    server.close();
}
console.log("The page and the app folder keep to their content policy.");

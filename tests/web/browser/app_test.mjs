// The app folder from a web server, as a school's server or Moodle gives it: the page registers
// its service worker, names its manifest and icons, asks the server for nothing it lacks, and
// comes up again without a network. A new version put onto the server shows after one reload, at
// once or through the page's button that offers it.
// Usage: node app_test.mjs build-web/zygora.html build-web/zygora_core.js CMAKE SOURCE_DIR
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { mkdtemp, readFile, rm, writeFile } from "node:fs/promises";
import { tmpdir } from "node:os";
import path from "node:path";
import { chromium } from "playwright-core";
import { core, menuCount } from "./page_session.mjs";
import { serveFolder } from "./web_server.mjs";

const [pagePath, , cmake, sourceDir] = process.argv.slice(2);

// The app folder of a next version of the page, made by the build's own step from the page with a
// mark on its root element.
async function nextAppFolder(workFolder) {
    const nextPage = path.join(workFolder, "zygora.html");
    const page = await readFile(pagePath, "utf8");
    await writeFile(nextPage, page.replace('<html lang="de">', '<html lang="de" data-version="next">'));
    const appFolder = path.join(workFolder, "app");
    execFileSync(cmake, [`-DPAGE=${nextPage}`, `-DAPP_DIR=${appFolder}`,
                         `-DSOURCE_DIR=${path.join(sourceDir, "web", "app")}`,
                         `-DICON_SVG=${path.join(sourceDir, "resources", "zygora.svg")}`,
                         "-P", path.join(sourceDir, "web", "app_folder.cmake")]);
    return appFolder;
}

const workFolder = await mkdtemp(path.join(tmpdir(), "zygora-app-"));
const server = await serveFolder(path.join(path.dirname(pagePath), "app"));
const browser = await chromium.launch({ executablePath: "/usr/bin/chromium", args: ["--no-sandbox"] });
try {
    const context = await browser.newContext({ viewport: { width: 1024, height: 768 }, hasTouch: true });
    const page = await context.newPage();
    const errors = [];
    page.on("pageerror", (error) => errors.push(error.message));
    const ready = () => page.locator("body[data-ready]").waitFor();
    await page.goto(server.address);
    await ready();
    await page.evaluate(() => navigator.serviceWorker.ready);

    const manifestAddress = await page.locator("link[rel=manifest]").getAttribute("href");
    const manifest = await (await page.request.get(server.address + manifestAddress)).json();
    assert.equal(manifest.name, "Zygora");
    assert.equal(manifest.display, "standalone");
    for (const icon of manifest.icons) {
        const answer = await page.request.get(server.address + icon.src);
        assert.equal(answer.status(), 200, icon.src);
    }

    await context.setOffline(true);
    await page.reload();
    await ready();
    assert.equal(await page.getByRole("menubar").getByRole("menuitem").count(), menuCount);
    await context.setOffline(false);

    server.serve(await nextAppFolder(workFolder));
    const isNext = () => page.evaluate(() => document.documentElement.dataset.version === "next");
    await page.reload();
    await ready();
    if (!(await isNext())) {
        console.log("The first reload shows the old page: its button offers the new one");
        const offer = page.getByRole("button", { name: core.mainWindowTexts().newVersionButton });
        await offer.waitFor({ timeout: 20000 });
        await Promise.all([page.waitForEvent("load"), offer.tap()]);
        await ready();
    }
    assert.ok(await isNext(), "the new version shows");
    assert.deepEqual(server.missing, [], "addresses the server has no file for");
    assert.deepEqual(errors, []);
} finally {
    await browser.close();
    server.close();
    await rm(workFolder, { recursive: true });
}
console.log("The app folder works from a web server, again without a network, and in its next version.");

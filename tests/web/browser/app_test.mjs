// The app folder from a web server, as a school's server or Moodle gives it: the page registers
// its service worker, names its manifest and icons, and comes up again without a network.
// Usage: node app_test.mjs build-web/zygora.html build-web/zygora_core.js
import assert from "node:assert/strict";
import { readFile } from "node:fs/promises";
import { createServer } from "node:http";
import path from "node:path";
import { chromium } from "playwright-core";

const appFolder = path.join(path.dirname(process.argv[2]), "app");
const types = { ".html": "text/html", ".js": "text/javascript", ".webmanifest": "application/manifest+json",
                ".png": "image/png", ".svg": "image/svg+xml" };
const server = createServer(async (request, response) => {
    const name = new URL(request.url, "http://localhost").pathname.replace(/\/$/, "/index.html");
    try {
        const content = await readFile(path.join(appFolder, path.normalize(name)));
        response.writeHead(200, { "Content-Type": types[path.extname(name)] ?? "application/octet-stream" });
        response.end(content);
    } catch {
        response.writeHead(404).end();
    }
});
await new Promise((resolve) => server.listen(0, "127.0.0.1", resolve));
const address = `http://127.0.0.1:${server.address().port}/`;

const browser = await chromium.launch({ executablePath: "/usr/bin/chromium", args: ["--no-sandbox"] });
try {
    const context = await browser.newContext({ viewport: { width: 1024, height: 768 }, hasTouch: true });
    const page = await context.newPage();
    const errors = [];
    page.on("pageerror", (error) => errors.push(error.message));
    await page.goto(address);
    await page.locator("body[data-ready]").waitFor();
    await page.evaluate(() => navigator.serviceWorker.ready);

    const manifestAddress = await page.locator("link[rel=manifest]").getAttribute("href");
    const manifest = await (await page.request.get(address + manifestAddress)).json();
    assert.equal(manifest.name, "Zygora");
    assert.equal(manifest.display, "standalone");
    for (const icon of manifest.icons) {
        const answer = await page.request.get(address + icon.src);
        assert.equal(answer.status(), 200, icon.src);
    }

    await context.setOffline(true);
    await page.reload();
    await page.locator("body[data-ready]").waitFor();
    assert.equal(await page.getByRole("menubar").getByRole("menuitem").count(), 7);
    assert.deepEqual(errors, []);
} finally {
    await browser.close();
    server.close();
}
console.log("The app folder works from a web server and again without a network.");

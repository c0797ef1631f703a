// Takes a picture of the browser edition at an iPad's size in landscape, with touch, as it opens
// on a run of the standard start values.
// Usage: node screenshot.mjs build-web/zygora.html docs/web-screenshot.png
import { pathToFileURL } from "node:url";
import { chromium } from "playwright-core";

const [pagePath, picturePath] = process.argv.slice(2);
const browser = await chromium.launch({ executablePath: "/usr/bin/chromium", args: ["--no-sandbox"] });
try {
    const page = await browser.newPage({ viewport: { width: 1024, height: 768 }, hasTouch: true });
    await page.goto(pathToFileURL(pagePath).href);
    await page.locator("body[data-ready]").waitFor();
    await page.locator("#picture svg polyline").first().waitFor();
    await page.screenshot({ path: picturePath });
} finally {
    await browser.close();
}
console.log(`Saved ${picturePath}`);

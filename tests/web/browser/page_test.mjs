// The browser edition in Debian's Chromium, opened from file:// as from a USB stick, at an
// iPad's size in landscape and portrait: the standard run's status panels, allele table and
// chart come up, as the core gives them, nothing runs off the side, and axe-core finds no
// accessibility violation.
// Usage: node page_test.mjs build-web/zygora.html build-web/zygora_core.js
import assert from "node:assert/strict";
import { createRequire } from "node:module";
import { pathToFileURL } from "node:url";
import { chromium } from "playwright-core";

const require = createRequire(import.meta.url);
const [pagePath, modulePath] = process.argv.slice(2);
const core = await require(modulePath)();
const standard = core.defaultStartValues();

const browser = await chromium.launch({
    executablePath: "/usr/bin/chromium",
    args: ["--no-sandbox"],
});
try {
    for (const viewport of [{ width: 1024, height: 768 }, { width: 768, height: 1024 }]) {
        const context = await browser.newContext({ viewport, hasTouch: true, isMobile: true });
        const page = await context.newPage();
        const errors = [];
        page.on("pageerror", (error) => errors.push(error.message));
        await page.goto(pathToFileURL(pagePath).href);

        const panels = page.getByRole("status").getByRole("listitem");
        await panels.nth(16).waitFor();
        assert.deepEqual(await panels.allTextContents(),
                         core.statusTexts(standard, core.InheritanceMode.DominantRecessive));

        const rows = page.getByRole("table").locator("tbody tr");
        assert.equal(await rows.count(), standard.generationCount);
        assert.equal(await page.getByRole("columnheader").textContent(),
                     core.alleleTableHeading());
        const generations = (await rows.allTextContents()).map((line) => parseInt(line, 10));
        assert.deepEqual(generations,
                         Array.from({ length: standard.generationCount }, (_, i) => i + 1));

        const picture = page.locator("figure[role=img]");
        assert.match(await picture.getAttribute("aria-label"), /^\S.*Generation/);
        assert.ok(await picture.locator("svg polyline").count() >= 2, "the chart has its curves");

        const overflow = await page.evaluate(
            () => document.scrollingElement.scrollWidth - window.innerWidth);
        assert.ok(overflow <= 0, `the page runs ${overflow} px off the side`);

        await page.addScriptTag({ path: require.resolve("axe-core/axe.min.js") });
        const violations = await page.evaluate(async () => (await axe.run(document)).violations);
        assert.deepEqual(violations.map((v) => `${v.id}: ${v.help}`), []);
        assert.deepEqual(errors, []);
        await context.close();
    }
} finally {
    await browser.close();
}
console.log("The page shows the core's standard run at both iPad sizes, with no violation.");

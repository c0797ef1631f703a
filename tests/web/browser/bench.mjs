// How fast the browser edition is in Debian's Chromium on this machine: the page's size, the
// time from opening it to its first drawn run of the standard start values (F10 and Return, as
// a user starts it), and a new run with its chart drawn (F9). The median of RUNS openings and of
// RUNS new runs.
// Usage: node bench.mjs build-web/zygora.html [RUNS]
import { stat } from "node:fs/promises";
import { pathToFileURL } from "node:url";
import { chromium } from "playwright-core";

const [pagePath, runsText = "20"] = process.argv.slice(2);
const runs = Number(runsText);
const median = (values) => values.sort((a, b) => a - b)[Math.floor(values.length / 2)];

// Notes the moment the first chart of the page is painted, from the start of its navigation.
function noteFirstChart() {
    document.addEventListener("DOMContentLoaded", () => {
        const picture = document.getElementById("picture");
        const observer = new MutationObserver(() => {
            if (!picture.querySelector("polyline"))
                return;
            observer.disconnect();
            requestAnimationFrame(() => setTimeout(() => { window.firstChartAt = performance.now(); }));
        });
        observer.observe(picture, { childList: true });
    });
}

// F9 in the page, until the frame with the new chart is painted.
async function timeNewRun() {
    const start = performance.now();
    document.dispatchEvent(new KeyboardEvent("keydown", { key: "F9", bubbles: true }));
    await new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve)));
    return performance.now() - start;
}

const browser = await chromium.launch({ executablePath: "/usr/bin/chromium", args: ["--no-sandbox"] });
const loads = [];
const newRuns = [];
try {
    for (let i = 0; i < runs; ++i) {
        const page = await browser.newPage({ viewport: { width: 1024, height: 768 } });
        await page.addInitScript(noteFirstChart);
        await page.goto(pathToFileURL(pagePath).href);
        await page.locator("body[data-ready]").waitFor();
        await page.keyboard.press("F10");
        await page.keyboard.press("Enter");
        await page.waitForFunction(() => window.firstChartAt !== undefined);
        loads.push(await page.evaluate(() => window.firstChartAt));
        newRuns.push(await page.evaluate(timeNewRun));
        await page.close();
    }
} finally {
    await browser.close();
}
const size = (await stat(pagePath)).size;
console.log(`zygora.html                              ${(size / 1024).toFixed(0).padStart(6)} KB   (at most 1024 KB)`);
console.log(`opening to a drawn standard run (median) ${median(loads).toFixed(1).padStart(6)} ms   (at most 300 ms)`);
console.log(`F9, a new run drawn (median)             ${median(newRuns).toFixed(2).padStart(6)} ms   (at most 4 ms)`);

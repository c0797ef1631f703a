// How fast the browser edition is in Debian's Chromium on this machine: the page's size, the
// time from opening it until it takes input plus a run of the standard start values as a user
// starts it (F10, OK) until its chart is laid out, and a new run (F9) until its chart is laid
// out. The median of RUNS openings and of twenty new runs in each.
// Usage: node bench.mjs build-web/zygora.html [RUNS]
import { stat } from "node:fs/promises";
import { pathToFileURL } from "node:url";
import { chromium } from "playwright-core";

const [pagePath, runsText = "20"] = process.argv.slice(2);
const runs = Number(runsText);
const median = (values) => values.sort((a, b) => a - b)[Math.floor(values.length / 2)];

// Notes the moment the page is ready for input, from the start of its navigation.
function noteReady() {
    new MutationObserver(() => {
        if (document.body?.dataset.ready !== undefined)
            window.readyAt ??= performance.now();
    }).observe(document, { subtree: true, attributes: true, attributeFilter: ["data-ready"] });
}

// Commands are timed until the page's layout holds what they drew; the display paints it at its
// next frame.

// The standard run as a user starts it, F10 and OK, until its chart is laid out.
async function timeStandardRun() {
    const start = performance.now();
    document.dispatchEvent(new KeyboardEvent("keydown", { key: "F10", bubbles: true }));
    document.querySelector("dialog[open] button.default-button").click();
    await new Promise((resolve) => setTimeout(resolve));
    if (!document.querySelector("#picture polyline"))
        throw new Error("no chart after F10 and OK");
    document.getElementById("picture").getBoundingClientRect(); // laid out
    return performance.now() - start;
}

// F9 pressed once a frame, as a user presses it again and again: the time of each new run until
// its chart is laid out, after a few presses for the browser to settle.
async function timeNewRuns() {
    const times = [];
    for (let i = 0; i < 25; ++i) {
        await new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve)));
        const start = performance.now();
        document.dispatchEvent(new KeyboardEvent("keydown", { key: "F9", bubbles: true }));
        document.getElementById("picture").getBoundingClientRect(); // laid out
        times.push(performance.now() - start);
    }
    return times.slice(5);
}

const browser = await chromium.launch({ executablePath: "/usr/bin/chromium", args: ["--no-sandbox"] });
const loads = [];
const newRuns = [];
try {
    for (let i = 0; i < runs; ++i) {
        const page = await browser.newPage({ viewport: { width: 1024, height: 768 } });
        await page.addInitScript(noteReady);
        await page.goto(pathToFileURL(pagePath).href);
        await page.locator("body[data-ready]").waitFor();
        loads.push(await page.evaluate(() => window.readyAt) + await page.evaluate(timeStandardRun));
        newRuns.push(...await page.evaluate(timeNewRuns));
        await page.close();
    }
} finally {
    await browser.close();
}
const size = (await stat(pagePath)).size;
console.log(`zygora.html                              ${(size / 1024).toFixed(0).padStart(6)} KB   (at most 1024 KB)`);
console.log(`opening to a drawn standard run (median) ${median(loads).toFixed(1).padStart(6)} ms   (at most 300 ms)`);
console.log(`F9, a new run drawn (median)             ${median(newRuns).toFixed(2).padStart(6)} ms   (at most 4 ms)`);

// Debian's Chromium driven by playwright-core, behind the small interface that the page's walk
// uses in every engine (see engine_walk.mjs).
import { mkdtemp, rm } from "node:fs/promises";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { chromium } from "playwright-core";
import { fileToUpload, waitingWith, waitLimit } from "./engine_support.mjs";


// A browser in `language` with one page of 1024 x 768 CSS pixels.
export async function openEngine({ language }) {
    const browser = await chromium.launch({ executablePath: "/usr/bin/chromium", args: ["--no-sandbox"] });
    const files = await mkdtemp(join(tmpdir(), "zygora-chromium-"));
    const close = async () => {
        await browser.close();
        await rm(files, { recursive: true, force: true });
    };
    const errors = [];
    try {
        const context = await browser.newContext({ viewport: { width: 1024, height: 768 }, locale: language });
        const page = await context.newPage();
        page.on("pageerror", (error) => errors.push(`page error: ${error.message}`));
        page.on("console", (message) => {
            if (message.type() === "error")
                errors.push(`console error: ${message.text()}`);
        });
        const evaluate = (source, ...args) =>
            page.evaluate(([source, args]) => (0, eval)(`(${source})`)(...args), [source, args]);
        return {
            name: "chromium",
            async goto(url) {
                await page.goto(url);
                await page.locator("body[data-ready]").waitFor({ timeout: waitLimit });
            },
            evaluate,
            waitFor: waitingWith(evaluate),
            click: (selector) => page.locator(selector).first().click(),
            press: (key) => page.keyboard.press(key),
            async upload(selector, name, bytes) {
                const path = await fileToUpload(files, name, bytes);
                await page.locator(selector).first().setInputFiles(path);
            },
            screenshot: (path) => page.screenshot({ path }),
            errors: () => [...errors],
            close,
        };
    } catch (error) {
        await close();
        throw error;
    }
}

// Firefox ESR driven by puppeteer-core over WebDriver BiDi, behind the small interface that the
// page's walk uses in every engine (see engine_walk.mjs).
import { mkdtemp, rm } from "node:fs/promises";
import { tmpdir } from "node:os";
import { join } from "node:path";
import puppeteer from "puppeteer-core";
import { fileToUpload, waitingWith, waitLimit } from "./engine_support.mjs";

const viewport = { width: 1024, height: 768 };

// A browser in `language` (a BCP-47 tag the page reads as navigator.language) with one page of
// 1024 x 768 CSS pixels.
export async function openEngine({ language }) {
    const browser = await puppeteer.launch({
        browser: "firefox", executablePath: "/usr/bin/firefox-esr", headless: true,
        extraPrefsFirefox: { "intl.accept_languages": language },
    });
    const files = await mkdtemp(join(tmpdir(), "zygora-firefox-"));
    const close = async () => {
        await browser.close();
        await rm(files, { recursive: true, force: true });
    };
    const errors = [];
    try {
        const page = (await browser.pages())[0] ?? await browser.newPage();
        await page.setViewport(viewport);
        page.on("pageerror", (error) => errors.push(`page error: ${error.message}`));
        page.on("console", (message) => {
            if (message.type() === "error")
                errors.push(`console error: ${message.text()}`);
        });
        const evaluate = (source, ...args) =>
            page.evaluate((source, args) => (0, eval)(`(${source})`)(...args), source, args);
        const element = async (selector) => {
            const found = await page.$(selector);
            if (!found)
                throw new Error(`Nothing in the page matches ${selector}`);
            return found;
        };
        return {
            name: "firefox",
            async goto(url) {
                await page.goto(url);
                await page.waitForSelector("body[data-ready]", { timeout: waitLimit });
            },
            evaluate,
            waitFor: waitingWith(evaluate),
            click: async (selector) => (await element(selector)).click(),
            press: (key) => page.keyboard.press(key),
            async upload(selector, name, bytes) {
                const path = await fileToUpload(files, name, bytes);
                await (await element(selector)).uploadFile(path);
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

// The page in WebKitGTK: Debian's MiniBrowser driven by its WebKitWebDriver over plain W3C
// WebDriver, on an X display of its own when none is there. Each opening gets a fresh home folder,
// so that no cache, service worker or storage carries over, and the language in the driver's
// environment, which the browser passes on as navigator.language.
import { execFile, spawn } from "node:child_process";
import { mkdtemp, rm, writeFile } from "node:fs/promises";
import { createServer } from "node:net";
import { tmpdir } from "node:os";
import path from "node:path";
import { promisify } from "node:util";
import { fileToUpload, waitingWith, waitLimit } from "./engine_support.mjs";

const driverBinary = "/usr/bin/WebKitWebDriver";
const browserBinary = "/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser";
const viewport = { width: 1024, height: 768 };
const elementKey = "element-6066-11e4-a52e-4f735466cecf";

// WebDriver's code points for the keys that have a name rather than a character.
const keyCodes = {
    Backspace: "\uE003", Tab: "\uE004", Enter: "\uE007", Shift: "\uE008", Control: "\uE009",
    Alt: "\uE00A", Escape: "\uE00C", " ": "\uE00D", Space: "\uE00D", PageUp: "\uE00E",
    PageDown: "\uE00F", End: "\uE010", Home: "\uE011", ArrowLeft: "\uE012", ArrowUp: "\uE013",
    ArrowRight: "\uE014", ArrowDown: "\uE015", Delete: "\uE017", Meta: "\uE03D",
    ...Object.fromEntries(Array.from({ length: 12 },
                                     (_, i) => [`F${i + 1}`, String.fromCharCode(0xe031 + i)])),
};

// Set into each page that goto opens. It records what the page reports as an error from then on:
// uncaught errors, rejected promises nobody handles, and console.error. And it keeps a file picker
// open until upload gives it a file, as a user's picker stays open: under automation WebKit
// cancels every picker at once, and the page would drop its input before upload finds it.
const pageHooks = `() => {
    if (window.zygoraErrors)
        return;
    const errors = window.zygoraErrors = [];
    const told = (error) =>
        error instanceof Error ? \`\${error.name}: \${error.message}\` : String(error);
    addEventListener("error",
                     (event) => errors.push(event.error ? told(event.error) : event.message));
    addEventListener("unhandledrejection", (event) => errors.push(told(event.reason)));
    const consoleError = console.error;
    console.error = (...args) => {
        errors.push(args.map(String).join(" "));
        consoleError.apply(console, args);
    };
    addEventListener("cancel", (event) => {
        if (event.target instanceof HTMLInputElement && event.target.type === "file")
            event.stopImmediatePropagation();
    }, true);
}`;

const delay = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

async function freePort() {
    const server = createServer();
    await new Promise((resolve) => server.listen(0, "127.0.0.1", resolve));
    const { port } = server.address();
    await new Promise((resolve) => server.close(resolve));
    return port;
}

// A child process whose stderr is kept, to tell why it failed.
function startProcess(command, args, options) {
    const child = spawn(command, args,
                        { ...options, stdio: options.stdio ?? ["ignore", "ignore", "pipe"] });
    child.log = "";
    child.stderr?.on("data", (chunk) => { child.log = (child.log + chunk).slice(-4000); });
    child.exited = new Promise((resolve) => child.once("exit", resolve));
    return child;
}

async function stopProcess(child) {
    if (child.exitCode === null && child.signalCode === null) {
        child.kill();
        await child.exited;
    }
}

// A private X server on a display number it picks itself, which it writes to the pipe on fd 3.
async function startDisplay() {
    const server = startProcess("Xvfb", ["-displayfd", "3", "-screen", "0", "1280x1024x24",
                                         "-nolisten", "tcp"],
                                { stdio: ["ignore", "ignore", "pipe", "pipe"] });
    const number = await new Promise((resolve, reject) => {
        let text = "";
        server.stdio[3].on("data", (chunk) => {
            text += chunk;
            if (text.includes("\n"))
                resolve(text.trim());
        });
        server.exited.then(() => reject(new Error(`Xvfb did not start: ${server.log}`)));
    });
    return { server, name: `:${number}` };
}

// The locale of a BCP-47 tag ("de-DE" gives "de_DE.UTF-8"), compiled into `folder` for LOCPATH:
// WebKitGTK takes navigator.language from the C library's locale, and falls back to "en-US" for
// one the system has not generated.
async function compileLocale(language, folder) {
    const name = `${language.replace("-", "_")}.UTF-8`;
    await promisify(execFile)("localedef", ["-i", name.replace(".UTF-8", ""), "-f", "UTF-8",
                                            path.join(folder, name)]);
    return name;
}

export async function openEngine({ language }) {
    const home = await mkdtemp(path.join(tmpdir(), "zygora-webkit-"));
    const locale = await compileLocale(language, home);
    const display = process.env.DISPLAY ? null : await startDisplay();
    const port = await freePort();
    const driver = startProcess(driverBinary, [`--port=${port}`], {
        env: { ...process.env, HOME: home, XDG_CONFIG_HOME: path.join(home, ".config"),
               XDG_CACHE_HOME: path.join(home, ".cache"),
               XDG_DATA_HOME: path.join(home, ".local/share"),
               LOCPATH: home, LANG: locale, LANGUAGE: locale.replace(".UTF-8", ""),
               LC_ALL: undefined,
               MESA_SHADER_CACHE_DISABLE: "true",
               ...(display && { DISPLAY: display.name }) },
    });
    const base = `http://127.0.0.1:${port}`;
    let session = null;
    const pageErrors = [];

    async function command(method, route, body) {
        const response = await fetch(`${base}${session ? `/session/${session}` : ""}${route}`, {
            method, headers: { "Content-Type": "application/json" },
            body: body === undefined ? undefined : JSON.stringify(body),
        });
        const answer = await response.json();
        if (!response.ok)
            throw new Error(
                `WebDriver ${method} ${route}: ${answer.value.error}: ${answer.value.message}`);
        return answer.value;
    }

    async function close() {
        try {
            if (session)
                await command("DELETE", "");
        } finally {
            await stopProcess(driver);
            if (display)
                await stopProcess(display.server);
            // The browser's processes may still be writing there for a moment.
            await rm(home, { recursive: true, force: true, maxRetries: 10 });
        }
    }

    // Every evaluation brings along the errors the page recorded since the one before, so that
    // errors() can tell them at once.
    async function evaluate(source, ...args) {
        const script = `const done = arguments[arguments.length - 1];
            const args = Array.prototype.slice.call(arguments, 0, -1);
            const recorded = () => (window.zygoraErrors ?? []).splice(0);
            Promise.resolve().then(() => (${source})(...args)).then(
                (value) => done({ value: value === undefined ? null : value, errors: recorded() }),
                (error) => done({ error: error instanceof Error
                                      ? \`\${error.name}: \${error.message}\` : String(error),
                                  errors: recorded() }));`;
        const result = await command("POST", "/execute/async", { script, args });
        pageErrors.push(...result.errors);
        if ("error" in result)
            throw new Error(`In the page: ${result.error}`);
        return result.value;
    }

    const waitFor = waitingWith(evaluate);

    async function element(selector) {
        await waitFor("(selector) => document.querySelector(selector) !== null", selector);
        const found = await command("POST", "/element", { using: "css selector", value: selector });
        return found[elementKey];
    }

    try {
        for (const end = Date.now() + waitLimit; ;) {
            const ready = await fetch(`${base}/status`).then((answer) => answer.json())
                                  .then((answer) => answer.value.ready, () => false);
            if (ready)
                break;
            if (Date.now() > end || driver.exitCode !== null)
                throw new Error(`WebKitWebDriver did not start: ${driver.log}`);
            await delay(100);
        }
        const created = await command("POST", "/session", {
            capabilities: { alwaysMatch: {
                "webkitgtk:browserOptions": { binary: browserBinary, args: ["--automation"] },
            } },
        });
        session = created.sessionId;
        await command("POST", "/timeouts", { script: 60000, pageLoad: 60000 });
        // MiniBrowser's window holds a bar above the page, and it applies a new size a little
        // later: the window grows by what the settled page lacks until the page has the viewport.
        const pageSize = () => evaluate("() => [innerWidth, innerHeight]");
        const settledPageSize = async (end) => {
            for (let last = await pageSize(); ;) {
                await delay(100);
                const now = await pageSize();
                if ((now[0] === last[0] && now[1] === last[1]) || Date.now() > end)
                    return now;
                last = now;
            }
        };
        let windowRect = { ...viewport };
        for (const end = Date.now() + waitLimit; ;) {
            await command("POST", "/window/rect", windowRect);
            const [width, height] = await settledPageSize(end);
            if (width === viewport.width && height === viewport.height)
                break;
            if (Date.now() > end)
                throw new Error(`The page got ${width} x ${height} instead of ${viewport.width} x ${viewport.height}`);
            windowRect = { width: windowRect.width + viewport.width - width,
                           height: windowRect.height + viewport.height - height };
        }
    } catch (error) {
        await close();
        throw error;
    }

    return {
        name: "webkit",

        async goto(url) {
            await evaluate("() => null"); // the last errors of the page it leaves
            await command("POST", "/url", { url });
            await evaluate(pageHooks);
            await waitFor("() => document.body?.dataset.ready !== undefined");
        },

        evaluate,
        waitFor,

        async click(selector) {
            await command("POST", `/element/${await element(selector)}/click`, {});
        },

        // A key with its modifiers, written as in "Shift+Tab".
        async press(key) {
            const parts = key.length > 1 ? key.split("+") : [key];
            const values = parts.map((part) => keyCodes[part] ?? part);
            const actions = [...values.map((value) => ({ type: "keyDown", value })),
                             ...values.reverse().map((value) => ({ type: "keyUp", value }))];
            await command("POST", "/actions",
                          { actions: [{ type: "key", id: "keyboard", actions }] });
            await command("DELETE", "/actions");
        },

        async upload(selector, name, bytes) {
            const file = await fileToUpload(home, name, bytes);
            await command("POST", `/element/${await element(selector)}/value`, { text: file });
        },

        async screenshot(file) {
            await writeFile(file, Buffer.from(await command("GET", "/screenshot"), "base64"));
        },

        // What the page recorded up to the last evaluation, which the walk does after every step.
        errors: () => [...pageErrors],

        close,
    };
}

// The walk of engine_walk.mjs in one browser engine, in German and in English: the core in Node
// beside it gives what the page must show. Fails on any difference and on any error the page
// throws or logs.
// With a folder as its last argument, the German walk leaves its pictures of the page there.
// Usage: node engine_walk_test.mjs build-web/zygora.html build-web/zygora_core.js
//            chromium|firefox|webkit [folder]
import assert from "node:assert/strict";
import { createRequire } from "node:module";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { pathToFileURL } from "node:url";
import { walk } from "./engine_walk.mjs";

const require = createRequire(import.meta.url);
const [pagePath, modulePath, engineName, screenshots] = process.argv.slice(2);
const core = await require(modulePath)();
const { openEngine } = await import(`./${engineName}_engine.mjs`);

// The walk in a browser of that language; on a failure, what the page reported and a picture of
// it as it was.
async function walkIn(language, pictures) {
    console.log(`${engineName} in ${language}`);
    const engine = await openEngine({ language });
    try {
        await engine.goto(pathToFileURL(pagePath).href);
        assert.equal(await engine.evaluate("() => navigator.language"), language);
        await walk(engine, core, pictures);
        assert.deepEqual(engine.errors(), []);
    } catch (error) {
        const errors = engine.errors();
        if (errors.length > 0)
            console.error(`The page reported: ${errors.join("; ")}`);
        const picture = join(tmpdir(), `zygora-${engineName}-${language}.png`);
        await engine.screenshot(picture).then(() => console.error(`The page as it was: ${picture}`),
                                              () => console.error("No picture of the page"));
        throw error;
    } finally {
        await engine.close();
    }
}

// The core's module rethrows what escapes as its own error, with all its source: the walk's
// failures are told here instead.
try {
    await walkIn("de-DE", { screenshots });
    await walkIn("en-US", {});
} catch (error) {
    console.error(error);
    process.exit(1);
}
console.log(`The page works in ${engineName} in German and English as the core says.`);

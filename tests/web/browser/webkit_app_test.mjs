// The app folder from a web server in WebKitGTK: the page's service worker takes over the page,
// and once the server is gone, the page comes up again from what the worker kept.
// Usage: node webkit_app_test.mjs build-web/zygora.html build-web/zygora_core.js
import assert from "node:assert/strict";
import path from "node:path";
import { core, menuCount } from "./page_session.mjs";
import { serveFolder } from "./web_server.mjs";
import { openEngine } from "./webkit_engine.mjs";

const [pagePath] = process.argv.slice(2);
const startCaption = core.mainWindowTexts().startCaption;
const caption = "() => document.querySelector('title').textContent";
const topMenus = "() => document.querySelectorAll('[role=menubar] [aria-haspopup=menu]').length";
const controlled = "() => navigator.serviceWorker.controller !== null";

const server = await serveFolder(path.join(path.dirname(pagePath), "app"));
const engine = await openEngine({ language: "de-DE" });
try {
    await engine.goto(server.address);
    await engine.evaluate("() => navigator.serviceWorker.ready.then(() => true)");
    // The worker takes over the pages that load after it, not the one that registered it.
    assert.equal(await engine.evaluate(controlled), false);
    await engine.goto(server.address);
    assert.equal(await engine.evaluate(controlled), true);

    server.close();
    await assert.rejects(fetch(server.address), "the server is gone");
    await engine.goto(server.address);
    assert.equal(await engine.evaluate(controlled), true);
    assert.equal(await engine.evaluate(caption), startCaption);
    assert.equal(await engine.evaluate(topMenus), menuCount);
    assert.deepEqual(server.missing, [], "addresses the server has no file for");
    assert.deepEqual(engine.errors(), []);
} finally {
    await engine.close();
    server.close();
}
console.log("The app folder comes up in WebKit from a web server, and again once the server is " +
            "gone.");

// The page in a browser that names a language it rejects itself, as WebKitGTK names "C" under
// LANG=C.UTF-8: a table's CSV file and clipboard text and a Versuchsreihe's CSV come with the
// decimal point, byte for byte the core's.
// Usage: node rejected_language_test.mjs build-web/zygora.html build-web/zygora_core.js
import assert from "node:assert/strict";
import { core, ipadViewports, runSmallExperiment, runWithoutDrift, saveAndCopyAlleleTable, utf8,
         withPage } from "./page_session.mjs";

const mode = core.InheritanceMode.DominantRecessive;
const values = { ...core.defaultStartValues(), driftEnabled: false };
const history = core.computeRun(values, false, new core.DriftDraws(1));

function nameTheLanguageC() {
    Object.defineProperty(Navigator.prototype, "language", { get: () => "C" });
    Object.defineProperty(Navigator.prototype, "languages", { get: () => ["C"] });
}

await withPage(ipadViewports[0], async ({ page }) => {
    assert.deepEqual(await page.evaluate(() => navigator.languages), ["C"]);
    await page.context().grantPermissions(["clipboard-read", "clipboard-write"]);
    await runWithoutDrift(page);
    const table = await saveAndCopyAlleleTable(page);
    assert.deepEqual(table.bytes, utf8(core.tableCsvText(core.TableKind.Allele, values, history, mode, ".")));
    assert.equal(await page.evaluate(() => navigator.clipboard.readText()),
                 core.tableClipboardText(core.TableKind.Allele, values, history, mode, "."));
    const experiment = await runSmallExperiment(page, ".");
    assert.deepEqual(experiment.csv.bytes, experiment.expected.csv);
}, { initScript: nameTheLanguageC });
console.log("Under a language the browser rejects, the tables and the Versuchsreihe write the decimal point.");

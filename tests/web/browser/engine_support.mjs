// What the engines' adapters share: waiting for the page, and files for the page's file input.
import { mkdtemp, writeFile } from "node:fs/promises";
import { join } from "node:path";

export const waitLimit = 15000;

// An adapter's waitFor: asks `evaluate(source, ...args)` every 50 ms until its answer is truthy,
// at most waitLimit long.
export function waitingWith(evaluate) {
    return async (source, ...args) => {
        for (const end = Date.now() + waitLimit; ;) {
            const result = await evaluate(source, ...args);
            if (result)
                return result;
            if (Date.now() > end)
                throw new Error(`Waited ${waitLimit / 1000} s in vain for ${source} on ${JSON.stringify(args)}`);
            await new Promise((resolve) => setTimeout(resolve, 50));
        }
    };
}

// A file of that name and bytes, in a folder of its own within `folder`: its path.
export async function fileToUpload(folder, name, bytes) {
    const path = join(await mkdtemp(join(folder, "upload-")), name);
    await writeFile(path, bytes);
    return path;
}

// A web server on a free local port that gives the files of a folder, as a school's server or
// Moodle gives the app folder; a folder's address ending in "/" gives its index.html. It notes
// every address it had no file for.
import { readFile } from "node:fs/promises";
import { createServer } from "node:http";
import path from "node:path";

const types = { ".html": "text/html", ".js": "text/javascript", ".webmanifest": "application/manifest+json",
                ".png": "image/png", ".svg": "image/svg+xml" };

// Serves `folder`; `serve(other)` changes the folder, as a new version put onto the server does.
export async function serveFolder(folder) {
    let served = folder;
    const missing = [];
    const server = createServer(async (request, response) => {
        const name = new URL(request.url, "http://localhost").pathname.replace(/\/$/, "/index.html");
        try {
            const content = await readFile(path.join(served, path.normalize(name)));
            response.writeHead(200, { "Content-Type": types[path.extname(name)] ?? "application/octet-stream" });
            response.end(content);
        } catch {
            missing.push(request.url);
            response.writeHead(404).end();
        }
    });
    await new Promise((resolve) => server.listen(0, "127.0.0.1", resolve));
    return {
        address: `http://127.0.0.1:${server.address().port}/`,
        missing,
        serve: (other) => { served = other; },
        // Gone from the network: kept-alive connections end too.
        close: () => {
            server.close();
            server.closeAllConnections();
        },
    };
}

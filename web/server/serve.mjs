// A small static server for the built page (build-web/site), on the loopback address only,
// with the MIME types the browser needs (application/wasm for streaming compilation, text/
// javascript for modules, application/manifest+json). Gzip when the browser takes it, made
// before the server listens so that the first visitor does not wait for it (the core alone
// takes tens of milliseconds at the best compression, during which nothing else is served).
//
//   node web/server/serve.mjs SITE_FOLDER [PORT]      (port 0: any free one; printed)
import { createServer } from 'node:http';
import { readdir, readFile, stat } from 'node:fs/promises';
import { extname, join, normalize, resolve, sep } from 'node:path';
import { promisify } from 'node:util';
import { gzip } from 'node:zlib';

const Types = {
    '.html': 'text/html; charset=utf-8',
    '.js': 'text/javascript; charset=utf-8',
    '.mjs': 'text/javascript; charset=utf-8',
    '.css': 'text/css; charset=utf-8',
    '.wasm': 'application/wasm',
    '.webmanifest': 'application/manifest+json',
    '.json': 'application/json',
    '.svg': 'image/svg+xml',
    '.png': 'image/png',
    '.woff2': 'font/woff2',
    '.prg': 'text/plain; charset=utf-8',
    '.txt': 'text/plain; charset=utf-8',
};
const Compressible = new Set(['.html', '.js', '.mjs', '.css', '.wasm', '.webmanifest', '.json', '.svg']);

const compress = promisify(gzip);

// The gzip form of the site's files, made again when a file changes.
class ZippedFiles {
    constructor() {
        this.files = new Map();
    }

    async get(path, info) {
        const key = `${info.mtimeMs}:${info.size}`;
        const kept = this.files.get(path);
        if (kept?.key === key) return kept.body;
        const body = await compress(await readFile(path), { level: 9 });
        this.files.set(path, { key, body });
        return body;
    }

    // Every compressible file under the folder.
    async addFolder(folder) {
        const entries = await readdir(folder, { withFileTypes: true });
        await Promise.all(
            entries.map((entry) => {
                const path = join(folder, entry.name);
                if (entry.isDirectory()) return this.addFolder(path);
                if (!Compressible.has(extname(path))) return null;
                return stat(path).then((info) => this.get(path, info));
            }),
        );
    }
}

// Serves the folder; resolves to the server once it listens.
export async function serve(folder, port = 0) {
    const root = resolve(folder);
    const zipped = new ZippedFiles();
    await zipped.addFolder(root).catch(() => {});
    const server = createServer(async (request, response) => {
        try {
            const url = new URL(request.url, 'http://localhost');
            let path = normalize(join(root, decodeURIComponent(url.pathname)));
            if (path !== root && !path.startsWith(root + sep)) throw new Error('outside');
            let info = await stat(path);
            if (info.isDirectory()) {
                path = join(path, 'index.html');
                info = await stat(path);
            }
            const type = extname(path);
            const headers = { 'Content-Type': Types[type] || 'application/octet-stream', 'Cache-Control': 'no-cache' };
            let body;
            if (Compressible.has(type) && /\bgzip\b/.test(request.headers['accept-encoding'] || '')) {
                body = await zipped.get(path, info);
                headers['Content-Encoding'] = 'gzip';
            } else {
                body = await readFile(path);
            }
            headers['Content-Length'] = body.length;
            response.writeHead(200, headers);
            response.end(request.method === 'HEAD' ? undefined : body);
        } catch {
            response.writeHead(404, { 'Content-Type': 'text/plain' });
            response.end('Not found');
        }
    });
    return new Promise((resolvePromise, reject) => {
        server.once('error', reject);
        server.listen(port, '127.0.0.1', () => resolvePromise(server));
    });
}

if (import.meta.url === `file://${process.argv[1]}`) {
    const [folder, port] = process.argv.slice(2);
    const server = await serve(folder, Number(port ?? 8080));
    console.log(`Serving ${resolve(folder)} on http://127.0.0.1:${server.address().port}/`);
}

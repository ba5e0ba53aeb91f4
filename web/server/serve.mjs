// A small static server for the built page (build-web/site), on the loopback address only,
// with the MIME types the browser needs (application/wasm for streaming compilation, text/
// javascript for modules, application/manifest+json). Gzip when the browser takes it.
//
//   node web/server/serve.mjs SITE_FOLDER [PORT]      (port 0: any free one; printed)
import { createServer } from 'node:http';
import { readFile, stat } from 'node:fs/promises';
import { extname, join, normalize, resolve, sep } from 'node:path';
import { gzipSync } from 'node:zlib';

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

// Serves the folder; resolves to the server once it listens.
export function serve(folder, port = 0) {
    const root = resolve(folder);
    const zipped = new Map();
    const server = createServer(async (request, response) => {
        try {
            const url = new URL(request.url, 'http://localhost');
            let path = normalize(join(root, decodeURIComponent(url.pathname)));
            if (path !== root && !path.startsWith(root + sep)) throw new Error('outside');
            if ((await stat(path)).isDirectory()) path = join(path, 'index.html');
            const type = extname(path);
            let body = await readFile(path);
            const headers = { 'Content-Type': Types[type] || 'application/octet-stream', 'Cache-Control': 'no-cache' };
            if (Compressible.has(type) && /\bgzip\b/.test(request.headers['accept-encoding'] || '')) {
                const key = `${path}:${body.length}`;
                if (!zipped.has(key)) zipped.set(key, gzipSync(body, { level: 9 }));
                body = zipped.get(key);
                headers['Content-Encoding'] = 'gzip';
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

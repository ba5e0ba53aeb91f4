// The page's own server (web/server/serve.mjs) sends what is on disk: gzip where the browser
// takes it, the plain bytes where it does not, a file changed after the start as changed.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { mkdtempSync, rmSync, utimesSync, writeFileSync } from 'node:fs';
import { request } from 'node:http';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { gunzipSync } from 'node:zlib';

import { serve } from '../../web/server/serve.mjs';

function get(port, path, encoding) {
    return new Promise((resolve, reject) => {
        const headers = encoding ? { 'Accept-Encoding': encoding } : {};
        request({ host: '127.0.0.1', port, path, headers }, (response) => {
            const chunks = [];
            response.on('data', (chunk) => chunks.push(chunk));
            response.on('end', () => {
                const body = Buffer.concat(chunks);
                const zipped = response.headers['content-encoding'] === 'gzip';
                resolve({ status: response.statusCode, zipped, text: (zipped ? gunzipSync(body) : body).toString() });
            });
        })
            .on('error', reject)
            .end();
    });
}

test('the server sends each file as it is on disk now, gzip or plain', async () => {
    const folder = mkdtempSync(join(tmpdir(), 'oskel-serve-'));
    const script = join(folder, 'page.js');
    writeFileSync(script, 'first();\n');
    const server = await serve(folder, 0);
    const { port } = server.address();
    try {
        for (const [encoding, zipped] of [['gzip, br', true], [undefined, false]])
            assert.deepEqual(await get(port, '/page.js', encoding), { status: 200, zipped, text: 'first();\n' });
        // Changed after the server made its gzip copy: as long as before, and a later time.
        writeFileSync(script, 'other();\n');
        const later = new Date(Date.now() + 5000);
        utimesSync(script, later, later);
        assert.equal((await get(port, '/page.js', 'gzip')).text, 'other();\n');
        assert.equal((await get(port, '/missing.js', 'gzip')).status, 404);
        assert.equal((await get(port, '/../etc/passwd')).status, 404);
    } finally {
        server.close();
        rmSync(folder, { recursive: true, force: true });
    }
});

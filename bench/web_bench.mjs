// Measures the web page in headless Chromium served from this machine: the first paint of the
// calculator, a key click to the changed display, a program run at full speed, and what the
// browser transfers. Prints a Markdown table for BENCHMARKS.md.
//
//   node bench/web_bench.mjs [SITE_FOLDER] [RUNS]      (default build-web/site, 7 runs)
import { readdirSync, readFileSync, statSync } from 'node:fs';
import { loadavg } from 'node:os';
import { join, resolve } from 'node:path';
import { gzipSync } from 'node:zlib';

import { serve } from '../web/server/serve.mjs';
import { Browser } from '../tests/web/browser.mjs';

const site = resolve(process.argv[2] || 'build-web/site');
const runs = Number(process.argv[3] || 7);

const median = (values) => {
    const sorted = [...values].sort((a, b) => a - b);
    return sorted[Math.floor(sorted.length / 2)];
};
const range = (values) => `${Math.min(...values).toFixed(1)} – ${Math.max(...values).toFixed(1)}`;

// Opens the page in a fresh tab of a fresh profile (nothing cached, no service worker yet);
// returns the tab and the bytes it transferred until the calculator was drawn.
async function freshPage(browser, origin, query = '') {
    const page = await browser.newPage({ width: 900, height: 600 });
    await page.send('Storage.clearDataForOrigin', { origin, storageTypes: 'all' });
    await page.send('Network.enable');
    await page.send('Network.setCacheDisabled', { cacheDisabled: true });
    let transferred = 0;
    page.events.add((message) => {
        if (message.method === 'Network.loadingFinished') transferred += message.params.encodedDataLength;
    });
    await page.open(`${origin}/${query}`);
    return { page, transferred: () => transferred };
}

// Every file of the site as the server sends it (gzip where it compresses): what the service
// worker fetches for the offline copy.
function siteBytes(folder) {
    let total = 0;
    for (const name of readdirSync(folder)) {
        const path = join(folder, name);
        if (statSync(path).isDirectory()) total += siteBytes(path);
        else total += /\.(png|woff2)$/.test(name) ? statSync(path).size : gzipSync(readFileSync(path), { level: 9 }).length;
    }
    return total;
}

// Navigation to the calculator drawn, and to the first contentful paint.
async function firstPaint(browser, origin) {
    const drawn = [];
    const painted = [];
    let bytes = 0;
    for (let run = 0; run < runs; ++run) {
        const { page, transferred } = await freshPage(browser, origin, `?run=${run}`);
        drawn.push(await page.evaluate('performance.getEntriesByName("oskel-drawn")[0].startTime'));
        painted.push(
            await page.evaluate(`new Promise((resolve) => new PerformanceObserver((list) => {
                const entry = list.getEntries().find((e) => e.name === 'first-contentful-paint');
                if (entry) resolve(entry.startTime);
            }).observe({ type: 'paint', buffered: true }))`),
        );
        bytes = transferred();
        await page.close();
    }
    return { drawn, painted, bytes };
}

// A click on a digit key (real mouse input) to the display's new picture on the screen: from
// the event's time stamp to the end of the frame that painted it.
async function keyToDisplay(browser, origin) {
    const { page } = await freshPage(browser, origin);
    await page.evaluate(`(() => {
        window.benchTimes = [];
        const view = oskelPage.view;
        const show = view.show.bind(view);
        view.show = (display) => {
            show(display);
            const clicked = window.benchClicked;
            if (clicked === undefined) return;
            window.benchClicked = undefined;
            requestAnimationFrame(() => setTimeout(() => window.benchTimes.push(performance.now() - clicked)));
        };
        document.getElementById('keys').addEventListener('click', (event) => { window.benchClicked = event.timeStamp; }, true);
    })()`);
    const [x, y] = await page.evaluate(`(() => {
        const r = document.querySelector('.key[data-keycode="7"]').getBoundingClientRect();
        return [r.x + r.width / 2, r.y + r.height / 2];
    })()`);
    for (let i = 0; i < 60; ++i) {
        if (i % 10 === 0) await page.evaluate('oskelPage.press(43); oskelPage.press(35)'); // CLx
        await page.click(x, y);
        await new Promise((r) => setTimeout(r, 30));
    }
    const times = await page.evaluate('window.benchTimes');
    await page.close();
    return times;
}

// LBL A, +, GTO A over a stack of ones at full speed for three seconds: program lines a second.
async function fullSpeed(browser, origin) {
    const { page } = await freshPage(browser, origin);
    const press = (...keys) => page.evaluate(keys.map((k) => `oskelPage.press(${k});`).join(''));
    await press(43, 31, 42, 21, 11, 40, 22, 11, 43, 31);
    await page.evaluate("oskelPage.calculator.command('fullSpeed')");
    await press(1, 36, 36, 36);
    const started = await page.evaluate('oskelPage.press(42); oskelPage.press(11); performance.now()');
    await new Promise((r) => setTimeout(r, 3000));
    const stopped = await page.evaluate('oskelPage.press(31); performance.now()');
    const rows = await page.evaluate('oskelPage.calculator.registers().stack');
    const loops = Number(rows.find(([label]) => label === 'x')[1]) - 1;
    await page.close();
    return (loops * 3) / ((stopped - started) / 1000);
}

const server = await serve(site, 0);
const origin = `http://127.0.0.1:${server.address().port}`;
const browser = await Browser.launch();
try {
    const paint = await firstPaint(browser, origin);
    const clicks = await keyToDisplay(browser, origin);
    const speeds = [];
    for (let i = 0; i < 3; ++i) speeds.push(await fullSpeed(browser, origin));
    const version = (await browser.send('Browser.getVersion')).product;
    const load = loadavg().map((value) => value.toFixed(1)).join(' ');
    console.log(`Headless ${version}, page served from 127.0.0.1 with gzip; ${runs} fresh loads; load average ${load}.\n`);
    console.log('| figure | median | range | goal |');
    console.log('|---|---|---|---|');
    console.log(`| navigation to the calculator drawn (ms) | ${median(paint.drawn).toFixed(1)} | ${range(paint.drawn)} | 300 |`);
    console.log(`| navigation to the first contentful paint (ms) | ${median(paint.painted).toFixed(1)} | ${range(paint.painted)} | 300 |`);
    console.log(`| key click to the changed display on screen (ms, ${clicks.length} clicks) | ${median(clicks).toFixed(1)} | ${range(clicks)} | 16 |`);
    console.log(`| program lines a second at full speed (3 runs of 3 s) | ${Math.round(median(speeds)).toLocaleString('en')} | ${Math.round(Math.min(...speeds)).toLocaleString('en')} – ${Math.round(Math.max(...speeds)).toLocaleString('en')} | 1,000,000 |`);
    console.log(`| bytes transferred until the calculator is drawn (gzip) | ${paint.bytes.toLocaleString('en')} | | 400 KB |`);
    console.log(`| bytes of the whole site as sent (the offline copy) | ${siteBytes(site).toLocaleString('en')} | | |`);
} finally {
    await browser.close();
    server.close();
}

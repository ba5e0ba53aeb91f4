// Headless Chromium driven over the DevTools protocol through a pipe (--remote-debugging-
// pipe): no network port and no package beyond Debian's chromium. One browser per test file;
// each test opens pages in it.
import { spawn } from 'node:child_process';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

const ChromiumCandidates = ['/usr/bin/chromium', '/usr/bin/chromium-browser'];

export class Browser {
    static async launch({ width = 800, height = 600 } = {}) {
        const { existsSync } = await import('node:fs');
        const executable = process.env.OSKEL_CHROMIUM || ChromiumCandidates.find((path) => existsSync(path));
        if (!executable) throw new Error('Chromium is missing: scripts/setup.sh web installs it');
        const profile = mkdtempSync(join(tmpdir(), 'oskel-chromium-'));
        const child = spawn(
            executable,
            [
                '--headless=new',
                '--remote-debugging-pipe',
                '--no-first-run',
                '--no-default-browser-check',
                '--disable-gpu',
                '--disable-extensions',
                '--disable-background-networking',
                '--disable-component-update',
                '--disable-sync',
                '--no-sandbox',
                '--font-render-hinting=none',
                '--hide-scrollbars',
                `--window-size=${width},${height}`,
                `--user-data-dir=${profile}`,
                'about:blank',
            ],
            { stdio: ['ignore', 'ignore', 'pipe', 'pipe', 'pipe'] },
        );
        const browser = new Browser(child, profile);
        await browser.send('Target.setDiscoverTargets', { discover: true });
        return browser;
    }

    constructor(child, profile) {
        this.child = child;
        this.profile = profile;
        this.nextId = 1;
        this.pending = new Map();
        this.listeners = new Set();
        this.stderr = '';
        child.stderr.on('data', (data) => {
            this.stderr = (this.stderr + data).slice(-20000);
        });
        let buffer = Buffer.alloc(0);
        child.stdio[4].on('data', (data) => {
            buffer = Buffer.concat([buffer, data]);
            for (let end = buffer.indexOf(0); end >= 0; end = buffer.indexOf(0)) {
                const message = JSON.parse(buffer.subarray(0, end).toString('utf8'));
                buffer = buffer.subarray(end + 1);
                this.dispatch(message);
            }
        });
        this.exited = new Promise((resolve) => child.once('exit', resolve));
    }

    dispatch(message) {
        if (message.id !== undefined) {
            const waiter = this.pending.get(message.id);
            this.pending.delete(message.id);
            if (!waiter) return;
            if (message.error) waiter.reject(new Error(`${waiter.method}: ${message.error.message}`));
            else waiter.resolve(message.result);
            return;
        }
        for (const listener of this.listeners) listener(message);
    }

    send(method, params = {}, sessionId = undefined) {
        const id = this.nextId++;
        const message = { id, method, params };
        if (sessionId) message.sessionId = sessionId;
        return new Promise((resolve, reject) => {
            this.pending.set(id, { resolve, reject, method });
            this.child.stdio[3].write(JSON.stringify(message) + '\0');
        });
    }

    // Downloads go into the folder; resolves with each finished download's file name.
    async allowDownloads(folder) {
        await this.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: folder, eventsEnabled: true });
    }

    waitForDownload(timeout = 10000) {
        return new Promise((resolve, reject) => {
            const names = new Map();
            const timer = setTimeout(() => {
                this.listeners.delete(listener);
                reject(new Error(`no download within ${timeout} ms`));
            }, timeout);
            const listener = (message) => {
                if (message.method === 'Browser.downloadWillBegin') names.set(message.params.guid, message.params.suggestedFilename);
                if (message.method === 'Browser.downloadProgress' && message.params.state === 'completed') {
                    clearTimeout(timer);
                    this.listeners.delete(listener);
                    resolve(names.get(message.params.guid));
                }
            };
            this.listeners.add(listener);
        });
    }

    async newPage({ width = 800, height = 600, deviceScaleFactor = 1 } = {}) {
        const { targetId } = await this.send('Target.createTarget', { url: 'about:blank' });
        const { sessionId } = await this.send('Target.attachToTarget', { targetId, flatten: true });
        const page = new Page(this, targetId, sessionId);
        await page.send('Page.enable');
        await page.send('Runtime.enable');
        await page.setViewport(width, height, deviceScaleFactor);
        return page;
    }

    async close() {
        try {
            await Promise.race([this.send('Browser.close'), new Promise((r) => setTimeout(r, 2000))]);
        } catch {
            // Already gone.
        }
        const timer = setTimeout(() => this.child.kill('SIGKILL'), 3000);
        await this.exited;
        clearTimeout(timer);
        rmSync(this.profile, { recursive: true, force: true });
    }
}

export class Page {
    constructor(browser, targetId, sessionId) {
        this.browser = browser;
        this.targetId = targetId;
        this.sessionId = sessionId;
        this.errors = [];
        this.events = new Set();
        browser.listeners.add((message) => {
            if (message.sessionId !== sessionId) return;
            if (message.method === 'Runtime.exceptionThrown')
                this.errors.push(message.params.exceptionDetails.exception?.description || message.params.exceptionDetails.text);
            for (const listener of this.events) listener(message);
        });
    }

    send(method, params = {}) {
        return this.browser.send(method, params, this.sessionId);
    }

    setViewport(width, height, deviceScaleFactor = 1) {
        return this.send('Emulation.setDeviceMetricsOverride', { width, height, deviceScaleFactor, mobile: false });
    }

    waitForEvent(method, timeout = 10000) {
        return new Promise((resolve, reject) => {
            const timer = setTimeout(() => {
                this.events.delete(listener);
                reject(new Error(`no ${method} within ${timeout} ms`));
            }, timeout);
            const listener = (message) => {
                if (message.method !== method) return;
                clearTimeout(timer);
                this.events.delete(listener);
                resolve(message.params);
            };
            this.events.add(listener);
        });
    }

    // Loads the URL and waits until the calculator is ready (or the timeout passes).
    async open(url) {
        const loaded = this.waitForEvent('Page.loadEventFired');
        await this.send('Page.navigate', { url });
        await loaded;
        await this.waitFor('document.documentElement.dataset.ready === "true"');
    }

    async reload() {
        const loaded = this.waitForEvent('Page.loadEventFired');
        await this.send('Page.reload', {});
        await loaded;
        await this.waitFor('document.documentElement.dataset.ready === "true"');
    }

    // The value of an expression in the page (awaited when it is a promise).
    async evaluate(expression) {
        const result = await this.send('Runtime.evaluate', { expression, awaitPromise: true, returnByValue: true });
        if (result.exceptionDetails)
            throw new Error(`${expression}: ${result.exceptionDetails.exception?.description || result.exceptionDetails.text}`);
        return result.result.value;
    }

    // Waits until the expression is true in the page; fails with its last value after timeout.
    async waitFor(expression, timeout = 10000) {
        const until = Date.now() + timeout;
        for (;;) {
            if (await this.evaluate(`Boolean(${expression})`)) return;
            if (Date.now() > until) throw new Error(`waited ${timeout} ms for ${expression}; page errors: ${this.errors.join('; ')}`);
            await new Promise((resolve) => setTimeout(resolve, 20));
        }
    }

    // A key press as the browser's input would deliver it.
    async typeKey(key, { code = key, location = 0, shift = false, keyCode = 0, text } = {}) {
        const modifiers = shift ? 8 : 0;
        const base = { key, code, location, modifiers, windowsVirtualKeyCode: keyCode, nativeVirtualKeyCode: keyCode };
        await this.send('Input.dispatchKeyEvent', { type: text ? 'keyDown' : 'rawKeyDown', ...base, text });
        await this.send('Input.dispatchKeyEvent', { type: 'keyUp', ...base });
    }

    async click(x, y) {
        for (const type of ['mousePressed', 'mouseReleased'])
            await this.send('Input.dispatchMouseEvent', { type, x, y, button: 'left', clickCount: 1 });
    }

    // Answers the next file chooser the page opens with these files (paths), as a person
    // picking them would.
    async answerFileChooser(files) {
        await this.send('Page.setInterceptFileChooserDialog', { enabled: true });
        const opened = await this.waitForEvent('Page.fileChooserOpened');
        await this.send('DOM.setFileInputFiles', { files, backendNodeId: opened.backendNodeId });
        await this.send('Page.setInterceptFileChooserDialog', { enabled: false });
    }

    // A PNG of a part of the page, in CSS pixels.
    async screenshot(clip) {
        const { data } = await this.send('Page.captureScreenshot', {
            format: 'png',
            clip: clip ? { ...clip, scale: 1 } : undefined,
            captureBeyondViewport: false,
        });
        return Buffer.from(data, 'base64');
    }

    async close() {
        await this.browser.send('Target.closeTarget', { targetId: this.targetId });
    }
}

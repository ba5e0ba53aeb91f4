// What every browser test file shares: the built page served on a free loopback port, one
// headless Chromium for the file, and helpers that work the calculator as a person does.
import { after, before } from 'node:test';
import { resolve } from 'node:path';

import { serve } from '../../web/server/serve.mjs';
import { Browser } from './browser.mjs';

export const Site = resolve(process.env.OSKEL_SITE || 'build-web/site');

// Starts the server and the browser before the file's tests and ends them after.
export function useBrowser() {
    const context = {};
    before(async () => {
        context.server = await serve(Site, 0);
        context.origin = `http://127.0.0.1:${context.server.address().port}`;
        context.browser = await Browser.launch();
    });
    after(async () => {
        await context.browser?.close();
        context.server?.close();
    });
    // A new tab on the calculator, with the site's storage emptied first unless keepStorage.
    context.openCalculator = async ({ query = '', width = 800, height = 600, ratio = 1, keepStorage = false } = {}) => {
        const page = await context.browser.newPage({ width, height, deviceScaleFactor: ratio });
        if (!keepStorage)
            await page.send('Storage.clearDataForOrigin', { origin: context.origin, storageTypes: 'all' });
        await page.open(`${context.origin}/${query}`);
        return new CalculatorPage(page);
    };
    return context;
}

// The calculator in a tab, worked through its key buttons and read through its display's
// live region, as assistive technology reads it.
export class CalculatorPage {
    constructor(page) {
        this.page = page;
    }

    evaluate(expression) {
        return this.page.evaluate(expression);
    }

    // The display as a person reads it.
    display() {
        return this.evaluate('document.getElementById("display").textContent');
    }

    // The display's text with its blanks (the core's one-line form).
    screenText() {
        return this.evaluate('oskelPage.calculator.display().text');
    }

    async waitForDisplay(text, timeout = 5000) {
        await this.page.waitFor(`document.getElementById("display").textContent === ${JSON.stringify(text)}`, timeout);
    }

    // Clicks the keys (keycodes) with the mouse, in the middle of each key's button.
    async press(...keycodes) {
        for (const keycode of keycodes) {
            const centre = await this.evaluate(`(() => {
                const r = document.querySelector('.key[data-keycode="${keycode}"]').getBoundingClientRect();
                return [r.x + r.width / 2, r.y + r.height / 2];
            })()`);
            await this.page.click(centre[0], centre[1]);
        }
    }

    // Types keys of the PC keyboard: [key, code, location, shift] or plain characters.
    async type(...keys) {
        for (const key of keys) {
            const [name, code = '', location = 0, shift = false] = Array.isArray(key) ? key : [key];
            const named = NamedKeys[name];
            await this.page.typeKey(name, {
                code,
                location,
                shift,
                keyCode: named?.keyCode ?? name.toUpperCase().charCodeAt(0),
                text: named ? named.text : name,
            });
        }
    }

    // X as the stack window shows it, as a number.
    async x() {
        const rows = await this.evaluate('oskelPage.calculator.registers().stack');
        return Number(rows.find(([label]) => label === 'x')[1].replace(',', '.'));
    }

    isRunning() {
        return this.evaluate('oskelPage.calculator.display().running');
    }

    // Chooses a menu item by its label with the mouse, as a person does.
    async chooseMenuItem(label) {
        await this.clickAt('#menu-button');
        await this.clickAt(`[...document.querySelectorAll('#menu .menu-item')].find((item) => item.textContent === ${JSON.stringify(label)})`);
    }

    // Clicks the middle of an element: a selector, or an expression giving the element.
    async clickAt(target) {
        const element = target.startsWith('[...') ? target : `document.querySelector(${JSON.stringify(target)})`;
        const centre = await this.evaluate(`(() => {
            const r = (${element}).getBoundingClientRect();
            return [r.x + r.width / 2, r.y + r.height / 2];
        })()`);
        await this.page.click(centre[0], centre[1]);
    }

    // The text of the message box that is open, or null.
    messageBox() {
        return this.evaluate(`document.querySelector('dialog[open] .dialog-text')?.textContent ?? null`);
    }

    async closeMessageBox() {
        await this.evaluate(`document.querySelector('dialog[open] .dialog-buttons button').click()`);
    }

    close() {
        return this.page.close();
    }
}

// Keys a program: P/R, the steps (each a list of keycodes), P/R.
export async function keyProgram(calculator, steps) {
    await calculator.press(Key.G, Key.RunStop);
    for (const step of steps) await calculator.press(...step);
    await calculator.press(Key.G, Key.RunStop);
}

// The keys without a character of their own, as the browser's input delivers them.
const NamedKeys = {
    Enter: { keyCode: 13, text: '\r' },
    Backspace: { keyCode: 8 },
    ArrowUp: { keyCode: 38 },
    ArrowDown: { keyCode: 40 },
    F1: { keyCode: 112 },
    Tab: { keyCode: 9 },
    Escape: { keyCode: 27 },
};

export const Key = {
    Enter: 36, Plus: 40, Minus: 30, Times: 20, Divide: 10, F: 42, G: 43, RunStop: 31, GoSub: 32,
    SingleStep: 21, Reciprocal: 15, Sqrt: 11, Store: 44, Recall: 45, Radix: 48, Backspace: 35, On: 41,
};

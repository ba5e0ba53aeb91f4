// The calculator in the page computes as the desktop does: keys by mouse and by the PC
// keyboard, the display read as a screen reader reads it, messages for their time.
import { test } from 'node:test';
import assert from 'node:assert/strict';

import { Key, useBrowser } from './fixture.mjs';

const context = useBrowser();

test('a short computation by mouse clicks: 2 ENTER 3 + shows 5', async () => {
    const calculator = await context.openCalculator();
    assert.equal(await calculator.display(), '0.0000');
    await calculator.press(2, Key.Enter, 3, Key.Plus);
    await calculator.waitForDisplay('5.0000');
    await calculator.press(Key.G, Key.Sqrt); // x²
    await calculator.waitForDisplay('25.0000');
    await calculator.close();
});

test('the PC keyboard alone: digits, radix, operators, Enter, Backspace, Shift+8', async () => {
    const calculator = await context.openCalculator();
    const cases = [
        { keys: ['1', '.', '5', ['Enter', 'Enter'], '2', ['*', 'NumpadMultiply', 3]], display: '3.0000' },
        { keys: ['7', ['Enter', 'NumpadEnter', 3], '4', ['-', 'Minus']], display: '3.0000' },
        { keys: ['9', '9', ['Backspace', 'Backspace']], display: '9' },
        { keys: [['Enter', 'Enter'], ['*', 'Digit8', 0, true]], display: '81.0000' },
        { keys: ['6', ['Enter', 'Enter'], '2', ['/', 'Slash'], 'c'], display: '-3.0000' },
    ];
    for (const { keys, display } of cases) {
        await calculator.type(...keys);
        await calculator.waitForDisplay(display);
    }
    await calculator.close();
});

test('an error shows for its second, then X comes back', async () => {
    const calculator = await context.openCalculator();
    await calculator.press(0, Key.Reciprocal);
    await calculator.waitForDisplay('Error 0');
    const shownAt = Date.now();
    await new Promise((resolve) => setTimeout(resolve, 500));
    assert.equal(await calculator.display(), 'Error 0', 'still shown half a second later');
    await calculator.waitForDisplay('0.0000', 3000);
    assert.ok(Date.now() - shownAt >= 900, 'shown for about a second');
    await calculator.close();
});

test('ON writes the memory and switches the calculator off until the next key', async () => {
    const calculator = await context.openCalculator();
    await calculator.press(7, Key.Enter, Key.On);
    await calculator.page.waitFor('document.getElementById("notice").textContent.includes("switched off")');
    assert.match(await calculator.evaluate('localStorage.getItem("oskel/Oskel0.ini")'), /^Reg0=7$/m);
    await calculator.press(1);
    assert.equal(await calculator.evaluate('document.getElementById("notice").hidden'), true);
    await calculator.waitForDisplay('1');
    // Written again within the second, as long as before: kept all the same.
    await calculator.press(Key.On);
    await calculator.page.waitFor('document.getElementById("notice").textContent.includes("switched off")');
    assert.match(await calculator.evaluate('localStorage.getItem("oskel/Oskel0.ini")'), /^Reg0=1$/m);
    await calculator.close();
});

test('a screen of another pixel ratio gets canvases of its own pixels', async () => {
    const calculator = await context.openCalculator({ width: 800, height: 600, ratio: 1 });
    const sizes = () => calculator.evaluate('["face", "lcd"].map((id) => document.getElementById(id).width)');
    const [face, lcd] = await sizes();
    await calculator.page.setViewport(800, 600, 2);
    await calculator.page.screenshot(); // a frame, in which the page hears of the new ratio
    await calculator.page.waitFor(`document.getElementById("face").width === ${face * 2}`);
    const [, lcdNow] = await sizes();
    assert.ok(Math.abs(lcdNow - lcd * 2) <= 1, `display canvas ${lcd} -> ${lcdNow} pixels`);
    await calculator.press(4, Key.Enter);
    await calculator.waitForDisplay('4.0000');
    await calculator.close();
});

test('repainting the display leaves its edge pixels as the first paint made them', async () => {
    const calculator = await context.openCalculator({ width: 800, height: 600 });
    const [, , dw, dh] = await calculator.evaluate('oskelPage.calculator.face.display');
    const scale = await calculator.evaluate('oskelPage.view.scale');
    const canvas = await calculator.evaluate('["width", "height"].map((side) => document.getElementById("lcd")[side])');
    assert.ok(canvas[0] > dw * scale || canvas[1] > dh * scale, 'the canvas has a partly covered edge to check');
    const edges = () =>
        calculator.evaluate(`(() => {
            const canvas = document.getElementById('lcd');
            const ctx = canvas.getContext('2d');
            const right = ctx.getImageData(canvas.width - 1, 0, 1, canvas.height).data;
            const bottom = ctx.getImageData(0, canvas.height - 1, canvas.width, 1).data;
            return [...right, ...bottom].join();
        })()`);
    const first = await edges();
    for (let i = 0; i < 10; ++i) await calculator.evaluate('oskelPage.press(1); oskelPage.press(43); oskelPage.press(35)');
    assert.equal(await edges(), first);
    await calculator.close();
});

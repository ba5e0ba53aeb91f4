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

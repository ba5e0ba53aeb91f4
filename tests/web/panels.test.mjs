// The inspector windows as panels, and the calculator worked by the keyboard alone: Tab to a
// key and Space, the menu by Shift+F10 and the arrow keys.
import { test } from 'node:test';
import assert from 'node:assert/strict';

import { Key, keyProgram, useBrowser } from './fixture.mjs';

const context = useBrowser();

const panelRows = (calculator, id) =>
    calculator.evaluate(`[...document.querySelectorAll('#${id} tr')].map((row) => [...row.cells].map((cell) => cell.textContent))`);

test('Registers, Memory, Program memory and Tape show what the calculator holds', async () => {
    const calculator = await context.openCalculator({ width: 1400, height: 800 });
    for (const item of ['Show Registers', 'Show Memory', 'Show Program memory', 'Show Tape'])
        await calculator.chooseMenuItem(item);
    await calculator.press(1, Key.Radix, 5, Key.Enter, 2, Key.Times, 7, Key.Store, 3);
    await calculator.waitForDisplay('7.0000');
    const stack = await panelRows(calculator, 'registers-panel');
    assert.deepEqual(stack.filter(([label]) => label === 'x' || label === 'y'), [['y', '3.000000000E+0'], ['x', '7.000000000E+0']]);
    const memory = await panelRows(calculator, 'memory-panel');
    assert.deepEqual(memory.find(([label]) => label === '3'), ['3', '7.000000000E+0']);
    assert.match(await calculator.evaluate('document.querySelector("#tape-panel .tape").textContent'), /3\.0000 \*\*\*/);

    await keyProgram(calculator, [[Key.F, 21, 11], [1], [Key.Plus], [Key.G, Key.GoSub]]);
    const steps = () => calculator.evaluate(`[...document.querySelectorAll('#program-panel .step')]
        .map((row) => [...row.children].map((cell) => cell.textContent).concat(row.getAttribute('aria-selected')))`);
    assert.deepEqual(await steps(), [
        ['001-', '42 21 11', 'f LBL A', 'false'],
        ['002-', '1', '1', 'false'],
        ['003-', '40', '+', 'false'],
        ['004-', '43 32', 'g RTN', 'true'],
    ]);
    // A click on a step moves the pointer there.
    await calculator.clickAt('#program-panel .step[data-row="1"]');
    await calculator.page.waitFor('document.querySelector("#program-panel .step[data-row=\\"1\\"]").getAttribute("aria-selected") === "true"');
    assert.equal(await calculator.evaluate('oskelPage.calculator.program(0, 0).current'), 1);
    // Reinit asks first; its Yes hides the panels, as on the desktop.
    await calculator.chooseMenuItem('Reinit');
    assert.match(await calculator.messageBox(), /Reinit clears the whole calculator/);
    await calculator.evaluate(`document.querySelector('dialog[open] button[value="yes"]').click()`);
    await calculator.waitForDisplay('Pr Error');
    assert.equal(await calculator.evaluate('[...document.querySelectorAll(".panel")].every((panel) => panel.hidden)'), true);
    assert.equal(await calculator.evaluate('oskelPage.calculator.program(0, 0).rowCount'), 0);
    await calculator.close();
});

test('the keyboard alone: Tab to a key, Space presses it, the menu by Shift+F10', async () => {
    const calculator = await context.openCalculator();
    await calculator.type('9');
    await calculator.type(['Tab', 'Tab']);
    assert.equal(await calculator.evaluate('document.activeElement.getAttribute("aria-label")'), '√x — f: A — g: x²');
    await calculator.page.typeKey(' ', { code: 'Space', keyCode: 32, text: ' ' });
    await calculator.waitForDisplay('3.0000');
    // F1 opens the key's help, from the core's texts.
    await calculator.type('F1');
    assert.equal(await calculator.evaluate('document.querySelector("dialog[open] h2").textContent'), 'The √x key');
    assert.match(await calculator.evaluate('document.querySelector("dialog[open]").textContent'), /Square root of X/);
    await calculator.type(['Escape', 'Escape']);
    await calculator.page.waitFor('!document.querySelector("dialog[open]")');
    await calculator.page.typeKey('F10', { code: 'F10', keyCode: 121, shift: true });
    assert.equal(await calculator.evaluate('document.activeElement.textContent'), 'Copy to clipboard');
    for (let i = 0; i < 2; ++i) await calculator.type(['ArrowDown', 'ArrowDown']);
    assert.equal(await calculator.evaluate('document.activeElement.textContent'), 'Show Registers');
    await calculator.type(['Enter', 'Enter']);
    assert.equal(await calculator.evaluate('document.getElementById("registers-panel").hidden'), false);
    assert.equal(await calculator.evaluate('document.activeElement.id'), 'menu-button');
    // Enter on the PC keyboard is ENTER, also while the menu button has the focus: 3, 2 ENTER +.
    await calculator.type('2', ['Enter', 'Enter'], '+');
    await calculator.waitForDisplay('4.0000');
    assert.equal(await calculator.evaluate('document.getElementById("menu").hidden'), true);
    await calculator.close();
});

// Continuous memory in the browser: the state file kept in the site's storage survives a
// reload, a stored state that is no state file is reported and set aside, and a second tab
// leaves the memory to the first.
import { test } from 'node:test';
import assert from 'node:assert/strict';

import { Key, keyProgram, useBrowser } from './fixture.mjs';

const context = useBrowser();
const StateKey = 'oskel/Oskel0.ini';

test('the registers, the stack and the program survive a reload', async () => {
    const calculator = await context.openCalculator();
    await calculator.press(4, 2, Key.Store, 1, 9);
    await keyProgram(calculator, [[Key.F, 21, 11], [Key.G, Key.Sqrt]]);
    // Leaving program mode wrote the state file, in its own format.
    const stored = await calculator.evaluate(`localStorage.getItem(${JSON.stringify(StateKey)})`);
    assert.match(stored, /^\[States\]/m);
    assert.match(stored, /^Step0=42 21 11$/m);
    await calculator.page.reload();
    assert.equal(await calculator.display(), '9.0000');
    await calculator.press(Key.Recall, 1);
    await calculator.waitForDisplay('42.0000');
    const rows = await calculator.evaluate('oskelPage.calculator.program(0, 10).rows');
    assert.deepEqual(rows.map((row) => row[1]), ['42 21 11', '43 11']);
    await calculator.close();
});

test('a stored state that is no state file is reported, set aside, and the calculator starts afresh', async () => {
    const broken = ['{"json": "of another program"}', 'PK\u0003\u0004\u0000\u0000binary'];
    const calculator = await context.openCalculator();
    for (const text of broken) {
        // Written from another page of the site, as if left behind by an older program.
        await calculator.page.open(`${context.origin}/about.html`).catch(() => {});
        await calculator.evaluate(`localStorage.setItem(${JSON.stringify(StateKey)}, ${JSON.stringify(text)})`);
        await calculator.page.open(`${context.origin}/`);
        assert.match(await calculator.messageBox(), /could not be read\. It was set aside/);
        assert.equal(await calculator.evaluate('localStorage.getItem("oskel/Oskel0.ini.set-aside")'), text);
        await calculator.closeMessageBox();
        assert.equal(await calculator.display(), '0.0000');
        await calculator.press(2, Key.Enter, 3, Key.Times);
        await calculator.waitForDisplay('6.0000');
    }
    await calculator.close();
});

test('a second tab says that the first one keeps the memory, and keeps nothing itself', async () => {
    const first = await context.openCalculator();
    const second = await context.openCalculator({ keepStorage: true });
    assert.match(await second.evaluate('document.getElementById("notice").textContent'), /open in another tab/);
    assert.equal(await first.evaluate('document.getElementById("notice").hidden'), true);
    const before = await first.evaluate(`localStorage.getItem(${JSON.stringify(StateKey)})`);
    await keyProgram(second, [[Key.F, 21, 12]]);
    assert.equal(await second.evaluate(`localStorage.getItem(${JSON.stringify(StateKey)})`), before);
    // Once the first tab is gone, the second says that a reload makes it the owner.
    await first.close();
    await second.page.waitFor('document.getElementById("notice").textContent.includes("reload this page")');
    await second.page.reload();
    assert.equal(await second.evaluate('document.getElementById("notice").hidden'), true);
    await second.close();
});

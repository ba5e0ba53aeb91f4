// Programs in the page: keyed in, run at full speed and stopped by a key at once, and PSE
// pausing for its second, on the page's own clock.
import { test } from 'node:test';
import assert from 'node:assert/strict';

import { Key, keyProgram, useBrowser } from './fixture.mjs';

const context = useBrowser();
const LabelA = [Key.F, 21, 11];
const LabelB = [Key.F, 21, 12];

test('a loop keyed in runs at full speed and a key stops it at once', async () => {
    const calculator = await context.openCalculator();
    // LBL A, +, GTO A over a stack of ones: adds one to X for ever (T keeps its 1).
    await keyProgram(calculator, [LabelA, [Key.Plus], [22, 11]]);
    assert.deepEqual(
        (await calculator.evaluate('oskelPage.calculator.program(0, 10).rows')).map((row) => row[1]),
        ['42 21 11', '40', '22 11'],
    );
    await calculator.press(1, Key.Enter, Key.Enter, Key.Enter);
    await calculator.chooseMenuItem('Run at full speed');
    assert.equal(await calculator.evaluate('oskelPage.calculator.display().fullSpeed'), true);
    await calculator.press(Key.F, 11); // f A runs label A
    await new Promise((resolve) => setTimeout(resolve, 400));
    assert.equal(await calculator.isRunning(), true);
    await calculator.press(Key.RunStop);
    assert.equal(await calculator.isRunning(), false, 'stopped by the key itself');
    // One line per 10 ms tick would have counted to about ten.
    const counted = await calculator.x();
    assert.ok(counted > 1000, `counted to ${counted}`);
    // The display tells the result once the run has stopped.
    await calculator.page.waitFor('document.getElementById("display").textContent !== ""');
    assert.equal(Number((await calculator.display()).replaceAll(',', '')), counted);
    await calculator.close();
});

test('PSE shows X for a second in the middle of a run', async () => {
    const calculator = await context.openCalculator();
    // LBL B, 7, PSE, ENTER, +, RTN: the pause shows the 7 being keyed, the run ends with 14.
    await keyProgram(calculator, [LabelB, [7], [Key.F, Key.RunStop], [Key.Enter], [Key.Plus], [Key.G, Key.GoSub]]);
    await calculator.press(Key.F, 12);
    await calculator.page.waitFor('oskelPage.calculator.display().text.trim() === "7"', 2000);
    const pausedAt = Date.now();
    await calculator.page.waitFor('oskelPage.calculator.display().text.trim() === "14.0000"', 3000);
    const paused = Date.now() - pausedAt;
    assert.ok(paused >= 700, `paused for ${paused} ms`);
    await calculator.waitForDisplay('14.0000');
    assert.equal(await calculator.isRunning(), false);
    await calculator.close();
});

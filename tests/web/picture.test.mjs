// The page's calculator at the desktop's 100 % against the desktop's golden pictures
// (tests/ui/golden/main-*-100.png): the same keys, labels and digits in the same places, in
// the same colours, compared region by region (picture_compare.mjs), so that the two front
// ends cannot drift apart. A failing state leaves expected | got | difference in
// build-web/golden-diffs/. With OSKEL_UPDATE_SCREENSHOT=1 it also writes the README's
// screenshot, docs/web-calculator.png.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { mkdirSync, readFileSync, writeFileSync } from 'node:fs';
import { join, resolve } from 'node:path';

import { Key, Site, useBrowser } from './fixture.mjs';
import { comparePictures, sideBySide } from './picture_compare.mjs';
import { decodePng, encodePng } from './png.mjs';

const context = useBrowser();
const Source = resolve(process.env.OSKEL_SOURCE || '.');
const Golden = join(Source, 'tests/ui/golden');
const Diffs = join(Site, '..', 'golden-diffs');

// The desktop's states that keys reach, each from the one before: the keys and the display
// text the page then shows. The golden pictures of the shift states show their zero four
// places further right than the calculator ever does: there the digits are left out.
const States = [
    { name: 'start', keys: [], text: ' 0.0000', digits: false },
    { name: 'f-shift', keys: [Key.F], text: ' 0.0000', digits: false },
    { name: 'g-shift', keys: [Key.G], text: ' 0.0000', digits: false },
    { name: 'error', keys: [Key.G, 0, Key.Reciprocal], text: '  Error 0' },
    { name: 'program-mode', keys: [Key.G, Key.RunStop, Key.F, 21, 11], text: ' 001-42.21.11' },
    { name: 'eex-comma', keys: [Key.G, Key.RunStop, 'radixComma', 1, Key.Radix, 2, 5, 26, 3], text: ' 1,25     03' },
    // USER and GRAD lit; the golden picture lights PRGM too, which no run-mode display does.
    {
        name: 'annunciators',
        keys: [Key.Backspace, Key.Backspace, Key.Backspace, Key.F, Key.Recall, Key.G, 9, 1, 2, Key.Radix, 3, 4, 5, 6, Key.Enter],
        text: ' 12,3456',
        digits: false,
        skip: ['stPrgm'],
    },
];

// The parts of the face a person tells apart, in the window's pixels at 100 %: each key's
// f label, face and g label, each digit, each annunciator, the menu button, the maker's name.
function regions(face, { digits, skip = [] }) {
    const [kx, ky] = face.keyboard;
    const list = face.keys.flatMap((key) => {
        const [x, y, w, h] = key.box.map((value, i) => value + [kx, ky, 0, 0][i]);
        return [
            { name: `f label of ${key.face}`, box: [x - 1, y - 16, w + 2, 14] },
            { name: `face of ${key.face}`, box: [x, y, w, h - 11] },
            { name: `g label of ${key.face}`, box: [x, y + h - 11, w, 11] },
        ];
    });
    const [dx, dy, , dh] = face.display;
    if (digits)
        face.digit.lefts.forEach((left, index) =>
            list.push({ name: `digit ${index + 1}`, box: [dx + left, dy + face.digit.top, face.digit.width, face.digit.height] }));
    for (const { name, box: [x, y, w, h] } of face.annunciators)
        if (!skip.includes(name)) list.push({ name, box: [dx + x, dy + y, w, h] });
    list.push({ name: 'menu button', box: face.menuButton });
    list.push({ name: 'maker', box: [face.rimWidth, dy, dx - face.rimWidth, dh] });
    return list;
}

async function shoot(calculator, face) {
    const [, , width, height] = face.window;
    return decodePng(await calculator.page.screenshot({ x: 0, y: 0, width, height }));
}

test('the page draws the calculator as the desktop does, state by state', async () => {
    const calculator = await context.openCalculator({ query: '?zoom=100', width: 600, height: 400 });
    const face = await calculator.evaluate('oskelPage.calculator.face');
    const failures = [];
    for (const state of States) {
        for (const key of state.keys)
            await calculator.evaluate(typeof key === 'string' ? `oskelPage.calculator.command('${key}')` : `oskelPage.press(${key})`);
        await calculator.page.waitFor(`oskelPage.calculator.display().text === ${JSON.stringify(state.text)}`, 3000);
        await calculator.evaluate('new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve)))');
        const got = await shoot(calculator, face);
        const expected = decodePng(readFileSync(join(Golden, `main-${state.name}-100.png`)));
        const areas = regions(face, state);
        const result = comparePictures(expected, got, areas);
        if (!result.matches) {
            mkdirSync(Diffs, { recursive: true });
            const path = join(Diffs, `web-main-${state.name}.png`);
            writeFileSync(path, encodePng(sideBySide([expected, got, result.difference])));
            failures.push(`${state.name}: ${result.summary}; expected | got | difference in ${path}`);
        }
        // The comparison tells states apart: the start picture is not the f-shift one.
        if (state.name === 'start') {
            const other = decodePng(readFileSync(join(Golden, 'main-f-shift-100.png')));
            assert.equal(comparePictures(other, got, areas).matches, false, 'the start page matched the f-shift picture');
        }
    }
    assert.deepEqual(failures, []);
    await calculator.close();
});

test('the screenshot for the README: the calculator with its panels, at twice the pixels', async () => {
    const calculator = await context.openCalculator({ width: 900, height: 420, ratio: 2 });
    await calculator.chooseMenuItem('Show Registers');
    await calculator.chooseMenuItem('Show Program memory');
    for (const key of [Key.G, Key.RunStop, Key.F, 21, 11, Key.G, Key.Sqrt, Key.G, Key.GoSub, Key.G, Key.RunStop, 1, 2, Key.F, 11])
        await calculator.evaluate(`oskelPage.press(${key})`);
    await calculator.waitForDisplay('144.0000');
    await calculator.evaluate('document.activeElement.blur()');
    const picture = await calculator.page.screenshot({ x: 0, y: 0, width: 900, height: 420 });
    const folder = process.env.OSKEL_UPDATE_SCREENSHOT === '1' ? join(Source, 'docs') : join(Site, '..');
    writeFileSync(join(folder, 'web-calculator.png'), picture);
    assert.equal(decodePng(picture).width, 1800);
    await calculator.close();
});

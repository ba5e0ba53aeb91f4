// Program files and listings through the file picker: a .prg file loads, a listing imports,
// and a listing with a line that is no step is refused with that line, changing nothing.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

import { useBrowser } from './fixture.mjs';

const context = useBrowser();

async function pickThrough(calculator, item, path) {
    const answered = calculator.page.answerFileChooser([path]);
    await calculator.chooseMenuItem(item);
    await answered;
    await calculator.page.waitFor('oskelPage.calculator.program(0, 0).rowCount > 0 || document.querySelector("dialog[open]")');
}

test('a .prg file and a listing come in through the file picker; a bad listing changes nothing', async () => {
    const folder = mkdtempSync(join(tmpdir(), 'oskel-web-files-'));
    try {
        const program = join(folder, 'add_one.prg');
        writeFileSync(program, '42 21 11\r\n1\r\n40\r\n43 32\r\n');
        const listing = join(folder, 'square.txt');
        writeFileSync(listing, '# Oskel program: square\n001  42 21 12    f LBL B\n002  g x²\n003  RTN\n');
        const bad = join(folder, 'bad.txt');
        writeFileSync(bad, '001 f LBL C\n002 no such key\n');

        const calculator = await context.openCalculator();
        await pickThrough(calculator, 'Load program ...', program);
        let view = await calculator.evaluate('oskelPage.calculator.program(0, 10)');
        assert.deepEqual(view.rows.map((row) => row[1]), ['42 21 11', '1', '40', '43 32']);
        assert.equal(view.name, 'add_one.prg');
        await calculator.press(5, 42, 11);
        await calculator.waitForDisplay('6.0000');

        await pickThrough(calculator, 'Import listing ...', listing);
        view = await calculator.evaluate('oskelPage.calculator.program(0, 10)');
        assert.deepEqual(view.rows.map((row) => row[1]), ['42 21 12', '43 11', '43 32']);

        // Out again as downloads: the .prg file with CRLF line ends, the listing in columns.
        const downloads = join(folder, 'downloads');
        await context.browser.allowDownloads(downloads);
        for (const [item, expected] of [
            ['Save program as ...', '42 21 12\r\n43 11\r\n43 32\r\n'],
            ['Export listing ...', /^001 {2}42 21 12 {4}f LBL B\n002 {2}43 11 {7}g sqr\n003 {2}43 32 {7}g RTN\n$/m],
        ]) {
            const downloaded = context.browser.waitForDownload();
            await calculator.chooseMenuItem(item);
            const text = readFileSync(join(downloads, await downloaded), 'utf8');
            if (typeof expected === 'string') assert.equal(text, expected);
            else assert.match(text, expected);
        }

        await pickThrough(calculator, 'Import listing ...', bad);
        await calculator.page.waitFor('document.querySelector("dialog[open]")');
        assert.match(await calculator.messageBox(), /^Cannot import "bad.txt". Line 2: no program step: "002 no such key"$/);
        await calculator.closeMessageBox();
        view = await calculator.evaluate('oskelPage.calculator.program(0, 10)');
        assert.deepEqual(view.rows.map((row) => row[1]), ['42 21 12', '43 11', '43 32']);
        await calculator.close();
    } finally {
        rmSync(folder, { recursive: true, force: true });
    }
});

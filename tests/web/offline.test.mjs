// After the first visit the page works offline (its service worker keeps every file), and it
// is installable as an app: a manifest the browser accepts, with the icon.
import { test } from 'node:test';
import assert from 'node:assert/strict';

import { Key, useBrowser } from './fixture.mjs';

const context = useBrowser();

test('the calculator opens and computes offline after the first visit', async () => {
    const calculator = await context.openCalculator();
    // Until the worker is active, with every file kept (waitFor would take the promise for true).
    await calculator.evaluate('navigator.serviceWorker.ready.then(() => true)');
    // The first visit's page is not yet under the worker; the next one is.
    await calculator.page.reload();
    await calculator.page.waitFor('navigator.serviceWorker.controller !== null');
    await calculator.page.send('Network.enable');
    await calculator.page.send('Network.emulateNetworkConditions', {
        offline: true, latency: 0, downloadThroughput: -1, uploadThroughput: -1,
    });
    context.server.closeAllConnections?.();
    await calculator.page.reload();
    assert.equal(await calculator.display(), '0.0000');
    await calculator.press(6, Key.Enter, 7, Key.Times);
    await calculator.waitForDisplay('42.0000');
    await calculator.close();
});

test('the manifest names the app and its icons, and the page is installable', async () => {
    const calculator = await context.openCalculator();
    const manifest = await calculator.page.send('Page.getAppManifest');
    assert.deepEqual(manifest.errors, []);
    const parsed = JSON.parse(manifest.data);
    assert.equal(parsed.name, 'Oskel');
    assert.deepEqual(parsed.icons.map((icon) => icon.sizes), ['any', '192x192', '512x512']);
    // Until the worker is active, with every file kept (waitFor would take the promise for true).
    await calculator.evaluate('navigator.serviceWorker.ready.then(() => true)');
    const { installabilityErrors } = await calculator.page.send('Page.getInstallabilityErrors');
    assert.deepEqual(installabilityErrors, []);
    await calculator.close();
});

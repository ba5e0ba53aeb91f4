// The page: loads the calculator, draws it, connects the keys, the menu, the panels and the
// browser's storage.
import { loadCalculator } from './calculator.js';
import { anyOpen, ask, showMessage } from './dialogs.js';
import { FaceView } from './face_view.js';
import { FontFamily } from './face_painter.js';
import { download, pickFile } from './files.js';
import { showAbout, showHelpPage, showKeyHelp, Topics } from './help.js';
import { buildKeys, listenToPcKeys } from './keyboard.js';
import { Menu } from './menu.js';
import { Panels } from './panels.js';
import * as storage from './storage.js';

const ReinitQuestion =
    'Reinit clears the whole calculator: the stack, the registers, the flags and the program. Go on?';

const LargestZoom = 3;

const params = new URLSearchParams(location.search);
// ?zoom=100 shows the calculator at a fixed size (percent of its own), as the desktop's Zoom.
const fixedZoom = Number(params.get('zoom')) || 0;

// The host's decimal separator, as the desktop reads it from the system's locale.
function systemDecimalSeparator() {
    return (1.5).toLocaleString().includes(',') ? ',' : '.';
}

class Page {
    constructor() {
        this.timer = null;
        this.displayDirty = false;
        // Whether this tab keeps the calculator's memory: null until the browser answers.
        this.owner = null;
        this.unstored = null;
        this.handlers = new Map();
        this.frameRequested = false;
    }

    // The host the core reports to (src/web/browser_host.cpp).
    host() {
        return {
            armTimer: (delay) => {
                if (this.timer !== null) clearTimeout(this.timer);
                this.timer = null;
                if (delay >= 0)
                    this.timer = setTimeout(() => {
                        this.timer = null;
                        this.calculator.advance();
                        this.afterInput();
                    }, delay);
            },
            notice: (name, text, flag) => this.notice(name, text, flag),
        };
    }

    on(name, handler) {
        this.handlers.set(name, handler);
    }

    notice(name, text, flag) {
        if (name === 'display') return this.requestFrame();
        const handler = this.handlers.get(name);
        if (handler) handler(text, flag);
    }

    requestFrame() {
        this.displayDirty = true;
        if (this.frameRequested) return;
        this.frameRequested = true;
        requestAnimationFrame(() => {
            this.frameRequested = false;
            if (this.displayDirty) this.refreshDisplay();
        });
    }

    refreshDisplay() {
        this.displayDirty = false;
        const display = this.calculator.display();
        this.view.show(display);
        this.lastDisplay = display;
        // A running program is told only by its result and its messages.
        if (!display.running) this.announce(display.spoken);
    }

    announce(text) {
        const region = document.getElementById('display');
        if (region.textContent !== text) region.textContent = text;
        region.setAttribute('aria-description', this.lastDisplay.litText);
    }

    // After every input: the display is drawn at once (in the frame the input came in, not the
    // next), and what the calculator wrote of its state goes to the browser's storage.
    afterInput() {
        if (this.displayDirty && this.view) this.refreshDisplay();
        const written = this.calculator.writtenState();
        if (written) this.store(written);
    }

    // Until the browser tells whether this tab owns the memory, the latest state waits.
    store(written) {
        if (this.owner === null) this.unstored = written;
        if (!this.owner) return;
        const { state, tape } = written;
        if (!storage.write(storage.StateFile, state) || !storage.write(storage.TapeFile, tape))
            this.showNotice('The browser refused to keep the calculator\'s memory (its storage is full or switched off).');
    }

    saveNow() {
        if (this.owner === false) return;
        this.calculator.saveState();
        this.afterInput();
    }

    showNotice(text) {
        const notice = document.getElementById('notice');
        notice.textContent = text;
        notice.hidden = false;
    }

    press(keycode) {
        this.hideSwitchedOff();
        this.calculator.click(keycode);
        this.afterInput();
    }

    hideSwitchedOff() {
        if (this.switchedOff) document.getElementById('notice').hidden = true;
        this.switchedOff = false;
    }

    // A window moved to a screen of another pixel ratio need not change its size: the
    // canvases are made anew for the new ratio, so that the face stays sharp.
    followPixelRatio() {
        const query = window.matchMedia(`(resolution: ${window.devicePixelRatio || 1}dppx)`);
        query.addEventListener(
            'change',
            () => {
                this.resize();
                this.followPixelRatio();
            },
            { once: true },
        );
    }

    resize() {
        const ratio = window.devicePixelRatio || 1;
        const [, , width, height] = this.calculator.face.window;
        let cssWidth;
        if (fixedZoom) {
            cssWidth = (width * fixedZoom) / 100;
        } else {
            // The panels shown go beside the calculator where the window is wide enough for
            // both, and under it where it is not (a phone held upright).
            const app = document.getElementById('app');
            let room = app.clientWidth - 24;
            const shown = [...document.getElementById('panels').children].filter((panel) => !panel.hidden);
            const widest = Math.max(0, ...shown.map((panel) => panel.offsetWidth + 12));
            const beside = widest > 0 && room - widest >= width;
            app.classList.toggle('panels-beside', beside);
            if (beside) room -= widest;
            const roomHigh = ((window.innerHeight - 24) * width) / height;
            // At most three times its own size, the desktop's largest zoom: on a 4K screen a
            // larger calculator would only cost memory (its canvases hold every device pixel).
            cssWidth = Math.max(240, Math.min(room, roomHigh, width * LargestZoom));
        }
        this.view.resize(cssWidth, ratio);
    }

    async start() {
        if (fixedZoom) document.body.classList.add('exact');
        const fonts = Promise.all(['normal', 'bold'].map((weight) => document.fonts.load(`${weight} 12px ${FontFamily}`)));
        // The browser's answer to who owns the memory takes a round trip to it: the calculator
        // is drawn meanwhile, and what it writes waits for the answer (store).
        const ownership = storage.claimOwnership(() =>
            this.showNotice('The other tab with the calculator was closed: reload this page to keep its memory here.'),
        );
        // Read while the core compiles: the first use of localStorage waits for the browser.
        const stored = storage.read(storage.StateFile);
        const tape = storage.read(storage.TapeFile);
        const calculator = await loadCalculator(this.host(), systemDecimalSeparator);
        this.calculator = calculator;
        const root = document.getElementById('calculator');
        this.view = new FaceView(root, calculator.face);
        this.on('message', (text) => showMessage(text));
        this.on('clipboard', (text) => navigator.clipboard?.writeText(text).catch(() => {}));

        const verdict = calculator.start(stored, tape);
        if (verdict === 2)
            showMessage(
                'The calculator\'s stored memory could not be read. It was set aside ' +
                    `(as "${storage.SetAsideFile}" in this site's storage) and the calculator starts afresh.`,
            );
        const settled = ownership.then((owner) => {
            if (owner && verdict === 2) {
                storage.write(storage.SetAsideFile, stored);
                storage.write(storage.StateFile, '');
            }
            if (!owner)
                this.showNotice('The calculator is open in another tab, which keeps its memory: what you do here is not kept.');
            this.owner = owner;
            if (this.unstored) this.store(this.unstored);
            this.unstored = null;
        });

        // The calculator started while the fonts came in; the face is drawn with them.
        await fonts.catch(() => null);
        buildKeys(root.querySelector('#keys'), this.view, {
            onKey: (keycode) => this.press(keycode),
            onHelp: (key) => showKeyHelp(key),
        });
        this.buildPanels();
        this.buildMenu(root.querySelector('#menu-button'));
        this.applySettings();
        this.listenToClipboard();
        listenToPcKeys(calculator, {
            beforeInput: () => this.hideSwitchedOff(),
            afterInput: () => this.afterInput(),
            isBlocked: anyOpen,
        });
        this.resize();
        window.addEventListener('resize', () => this.resize());
        this.followPixelRatio();
        this.refreshDisplay();
        // When the calculator is drawn (User Timing, for bench/web_bench.mjs and profilers).
        performance.mark('oskel-drawn');
        root.setAttribute('aria-busy', 'false');

        document.addEventListener('visibilitychange', () => {
            if (document.visibilityState === 'hidden') this.saveNow();
        });
        window.addEventListener('pagehide', () => this.saveNow());
        // Ready once the memory has its owner too (the tests wait for this).
        await settled;
        document.documentElement.dataset.ready = 'true';
        // Offline from the second visit on; a page served from a file or a plain HTTP host
        // other than this machine has no service worker. Registered once the calculator is on
        // the screen: the worker fetches every file of the site, which would hold up that frame.
        requestAnimationFrame(() =>
            setTimeout(() => navigator.serviceWorker?.register('sw.js').catch(() => {})),
        );
    }
}

Object.assign(Page.prototype, {
    buildPanels() {
        this.panels = new Panels(document.getElementById('panels'), this.calculator, {
            selectRow: (row) => {
                this.calculator.selectRow(row);
                this.afterInput();
            },
            copyTape: () => navigator.clipboard?.writeText(this.calculator.tape().join('\n') + '\n').catch(() => {}),
            saveTape: () => download('Oskel-tape.txt', this.calculator.tape().join('\n') + '\n'),
            clearTape: () => {
                this.calculator.clearTape();
                this.afterInput();
            },
            shownChanged: () => {
                this.keepSettings();
                if (this.view) this.resize();
            },
        });
        this.on('registers', () => this.panels.refreshRegisters());
        this.on('program', (_, full) => this.panels.refreshProgram(full === 1));
        this.on('tapeLine', (line) => this.panels.tapeLine(line));
        this.on('tapeReset', () => this.panels.refresh(this.panels.tape, true));
        this.on('hidePanels', () => this.panels.hideAll());
        this.on('close', () => {
            this.saveNow();
            this.showNotice('The calculator is switched off: its memory is kept. Press a key to go on.');
            this.switchedOff = true;
        });
    },

    buildMenu(button) {
        const c = this.calculator;
        const p = this.panels;
        const state = () => this.lastDisplay || c.display();
        const run = (fn) => () => {
            fn();
            this.afterInput();
        };
        const items = [
            { label: 'Copy to clipboard', action: run(() => c.command('copy')) },
            { label: 'Paste from clipboard', action: () => this.pasteFromClipboard() },
            { separator: true },
            { label: 'Show Registers', action: () => p.toggle(p.registers), checked: () => p.isShown(p.registers) },
            { label: 'Show Memory', action: () => p.toggle(p.memory), checked: () => p.isShown(p.memory) },
            { label: 'Show Program memory', action: () => p.toggle(p.program), checked: () => p.isShown(p.program) },
            { label: 'Show Tape', action: () => p.toggle(p.tape), checked: () => p.isShown(p.tape) },
            { separator: true },
            { label: 'Load program ...', action: () => this.readFile('.prg', (name, bytes) => c.loadProgram(name, bytes)) },
            { label: 'Save program as ...', action: () => this.saveProgram() },
            { label: 'Export listing ...', action: () => download(this.fileName('.txt'), c.listing()) },
            { label: 'Import listing ...', action: () => this.readFile('.txt,text/plain', (name, bytes) => c.importListing(name, bytes)) },
            { label: 'Show "Running" message', action: run(() => this.toggleSetting('showRunning')), checked: () => state().showRunning },
            { label: 'Run at full speed', action: run(() => this.toggleSetting('fullSpeed')), checked: () => state().fullSpeed },
            { separator: true },
            { label: 'Reinit', action: () => this.reinit() },
            { separator: true },
            { label: 'Radixmark = Comma', action: run(() => c.command('radixComma')), checked: () => state().radixMark === ',', radio: true },
            { label: 'RadixMark = Dot', action: run(() => c.command('radixDot')), checked: () => state().radixMark === '.', radio: true },
            { separator: true },
            ...Topics.map(([title, file]) => ({ label: `Help: ${title}`, action: () => showHelpPage(file) })),
            { label: 'About', action: () => showAbout(c.face.version) },
        ];
        this.menu = new Menu(button, items);
        button.addEventListener('pointerenter', () => this.view.setMenuHovered(true));
        button.addEventListener('pointerleave', () => this.view.setMenuHovered(false));
    },

    // A menu command that opens a file: the program or listing as the calculator reads it.
    async readFile(accept, read) {
        const file = await pickFile(accept);
        if (!file) return;
        read(file.name, file.bytes);
        this.afterInput();
    },

    fileName(extension) {
        const name = this.calculator.program(0, 0).name;
        const base = name && name !== '(none)' ? name.replace(/\.[^.]*$/, '') : 'program';
        return base + extension;
    },

    saveProgram() {
        const name = this.fileName('.prg');
        const text = this.calculator.saveProgram(name);
        this.afterInput();
        if (text) download(name, text);
    },

    async reinit() {
        if (!(await ask(ReinitQuestion))) return;
        this.calculator.command('reinit');
        this.afterInput();
    },

    async pasteFromClipboard() {
        let text;
        try {
            text = await navigator.clipboard.readText();
        } catch {
            showMessage('The browser does not let the page read the clipboard here: press Ctrl+V on the calculator.');
            return;
        }
        this.calculator.pasteNumber(text);
        this.afterInput();
    },

    // Ctrl+C copies the display, Ctrl+V pastes a number into X, as on the desktop.
    listenToClipboard() {
        const ours = (event) => !anyOpen() && !(event.target instanceof Element && event.target.closest('input, textarea, .panel'));
        document.addEventListener('copy', (event) => {
            if (!ours(event) || String(window.getSelection() || '')) return;
            event.preventDefault();
            event.clipboardData.setData('text/plain', this.calculator.clipboardText());
        });
        document.addEventListener('paste', (event) => {
            if (!ours(event)) return;
            event.preventDefault();
            this.calculator.pasteNumber(event.clipboardData.getData('text/plain'));
            this.afterInput();
        });
    },

    // The settings the desktop keeps in "Oskel.ini": the run speed, the Running message and
    // the panels shown.
    applySettings() {
        const settings = storage.readSettings();
        const display = this.calculator.display();
        if ((settings.RunAtFullSpeed === '1') !== display.fullSpeed) this.calculator.command('fullSpeed');
        if ((settings.ShowRunning === '1') !== display.showRunning) this.calculator.command('showRunning');
        const p = this.panels;
        const shown = (settings.Panels || '').split(',');
        for (const [name, panel] of [['registers', p.registers], ['memory', p.memory], ['program', p.program], ['tape', p.tape]])
            if (shown.includes(name)) p.setShown(panel, true);
        this.settingsRead = true;
    },

    toggleSetting(command) {
        this.calculator.command(command);
        this.lastDisplay = this.calculator.display();
        this.keepSettings();
    },

    keepSettings() {
        if (!this.owner || !this.settingsRead) return;
        const display = this.calculator.display();
        const p = this.panels;
        const shown = [['registers', p.registers], ['memory', p.memory], ['program', p.program], ['tape', p.tape]]
            .filter(([, panel]) => p.isShown(panel))
            .map(([name]) => name);
        storage.writeSettings({
            RunAtFullSpeed: display.fullSpeed ? 1 : 0,
            ShowRunning: display.showRunning ? 1 : 0,
            Panels: shown.join(','),
        });
    },
});

const page = new Page();
window.oskelPage = page;
page.start().catch((error) => {
    document.getElementById('calculator').setAttribute('aria-busy', 'false');
    showMessage(`The calculator could not start: ${error.message}`);
});

// Continuous memory in the browser: the state file's and the tape file's texts, and the
// page's settings (as the desktop's "Oskel.ini"), kept in localStorage under the files'
// own names. One tab owns them at a time (a Web Lock); the others compute but keep nothing.
const Prefix = 'oskel/';
export const StateFile = 'Oskel0.ini';
export const TapeFile = 'Oskel-tape.txt';
export const SettingsFile = 'Oskel.ini';
export const SetAsideFile = 'Oskel0.ini.set-aside';

export function read(name) {
    try {
        return localStorage.getItem(Prefix + name) ?? '';
    } catch {
        return '';
    }
}

// False when the browser refused (storage full or switched off).
export function write(name, text) {
    try {
        if (text) localStorage.setItem(Prefix + name, text);
        else localStorage.removeItem(Prefix + name);
        return true;
    } catch {
        return false;
    }
}

const LockName = 'oskel-memory';
const HoldForever = () => new Promise(() => {});

// Resolves true when this tab owns the calculator's memory, false when another tab does; then
// freed() is called once that tab is gone (this one, started from the memory as it was, does not
// take over: a reload does). The lock is held as long as the page lives; a browser without Web
// Locks has one owner per tab.
export function claimOwnership(freed) {
    if (!navigator.locks) return Promise.resolve(true);
    return new Promise((resolve) => {
        navigator.locks
            .request(LockName, { ifAvailable: true }, (lock) => {
                resolve(lock !== null);
                if (lock) return HoldForever();
                navigator.locks.request(LockName, () => {
                    freed();
                    return HoldForever();
                });
                return undefined;
            })
            .catch(() => resolve(true));
    });
}

// The settings as an INI text with one section, as the desktop keeps them.
export function readSettings() {
    const settings = {};
    let section = '';
    for (const line of read(SettingsFile).split(/\r\n|\r|\n/)) {
        const header = /^\s*\[(.*)\]\s*$/.exec(line);
        if (header) section = header[1].trim().toLowerCase();
        const entry = /^([^=]+)=(.*)$/.exec(line);
        if (entry && section === 'frmmain') settings[entry[1].trim()] = entry[2].trim();
    }
    return settings;
}

export function writeSettings(settings) {
    const lines = ['[frmMain]', ...Object.entries(settings).map(([key, value]) => `${key}=${value}`)];
    return write(SettingsFile, lines.join('\n') + '\n');
}

// Help: a key's own page (its three functions, from the core's help texts), and the
// desktop's help pages, shown in a box beside the calculator.
import { showBox } from './dialogs.js';

export const Topics = [
    ['Getting started', 'getting_started.html'],
    ['The keyboard', 'keyboard.html'],
    ['Programs', 'programs.html'],
    ['Menus and windows', 'menus.html'],
    ['Files', 'files.html'],
];

function section(box, title, text, className) {
    if (!text) return;
    const heading = document.createElement('h3');
    heading.textContent = title;
    if (className) heading.className = className;
    const body = document.createElement('p');
    body.textContent = text;
    box.append(heading, body);
}

export function showKeyHelp(key) {
    return showBox(`The ${key.face} key`, (box) => {
        const meta = document.createElement('p');
        meta.className = 'meta';
        meta.textContent = `Row ${key.row + 1}, column ${key.column + 1} · keycode ${key.keycode}`;
        box.appendChild(meta);
        section(box, key.face, key.help?.face);
        section(box, `f ${key.f}`, key.help?.f, 'flabel');
        section(box, `g ${key.g}`, key.help?.g, 'glabel');
    });
}

export function showHelpPage(file = Topics[0][1]) {
    return showBox('Oskel help', (box) => {
        const nav = document.createElement('nav');
        nav.setAttribute('aria-label', 'Help topics');
        const frame = document.createElement('iframe');
        frame.title = 'Help page';
        frame.src = `help/${file}`;
        frame.sandbox = 'allow-same-origin';
        // The desktop's pages link to its contents page with the keyboard; here the topics
        // above are the contents, so those links become their plain words.
        frame.addEventListener('load', () => {
            const page = frame.contentDocument;
            if (!page) return;
            for (const link of page.querySelectorAll('a[href="index.html"]')) link.replaceWith(...link.childNodes);
        });
        for (const [title, topic] of Topics) {
            const link = document.createElement('a');
            link.href = `help/${topic}`;
            link.textContent = title;
            link.addEventListener('click', (event) => {
                event.preventDefault();
                frame.src = `help/${topic}`;
            });
            nav.appendChild(link);
        }
        const hint = document.createElement('p');
        hint.className = 'meta';
        hint.textContent = 'Press F1 on a key of the calculator for that key\'s own page.';
        box.append(nav, hint, frame);
    }, 'help-box');
}

export function showAbout(version) {
    return showBox('About', (box) => {
        const note = document.createElement('iframe');
        note.title = 'About Oskel';
        note.src = 'about.html';
        note.sandbox = '';
        note.className = 'about-note';
        const label = document.createElement('p');
        label.className = 'version';
        label.textContent = `Program version ${version}`;
        box.append(note, label);
    }, 'about-box');
}

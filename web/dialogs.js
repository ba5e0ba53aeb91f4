// Modal boxes of the page: messages, questions and longer texts, as <dialog> elements. Texts
// from outside are always set as plain text.
const Title = 'Oskel emulator';

function makeDialog(className) {
    const dialog = document.createElement('dialog');
    dialog.className = className;
    document.body.appendChild(dialog);
    dialog.addEventListener('close', () => dialog.remove());
    return dialog;
}

function heading(dialog, text) {
    const title = document.createElement('h2');
    title.textContent = text;
    dialog.appendChild(title);
    const id = `dialog-${Math.random().toString(36).slice(2)}`;
    title.id = id;
    dialog.setAttribute('aria-labelledby', id);
}

function paragraph(dialog, text) {
    const p = document.createElement('p');
    p.className = 'dialog-text';
    p.textContent = text;
    dialog.appendChild(p);
    return p;
}

function buttonRow(dialog, buttons) {
    const row = document.createElement('div');
    row.className = 'dialog-buttons';
    for (const [label, value] of buttons) {
        const button = document.createElement('button');
        button.type = 'button';
        button.textContent = label;
        button.value = value;
        button.addEventListener('click', () => dialog.close(value));
        row.appendChild(button);
    }
    dialog.appendChild(row);
    return row;
}

// Open message boxes, oldest first: the calculator goes on, and the page takes its input
// again once they are closed.
export function anyOpen() {
    return document.querySelector('dialog[open]') !== null;
}

export function showMessage(text) {
    const dialog = makeDialog('message-box');
    dialog.setAttribute('role', 'alertdialog');
    heading(dialog, Title);
    paragraph(dialog, text);
    const row = buttonRow(dialog, [['OK', 'ok']]);
    dialog.showModal();
    row.querySelector('button').focus();
    return new Promise((resolve) => dialog.addEventListener('close', () => resolve()));
}

// A Yes/No question; resolves true for Yes. No has the focus.
export function ask(question) {
    const dialog = makeDialog('message-box');
    dialog.setAttribute('role', 'alertdialog');
    heading(dialog, Title);
    paragraph(dialog, question);
    const row = buttonRow(dialog, [['Yes', 'yes'], ['No', 'no']]);
    dialog.showModal();
    row.querySelector('button[value="no"]').focus();
    return new Promise((resolve) => dialog.addEventListener('close', () => resolve(dialog.returnValue === 'yes')));
}

// A box with a title and content made by fill(dialog); closes with its button or Escape.
export function showBox(title, fill, className = 'text-box') {
    const dialog = makeDialog(className);
    heading(dialog, title);
    fill(dialog);
    const row = buttonRow(dialog, [['Close', 'close']]);
    dialog.showModal();
    row.querySelector('button').focus();
    return dialog;
}

export { paragraph };

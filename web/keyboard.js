// The keys: a real button over each key of the face, named by its three functions as the
// desktop names it for screen readers, answering the mouse, touch and the keyboard; and the
// PC keyboard mapped onto the calculator's keys by the core's table of keys.

// Builds the buttons; onKey(keycode) presses a key, onHelp(key) shows its help.
export function buildKeys(container, view, { onKey, onHelp }) {
    const [kx, ky] = view.face.keyboard;
    // F1 opens the help of the key under the mouse, else of the key that has the focus.
    let hovered = null;
    let focused = null;
    document.addEventListener('keydown', (event) => {
        if (event.key !== 'F1' || document.querySelector('dialog[open]')) return;
        event.preventDefault();
        if (hovered || focused) onHelp(hovered || focused);
    });
    for (const key of view.face.keys) {
        const button = document.createElement('button');
        button.type = 'button';
        button.className = 'key';
        button.dataset.keycode = key.keycode;
        button.setAttribute('aria-label', key.name);
        button.title = key.name;
        view.place(button, key.box, [kx, ky]);
        // The key looks pressed while held; it acts on release over it, as a click does.
        button.addEventListener('pointerdown', (event) => {
            if (event.button !== 0) return;
            view.setPressed(key);
        });
        for (const type of ['pointerup', 'pointerleave', 'pointercancel'])
            button.addEventListener(type, () => view.setPressed(null));
        button.addEventListener('click', () => onKey(key.keycode));
        button.addEventListener('pointerenter', () => (hovered = key));
        button.addEventListener('pointerleave', () => (hovered = hovered === key ? null : hovered));
        button.addEventListener('focus', () => (focused = key));
        button.addEventListener('blur', () => (focused = focused === key ? null : focused));
        container.appendChild(button);
    }
}

// Where the event comes from a place that takes typing of its own, the calculator leaves it be.
function typingPlace(target) {
    return target instanceof Element && target.closest('input, textarea, select, dialog, [role="menu"]');
}

// The PC keyboard: a key the calculator knows goes to it (and does nothing else); Ctrl and
// Alt combinations are left to the page and the browser.
export function listenToPcKeys(calculator, { beforeInput, afterInput, isBlocked }) {
    document.addEventListener('keydown', (event) => {
        if (event.defaultPrevented || event.ctrlKey || event.altKey || event.metaKey) return;
        if (typingPlace(event.target) || isBlocked()) return;
        const name = event.key.length === 1 ? event.key.toUpperCase() : event.key;
        const onPad = event.location === KeyboardEvent.DOM_KEY_LOCATION_NUMPAD;
        const digit = /^Digit([0-9])$/.exec(event.code);
        beforeInput();
        if (calculator.pcKey(name, onPad, digit ? Number(digit[1]) : -1, event.shiftKey)) {
            event.preventDefault();
            afterInput();
        }
    });
}

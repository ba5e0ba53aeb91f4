// The calculator's menu, opened by its button (or the Menu key, or Shift+F10): a popup with
// the desktop's items, worked by the mouse, touch or the arrow keys, Enter and Escape.

// items: { label, action, checked?: () => bool, radio?: bool, separator?: true }
export class Menu {
    constructor(button, items) {
        this.button = button;
        this.items = items;
        this.element = document.createElement('div');
        this.element.id = 'menu';
        this.element.setAttribute('role', 'menu');
        this.element.setAttribute('aria-label', 'Calculator menu');
        this.element.hidden = true;
        document.body.appendChild(this.element);
        this.build();
        button.addEventListener('click', () => (this.element.hidden ? this.open() : this.close()));
        this.element.addEventListener('keydown', (event) => this.onKey(event));
        document.addEventListener('pointerdown', (event) => {
            if (!this.element.hidden && !this.element.contains(event.target) && event.target !== button) this.close(false);
        });
        document.addEventListener('keydown', (event) => {
            const opens = event.key === 'ContextMenu' || (event.key === 'F10' && event.shiftKey);
            if (!opens || document.querySelector('dialog[open]')) return;
            event.preventDefault();
            this.open();
        });
    }

    build() {
        for (const item of this.items) {
            if (item.separator) {
                const line = document.createElement('div');
                line.setAttribute('role', 'separator');
                line.className = 'menu-separator';
                this.element.appendChild(line);
                continue;
            }
            const entry = document.createElement('div');
            entry.className = 'menu-item';
            entry.tabIndex = -1;
            entry.textContent = item.label;
            entry.setAttribute('role', item.checked ? (item.radio ? 'menuitemradio' : 'menuitemcheckbox') : 'menuitem');
            entry.addEventListener('click', () => this.choose(item));
            item.element = entry;
            this.element.appendChild(entry);
        }
    }

    entries() {
        return this.items.filter((item) => item.element).map((item) => item.element);
    }

    open() {
        for (const item of this.items)
            if (item.checked) item.element.setAttribute('aria-checked', String(Boolean(item.checked())));
        const place = this.button.getBoundingClientRect();
        this.element.hidden = false;
        const width = this.element.offsetWidth;
        const left = Math.max(4, Math.min(place.right - width, window.innerWidth - width - 4));
        this.element.style.left = `${left + window.scrollX}px`;
        this.element.style.top = `${place.bottom + window.scrollY + 2}px`;
        this.button.setAttribute('aria-expanded', 'true');
        this.entries()[0].focus();
    }

    close(giveFocusBack = true) {
        if (this.element.hidden) return;
        this.element.hidden = true;
        this.button.setAttribute('aria-expanded', 'false');
        if (giveFocusBack) this.button.focus();
    }

    choose(item) {
        this.close();
        item.action();
    }

    onKey(event) {
        const entries = this.entries();
        const index = entries.indexOf(document.activeElement);
        const move = { ArrowDown: 1, ArrowUp: -1 }[event.key];
        if (move) {
            entries[(index + move + entries.length) % entries.length].focus();
        } else if (event.key === 'Home' || event.key === 'End') {
            entries[event.key === 'Home' ? 0 : entries.length - 1].focus();
        } else if (event.key === 'Enter' || event.key === ' ') {
            const item = this.items.find((candidate) => candidate.element === document.activeElement);
            if (item) this.choose(item);
        } else if (event.key === 'Escape' || event.key === 'Tab') {
            this.close();
        } else {
            return;
        }
        event.preventDefault();
        event.stopPropagation();
    }
}

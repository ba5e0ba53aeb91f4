// The inspector windows as panels beside or under the calculator: Registers (the stack and
// LAST X), Memory (R0 to R.9 and I), Program memory (each step with its keycodes and
// mnemonic, the current one highlighted, a click moves to it) and the paper tape. They show
// the values of the last display refresh, as the desktop's windows do.

const RowHeight = 22;

function makePanel(id, title) {
    const panel = document.createElement('section');
    panel.className = 'panel';
    panel.id = id;
    panel.hidden = true;
    panel.setAttribute('aria-label', title);
    const heading = document.createElement('h2');
    heading.textContent = title;
    panel.appendChild(heading);
    return panel;
}

function valueTable(label) {
    const table = document.createElement('table');
    table.className = 'values';
    table.setAttribute('aria-label', label);
    table.appendChild(document.createElement('tbody'));
    return table;
}

function fillValues(table, rows) {
    const body = table.tBodies[0];
    while (body.rows.length > rows.length) body.deleteRow(-1);
    while (body.rows.length < rows.length) {
        const row = body.insertRow();
        row.appendChild(document.createElement('th')).scope = 'row';
        row.insertCell();
    }
    rows.forEach(([label, value], index) => {
        const row = body.rows[index];
        if (row.cells[0].textContent !== label) row.cells[0].textContent = label;
        if (row.cells[1].textContent !== value) row.cells[1].textContent = value;
    });
}

function button(label, action) {
    const element = document.createElement('button');
    element.type = 'button';
    element.textContent = label;
    element.addEventListener('click', action);
    return element;
}

export class Panels {
    // actions: { selectRow(row), copyTape(), saveTape(), clearTape(), shownChanged() }
    constructor(container, calculator, actions) {
        this.calculator = calculator;
        this.actions = actions;
        this.registers = makePanel('registers-panel', 'Registers');
        this.registerTable = valueTable('Stack registers');
        this.registers.appendChild(this.registerTable);
        this.memory = makePanel('memory-panel', 'Memory');
        this.memoryTable = valueTable('Storage registers');
        this.memory.appendChild(this.memoryTable);
        this.program = makePanel('program-panel', 'Program memory');
        this.buildProgram();
        this.tape = makePanel('tape-panel', 'Tape');
        this.buildTape();
        for (const panel of this.all()) container.appendChild(panel);
    }

    all() {
        return [this.registers, this.memory, this.program, this.tape];
    }

    buildProgram() {
        this.flags = document.createElement('div');
        this.flags.className = 'flags';
        this.flags.setAttribute('role', 'group');
        this.flags.setAttribute('aria-label', 'Flags set');
        this.program.appendChild(this.flags);
        this.steps = document.createElement('div');
        this.steps.className = 'steps';
        this.steps.setAttribute('role', 'listbox');
        this.steps.setAttribute('aria-label', 'Program steps');
        this.steps.tabIndex = 0;
        this.stepsSpace = document.createElement('div');
        this.stepsSpace.className = 'steps-space';
        this.steps.appendChild(this.stepsSpace);
        this.steps.addEventListener('scroll', () => this.showSteps());
        this.steps.addEventListener('click', (event) => {
            const row = event.target.closest('[data-row]');
            if (row) this.actions.selectRow(Number(row.dataset.row));
        });
        this.steps.addEventListener('keydown', (event) => {
            const move = { ArrowDown: 1, ArrowUp: -1 }[event.key];
            if (!move || !this.programView) return;
            event.preventDefault();
            const row = Math.max(0, Math.min(this.programView.rowCount - 1, this.programView.current + move));
            if (this.programView.rowCount) this.actions.selectRow(row);
        });
        this.program.appendChild(this.steps);
        this.status = document.createElement('p');
        this.status.className = 'status';
        this.program.appendChild(this.status);
    }

    buildTape() {
        this.tapeText = document.createElement('pre');
        this.tapeText.className = 'tape';
        this.tapeText.tabIndex = 0;
        this.tapeText.setAttribute('aria-label', 'Tape lines');
        this.tape.appendChild(this.tapeText);
        const row = document.createElement('div');
        row.className = 'panel-buttons';
        row.append(
            button('Copy', () => this.actions.copyTape()),
            button('Save as ...', () => this.actions.saveTape()),
            button('Clear', () => this.actions.clearTape()),
        );
        this.tape.appendChild(row);
    }

    isShown(panel) {
        return !panel.hidden;
    }

    toggle(panel) {
        this.setShown(panel, panel.hidden);
    }

    setShown(panel, shown) {
        panel.hidden = !shown;
        if (shown) this.refresh(panel, true);
        this.actions.shownChanged();
    }

    hideAll() {
        for (const panel of this.all()) panel.hidden = true;
        this.actions.shownChanged();
    }

    refresh(panel, full) {
        if (panel.hidden) return;
        if (panel === this.registers || panel === this.memory) {
            const view = this.calculator.registers();
            fillValues(this.registerTable, view.stack);
            fillValues(this.memoryTable, view.memory);
        } else if (panel === this.program) {
            this.refreshProgram(full);
        } else if (panel === this.tape) {
            this.tapeText.textContent = this.calculator.tape().join('\n');
            this.tapeText.scrollTop = this.tapeText.scrollHeight;
        }
    }

    refreshRegisters() {
        this.refresh(this.registers);
        this.refresh(this.memory);
    }

    refreshProgram(full = true) {
        if (this.program.hidden) return;
        const view = this.calculator.program(0, 0);
        this.programView = view;
        this.flags.textContent = '';
        const label = document.createElement('span');
        label.textContent = 'Flags set';
        this.flags.appendChild(label);
        view.flags.forEach((cell) => {
            const flag = document.createElement('span');
            flag.className = 'flag';
            flag.textContent = cell;
            this.flags.appendChild(flag);
        });
        this.status.textContent = view.name;
        this.stepsSpace.style.height = `${view.rowCount * RowHeight}px`;
        if (full) this.shownRows = null;
        // The current step scrolled into sight.
        if (view.current >= 0) {
            const top = view.current * RowHeight;
            if (top < this.steps.scrollTop || top + RowHeight > this.steps.scrollTop + this.steps.clientHeight)
                this.steps.scrollTop = top - this.steps.clientHeight / 2;
        }
        this.showSteps(true);
    }

    // Only the rows in sight are made: a program may have two million steps.
    showSteps(force = false) {
        const view = this.programView;
        if (!view) return;
        const first = Math.max(0, Math.floor(this.steps.scrollTop / RowHeight) - 5);
        const count = Math.ceil(this.steps.clientHeight / RowHeight) + 10;
        const key = `${first}:${count}:${view.current}`;
        if (!force && key === this.shownRows) return;
        this.shownRows = key;
        const rows = this.calculator.program(first, count).rows;
        for (const old of [...this.stepsSpace.children]) old.remove();
        rows.forEach(([step, line, mnemonic], index) => {
            const row = document.createElement('div');
            const number = first + index;
            row.className = 'step';
            row.dataset.row = number;
            row.setAttribute('role', 'option');
            row.setAttribute('aria-selected', String(number === view.current));
            row.style.top = `${number * RowHeight}px`;
            for (const text of [step, line, mnemonic]) {
                const cell = document.createElement('span');
                cell.textContent = text;
                row.appendChild(cell);
            }
            this.stepsSpace.appendChild(row);
        });
    }

    // A printed line is added to what shows (the whole tape is read again when the panel opens).
    tapeLine(line) {
        if (this.tape.hidden) return;
        this.tapeText.append(document.createTextNode((this.tapeText.firstChild ? '\n' : '') + line));
        this.tapeText.scrollTop = this.tapeText.scrollHeight;
    }
}

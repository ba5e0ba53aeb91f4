// The calculator in the page: the WebAssembly core behind a small JavaScript face. Every
// call goes to the core's functions (src/web/web_exports.cpp); texts cross as UTF-8.
import { Face } from './face.js';
import OskelModule from './oskel.mjs';

const utf8 = new TextDecoder();

// The core as index.html began to compile it, or compiled here when that failed (a server that
// sends the module with another type than application/wasm). A failure rejects `failed`.
function instantiateWasm(imports, receive, failed) {
    (window.oskelWasm || Promise.resolve(null))
        .then((compiled) =>
            compiled
                ? WebAssembly.instantiate(compiled, imports).then((instance) => receive(instance, compiled))
                : fetch('oskel.wasm')
                      .then((response) => response.arrayBuffer())
                      .then((bytes) => WebAssembly.instantiate(bytes, imports))
                      .then((result) => receive(result.instance, result.module)),
        )
        .catch(failed);
    return {};
}

// decimalSeparator is a function: the first number the browser formats costs it tens of
// milliseconds, which it spends while the core is instantiated.
export async function loadCalculator(host, decimalSeparator) {
    let fail;
    const failed = new Promise((_, reject) => (fail = reject));
    const loading = Promise.race([
        OskelModule({ host, instantiateWasm: (imports, receive) => instantiateWasm(imports, receive, fail) }),
        failed,
    ]);
    const separator = decimalSeparator();
    return new Calculator(await loading, separator);
}

export class Calculator {
    constructor(module, decimalSeparator) {
        this.module = module;
        this.session = module._oskel_open(decimalSeparator.charCodeAt(0));
        // The face as the build had it from the core (web/make_face.mjs).
        this.face = Face;
    }

    // The core's zero-terminated text at pointer. The end is found by the typed array's own
    // search: a tape or a listing may be long, too long for a byte loop in script.
    text(pointer) {
        const heap = this.module.HEAPU8;
        const end = heap.indexOf(0, pointer);
        return utf8.decode(heap.subarray(pointer, end < 0 ? heap.length : end));
    }

    // Calls fn with the texts (or byte arrays) put into the module's memory as pointer and size.
    withBytes(values, fn) {
        const m = this.module;
        const encoder = new TextEncoder();
        const blocks = values.map((value) => {
            const bytes = typeof value === 'string' ? encoder.encode(value) : value;
            const pointer = m._malloc(bytes.length + 1);
            m.HEAPU8.set(bytes, pointer);
            m.HEAPU8[pointer + bytes.length] = 0;
            return [pointer, bytes.length];
        });
        try {
            return fn(...blocks.flat());
        } finally {
            for (const [pointer] of blocks) m._free(pointer);
        }
    }

    // 0 nothing stored, 1 the stored state was read, 2 it was set aside.
    start(state, tape) {
        return this.withBytes([state, tape], (s, sn, t, tn) => this.module._oskel_start(this.session, s, sn, t, tn));
    }

    click(keycode) {
        this.module._oskel_click(this.session, keycode);
    }

    // A key of the PC keyboard; true when it is one of the calculator's.
    pcKey(name, onPad, digitByPlace, shift) {
        return this.withBytes([name], (n) =>
            this.module._oskel_pc_key(this.session, n, onPad ? 1 : 0, digitByPlace, shift ? 1 : 0)) === 1;
    }

    advance() {
        this.module._oskel_advance(this.session);
    }

    command(name) {
        return this.withBytes([name], (n) => this.module._oskel_command(this.session, n)) === 1;
    }

    pasteNumber(text) {
        return this.withBytes([text], (t) => this.module._oskel_paste(this.session, t)) === 1;
    }

    pasteListing(text) {
        return this.withBytes([text], (t) => this.module._oskel_paste_listing(this.session, t)) === 1;
    }

    selectRow(row) {
        this.module._oskel_select_row(this.session, row);
    }

    display() {
        return JSON.parse(this.text(this.module._oskel_display(this.session)));
    }

    registers() {
        return JSON.parse(this.text(this.module._oskel_registers(this.session)));
    }

    program(first, count) {
        return JSON.parse(this.text(this.module._oskel_program(this.session, first, count)));
    }

    tape() {
        return JSON.parse(this.text(this.module._oskel_tape(this.session)));
    }

    clearTape() {
        this.module._oskel_clear_tape(this.session);
    }

    clipboardText() {
        return this.text(this.module._oskel_clipboard_text(this.session));
    }

    listing() {
        return this.text(this.module._oskel_listing(this.session));
    }

    loadProgram(name, bytes) {
        return this.withBytes([name, bytes], (n, _, b, bn) => this.module._oskel_load_program(this.session, n, b, bn)) === 1;
    }

    importListing(name, bytes) {
        return this.withBytes([name, bytes], (n, _, b, bn) => this.module._oskel_import_listing(this.session, n, b, bn)) === 1;
    }

    // The program as a .prg file's text; '' when it could not be made (a message says why).
    saveProgram(name) {
        return this.withBytes([name], (n) => this.text(this.module._oskel_save_program(this.session, n)));
    }

    saveState() {
        return this.module._oskel_save_state(this.session) === 1;
    }

    // { state, tape } when the calculator wrote its state since last asked, else null.
    writtenState() {
        const text = this.text(this.module._oskel_written_state(this.session));
        return text ? JSON.parse(text) : null;
    }
}

// Writes the calculator's face (its layout, colours, segment outlines and keys, as the core
// describes it: src/web/face_json.cpp) into a module for the page, at build time: the face is
// the same for every visit, and the page draws it without first asking the core for it.
//
//   node web/make_face.mjs CORE_MODULE OUTPUT
//
// The core's module runs here under node as it runs in the page.
import { readFileSync, writeFileSync } from 'node:fs';
import { pathToFileURL } from 'node:url';

const [coreModule, output] = process.argv.slice(2);
if (!output) {
    console.error('usage: node web/make_face.mjs CORE_MODULE OUTPUT');
    process.exit(2);
}

const { default: OskelModule } = await import(pathToFileURL(coreModule).href);
const wasm = readFileSync(coreModule.replace(/\.mjs$/, '.wasm'));
const core = await OskelModule({
    host: { armTimer() {}, notice() {} },
    instantiateWasm(imports, receive) {
        WebAssembly.instantiate(wasm, imports).then((result) => receive(result.instance, result.module));
        return {};
    },
});
const face = core.UTF8ToString(core._oskel_face(core._oskel_open('.'.charCodeAt(0))));
JSON.parse(face);
writeFileSync(
    output,
    `// Made by web/make_face.mjs from the core: the calculator's face.\nexport const Face = JSON.parse(${JSON.stringify(face)});\n`,
);

// Makes the page as the browser gets it: index.html with the style sheet written into it, and
// the page's ES modules joined into one script, so that the first visit asks for three files
// (the page, its script and the core) instead of sixteen, each round of requests costing
// tens of milliseconds before anything is drawn.
//
//   node web/build_page.mjs PAGE_FOLDER CORE_FOLDER SITE_FOLDER
//
// The modules come from the page's folder, or else from the core's: its emscripten module
// (oskel.mjs) and its face (face.js, web/make_face.mjs).
// The script is one ES module: each module of the page becomes a function scope that hands
// back its exports, in the order their imports need them; an import becomes a constant taken
// from them. The modules use the plain forms of import and export only (checked here).
import { existsSync, readFileSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';

const [pageFolder, coreFolder, siteFolder] = process.argv.slice(2);
if (!siteFolder) {
    console.error('usage: node web/build_page.mjs PAGE_FOLDER CORE_FOLDER SITE_FOLDER');
    process.exit(2);
}

const Entry = 'main.js';
const ScriptName = 'page.js';
const ImportLine = /^import\s+(?:\{([^}]*)\}|\*\s+as\s+(\w+)|(\w+))\s+from\s+'\.\/([\w.]+)';\s*$/gm;
const ExportDeclaration = /^export\s+(?:async\s+)?(?:function\*?|class|const|let)\s+(\w+)/gm;
const ExportList = /^export\s*\{([^}]*)\};?\s*$/gm;
const ExportDefault = /^export\s+default\s+(\w+);?\s*$/gm;

function fail(message) {
    throw new Error(`build_page: ${message}`);
}

function pathOf(name) {
    const page = join(pageFolder, name);
    return existsSync(page) ? page : join(coreFolder, name);
}

const scopeName = (name) => `module_${name.replace(/\W/g, '_')}`;

// A module's source with its imports and exports taken out, what it imports and what it exports.
function parse(name) {
    let source = readFileSync(pathOf(name), 'utf8');
    const imports = [];
    source = source.replace(ImportLine, (_, names, namespace, single, from) => {
        imports.push(from);
        const scope = scopeName(from);
        if (namespace) return `const ${namespace} = ${scope};`;
        if (single) return `const ${single} = ${scope}.default;`;
        const bindings = names
            .split(',')
            .map((part) => part.trim())
            .filter(Boolean)
            .map((part) => part.replace(/^(\w+)\s+as\s+(\w+)$/, '$1: $2'));
        return `const { ${bindings.join(', ')} } = ${scope};`;
    });
    const exports = [];
    source = source.replace(ExportDeclaration, (declaration, exported) => {
        exports.push(exported);
        return declaration.replace(/^export\s+/, '');
    });
    source = source.replace(ExportList, (_, names) => {
        for (const part of names.split(',').map((p) => p.trim()).filter(Boolean)) {
            const [local, exported = local] = part.split(/\s+as\s+/);
            exports.push(exported === local ? local : `${exported}: ${local}`);
        }
        return '';
    });
    source = source.replace(ExportDefault, (_, local) => {
        exports.push(`default: ${local}`);
        return '';
    });
    if (/^\s*(import|export)\b/m.test(source)) fail(`${name} has an import or export this script does not join`);
    return { name, source, imports, exports };
}

// The modules from the entry, each after the modules it imports.
function ordered() {
    const done = new Map();
    const visiting = new Set();
    const visit = (name) => {
        if (done.has(name)) return;
        if (visiting.has(name)) fail(`${name} imports itself through others`);
        visiting.add(name);
        const module = parse(name);
        for (const from of module.imports) visit(from);
        visiting.delete(name);
        done.set(name, module);
    };
    visit(Entry);
    return [...done.values()];
}

function script() {
    const parts = ordered().map(({ name, source, exports }) =>
        name === Entry
            ? `// ---- ${name}\n${source}`
            : `// ---- ${name}\nconst ${scopeName(name)} = (() => {\n${source}\nreturn { ${exports.join(', ')} };\n})();\n`,
    );
    return parts.join('\n');
}

// index.html with its style sheet in place of the link to it.
function page() {
    const html = readFileSync(join(pageFolder, 'index.html'), 'utf8');
    const link = /<link rel="stylesheet" href="([\w.]+)">/;
    const found = link.exec(html);
    if (!found) fail('index.html links no style sheet');
    const css = readFileSync(join(pageFolder, found[1]), 'utf8');
    return html.replace(link, () => `<style>\n${css}</style>`);
}

writeFileSync(join(siteFolder, ScriptName), script());
writeFileSync(join(siteFolder, 'index.html'), page());

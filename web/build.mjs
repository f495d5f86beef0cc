// Puts the page together in OUT from the core's build in CORE: the bundled
// scripts, the static files and the icons, then the service worker with
// the list of every file and a version made of their contents.
//
// Every file but index.html and sw.js is named after a hash of its content
// (main.0123456789.js), so that a name always holds one content: the
// browser's cache may answer for it without asking, the service worker can
// keep the very copy the page loaded, and a page never meets a file of
// another version under a name it knows.
import { build, transform } from "esbuild";
import { execFileSync } from "node:child_process";
import { createHash } from "node:crypto";
import { mkdirSync, readdirSync, readFileSync, renameSync, rmSync, writeFileSync } from "node:fs";
import { join } from "node:path";

const [out, core] = process.argv.slice(2);
const here = new URL(".", import.meta.url).pathname;
rmSync(out, { recursive: true, force: true });
mkdirSync(out, { recursive: true });

const sha256 = (bytes) => createHash("sha256").update(bytes).digest("hex");
// The name a file's content gives it: NAME.HASH.EXT.
const hashedName = (name, bytes) => name.replace(/(\.[a-z]+)$/, `.${sha256(bytes).slice(0, 10)}$1`);
// Writes BYTES under their hashed NAME and answers that name.
const emit = (name, bytes) => {
    const file = hashedName(name, bytes);
    writeFileSync(join(out, file), bytes);
    return file;
};
// Every quoted name of RENAMED in TEXT replaced by its hashed name.
const renamed = {};
const rename = (text) => Object.entries(renamed).reduce((t, [name, file]) => t.replaceAll(`"${name}"`, `"${file}"`), text);

// One table of texts a catalogue, texts-LANG.json, of only the entries the
// page asks for: the page loads its player's alone.
execFileSync("/usr/bin/python3", [join(here, "../translations/pagetexts.py"), "json", out], { stdio: "inherit" });
const texts = {};
for (const f of readdirSync(out).filter((f) => /^texts-.*\.json$/.test(f)).sort()) {
    const file = hashedName(f, readFileSync(join(out, f)));
    renameSync(join(out, f), join(out, file));
    texts[f.slice("texts-".length, -".json".length)] = file;
}

// The core's script asks for its WebAssembly by the name the build gives it,
// and is minified as the page's own scripts are: half the size, and half
// the parsing before the first game.
renamed["quillamor-core.wasm"] = emit("quillamor-core.wasm", readFileSync(join(core, "quillamor-core.wasm")));
const coreScript = (await transform(rename(readFileSync(join(core, "quillamor-core.mjs"), "utf8")), { minify: true, format: "esm", target: "es2022", legalComments: "none" })).code;
if (!coreScript.includes(`"${renamed["quillamor-core.wasm"]}"`)) {
    throw new Error("quillamor-core.mjs: its WebAssembly's name was not found");
}
renamed["quillamor-core.mjs"] = emit("quillamor-core.mjs", coreScript);
for (const f of ["quillamor.svg", "quillamor-48.png", "quillamor-256.png"]) {
    renamed[f] = emit(f, readFileSync(join(here, "../res", f)));
}

const common = { bundle: true, format: "esm", target: "es2022", minify: true, legalComments: "none", write: false };
const bundle = async (entry, define) =>
    (await build({ ...common, entryPoints: [join(here, entry)], define: Object.fromEntries(Object.entries(define).map(([k, v]) => [k, JSON.stringify(v)])) })).outputFiles[0].contents;
const coreFiles = { CORE_SCRIPT: `./${renamed["quillamor-core.mjs"]}`, CORE_WASM: `./${renamed["quillamor-core.wasm"]}` };
renamed["worker.js"] = emit("worker.js", await bundle("src/worker.ts", coreFiles));
renamed["main.js"] = emit("main.js", await bundle("src/main.ts", { ...coreFiles, WORKER_SCRIPT: `./${renamed["worker.js"]}`, TEXTS: texts }));
renamed["style.css"] = emit("style.css", readFileSync(join(here, "static/style.css")));
renamed["manifest.webmanifest"] = emit("manifest.webmanifest", rename(readFileSync(join(here, "static/manifest.webmanifest"), "utf8")));

// The page itself, naming the files of its version. The information
// button's icon is drawn inline: it is in the first frame, and a request
// of its own would hold that frame back.
const info = readFileSync(join(here, "../res/info.svg"), "utf8")
    .replace(/<\?xml[^>]*>\s*/, "")
    .replace("<svg ", '<svg aria-hidden="true" focusable="false" ')
    .replace(/>\s+</g, "><")
    .trim();
const page = rename(readFileSync(join(here, "static/index.html"), "utf8")).replace('<img src="info.svg" alt="" width="16" height="16">', info);
if (!page.includes("<svg ")) {
    throw new Error("index.html: the information button's icon was not found");
}
for (const [, file] of page.matchAll(/(?:href|src)="([^"]+)"/g)) {
    if (!readdirSync(out).includes(file)) {
        throw new Error(`index.html: ${file} is not a file of the build`);
    }
}
writeFileSync(join(out, "index.html"), page);

const files = readdirSync(out).sort();
const hash = createHash("sha256");
for (const f of files) {
    hash.update(f).update(readFileSync(join(out, f)));
}
const version = hash.digest("hex").slice(0, 16);
// The texts are kept only for the languages the page speaks (see sw.ts).
const list = ["./", ...files.filter((f) => f !== "index.html" && !/^texts-/.test(f))];
await build({
    ...common,
    write: true,
    entryPoints: [join(here, "src/sw.ts")],
    outfile: join(out, "sw.js"),
    format: "iife",
    define: { VERSION: JSON.stringify(version), FILES: JSON.stringify(list), PAGE_SHA256: JSON.stringify(sha256(page)) },
});
console.log(`built ${out}, version ${version}`);

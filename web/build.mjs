// Puts the page together in OUT from the core's build in CORE: the bundled
// scripts, the static files and the icons, then the service worker with
// the list of every file and a version made of their contents.
import { build } from "esbuild";
import { execFileSync } from "node:child_process";
import { createHash } from "node:crypto";
import { copyFileSync, mkdirSync, readdirSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { join } from "node:path";

const [out, core] = process.argv.slice(2);
const here = new URL(".", import.meta.url).pathname;
rmSync(out, { recursive: true, force: true });
mkdirSync(out, { recursive: true });

// One table of texts a catalogue, texts-LANG.json, of only the entries the
// page asks for: the page loads its player's alone.
execFileSync("/usr/bin/python3", [join(here, "../translations/pagetexts.py"), "json", out], { stdio: "inherit" });
const languages = readdirSync(out)
    .filter((f) => /^texts-.*\.json$/.test(f))
    .map((f) => f.slice("texts-".length, -".json".length))
    .sort();

const common = { bundle: true, format: "esm", target: "es2022", minify: true, legalComments: "none", external: ["./quillamor-core.mjs"] };
await build({
    ...common,
    entryPoints: [join(here, "src/main.ts")],
    outfile: join(out, "main.js"),
    define: { LANGUAGES: JSON.stringify(languages) },
});
await build({ ...common, entryPoints: [join(here, "src/worker.ts")], outfile: join(out, "worker.js") });

for (const f of readdirSync(join(here, "static"))) {
    copyFileSync(join(here, "static", f), join(out, f));
}
for (const f of ["quillamor.svg", "quillamor-48.png", "quillamor-256.png", "info.svg"]) {
    copyFileSync(join(here, "../res", f), join(out, f));
}
for (const f of ["quillamor-core.mjs", "quillamor-core.wasm"]) {
    copyFileSync(join(core, f), join(out, f));
}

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
    entryPoints: [join(here, "src/sw.ts")],
    outfile: join(out, "sw.js"),
    format: "iife",
    define: { VERSION: JSON.stringify(version), FILES: JSON.stringify(list) },
});
console.log(`built ${out}, version ${version}`);

// Lighthouse's scores for the built page, in Debian's chromium, against a
// private server: node bench/lighthouse.mjs build/web. Prints the three
// scores and every audit that lost points; asserts nothing.
import { spawn, execFileSync } from "node:child_process";
import { once } from "node:events";
import { mkdtempSync, readFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";

const root = process.argv[2] ?? "build/web";
const cli = new URL("lighthouse/node_modules/lighthouse/cli/index.js", import.meta.url).pathname;
const server = spawn(process.execPath, [new URL("../web/serve.mjs", import.meta.url).pathname, root, "0"], { stdio: ["ignore", "pipe", "inherit"] });
const [line] = await once(server.stdout, "data");
const url = line.toString().trim();
const out = join(mkdtempSync(join(tmpdir(), "quillamor-lighthouse-")), "report.json");
try {
    for (const preset of ["mobile", "desktop"]) {
        const args = [cli, url, "--quiet", "--output=json", `--output-path=${out}`, "--only-categories=performance,accessibility,best-practices",
            "--chrome-flags=--headless=new --no-sandbox"];
        if (preset === "desktop") args.push("--preset=desktop");
        execFileSync(process.execPath, args, { env: { ...process.env, CHROME_PATH: "/usr/bin/chromium" }, stdio: ["ignore", "ignore", "inherit"] });
        const report = JSON.parse(readFileSync(out, "utf8"));
        const scores = Object.values(report.categories).map((c) => `${c.title} ${Math.round(c.score * 100)}`).join(", ");
        console.log(`lighthouse ${report.lighthouseVersion}, ${preset}: ${scores}`);
        for (const [id, a] of Object.entries(report.audits)) {
            if (a.score !== null && a.score < 1 && a.scoreDisplayMode !== "informative" && a.scoreDisplayMode !== "manual") {
                console.log(`  ${id}: ${a.score} ${a.displayValue ?? ""}`);
            }
        }
    }
} finally {
    process.kill(server.pid);
}

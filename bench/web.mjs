// The page's figures in Debian's headless chromium, against a private
// server of the built page: node bench/web.mjs build/web [RUNS]
//   - what a first visit transfers, request by request, as the server sent
//     it (text gzipped, as static hosts do), with and without the service
//     worker's offline copy;
//   - from navigation to a playable board, with a cold cache (median of RUNS);
//   - from a key's event to the frame that shows it (median and worst);
//   - the main thread's tasks over 50 ms during play, hints included;
//   - from H to the hint's first frame once its plan is ready;
//   - on 4 x 4, from H pressed the moment a player's turn comes to rest to
//     the hint's first frame, after a pause to think of 0 to 3 s, with the
//     turns animated and with reduced motion.
// With --first-visit after RUNS, the first visit's figures alone. It
// prints and asserts nothing.
import { spawn } from "node:child_process";
import { once } from "node:events";
import { createRequire } from "node:module";
import { createInterface } from "node:readline";

const require = createRequire(new URL("../web/package.json", import.meta.url));
const { chromium } = require("playwright-core");

const root = process.argv[2] ?? "build/web";
const runs = Number(process.argv[3] ?? 10);
const firstVisitOnly = process.argv[4] === "--first-visit";
const server = spawn(process.execPath, [new URL("../web/serve.mjs", import.meta.url).pathname, root, "0", "--log"], { stdio: ["ignore", "pipe", "inherit"] });
// The server's answers, as it logs them: "GET /path 200 BYTES".
const answers = [];
const lines = createInterface({ input: server.stdout });
const [line] = await once(lines, "line");
const origin = line.trim().replace(/\/$/, "");
lines.on("line", (l) => {
    const [, path, , bytes] = l.split(" ");
    answers.push({ path: path.replace(/[?#].*/, ""), bytes: Number(bytes) });
});
const browser = await chromium.launch({ executablePath: "/usr/bin/chromium", args: ["--no-sandbox"] });
const median = (a) => [...a].sort((x, y) => x - y)[Math.floor(a.length / 2)];
const ms = (v) => `${v.toFixed(1)} ms`;

try {
    // A first visit, in a fresh context (a cold cache), as the server saw
    // it: every answer and its body's bytes, until the visit falls quiet
    // with the first board's plan made and, when the service worker may
    // run, the offline copy kept with the table of texts the page speaks.
    const visit = async (serviceWorkers) => {
        const context = await browser.newContext({ serviceWorkers });
        const page = await context.newPage();
        const from = answers.length;
        await page.goto(`${origin}/`);
        await page.locator("body[data-ready]:not([data-planning])").waitFor();
        if (serviceWorkers === "allow") {
            await page.evaluate(async () => {
                await navigator.serviceWorker.ready;
                for (;;) {
                    for (const name of await caches.keys()) {
                        const kept = await (await caches.open(name)).keys();
                        if (kept.some((r) => /\/texts-/.test(new URL(r.url).pathname))) return;
                    }
                    await new Promise((resolve) => setTimeout(resolve, 50));
                }
            });
        }
        for (let seen = -1; seen !== answers.length; ) {
            seen = answers.length;
            await page.waitForTimeout(500);
        }
        await context.close();
        return answers.slice(from);
    };
    const report = (title, seen) => {
        const files = new Map();
        for (const { path, bytes } of seen) {
            const f = files.get(path) ?? { times: 0, bytes: 0 };
            files.set(path, { times: f.times + 1, bytes: f.bytes + bytes });
        }
        const total = seen.reduce((sum, a) => sum + a.bytes, 0);
        const twice = [...files.values()].filter((f) => f.times > 1).length;
        console.log(`first visit, ${title}: ${seen.length} requests of ${files.size} files${twice ? ` (${twice} fetched more than once)` : ""}, ${(total / 1024).toFixed(1)} KB sent gzipped`);
        for (const [path, f] of [...files].sort()) {
            console.log(`  ${path.padEnd(36)} ${f.times > 1 ? `${f.times} times` : "       "} ${String(f.bytes).padStart(7)} B`);
        }
    };
    report("the page alone (no service worker)", await visit("block"));
    report("with the offline copy", await visit("allow"));
    // Each run in a fresh context, closed as soon as the board is playable.
    const loads = [];
    for (let i = 0; i < runs; ++i) {
        const context = await browser.newContext();
        const page = await context.newPage();
        await page.goto(`${origin}/`);
        await page.locator("body[data-ready]").waitFor();
        loads.push(await page.evaluate(() => performance.getEntriesByName("quillamor-playable")[0].startTime));
        await context.close();
    }
    console.log(`navigation to a playable board, cold cache: median ${ms(median(loads))}, worst ${ms(Math.max(...loads))} of ${runs}`);

    if (!firstVisitOnly) {
        // Keys, long tasks and hints on a 5 x 5 game.
        const context = await browser.newContext();
        const page = await context.newPage();
        await page.addInitScript(() => {
            window.__long = [];
            new PerformanceObserver((list) => {
                for (const e of list.getEntries()) window.__long.push(e.duration);
            }).observe({ type: "longtask", buffered: true });
            window.__keys = [];
            document.addEventListener(
                "keyup",
                (e) => {
                    const at = e.timeStamp;
                    requestAnimationFrame(() => setTimeout(() => window.__keys.push(performance.now() - at), 0));
                },
                true,
            );
        });
        await page.goto(`${origin}/#5:${Array.from({ length: 25 }, (_, i) => 25 - i).join(",")}`);
        await page.locator("body[data-ready]:not([data-busy])").waitFor();
        await page.evaluate(() => (window.__long = []));
        const keys = ["ArrowRight", "ArrowDown", ",", ".", "ArrowLeft", "Control+z", "ArrowUp", "Control+y"];
        for (let i = 0; i < 40; ++i) {
            await page.keyboard.press(keys[i % keys.length]);
            await page.locator("body:not([data-busy])").waitFor();
        }
        const keyTimes = await page.evaluate(() => window.__keys);
        console.log(`key to its frame: median ${ms(median(keyTimes))}, worst ${ms(Math.max(...keyTimes))} of ${keyTimes.length}`);
        // The same on the largest boards of the other kinds: a 9 x 9 and a 6 x 6 of 4 x 4 blocks, orientable.
        const reversed = (id, count) => `${id}:${Array.from({ length: count }, (_, i) => `${count - i}${id.endsWith("o") ? "u" : ""}`).join(",")}`;
        for (const [name, id] of [["9 x 9", reversed("9", 81)], ["6x6b4o", reversed("6x6b4o", 36)]]) {
            await page.goto(`${origin}/#${id}`);
            await page.locator("body[data-ready]:not([data-busy])").waitFor();
            await page.evaluate(() => (window.__keys = []));
            for (let i = 0; i < 40; ++i) {
                await page.keyboard.press(keys[i % keys.length]);
                await page.locator("body:not([data-busy])").waitFor();
            }
            const times = await page.evaluate(() => window.__keys);
            console.log(`key to its frame on ${name}: median ${ms(median(times))}, worst ${ms(Math.max(...times))} of ${times.length}`);
        }
        await page.goto(`${origin}/#5:${Array.from({ length: 25 }, (_, i) => 25 - i).join(",")}`);
        await page.locator("body[data-ready]:not([data-busy])").waitFor();
        await page.evaluate(() => (window.__long = []));

        // Hints: each asked once its plan is ready, the first while the solver still works.
        const hints = [];
        for (let i = 0; i < 10; ++i) {
            await page.waitForTimeout(i === 0 ? 0 : 3000);
            const before = await page.evaluate(() => document.body.dataset.moves);
            const t = await page.evaluate(
                (before) =>
                    new Promise((resolve) => {
                        const t0 = performance.now();
                        const seen = () => (document.body.dataset.moves !== before ? requestAnimationFrame(() => resolve(performance.now() - t0)) : requestAnimationFrame(seen));
                        for (const type of ["keydown", "keyup"]) document.dispatchEvent(new KeyboardEvent(type, { key: "h", code: "KeyH", bubbles: true }));
                        seen();
                    }),
                before,
            );
            await page.locator("body:not([data-busy])").waitFor();
            if (await page.locator("#message").isVisible()) break;
            hints.push(t);
        }
        console.log(`hint to its first frame: first (plan on its way) ${ms(hints[0])}; plan ready: median ${ms(median(hints.slice(1)))}, worst ${ms(Math.max(...hints.slice(1)))}`);
        const long = await page.evaluate(() => window.__long);
        console.log(`main-thread tasks over 50 ms during play and hints: ${long.length}${long.length ? ` (longest ${ms(Math.max(...long))})` : ""}`);
        await context.close();

        // A player's turn on 4 x 4, somewhere the seed picks, then H the moment it comes to rest.
        for (const [motion, think] of [["no-preference", 0], ["no-preference", 1000], ["no-preference", 3000], ["reduce", 0], ["reduce", 3000]]) {
            const context = await browser.newContext({ reducedMotion: motion });
            const page = await context.newPage();
            // A shuffled game, as the 4x4 button deals them (its seed 2027).
            await page.goto(`${origin}/#4:13,5,15,7,9,14,12,2,11,4,6,1,16,8,10,3`);
            await page.locator("body[data-ready]:not([data-busy])").waitFor();
            let seed = 12345;
            const draw = (n) => ((seed = (seed * 1103515245 + 12345) % 2147483648), Math.floor(seed / 65536) % n);
            const times = [];
            for (let i = 0; i < 20; ++i) {
                await page.waitForTimeout(think);
                for (let steps = draw(3); steps > 0; --steps) {
                    await page.keyboard.press(["ArrowLeft", "ArrowRight", "ArrowUp", "ArrowDown"][draw(4)]);
                }
                const turned = String(Number(await page.evaluate(() => document.body.dataset.moves)) + 1);
                await page.keyboard.press(draw(2) ? "," : ".");
                times.push(
                    await page.evaluate(
                        (turned) =>
                            new Promise((resolve) => {
                                const asked = () => {
                                    if (document.body.dataset.moves !== turned || document.body.dataset.busy !== undefined) return requestAnimationFrame(asked);
                                    const t0 = performance.now();
                                    const seen = () => (document.body.dataset.moves !== turned ? requestAnimationFrame(() => resolve(performance.now() - t0)) : requestAnimationFrame(seen));
                                    for (const type of ["keydown", "keyup"]) document.dispatchEvent(new KeyboardEvent(type, { key: "h", code: "KeyH", bubbles: true }));
                                    seen();
                                };
                                asked();
                            }),
                        turned,
                    ),
                );
                await page.locator("body:not([data-busy])").waitFor();
                if (await page.locator("#message").isVisible()) break;
            }
            // The game's first turn also waits for the solver's worker to start.
            const later = times.slice(1);
            const turns = motion === "reduce" ? "reduced motion" : "animated turns";
            console.log(`4 x 4 hint asked as a turn comes to rest, ${turns}, ${think / 1000} s to think before the turn: first turn ${ms(times[0])}; then median ${ms(median(later))}, worst ${ms(Math.max(...later))} of ${later.length}`);
            await context.close();
        }
    }
} finally {
    await browser.close();
    process.kill(server.pid);
}

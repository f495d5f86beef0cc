// The page with a game of many turns, in Debian's headless chromium against
// a private server of the built page: node bench/web-long-game.mjs build/web
//   - how long opening the file takes, and its longest main-thread task;
//   - the main thread's tasks over 50 ms over five seconds of the clock,
//     and over turns, undos and redos, with what storage was handed;
//   - how long taking the game up again after a reload takes, when it is kept.
// It prints and asserts nothing.
import { spawn } from "node:child_process";
import { once } from "node:events";
import { createRequire } from "node:module";

const require = createRequire(new URL("../web/package.json", import.meta.url));
const { chromium } = require("playwright-core");

const root = process.argv[2] ?? "build/web";
const server = spawn(process.execPath, [new URL("../web/serve.mjs", import.meta.url).pathname, root, "0"], { stdio: ["ignore", "pipe", "inherit"] });
const [line] = await once(server.stdout, "data");
const origin = line.toString().trim().replace(/\/$/, "");
const browser = await chromium.launch({ executablePath: "/usr/bin/chromium", args: ["--no-sandbox"] });
const ms = (v) => `${v.toFixed(0)} ms`;

// The long tasks since the last call, and what storage was handed meanwhile.
function watch() {
    const w = window;
    w.tasks = [];
    w.written = 0;
    new PerformanceObserver((list) => w.tasks.push(...list.getEntries().map((e) => e.duration))).observe({ type: "longtask" });
    const set = Storage.prototype.setItem;
    Storage.prototype.setItem = function (k, v) {
        w.written += k.length + v.length;
        set.call(this, k, v);
    };
}
const take = (page) =>
    page.evaluate(() => {
        const out = { tasks: window.tasks, written: window.written };
        window.tasks = [];
        window.written = 0;
        return out;
    });
const tasksOf = (t) => (t.tasks.length ? `${t.tasks.length}, the longest ${ms(Math.max(...t.tasks))}` : "none");

try {
    for (const count of [100_000, 600_000, 1_000_000]) {
        const context = await browser.newContext({ reducedMotion: "reduce" });
        const page = await context.newPage();
        await page.addInitScript(watch);
        await page.goto(`${origin}/#3:2,1,3,4,5,6,7,8,9`);
        await page.locator("body[data-ready]:not([data-busy])").waitFor();
        // The file is made and handed to the page's chooser in the page, so
        // that only the page's own work is timed.
        const size = await page.evaluate((count) => {
            const text = `quillamor-game 1\nid 3:2,1,3,4,5,6,7,8,9\nturns ${count}\n${"1 1 cw\n1 1 ccw\n".repeat(count / 2)}played ${count}\nmoves ${count}\nseconds 0\nsolved no\n`;
            const files = new DataTransfer();
            files.items.add(new File([text], "long.quillamor"));
            window.chosen = files.files;
            return text.length;
        }, count);
        await take(page);
        const began = Date.now();
        await page.evaluate(() => {
            const input = document.getElementById("file");
            input.files = window.chosen;
            input.dispatchEvent(new Event("change"));
        });
        await page.locator(`body[data-moves='${count}']:not([data-busy])`).waitFor({ timeout: 300_000 });
        const opened = Date.now() - began;
        const load = await take(page);
        const notice = await page.locator("#notice").textContent();
        console.log(`${count} turns (${(size / 1e6).toFixed(1)} MB): opened in ${ms(opened)}, long tasks ${tasksOf(load)}; ${notice ? `said: ${notice}` : "kept"}`);
        await page.waitForTimeout(5000);
        const ticks = await take(page);
        console.log(`  five seconds of the clock: long tasks ${tasksOf(ticks)}, ${ticks.written} characters stored`);
        for (let k = 0; k < 10; ++k) {
            for (const key of ["Control+z", ".", "Control+z", "Control+y"]) {
                await page.keyboard.press(key);
                await page.locator("body:not([data-busy])").waitFor();
            }
        }
        const turns = await take(page);
        console.log(`  40 turns, undos and redos: long tasks ${tasksOf(turns)}, ${turns.written} characters stored`);
        if (!notice) {
            const again = Date.now();
            await page.reload();
            await page.locator(`body[data-ready][data-moves='${count}']:not([data-busy])`).waitFor({ timeout: 300_000 });
            console.log(`  taken up again after a reload in ${ms(Date.now() - again)}, long tasks ${tasksOf(await take(page))}`);
        }
        await context.close();
    }
} finally {
    await browser.close();
    server.kill();
    await once(server, "exit");
}

// What every test of the page shares: a private server for the built page,
// started by this worker and stopped by its process id; a page that fails
// its test on any uncaught error or console error; and helpers that read
// the board as a player sees it.
import { test as base, expect, Page } from "@playwright/test";
import { ChildProcess, execFileSync, spawn, spawnSync } from "node:child_process";
import { once } from "node:events";
import { mkdtempSync, readdirSync, readFileSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { fileURLToPath } from "node:url";
import { useCatalogue, type Catalogue } from "../src/texts.js";

export const webRoot = fileURLToPath(new URL("../../build/web", import.meta.url));

// The name the build gave NAME ("main.js"): its content's hash inside it.
export function built(name: string): string {
    const dot = name.lastIndexOf(".");
    const [base, ext] = [name.slice(0, dot), name.slice(dot)];
    const found = readdirSync(webRoot).filter((f) => f.startsWith(`${base}.`) && f.endsWith(ext) && /^[0-9a-f]{10}$/.test(f.slice(base.length + 1, -ext.length)));
    if (found.length !== 1) {
        throw new Error(`${name}: ${found.length} built files`);
    }
    return found[0]!;
}

// The texts the tests expect are the page's in English, as a browser with
// no catalogue of its own gets them: the English table brings the plural
// forms ("1 move").
export function speakEnglish(): void {
    useCatalogue(JSON.parse(readFileSync(join(webRoot, built("texts-en.json")), "utf-8")) as Catalogue, "en");
}
speakEnglish();
const serveScript = fileURLToPath(new URL("../serve.mjs", import.meta.url));

interface Fixtures {
    errors: string[];
}
interface WorkerFixtures {
    origin: string;
}

export const test = base.extend<Fixtures, WorkerFixtures>({
    origin: [
        async ({}, use) => {
            const server: ChildProcess = spawn(process.execPath, [serveScript, webRoot, "0"], { stdio: ["ignore", "pipe", "inherit"] });
            const [line] = (await once(server.stdout!, "data")) as [Buffer];
            await use(line.toString().trim().replace(/\/$/, ""));
            process.kill(server.pid!);
            await once(server, "exit");
        },
        { scope: "worker" },
    ],
    baseURL: async ({ origin }, use) => use(origin + "/"),
    errors: [
        async ({ page }, use) => {
            const errors: string[] = [];
            page.on("pageerror", (e) => errors.push(`page error: ${e.message}`));
            page.on("console", (m) => {
                if (m.type() === "error") {
                    const where = m.location().url;
                    errors.push(`console error: ${m.text()}${where ? ` (${where})` : ""}`);
                }
            });
            await use(errors);
            expect(errors).toEqual([]);
        },
        { auto: true },
    ],
});

export { expect };

// Waits until no set-up and no turn is on its way.
export async function settled(page: Page): Promise<void> {
    await page.locator("body[data-ready]:not([data-busy])").waitFor();
}

export async function open(page: Page, fragment = ""): Promise<void> {
    await page.goto(fragment ? `./#${fragment}` : "./");
    await settled(page);
}

// The numbers in reading order, as the grid's cells name them.
export async function numbers(page: Page): Promise<number[]> {
    return (await page.locator("[role=gridcell]").allTextContents()).map(Number);
}

export async function selected(page: Page): Promise<number[]> {
    return (await page.locator("[role=gridcell][aria-selected=true]").allTextContents()).map(Number);
}

export async function moves(page: Page): Promise<string> {
    return (await page.locator("#moves").textContent()) ?? "";
}

// The page's own pixel of a point of the window's, for clicks and taps.
export async function windowPoint(page: Page, x: number, y: number): Promise<{ x: number; y: number }> {
    const box = (await page.locator("#window").boundingBox())!;
    const scale = box.width / 272;
    return { x: box.x + (x + 0.5) * scale, y: box.y + (y + 0.5) * scale };
}

const native = fileURLToPath(new URL("../../build/web-test/native", import.meta.url));

// What the desktop's own core answers, built natively from the same sources:
// one line of answer for each line of question.
export function ask(questions: string): string {
    // A game read back whole can be a long answer.
    return execFileSync(native, { input: questions + "\n", maxBuffer: 64 * 1024 * 1024 }).toString().trimEnd();
}

// What the desktop's reader says of a saved game's text: its reason for
// refusing it, or null when it reads it.
export function readerReason(text: string | Buffer): string | null {
    const path = join(mkdtempSync(join(tmpdir(), "quillamor-web-")), "game.quillamor");
    writeFileSync(path, text);
    const answer = ask(`game ${path}`);
    return answer.startsWith("error: ") ? answer.slice("error: ".length) : null;
}

// The desktop program itself, given a file on its command line with no
// display: a file it accepts gets as far as asking for a display (status
// 1), one it refuses is answered with its reason (status 2). ./dev.sh test
// names the program it has just built; without one this answers nothing.
export function desktopOpens(path: string): { status: number | null; stderr: string } | null {
    const program = process.env.QUILLAMOR_PROGRAM;
    if (!program) {
        return null;
    }
    const env = { ...process.env };
    delete env.DISPLAY;
    delete env.WAYLAND_DISPLAY;
    delete env.QT_QPA_PLATFORM;
    const run = spawnSync(program, [path], { env });
    return { status: run.status, stderr: run.stderr.toString() };
}

// The page's clock stands still from before its first script, and moves
// only when the test runs it on: an installed clock would otherwise go on
// with the wall's, however busy the machine is.
export async function stillClock(page: Page): Promise<void> {
    await page.clock.install({ time: new Date(2026, 11, 19, 10, 0, 0) });
    await page.clock.pauseAt(new Date(2026, 11, 19, 10, 0, 1));
}

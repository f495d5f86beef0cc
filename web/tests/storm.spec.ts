// A seeded storm of the player's events: keys, clicks, right clicks, taps,
// long presses, reloads and settings turned on or off, each checked against
// a model of the game. The events, and so the run, are a pure function of
// the seed. A short run by default; QUILLAMOR_WEB_STORM=FIRST:LAST:EVENTS
// for a longer one.
import { Page } from "@playwright/test";
import { test, expect, numbers, settled, windowPoint } from "./fixtures.js";
import { texts } from "../src/texts.js";

const [first, last, events] = (process.env.QUILLAMOR_WEB_STORM ?? "1:3:40").split(":").map(Number);

function random(seed: number): () => number {
    let a = seed >>> 0;
    return () => {
        a = (a + 0x6d2b79f5) >>> 0;
        let t = a;
        t = Math.imul(t ^ (t >>> 15), t | 1);
        t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
        return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
    };
}

interface Turn {
    row: number;
    col: number;
    cw: boolean;
}

// The game as the player sees it, by the game's rules written the plain way.
class Model {
    board: number[];
    row = 0;
    col = 0;
    turns: Turn[] = [];
    played = 0;
    moves = 0;

    constructor(readonly n: number, start: number[]) {
        this.board = [...start];
    }

    private rotate(t: Turn, cw: boolean): void {
        const n = this.n;
        const [a, b, c, d] = [t.row * n + t.col, t.row * n + t.col + 1, (t.row + 1) * n + t.col + 1, (t.row + 1) * n + t.col];
        const v = this.board;
        // a b / d c, going round a -> b -> c -> d
        [v[a], v[b], v[c], v[d]] = cw ? [v[d], v[a], v[b], v[c]] : [v[b], v[c], v[d], v[a]];
        this.row = t.row;
        this.col = t.col;
    }

    turn(cw: boolean): void {
        const t = { row: this.row, col: this.col, cw };
        this.rotate(t, cw);
        this.turns = [...this.turns.slice(0, this.played), t];
        this.played++;
        this.moves++;
    }

    arrow(dr: number, dc: number): void {
        this.row = Math.min(Math.max(this.row + dr, 0), this.n - 2);
        this.col = Math.min(Math.max(this.col + dc, 0), this.n - 2);
    }

    undo(): void {
        if (this.played > 0) {
            const t = this.turns[--this.played];
            this.rotate(t, !t.cw);
            this.moves--;
        }
    }

    redo(): void {
        if (this.played < this.turns.length) {
            const t = this.turns[this.played++];
            this.rotate(t, t.cw);
            this.moves++;
        }
    }

    startOver(): void {
        if (this.played > 0) {
            while (this.played > 0) {
                this.undo();
            }
            this.row = this.col = 0;
            this.moves = 0;
        }
    }

    forwardToEnd(): void {
        if (this.played < this.turns.length) {
            while (this.played < this.turns.length) {
                this.redo();
            }
            this.moves = this.played;
        }
    }

    // The block whose centre lies nearest a point of the window's pixels.
    press(x: number, y: number, cw: boolean): void {
        const corner = 90 - 16 * (this.n - 3);
        const extent = (this.n - 1) * 32 + 25;
        const [px, py] = [x - corner, y - corner];
        if (px < 0 || py < 0 || px >= extent || py >= extent) {
            return;
        }
        const block = (o: number) => Math.min(Math.max(Math.trunc((o - 28 + 15) / 32), 0), this.n - 2);
        this.row = block(py);
        this.col = block(px);
        this.turn(cw);
    }

    // A game taken up again stands at its last played turn.
    reload(): void {
        const t = this.turns[this.played - 1];
        this.row = t ? t.row : 0;
        this.col = t ? t.col : 0;
    }

    selected(): number[] {
        const k = this.row * this.n + this.col;
        return [k, k + 1, k + this.n, k + this.n + 1].map((i) => this.board[i]);
    }
}

const keys: [string, (m: Model) => void][] = [
    ["ArrowLeft", (m) => m.arrow(0, -1)],
    ["ArrowRight", (m) => m.arrow(0, 1)],
    ["ArrowUp", (m) => m.arrow(-1, 0)],
    ["ArrowDown", (m) => m.arrow(1, 0)],
    [",", (m) => m.turn(false)],
    [".", (m) => m.turn(true)],
    ["Shift+Comma", (m) => m.turn(false)],
    ["Control+z", (m) => m.undo()],
    ["Control+y", (m) => m.redo()],
    ["Control+Shift+Z", (m) => m.redo()],
    ["Control+Home", (m) => m.startOver()],
    ["Control+End", (m) => m.forwardToEnd()],
];

const settings = ["#set-animations", "#set-blinking", "#set-clock"];

test.use({ hasTouch: true });

for (let seed = first; seed <= last; ++seed) {
    test(`storm, seed ${seed}`, async ({ page }) => {
        test.setTimeout(30_000 + events * 1_500);
        const next = random(seed);
        const pick = (k: number) => Math.floor(next() * k);
        const n = 3 + pick(2);
        const start = Array.from({ length: n * n }, (_, i) => i + 1);
        for (let i = start.length - 1; i > 0; --i) {
            const j = pick(i + 1);
            [start[i], start[j]] = [start[j], start[i]];
        }
        const model = new Model(n, start);
        await page.goto(`./#${n}:${start.join(",")}`);
        await settled(page);
        const cdp = await page.context().newCDPSession(page);
        const log: string[] = [];

        for (let e = 0; e < events; ++e) {
            const kind = pick(10);
            if (kind < 6) {
                const [k, apply] = keys[pick(keys.length)];
                log.push(k);
                await page.keyboard.press(k);
                apply(model);
            } else if (kind < 9) {
                const x = pick(272), y = 50 + pick(180);
                const how = ["left", "right", "tap", "long"][pick(4)];
                log.push(`${how} ${x},${y}`);
                const p = await windowPoint(page, x, y);
                if (how === "left" || how === "right") {
                    await page.mouse.click(p.x, p.y, { button: how });
                } else if (how === "tap") {
                    await page.touchscreen.tap(p.x, p.y);
                } else {
                    const before = await page.evaluate(() => document.body.dataset.moves);
                    await cdp.send("Input.dispatchTouchEvent", { type: "touchStart", touchPoints: [{ x: p.x, y: p.y }] });
                    const copy = Object.assign(Object.create(Object.getPrototypeOf(model)), model, { board: [...model.board], turns: [...model.turns] }) as Model;
                    copy.press(x, y, true);
                    if (copy.moves !== model.moves) {
                        await page.waitForFunction((m) => document.body.dataset.moves !== m, before);
                    }
                    await settled(page);
                    await cdp.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [] });
                }
                model.press(x, y, how === "right" || how === "long");
            } else if (pick(2) === 0) {
                log.push("reload");
                await page.reload();
                model.reload();
            } else {
                // A setting changed on the way changes how the game shows, never the game.
                const setting = settings[pick(settings.length)];
                log.push(`setting ${setting}`);
                await page.keyboard.press("Control+Comma");
                await page.locator(setting).click();
                await page.keyboard.press("Escape");
            }
            await settled(page);
            if (await page.locator("#message").isVisible()) {
                await page.keyboard.press("Escape");
            }
            const where = `seed ${seed}, after ${log.join(" | ")}`;
            expect(await numbers(page), where).toEqual(model.board);
            expect(await page.locator("#moves").textContent(), where).toBe(texts.moves(model.moves));
            expect(await page.locator("[role=gridcell][aria-selected=true]").allTextContents().then((a) => a.map(Number)), where).toEqual(model.selected());
        }
    });
}

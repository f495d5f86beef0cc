// A seeded storm of the player's events: keys, clicks, right clicks, taps,
// long presses, reloads and settings turned on or off, each checked against
// a model of the game. The events, and so the run, are a pure function of
// the seed. Seeds 1 to 3 play square games of 2 x 2 blocks, as they always
// have; later seeds play a kind of game their seed picks. A short run by
// default; QUILLAMOR_WEB_STORM=FIRST:LAST:EVENTS for a longer one.
import { Page } from "@playwright/test";
import { test, expect, numbers, settled } from "./fixtures.js";
import { KindBoard, KindModel, kindOf } from "./kinds.js";
import { texts } from "../src/texts.js";

const [first, last, events] = (process.env.QUILLAMOR_WEB_STORM ?? "1:8:40").split(":").map(Number);
// The seeds from which a storm plays another kind of game.
const FirstKindSeed = 4;
const Kinds = ["3x3o", "4x4b3", "6x6b4", "3x3r", "5x4b3o", "7x5", "4x4o", "9x9b2", "5x5b3r", "2x5"];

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
    readonly board: KindBoard;
    row = 0;
    col = 0;
    turns: Turn[] = [];
    played = 0;
    moves = 0;

    // The board's first tile's corner, in the window's pixels.
    constructor(
        readonly kind: KindModel,
        start: KindBoard,
        private readonly left: number,
        private readonly top: number,
    ) {
        this.board = new KindBoard(kind);
        this.board.numbers = [...start.numbers];
        this.board.facings = [...start.facings];
    }

    copy(): Model {
        const m = new Model(this.kind, this.board, this.left, this.top);
        Object.assign(m, { row: this.row, col: this.col, turns: [...this.turns], played: this.played, moves: this.moves });
        return m;
    }

    private rotate(t: Turn, cw: boolean): void {
        this.board.turn(t.row, t.col, cw);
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
        const { rows, cols } = this.board.places();
        this.row = Math.min(Math.max(this.row + dr, 0), rows - 1);
        this.col = Math.min(Math.max(this.col + dc, 0), cols - 1);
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
        const at = this.board.blockAt(x - this.left, y - this.top);
        if (at) {
            this.row = at.row;
            this.col = at.col;
            this.turn(cw);
        }
    }

    // A game taken up again stands at its last played turn.
    reload(): void {
        const t = this.turns[this.played - 1];
        this.row = t ? t.row : 0;
        this.col = t ? t.col : 0;
    }

    selected(): number[] {
        return this.board.under(this.row, this.col);
    }
}

// The page's pixel of a point of the window's own, for clicks and taps, on
// a window of WIDTH pixels of its own.
async function windowPoint(page: Page, width: number, x: number, y: number): Promise<{ x: number; y: number }> {
    const box = (await page.locator("#window").boundingBox())!;
    const scale = box.width / width;
    return { x: box.x + (x + 0.5) * scale, y: box.y + (y + 0.5) * scale };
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
        let kind: KindModel;
        let start: KindBoard;
        if (seed < FirstKindSeed) {
            const n = 3 + pick(2);
            kind = kindOf(`${n}x${n}`);
            start = new KindBoard(kind);
            const list = start.numbers;
            for (let i = list.length - 1; i > 0; --i) {
                const j = pick(i + 1);
                [list[i], list[j]] = [list[j], list[i]];
            }
        } else {
            // Random turns from the ordered board: a board the turns can order.
            kind = kindOf(Kinds[pick(Kinds.length)]);
            start = new KindBoard(kind);
            const { rows, cols } = start.places();
            for (let k = 0; k < 12; ++k) {
                start.turn(pick(rows), pick(cols), pick(2) === 1);
            }
        }
        const square = kind.width === kind.height && kind.block === 2 && !kind.orientable && !kind.rowsOnly;
        await page.goto(`./#${square ? `${kind.width}:${start.numbers.join(",")}` : start.id()}`);
        await settled(page);
        // The window's width and the board's corner in the window's pixels, as the page lays them out.
        const [width, height, left, top] = await page.evaluate(() => {
            const style = getComputedStyle(document.documentElement);
            const tile = (document.querySelector("[role=gridcell]") as HTMLElement).style;
            return [style.getPropertyValue("--ww"), style.getPropertyValue("--wh"), tile.getPropertyValue("--x"), tile.getPropertyValue("--y")].map(Number);
        });
        const model = new Model(kind, start, left, top);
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
                const x = pick(width), y = 50 + pick(height - 78);
                const how = ["left", "right", "tap", "long"][pick(4)];
                log.push(`${how} ${x},${y}`);
                const p = await windowPoint(page, width, x, y);
                if (how === "left" || how === "right") {
                    await page.mouse.click(p.x, p.y, { button: how });
                } else if (how === "tap") {
                    await page.touchscreen.tap(p.x, p.y);
                } else {
                    const before = await page.evaluate(() => document.body.dataset.moves);
                    await cdp.send("Input.dispatchTouchEvent", { type: "touchStart", touchPoints: [{ x: p.x, y: p.y }] });
                    const copy = model.copy();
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
            expect(await numbers(page), where).toEqual(model.board.numbers);
            if (kind.orientable) {
                const rotations = await page.locator("[role=gridcell]").evaluateAll((all) => all.map((c) => (c as HTMLElement).style.rotate));
                expect(rotations, where).toEqual(model.board.facings.map((f) => ["", "90deg", "180deg", "270deg"][f]));
            }
            expect(await page.locator("#moves").textContent(), where).toBe(texts.moves(model.moves));
            expect(await page.locator("[role=gridcell][aria-selected=true]").allTextContents().then((a) => a.map(Number)), where).toEqual(model.selected());
        }
    });
}

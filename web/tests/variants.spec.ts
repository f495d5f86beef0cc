// The other kinds of game in the page: the presets and the custom game's
// dialog, a larger block's turn by key and by press (odd and even sides),
// the tiles' orientation as the screen reader and the style sheet have it,
// links and files of other kinds (one the desktop wrote), the par said
// after the solving turn, results kept per kind, and a large board on a
// phone's width.
import { Page } from "@playwright/test";
import { readFileSync, mkdtempSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { fileURLToPath } from "node:url";
import { test, expect, open, settled, numbers, selected, ask } from "./fixtures.js";
import { KindBoard, kindOf } from "./kinds.js";
import { texts } from "../src/texts.js";
import type { Kind } from "../src/core.js";

const data = (name: string) => fileURLToPath(new URL(`data/${name}`, import.meta.url));

function kind(id: string): Kind {
    const k = kindOf(id);
    const shuffle = /m(\d+)$/.exec(id);
    return { ...k, shuffleTurns: shuffle ? Number(shuffle[1]) : 0, classic: false };
}

async function key(page: Page, k: string): Promise<void> {
    await page.keyboard.press(k);
    await settled(page);
}

// The page's pixel of a point of the board's own (its first tile's corner at 0, 0).
async function boardPoint(page: Page, x: number, y: number): Promise<{ x: number; y: number }> {
    const first = (await page.locator("[role=gridcell]").first().boundingBox())!;
    const scale = first.width / 25;
    return { x: first.x + (x + 0.5) * scale, y: first.y + (y + 0.5) * scale };
}

async function press(page: Page, x: number, y: number, button: "left" | "right"): Promise<void> {
    const p = await boardPoint(page, x, y);
    await page.mouse.click(p.x, p.y, { button });
    await settled(page);
}

async function otherGames(page: Page): Promise<void> {
    await page.getByRole("button", { name: texts.otherGames }).click();
    await expect(page.locator("#new-game")).toBeVisible();
}

// The custom game's parameters chosen by the controls' labels, as a screen
// reader names them, and the game started.
async function startCustom(page: Page, c: { width: number; height: number; block: number; orientable: boolean; rows: boolean; turns: number }): Promise<void> {
    await otherGames(page);
    await page.getByLabel(texts.width).selectOption(String(c.width));
    await page.getByLabel(texts.height).selectOption(String(c.height));
    await page.getByLabel(texts.block).selectOption(String(c.block));
    await page.getByRole("checkbox", { name: texts.orientableTiles, exact: true }).setChecked(c.orientable);
    await page.getByRole("checkbox", { name: texts.rowsOnly, exact: true }).setChecked(c.rows);
    await page.getByRole("checkbox", { name: texts.limitedShuffle }).setChecked(c.turns > 0);
    if (c.turns > 0) {
        await page.getByRole("spinbutton", { name: texts.limitedShuffle }).fill(String(c.turns));
        await page.getByRole("spinbutton", { name: texts.limitedShuffle }).dispatchEvent("change");
    }
    await page.getByRole("button", { name: texts.start }).click();
    await settled(page);
}

test("the presets start their games, and the size buttons bring the window's own layout back", async ({ page }) => {
    await open(page);
    const windowBox = await page.locator("#window").boundingBox();
    await otherGames(page);
    expect(await page.locator("#presets button").allTextContents()).toEqual(["3x3r", "3x3o", "4x4o", "4x4b3", "5x5b3", "6x6b4"]);
    await page.keyboard.press("Escape");
    for (const id of ["3x3r", "3x3o", "4x4o", "4x4b3", "5x5b3", "6x6b4"]) {
        const k = kind(id);
        await otherGames(page);
        await page.getByRole("button", { name: texts.kindName(k), exact: true }).click();
        await settled(page);
        const grid = page.getByRole("grid");
        expect(await grid.getAttribute("aria-colcount")).toBe(String(k.width));
        expect(await grid.getAttribute("aria-rowcount")).toBe(String(k.height));
        await expect(page.getByRole("row")).toHaveCount(k.height);
        await expect(page.locator("[role=gridcell]")).toHaveCount(k.width * k.height);
        await expect(page.locator("[role=gridcell][aria-selected=true]")).toHaveCount(k.block * k.block);
        expect(await grid.getAttribute("aria-description")).toBe(texts.kindDescription(k));
        expect(await page.locator("#live").textContent()).toMatch(new RegExp(`^${texts.newKindGame(texts.kindName(k), "").replace(/[.()]/g, "\\$&")}Selection at row 1, column 1: `));
        expect(new URL(page.url()).hash).toMatch(new RegExp(`^#${id}:`));
        // Every tile of the kind is on the board once, or each row's number once a tile.
        const expected = new KindBoard(kindOf(id)).numbers;
        expect([...(await numbers(page))].sort((a, b) => a - b)).toEqual([...expected].sort((a, b) => a - b));
    }
    await page.getByRole("button", { name: "3x3", exact: true }).click();
    await settled(page);
    expect(await page.locator("#window").boundingBox()).toEqual(windowBox);
    expect(await page.locator("#live").textContent()).toMatch(/^New 3 by 3 game\. /);
});

test("the custom game offers only games that can be played, starts one and keeps its parameters", async ({ page }) => {
    await open(page);
    await otherGames(page);
    // Every width, height and block the controls offer together, and nothing else.
    const offered = await page.evaluate(() => {
        const select = (id: string) => document.getElementById(id) as HTMLSelectElement;
        const values = (s: HTMLSelectElement) => [...s.options].map((o) => Number(o.value));
        const choose = (s: HTMLSelectElement, v: number) => {
            s.value = String(v);
            s.dispatchEvent(new Event("change"));
        };
        const found: string[] = [];
        for (const w of values(select("custom-width"))) {
            choose(select("custom-width"), w);
            for (const h of values(select("custom-height"))) {
                choose(select("custom-height"), h);
                for (const b of values(select("custom-block"))) {
                    found.push(`${w}x${h}b${b}`);
                }
            }
        }
        return found;
    });
    const valid: string[] = [];
    for (let w = 2; w <= 9; ++w) {
        for (let h = 2; h <= 9; ++h) {
            for (let b = 2; b <= Math.min(w, h); ++b) {
                if (w > b || h > b) {
                    valid.push(`${w}x${h}b${b}`);
                }
            }
        }
    }
    expect(offered).toEqual(valid);
    await page.keyboard.press("Escape");
    await startCustom(page, { width: 7, height: 5, block: 3, orientable: true, rows: false, turns: 6 });
    expect(new URL(page.url()).hash).toMatch(/^#7x5b3om6:/);
    expect(await page.getByRole("grid").getAttribute("aria-colcount")).toBe("7");
    expect(await page.getByRole("grid").getAttribute("aria-rowcount")).toBe("5");
    await page.reload();
    await settled(page);
    expect(new URL(page.url()).hash).toMatch(/^#7x5b3om6:/);
    await otherGames(page);
    expect(await page.getByLabel(texts.width).inputValue()).toBe("7");
    expect(await page.getByLabel(texts.height).inputValue()).toBe("5");
    expect(await page.getByLabel(texts.block).inputValue()).toBe("3");
    expect(await page.getByRole("checkbox", { name: texts.orientableTiles, exact: true }).isChecked()).toBe(true);
    expect(await page.getByRole("checkbox", { name: texts.rowsOnly, exact: true }).isChecked()).toBe(false);
    expect(await page.getByRole("spinbutton", { name: texts.limitedShuffle }).inputValue()).toBe("6");
    expect(await page.evaluate(() => localStorage.getItem("quillamor.settings.custom-game"))).toBe("7x5b3om6");
    // A number typed beyond the most turns is brought back to it.
    await page.getByRole("spinbutton", { name: texts.limitedShuffle }).fill("5000");
    await page.getByRole("spinbutton", { name: texts.limitedShuffle }).dispatchEvent("change");
    expect(await page.getByRole("spinbutton", { name: texts.limitedShuffle }).inputValue()).toBe("999");
});

// Blocks of odd and even sides, on square and other boards: the keys turn
// the frame's block, a click lands on the block whose centre lies nearest
// (an odd block's centre tile, an even one's meeting corner).
const turnCases: { id: string; presses: { x: number; y: number; button: "left" | "right" }[] }[] = [
    { id: "4x4b3", presses: [{ x: 2 * 32 + 12, y: 2 * 32 + 12, button: "left" }, { x: 32 + 12, y: 2 * 32 + 12, button: "right" }, { x: 3, y: 3, button: "left" }] },
    { id: "6x6b4", presses: [{ x: 2 * 32 + 28, y: 2 * 32 + 28, button: "left" }, { x: 32 + 28, y: 3 * 32 + 28, button: "right" }, { x: 5 * 32 + 20, y: 5, button: "left" }] },
    { id: "7x5b3o", presses: [{ x: 5 * 32 + 12, y: 3 * 32 + 12, button: "right" }, { x: 6 * 32 + 24, y: 4 * 32 + 24, button: "left" }] },
    { id: "5x3", presses: [{ x: 3 * 32 + 28, y: 32 + 28, button: "left" }, { x: 20, y: 60, button: "right" }] },
];

for (const c of turnCases) {
    test(`a turn by key and by click on ${c.id}`, async ({ page }) => {
        const model = new KindBoard(kindOf(c.id));
        // A board a few turns from the ordered one, so that every tile differs from its neighbours.
        for (const [r, col, cw] of [[0, 0, false], [model.places().rows - 1, model.places().cols - 1, true], [0, model.places().cols - 1, false]] as const) {
            model.turn(r, col, cw);
        }
        await open(page, model.id());
        expect(await numbers(page)).toEqual(model.numbers);
        await key(page, ".");
        model.turn(0, 0, true);
        expect(await numbers(page)).toEqual(model.numbers);
        await key(page, "ArrowRight");
        await key(page, "ArrowDown");
        await key(page, ",");
        model.turn(1, 1, false);
        expect(await numbers(page)).toEqual(model.numbers);
        expect(await selected(page)).toEqual(model.under(1, 1));
        if (kindOf(c.id).block !== 2) {
            expect(await page.locator("#live").textContent()).toBe(texts.rotation(false, texts.frame(2, 2, model.under(1, 1).join(", "))));
        }
        for (const p of c.presses) {
            await press(page, p.x, p.y, p.button);
            const at = model.blockAt(p.x, p.y)!;
            model.turn(at.row, at.col, p.button === "right");
            expect(await numbers(page), `${p.x},${p.y}`).toEqual(model.numbers);
            expect(await selected(page)).toEqual(model.under(at.row, at.col));
        }
    });
}

test.describe("on a touch screen", () => {
    test.use({ hasTouch: true, isMobile: true, viewport: { width: 320, height: 568 } });

    test("a tap turns a 3 x 3 block counter-clockwise on its centre tile, and a 9 x 9 board fits the screen", async ({ page }) => {
        const model = new KindBoard(kindOf("5x5b3"));
        model.turn(1, 1, true);
        await open(page, model.id());
        const p = await boardPoint(page, 3 * 32 + 12, 3 * 32 + 12);
        await page.touchscreen.tap(p.x, p.y);
        await settled(page);
        model.turn(2, 2, false);
        expect(await numbers(page)).toEqual(model.numbers);
        // The largest board is drawn whole within the phone's width, at a smaller pitch.
        await open(page, `9:${Array.from({ length: 81 }, (_, k) => 81 - k).join(",")}`);
        const box = (await page.locator("#window").boundingBox())!;
        expect(box.x).toBeGreaterThanOrEqual(0);
        expect(box.x + box.width).toBeLessThanOrEqual(320);
        const last = (await page.locator("[role=gridcell]").last().boundingBox())!;
        expect(last.x + last.width).toBeLessThanOrEqual(box.x + box.width);
        expect(last.y + last.height).toBeLessThan((await page.locator("#moves").boundingBox())!.y);
        expect(await page.evaluate(() => document.documentElement.scrollWidth)).toBeLessThanOrEqual(320);
    });
});

test("orientation: each tile's name says how it is turned, and its number is drawn so", async ({ page }) => {
    // A board the turns reach, with tiles pointing every way.
    const model = new KindBoard(kindOf("3x3o"));
    for (const [row, col, cw] of [[0, 0, true], [0, 0, true], [1, 1, false]] as const) {
        model.turn(row, col, cw);
    }
    expect(new Set(model.facings)).toEqual(new Set([0, 1, 2, 3]));
    const names = () => model.numbers.map((n, k) => (model.facings[k] === 0 ? String(n) : `${n}, ${["", "turned right", "upside down", "turned left"][model.facings[k]]}`));
    const rotations = () => page.locator("[role=gridcell]").evaluateAll((all) => all.map((c) => (c as HTMLElement).style.rotate));
    const check = async () => {
        const cells = page.getByRole("gridcell");
        for (const [k, name] of names().entries()) {
            await expect(cells.nth(k)).toHaveAccessibleName(name);
            expect(name).toBe(model.facings[k] === 0 ? String(model.numbers[k]) : texts.turnedTile(String(model.numbers[k]), model.facings[k]));
        }
        expect(await rotations()).toEqual(model.facings.map((f) => ["", "90deg", "180deg", "270deg"][f]));
    };
    await open(page, model.id());
    await check();
    // A clockwise turn carries each tile of the block round, a quarter turned more.
    await key(page, ".");
    model.turn(0, 0, true);
    expect(await numbers(page)).toEqual(model.numbers);
    await check();
    // Rows only: each tile shows its row, and the turns carry the rows' numbers.
    const rows = new KindBoard(kindOf("3x3r"));
    rows.turn(0, 0, true);
    rows.turn(1, 1, false);
    await open(page, rows.id());
    expect(await numbers(page)).toEqual(rows.numbers);
    expect(await page.getByRole("grid").getAttribute("aria-description")).toBe(texts.kindDescription(kind("3x3r")));
});

test("a link carries a kind's ID, and a bad one says which part is wrong", async ({ page }) => {
    const model = new KindBoard(kindOf("4x4b3"));
    model.turn(1, 0, true);
    await open(page, model.id());
    expect(new URL(page.url()).hash).toBe(`#${model.id()}`);
    expect(await numbers(page)).toEqual(model.numbers);
    await key(page, ",");
    // The link stays the game's start; a reload takes the game up where it stood.
    expect(new URL(page.url()).hash).toBe(`#${model.id()}`);
    model.turn(0, 0, false);
    await page.reload();
    await settled(page);
    expect(await numbers(page)).toEqual(model.numbers);
    const bad = "4x4b5:" + Array.from({ length: 16 }, (_, k) => k + 1).join(",");
    await page.evaluate((id) => (location.hash = id), bad);
    await expect(page.locator("#notice")).toHaveText(texts.badIdInPlay(ask(`id ${bad}`).replace(/^error: /, "")));
    expect(await numbers(page)).toEqual(model.numbers);
});

test("a variant file the desktop wrote opens in the page, and the page's file reads in the desktop's core", async ({ page }) => {
    const text = readFileSync(data("desktop-6x6b4o.quillamor"), "utf8");
    // The desktop's own writing: read and written back, it is unchanged.
    expect(ask(`game ${data("desktop-6x6b4o.quillamor")}`)).toBe(text.replace(/\n/g, "\\n"));
    const chooser = page.waitForEvent("filechooser", { timeout: 0 });
    await open(page);
    await page.keyboard.press("Control+o");
    await (await chooser).setFiles({ name: "desktop.quillamor", mimeType: "application/octet-stream", buffer: Buffer.from(text) });
    await page.locator("body[data-moves='1']:not([data-busy])").waitFor();
    const [board] = ask(`played ${data("desktop-6x6b4o.quillamor")}`).split(" ");
    const played = board.split(":")[1].split(",");
    expect((await numbers(page)).join(",")).toBe(played.map((t) => t.slice(0, -1)).join(","));
    expect(new URL(page.url()).hash).toBe(`#${/^id (.*)$/m.exec(text)![1]}`);
    expect(await page.locator("#live").textContent()).toMatch(/^Opened desktop\.quillamor: 6 by 6, blocks of 4 by 4, orientable, 1 move\. /);
    // Redo the turn taken back, then save: the desktop's reader takes the page's file.
    await key(page, "Control+y");
    const download = page.waitForEvent("download");
    await page.keyboard.press("Control+s");
    const saved = await download;
    expect(saved.suggestedFilename()).toBe("quillamor-6x6b4o.quillamor");
    const dir = mkdtempSync(join(tmpdir(), "quillamor-web-"));
    const path = join(dir, "saved.quillamor");
    await saved.saveAs(path);
    const written = readFileSync(path, "utf8");
    expect(ask(`game ${path}`)).toBe(written.replace(/\n/g, "\\n"));
    expect(written).toMatch(/^played 2$/m);
    const [after] = ask(`played ${path}`).split(" ");
    expect(after.split(":")[1].split(",").map((t) => t.slice(0, -1)).join(",")).toBe((await numbers(page)).join(","));
});

test("the par is said after a variant game is solved, and kept beside its fewest moves", async ({ page }) => {
    await page.goto("./");
    await settled(page);
    // The kind's shuffle is one turn long: it counts for the results, and its par is at most 1.
    await startCustom(page, { width: 3, height: 3, block: 2, orientable: true, rows: false, turns: 1 });
    const id = new URL(page.url()).hash.slice(1);
    expect(id).toMatch(/^3x3om1:/);
    // The one turn that undoes the shuffle's, found from the board.
    const start = id.split(":")[1].split(",");
    let undo: { row: number; col: number; cw: boolean } | null = null;
    for (const [row, col] of [[0, 0], [0, 1], [1, 0], [1, 1]]) {
        for (const cw of [false, true]) {
            const b = new KindBoard(kindOf("3x3om1"));
            b.numbers = start.map((t) => Number(t.slice(0, -1)));
            b.facings = start.map((t) => "urdl".indexOf(t.slice(-1)));
            b.turn(row, col, cw);
            if (b.numbers.every((v, k) => v === k + 1) && b.facings.every((f) => f === 0)) {
                undo = { row, col, cw };
            }
        }
    }
    expect(undo).not.toBeNull();
    for (let r = 0; r < undo!.row; ++r) {
        await key(page, "ArrowDown");
    }
    for (let c = 0; c < undo!.col; ++c) {
        await key(page, "ArrowRight");
    }
    await key(page, undo!.cw ? "." : ",");
    const k = kind("3x3om1");
    const sentence = `${texts.solved(1)} ${texts.par(1)} ${texts.newKindRecord(texts.kindName(k), true, true)}`;
    await expect(page.locator("#live")).toHaveText(sentence);
    expect(sentence).toMatch(/^Solved in 1 move\. The fewest possible: 1\. New best results for 3 by 3, orientable, shuffled by 1 turn: /);
    await expect(page.locator("#message")).toBeVisible();
    expect(await page.locator("#message-text").textContent()).toBe(texts.congratulation);
    await page.keyboard.press("Escape");
    await page.keyboard.press("Control+b");
    const row = page.locator("#results-body tr").filter({ has: page.getByRole("rowheader", { name: texts.kindName(k) }) });
    await expect(row.locator("td").first()).toHaveText(texts.newResult(texts.withPar("1", 1)));
    expect(await page.evaluate(() => localStorage.getItem("quillamor.results.variant-3x3om1.fewest-moves-par"))).toBe("1");
    // The three sizes' rows are as they were, and first.
    expect(await page.locator("#results-body th").allTextContents()).toEqual([texts.sizeRow(3), texts.sizeRow(4), texts.sizeRow(5), texts.kindName(k)]);
});

test("a square game's sentences name no par", async ({ page }) => {
    await open(page, "3:4,1,3,5,2,6,7,8,9");
    await key(page, ",");
    await expect(page.locator("#live")).toHaveText(texts.solved(1));
});

// The hints of other kinds come from the core's solver, through the worker.
for (const id of ["3x3o", "4x4b3"]) {
    test(`hints play ${id} to the end, as the desktop's solver gives them`, async ({ page }) => {
        const model = new KindBoard(kindOf(id));
        model.turn(0, 0, false);
        model.turn(model.places().rows - 1, model.places().cols - 1, false);
        const answer = ask(`solve ${model.id()}`);
        expect(answer).not.toBe("");
        const turns = answer.split(";");
        await open(page, model.id());
        for (let k = 0; k < turns.length; ++k) {
            await page.locator("body:not([data-planning])").waitFor();
            await key(page, "h");
        }
        await expect(page.locator("#message")).toBeVisible();
        expect(await page.locator("#live").textContent()).toMatch(new RegExp(`^${texts.solved(turns.length).replace(".", "\\.")}`));
    });
}

test("a stored custom game that is none shows the dialog's defaults", async ({ page }) => {
    await page.addInitScript(() => localStorage.setItem("quillamor.settings.custom-game", "4x4b5"));
    await open(page);
    await otherGames(page);
    expect([await page.getByLabel(texts.width).inputValue(), await page.getByLabel(texts.height).inputValue(), await page.getByLabel(texts.block).inputValue()]).toEqual(["5", "5", "3"]);
    expect(await page.getByRole("checkbox", { name: texts.limitedShuffle }).isChecked()).toBe(false);
    expect(await page.getByRole("spinbutton", { name: texts.limitedShuffle }).isDisabled()).toBe(true);
});

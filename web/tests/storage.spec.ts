// What the page keeps for its player, through what a browser may do to it:
// a second tab, a reload in the middle of a turn, storage full to its
// quota, a kept game its reader refuses, the clock at its end and a game of
// a million turns. The quota is the browser's own, filled by the test.
import { Page } from "@playwright/test";
import { readerReason, test, expect, open, numbers, moves, selected, settled, stillClock } from "./fixtures.js";
import { texts, tr } from "../src/texts.js";

const start = "3:2,1,3,4,5,6,7,8,9";
const oneFromSolved = "3:4,1,3,5,2,6,7,8,9";

async function key(page: Page, k: string): Promise<void> {
    await page.keyboard.press(k);
    await settled(page);
}

const board = async (page: Page) => (await numbers(page)).join(",");

function savedGame(id: string, turns: string, count: number, seconds = 0): string {
    return `quillamor-game 1\nid ${id}\nturns ${count}\n${turns}played ${count}\nmoves ${count}\nseconds ${seconds}\nsolved no\n`;
}

// A kept game as an earlier version of the page left it, in place before
// the page's first script, once.
async function keptBefore(page: Page, text: string, more: Record<string, string> = {}): Promise<void> {
    await page.addInitScript(
        ([text, more]) => {
            if (!sessionStorage.getItem("test-seeded")) {
                sessionStorage.setItem("test-seeded", "yes");
                localStorage.setItem("quillamor.game", text);
                for (const [k, v] of Object.entries(more)) {
                    localStorage.setItem(k, v);
                }
            }
        },
        [text, more] as const,
    );
}

// Both storages filled up to their quota with the test's own entries.
async function fillStorage(page: Page): Promise<void> {
    await page.evaluate(() => {
        for (const storage of [localStorage, sessionStorage]) {
            let k = Object.keys(storage).filter((name) => name.startsWith("test-filler-")).length;
            for (let size = 1 << 23; size >= 1; ) {
                try {
                    storage.setItem(`test-filler-${k}`, "x".repeat(size));
                    ++k;
                } catch {
                    size = Math.floor(size / 2);
                }
            }
        }
    });
}

const notice = (page: Page) => page.locator("#notice").textContent();

test("two tabs: each keeps its own game through the other's clock, and a fresh visit takes up the newest", async ({ page, context }) => {
    const a = page;
    await open(a, start);
    for (const k of [",", "ArrowRight", ".", ","]) {
        await key(a, k);
    }
    const aBoard = await board(a);
    const b = await context.newPage();
    await open(b);
    await b.getByRole("button", { name: "4x4" }).click();
    await settled(b);
    for (const k of [".", "ArrowDown", ",", "."]) {
        await key(b, k);
    }
    const bBoard = await board(b);
    // A's clock goes on after B's turns.
    const aTime = await a.locator("#time").textContent();
    await expect(a.locator("#time")).not.toHaveText(aTime!);
    for (const [tab, shown] of [[a, aBoard], [b, bBoard]] as const) {
        await tab.reload();
        await settled(tab);
        expect(await board(tab)).toBe(shown);
        expect(await moves(tab)).toBe(texts.moves(3));
    }
    // B was taken up last; A's clock since leaves B's game the newest.
    const bTime = await a.locator("#time").textContent();
    await expect(a.locator("#time")).not.toHaveText(bTime!);
    const c = await context.newPage();
    await open(c);
    expect(await board(c)).toBe(bBoard);
    expect(await moves(c)).toBe(texts.moves(3));
});

test("two tabs: a game solved in each counts in both", async ({ page, context }) => {
    // Both tabs take up the one kept game, which may still set a result.
    await keptBefore(page, savedGame(oneFromSolved, "", 0), { "quillamor.game.counts": "true" });
    await open(page);
    const other = await context.newPage();
    await open(other);
    for (const tab of [page, other]) {
        expect(await board(tab)).toBe(oneFromSolved.slice(2));
        await key(tab, ",");
        await expect(tab.locator("#message")).toBeVisible();
        await tab.keyboard.press("Escape");
    }
    for (const tab of [page, other]) {
        await tab.reload();
        await settled(tab);
        await tab.keyboard.press("Control+b");
        await expect(tab.getByRole("row", { name: texts.sizeRow(3) }).getByRole("cell").nth(4)).toHaveText("2");
        await tab.keyboard.press("Escape");
    }
});

test("a game taken up after a reload shows its frame where it was", async ({ page }) => {
    await open(page, start);
    for (const k of ["ArrowRight", "ArrowDown", ","]) {
        await key(page, k);
    }
    const frame = await selected(page);
    await page.reload();
    await settled(page);
    await expect(page.locator("#frame")).toBeVisible();
    expect(await selected(page)).toEqual(frame);
});

test("a turn is kept the moment it is made: a reload during its animation takes it up", async ({ page }) => {
    await stillClock(page);
    await open(page, start);
    for (const k of [",", "ArrowRight", "."]) {
        await page.keyboard.press(k);
        await page.clock.runFor(300);
        await settled(page);
    }
    const shown = await board(page);
    // The third turn's animation waits on the clock, which stands.
    await page.keyboard.press(",");
    await page.locator("body[data-moves='3'][data-busy]").waitFor();
    await page.reload();
    await settled(page);
    expect(await moves(page)).toBe(texts.moves(3));
    expect(await board(page)).not.toBe(shown);
    await page.keyboard.press("Control+z");
    await page.clock.runFor(300);
    await settled(page);
    expect(await board(page)).toBe(shown);
});

test("storage at its quota: the page says the game is not kept, and a reload shows just that", async ({ page }) => {
    await open(page, start);
    await key(page, ",");
    await fillStorage(page);
    await key(page, ".");
    expect(await notice(page)).toBe(texts.notKept);
    await key(page, ",");
    expect(await moves(page)).toBe(texts.moves(3));
    // No older state of the game comes back: the link's board starts afresh.
    await page.reload();
    await settled(page);
    expect(await board(page)).toBe(start.slice(2));
    expect(await moves(page)).toBe(texts.moves(0));
});

test("best results at the quota: the table shows this visit's, the page says once they are not kept, and a reload shows the older", async ({ page }) => {
    await keptBefore(page, savedGame(oneFromSolved, "", 0), { "quillamor.game.counts": "true", "quillamor.settings.animations": "false" });
    await page.clock.setFixedTime(new Date(2026, 11, 19, 10, 0, 0));
    await open(page);
    await fillStorage(page);
    // The game's keep fails first and gives its room back; full again, the
    // results find none.
    await key(page, ".");
    await fillStorage(page);
    await key(page, ",");
    await key(page, ",");
    await expect(page.locator("#message")).toBeVisible();
    expect(await page.locator("#live").textContent()).toBe(`${texts.solved(3)} ${texts.newBoth(3)}`);
    const seconds = Number((await page.locator("#time").textContent())!.match(/\d+/)![0]);
    await page.keyboard.press("Escape");
    expect(await notice(page)).toBe(`${texts.notKept} ${texts.resultsNotKept}`);
    const row = async () => {
        await page.keyboard.press("Control+b");
        await expect(page.locator("#results")).toBeVisible();
        const cells = await page.getByRole("row", { name: texts.sizeRow(3) }).getByRole("cell").allTextContents();
        await page.keyboard.press("Escape");
        return [cells[0], cells[2], cells[4]];
    };
    expect(await row()).toEqual([texts.newResult("3"), texts.newResult(texts.seconds(seconds)), "1"]);
    await page.reload();
    await settled(page);
    expect(await row()).toEqual([texts.noneYet, texts.noneYet, "0"]);
});

// The reader's refusals, each set aside under its own key and said once.
const unreadable: { name: string; text: string; reason?: string; before?: string; key: string }[] = [
    { name: "garbage", text: "\u0000\u00ff<b>not a game</b>\n", key: "quillamor.game.unreadable" },
    { name: "empty", text: "", key: "quillamor.game.unreadable" },
    { name: "a newer version", text: "quillamor-game 2\nid 3:2,1,3,4,5,6,7,8,9\n", key: "quillamor.game.unreadable" },
    { name: "a block too large", text: savedGame(`4x4b5:${Array.from({ length: 16 }, (_, i) => i + 1).join(",")}`, "", 0), key: "quillamor.game.unreadable" },
    { name: "1 MB", text: `quillamor-game 1\nid ${"9,".repeat(1 << 19)}\n`, key: "quillamor.game.unreadable" },
    { name: "a byte-order mark", text: `\ufeff${savedGame(start, "", 0)}`, key: "quillamor.game.unreadable" },
    { name: "one already set aside", text: "quillamor-game 1\n", before: "an older one", key: "quillamor.game.unreadable-2" },
];

for (const c of unreadable) {
    test(`an unreadable kept game is set aside and said once: ${c.name}`, async ({ page }) => {
        await keptBefore(page, c.text, c.before ? { "quillamor.game.unreadable": c.before } : {});
        await open(page);
        const reason = c.reason ?? readerReason(c.text);
        const stored = (k: string) => page.evaluate((k) => localStorage.getItem(k), k);
        if (reason === null) {
            // The reader takes it: it is the game, and nothing is said.
            expect(await board(page)).toBe(start.slice(2));
            expect(await notice(page)).toBe("");
            return;
        }
        expect(await notice(page)).toBe(texts.keptSetAside(reason, c.key));
        expect(await stored(c.key)).toBe(c.text);
        if (c.before) {
            expect(await stored("quillamor.game.unreadable")).toBe(c.before);
        }
        // A new game is in play and kept; nothing is said again.
        await expect(page.locator("[role=gridcell]")).toHaveCount(9);
        await key(page, ",");
        const played = await board(page);
        await page.reload();
        await settled(page);
        expect(await notice(page)).toBe("");
        expect(await board(page)).toBe(played);
        expect(await stored(c.key)).toBe(c.text);
    });
}

test("the clock stops at its largest second, and what is kept and saved is read back", async ({ page }) => {
    await keptBefore(page, savedGame(start, "", 0, 2147483645));
    await stillClock(page);
    await open(page);
    await page.clock.runFor(5000);
    await expect(page.locator("#time")).toHaveText(texts.time(2147483647));
    const download = page.waitForEvent("download");
    await key(page, "Control+s");
    const saved = await (await (await download).createReadStream()).toArray();
    const text = Buffer.concat(saved).toString("utf8");
    expect(readerReason(text)).toBeNull();
    expect(text).toContain("\nseconds 2147483647\n");
    await page.reload();
    await settled(page);
    await expect(page.locator("#time")).toHaveText(texts.time(2147483647));
});

// A long game is kept in pieces, so that a tick writes the text without
// its turns and a turn one piece; a game beyond what the browser's storage
// holds (about 5.2 million characters) is said once not to be kept.
for (const { count, kept } of [
    { count: 600_000, kept: true },
    { count: 999_998, kept: false },
]) {
    test(`a game of ${count} turns: a tick writes a few lines, a turn a few thousand turns at most`, async ({ page }) => {
        test.setTimeout(180_000);
        await page.emulateMedia({ reducedMotion: "reduce" });
        const text = savedGame(start, "1 1 cw\n1 1 ccw\n".repeat(count / 2), count, 5);
        await stillClock(page);
        const chooser = page.waitForEvent("filechooser", { timeout: 0 });
        await open(page, start);
        await page.keyboard.press("Control+o");
        await (await chooser).setFiles({ name: "long.quillamor", mimeType: "application/octet-stream", buffer: Buffer.from(text) });
        await page.locator(`body[data-moves='${count}']:not([data-busy])`).waitFor({ timeout: 120_000 });
        expect(await notice(page)).toBe(kept ? "" : texts.notKept);
        // Every character handed to storage from here on, counted.
        await page.evaluate(() => {
            const w = window as unknown as { written: number };
            w.written = 0;
            const set = Storage.prototype.setItem;
            Storage.prototype.setItem = function (k: string, v: string) {
                w.written += k.length + v.length;
                set.call(this, k, v);
            };
        });
        const written = () =>
            page.evaluate(() => {
                const w = window as unknown as { written: number };
                const sum = w.written;
                w.written = 0;
                return sum;
            });
        await page.clock.runFor(1000);
        await expect(page.locator("#time")).toHaveText(texts.time(6));
        // The text without its turns, in each of the two storages.
        expect(await written()).toBeLessThan(2 * 200);
        await key(page, "Control+z");
        await key(page, ".");
        expect(await written()).toBeLessThan(2 * 2 * (2048 * 8 + 200));
        expect(await notice(page)).toBe(kept ? "" : texts.notKept);
        if (kept) {
            // Taken up again whole.
            await page.reload();
            await page.locator(`body[data-ready][data-moves='${count}']:not([data-busy])`).waitFor({ timeout: 120_000 });
            await key(page, "Control+z");
            await key(page, "Control+y");
            expect(await moves(page)).toBe(texts.moves(count));
            expect(await board(page)).toBe("5,4,3,1,2,6,7,8,9");
        }
    });
}

test("turns taken back across a piece's end and a new turn: no piece of the old turns is left, and a reload takes the game up", async ({ page }) => {
    await page.emulateMedia({ reducedMotion: "reduce" });
    const count = 2049; // a whole piece of 2,048 turns and one more
    const text = savedGame(start, "1 1 cw\n1 1 ccw\n".repeat(1024) + "1 1 cw\n", count);
    const chooser = page.waitForEvent("filechooser", { timeout: 0 });
    await open(page, start);
    await page.keyboard.press("Control+o");
    await (await chooser).setFiles({ name: "long.quillamor", mimeType: "application/octet-stream", buffer: Buffer.from(text) });
    await page.locator(`body[data-moves='${count}']:not([data-busy])`).waitFor();
    const pieces = () =>
        page.evaluate(() =>
            [localStorage, sessionStorage].map((s) => [s.getItem("quillamor.game.layout")?.split(" ")[1], s.getItem("quillamor.game.turns-1") !== null]),
        );
    expect(await pieces()).toEqual([["2", true], ["2", true]]);
    await key(page, "Control+z");
    await key(page, "Control+z");
    await key(page, "ArrowRight");
    await key(page, ",");
    expect(await moves(page)).toBe(texts.moves(2048));
    expect(await pieces()).toEqual([["1", false], ["1", false]]);
    const shown = await board(page);
    await page.reload();
    await settled(page);
    expect(await moves(page)).toBe(texts.moves(2048));
    expect(await board(page)).toBe(shown);
    // Nothing to redo: the turns taken back are gone.
    await key(page, "Control+y");
    expect(await moves(page)).toBe(texts.moves(2048));
    // Taken back, the new turn leaves the board of 2,047 turns, the last clockwise.
    await key(page, "Control+z");
    expect(await board(page)).toBe("4,2,3,5,1,6,7,8,9");
});

test("a whole text an earlier version wrote beside a newer version's pieces is taken up whole", async ({ page }) => {
    await keptBefore(page, savedGame(start, "1 1 ccw\n", 1), { "quillamor.game.layout": "older 1", "quillamor.game.turns-0": "older\n1 2 cw\n" });
    await open(page);
    expect(await board(page)).toBe("1,5,3,2,4,6,7,8,9");
    expect(await moves(page)).toBe(texts.moves(1));
    expect(await notice(page)).toBe("");
});

test("a game of a million turns makes no more: the turn is refused with the core's reason, and what is saved is read back", async ({ page }) => {
    test.setTimeout(120_000);
    await page.emulateMedia({ reducedMotion: "reduce" });
    const count = 1_000_000;
    const chooser = page.waitForEvent("filechooser", { timeout: 0 });
    await open(page, start);
    await page.keyboard.press("Control+o");
    const text = savedGame(start, "1 1 cw\n1 1 ccw\n".repeat(count / 2), count);
    await (await chooser).setFiles({ name: "full.quillamor", mimeType: "application/octet-stream", buffer: Buffer.from(text) });
    await page.locator(`body[data-moves='${count}']:not([data-busy])`).waitFor({ timeout: 60_000 });
    const full = tr("TurnHistory", "the game has made %1 turns, the most a game keeps; undo a turn or start a new game", count);
    for (const k of [",", "h"]) {
        await page.keyboard.press(k);
        await expect(page.locator("#message-text")).toHaveText(texts.turnNotMade(full));
        await page.keyboard.press("Escape");
        await settled(page);
        expect(await moves(page)).toBe(texts.moves(count));
        expect(await board(page)).toBe(start.slice(2));
    }
    // One taken back, a new one may take its place.
    await key(page, "Control+z");
    await key(page, ".");
    expect(await moves(page)).toBe(texts.moves(count));
    const download = page.waitForEvent("download");
    await key(page, "Control+s");
    const saved = Buffer.concat(await (await (await download).createReadStream()).toArray());
    expect(readerReason(saved)).toBeNull();
    expect(saved.toString("utf8")).toContain(`\nplayed ${count}\nmoves ${count}\n`);
});

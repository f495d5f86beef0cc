// The settings and the best results as a player meets them: each setting's
// effect, prefers-reduced-motion with and without a choice, what survives
// a reload, bad storage, and the records a solved game sets or does not.
import { Page } from "@playwright/test";
import { ask, readerReason, test, expect, open, numbers, selected, settled, stillClock } from "./fixtures.js";
import { texts } from "../src/texts.js";

const start = "3:2,1,3,4,5,6,7,8,9";
const oneFromSolved = "3:4,1,3,5,2,6,7,8,9";
const settingsKey = (name: string) => `quillamor.settings.${name}`;
const resultKey = (name: string) => `quillamor.results.size-3.${name}`;

async function key(page: Page, k: string): Promise<void> {
    await page.keyboard.press(k);
    await settled(page);
}

// Storage as a previous visit left it, written before the page's first script.
async function stored(page: Page, entries: Record<string, string>): Promise<void> {
    await page.addInitScript((entries) => {
        if (!sessionStorage.getItem("test-seeded")) {
            sessionStorage.setItem("test-seeded", "yes");
            for (const [k, v] of Object.entries(entries)) {
                localStorage.setItem(k, v);
            }
        }
    }, entries);
}

// Every animation step a tile takes, counted as the page draws it.
async function countSteps(page: Page): Promise<void> {
    await page.addInitScript(() => {
        const w = window as unknown as { steps: number };
        w.steps = 0;
        new MutationObserver((records) => {
            for (const r of records) {
                const cell = r.target as HTMLElement;
                if (cell.classList.contains("step-light") || cell.classList.contains("step-dark")) {
                    ++w.steps;
                }
            }
        }).observe(document, { subtree: true, attributes: true, attributeFilter: ["class"] });
    });
}

const steps = (page: Page) => page.evaluate(() => (window as unknown as { steps: number }).steps);

// The page hidden and shown again as a browser does, with no wall clock.
async function controlVisibility(page: Page): Promise<void> {
    await page.addInitScript(() => {
        let hidden = false;
        Object.defineProperty(Document.prototype, "visibilityState", { configurable: true, get: () => (hidden ? "hidden" : "visible") });
        Object.defineProperty(Document.prototype, "hidden", { configurable: true, get: () => hidden });
        (window as unknown as { setHidden: (h: boolean) => void }).setHidden = (h: boolean) => {
            hidden = h;
            document.dispatchEvent(new Event("visibilitychange"));
        };
    });
}

const setHidden = (page: Page, hidden: boolean) => page.evaluate((h) => (window as unknown as { setHidden: (h: boolean) => void }).setHidden(h), hidden);

interface Shown {
    animations: boolean;
    blinking: boolean;
    clock: boolean;
    size: string;
}

async function shownSettings(page: Page): Promise<Shown> {
    await page.keyboard.press("Control+Comma");
    await expect(page.locator("#settings")).toBeVisible();
    const shown = {
        animations: await page.getByLabel(texts.animations).isChecked(),
        blinking: await page.getByLabel(texts.blinkingBanner).isChecked(),
        clock: await page.getByLabel(texts.clockRests).isChecked(),
        size: await page.getByLabel(texts.firstGameSize).inputValue(),
    };
    await page.keyboard.press("Escape");
    await expect(page.locator("#settings")).toBeHidden();
    return shown;
}

// Changed through the dialog, as a player would.
async function choose(page: Page, change: (page: Page) => Promise<void>): Promise<void> {
    await page.getByRole("button", { name: texts.settings, exact: true }).click();
    await expect(page.locator("#settings")).toBeVisible();
    await change(page);
    await page.keyboard.press("Escape");
    await expect(page.locator("#settings")).toBeHidden();
    await expect(page.locator("#board")).toBeFocused();
}

const lit = (page: Page) => page.locator("#banner").evaluate((b) => b.classList.contains("lit"));

test("animations off: a turn and a new game's tour show no steps, under a clock that stands", async ({ page }) => {
    await countSteps(page);
    await stillClock(page);
    await open(page, start);
    await choose(page, (p) => p.getByLabel(texts.animations).setChecked(false));
    await key(page, ",");
    expect((await numbers(page)).join(",")).toBe("1,5,3,2,4,6,7,8,9");
    await key(page, "Control+z");
    await page.getByRole("button", { name: "4x4" }).click();
    await settled(page);
    await expect(page.locator("[role=gridcell]")).toHaveCount(16);
    expect(await steps(page)).toBe(0);
    // Turned on again, the next turn has its four steps.
    await choose(page, (p) => p.getByLabel(texts.animations).setChecked(true));
    await page.keyboard.press(".");
    await page.clock.runFor(300);
    await settled(page);
    expect(await steps(page)).toBeGreaterThan(0);
});

test("blinking off: the banner stays steady, and stops at once when turned off while lit", async ({ page }) => {
    await stillClock(page);
    await open(page, oneFromSolved);
    await page.keyboard.press(",");
    await page.clock.runFor(300);
    await expect(page.locator("#message")).toBeVisible();
    await page.keyboard.press("Escape");
    await page.clock.runFor(1000);
    expect(await lit(page)).toBe(true);
    await choose(page, (p) => p.getByLabel(texts.blinkingBanner).setChecked(false));
    expect(await lit(page)).toBe(false);
    for (let s = 0; s < 3; ++s) {
        await page.clock.runFor(1000);
        expect(await lit(page)).toBe(false);
    }
    await choose(page, (p) => p.getByLabel(texts.blinkingBanner).setChecked(true));
    await page.clock.runFor(1000);
    expect(await lit(page)).toBe(true);
});

for (const rests of [false, true]) {
    test(`the clock ${rests ? "rests" : "goes on"} while the page is hidden`, async ({ page }) => {
        await controlVisibility(page);
        await stillClock(page);
        await open(page, start);
        if (rests) {
            await choose(page, (p) => p.getByLabel(texts.clockRests).setChecked(true));
        }
        await page.clock.runFor(2000);
        await expect(page.locator("#time")).toHaveText(texts.time(2));
        await setHidden(page, true);
        await page.clock.runFor(5000);
        await setHidden(page, false);
        await expect(page.locator("#time")).toHaveText(texts.time(rests ? 2 : 7));
        // Shown again, it goes on from the same second.
        await page.clock.runFor(1000);
        await expect(page.locator("#time")).toHaveText(texts.time(rests ? 3 : 8));
        // The kept game has the clock's own count.
        expect(await page.evaluate(() => localStorage.getItem("quillamor.game"))).toContain(`seconds ${rests ? 3 : 8}\n`);
    });
}

test("the first game's size is the one chosen, on the next visit with no game kept", async ({ page }) => {
    await open(page, start);
    await choose(page, (p) => p.getByLabel(texts.firstGameSize).selectOption("5"));
    // The game in play stays as it is.
    await expect(page.locator("[role=gridcell]")).toHaveCount(9);
    // The tab's own game and the newest alike.
    await page.evaluate(() => {
        for (const storage of [localStorage, sessionStorage]) {
            Object.keys(storage)
                .filter((k) => k.startsWith("quillamor.game"))
                .forEach((k) => storage.removeItem(k));
        }
    });
    await open(page);
    await expect(page.locator("[role=gridcell]")).toHaveCount(25);
    expect(await page.locator("#live").textContent()).toMatch(/^New 5 by 5 game\. /);
});

// prefers-reduced-motion decides what the player has not chosen, and only that.
const motionCases: { media: "reduce" | "no-preference"; chosen: Record<string, string>; on: boolean }[] = [
    { media: "no-preference", chosen: {}, on: true },
    { media: "reduce", chosen: {}, on: false },
    { media: "reduce", chosen: { animations: "true", "blinking-banner": "true" }, on: true },
    { media: "no-preference", chosen: { animations: "false", "blinking-banner": "false" }, on: false },
];

for (const c of motionCases) {
    test.describe(`motion: ${c.media}, ${Object.keys(c.chosen).length ? "chosen" : "nothing chosen"}`, () => {
        // The context's own option: the test runner has no fixture of that name.
        test.use({ contextOptions: { reducedMotion: c.media } });

        test(`animations and blinking ${c.on ? "on" : "off"}`, async ({ page }) => {
            await stored(page, Object.fromEntries(Object.entries(c.chosen).map(([k, v]) => [settingsKey(k), v])));
            await countSteps(page);
            await stillClock(page);
            await open(page, oneFromSolved);
            expect(await shownSettings(page)).toEqual({ animations: c.on, blinking: c.on, clock: false, size: "3" });
            await page.keyboard.press(",");
            await page.clock.runFor(300);
            await expect(page.locator("#message")).toBeVisible();
            expect((await steps(page)) > 0).toBe(c.on);
            await page.keyboard.press("Escape");
            await page.clock.runFor(1000);
            expect(await lit(page)).toBe(c.on);
        });
    });
}

test("settings chosen in the dialog survive a reload", async ({ page }) => {
    await open(page, start);
    expect(await shownSettings(page)).toEqual({ animations: true, blinking: true, clock: false, size: "3" });
    await choose(page, async (p) => {
        await p.getByLabel(texts.animations).setChecked(false);
        await p.getByLabel(texts.blinkingBanner).setChecked(false);
        await p.getByLabel(texts.clockRests).setChecked(true);
        await p.getByLabel(texts.firstGameSize).selectOption("4");
    });
    await page.reload();
    await settled(page);
    expect(await shownSettings(page)).toEqual({ animations: false, blinking: false, clock: true, size: "4" });
    // The kept game came back too: the size is for a visit with none.
    expect((await numbers(page)).join(",")).toBe(start.slice(2));
});

// Each bad value reads as its own default; the good ones beside it stay.
const badStorage: { name: string; entries: Record<string, string>; settings: Shown; row: string[]; notice?: string }[] = [
    {
        name: "flags that are no flags",
        entries: { [settingsKey("animations")]: "yes", [settingsKey("blinking-banner")]: "TRUE", [settingsKey("clock-rests-when-hidden")]: "true", [settingsKey("first-game-size")]: "6" },
        settings: { animations: true, blinking: true, clock: true, size: "3" },
        row: [texts.noneYet, "", texts.noneYet, "", "0"],
    },
    {
        name: "sizes and flags of another spelling",
        entries: { [settingsKey("animations")]: "0", [settingsKey("blinking-banner")]: "false", [settingsKey("first-game-size")]: "4.0" },
        settings: { animations: true, blinking: false, clock: false, size: "3" },
        row: [texts.noneYet, "", texts.noneYet, "", "0"],
    },
    {
        name: "results with a bad date, a sign, a fraction",
        entries: {
            [resultKey("fewest-moves")]: "12",
            [resultKey("fewest-moves-date")]: "2026-02-30",
            [resultKey("shortest-time")]: "+40",
            [resultKey("shortest-time-date")]: "2026-12-01",
            [resultKey("solved")]: "3.5",
        },
        settings: { animations: true, blinking: true, clock: false, size: "3" },
        row: [texts.noneYet, "", texts.noneYet, "", "0"],
    },
    {
        name: "one good result beside a number too large",
        entries: {
            [resultKey("fewest-moves")]: "12",
            [resultKey("fewest-moves-date")]: "2024-02-29",
            [resultKey("shortest-time")]: "2147483648",
            [resultKey("shortest-time-date")]: "2026-12-01",
            [resultKey("solved")]: "2147483647",
            [settingsKey("first-game-size")]: "5",
        },
        settings: { animations: true, blinking: true, clock: false, size: "5" },
        row: ["12", "2024-02-29", texts.noneYet, "", "2147483647"],
    },
    {
        name: "a kept game that is not one",
        entries: { "quillamor.game": "quillamor-game 1\nid 3:1,1", "quillamor.game.counts": "true", [settingsKey("animations")]: "false" },
        settings: { animations: false, blinking: true, clock: false, size: "3" },
        row: [texts.noneYet, "", texts.noneYet, "", "0"],
        // Set aside, and said so as the page opens.
        notice: texts.keptSetAside(readerReason("quillamor-game 1\nid 3:1,1")!, "quillamor.game.unreadable"),
    },
];

async function resultsRow(page: Page, n: number): Promise<string[]> {
    await page.keyboard.press("Control+b");
    await expect(page.locator("#results")).toBeVisible();
    const cells = page.getByRole("row", { name: texts.sizeRow(n) }).getByRole("cell");
    const row: string[] = [];
    for (let i = 0; i < 5; ++i) {
        const time = cells.nth(i).locator("time");
        row.push((await time.count()) ? ((await time.getAttribute("datetime")) ?? "") : ((await cells.nth(i).textContent()) ?? ""));
    }
    await page.keyboard.press("Escape");
    await expect(page.locator("#results")).toBeHidden();
    return row;
}

for (const c of badStorage) {
    test(`bad storage gives defaults for its own values: ${c.name}`, async ({ page }) => {
        await stored(page, c.entries);
        await open(page);
        expect(await shownSettings(page)).toEqual(c.settings);
        expect(await resultsRow(page, 3)).toEqual(c.row);
        await key(page, ",");
        expect(await page.locator("#notice").textContent()).toBe(c.notice ?? "");
    });
}

test("storage that cannot be read gives every default and the page plays", async ({ page }) => {
    await page.addInitScript(() => {
        Storage.prototype.getItem = () => {
            throw new DOMException("refused", "SecurityError");
        };
    });
    await open(page);
    expect(await shownSettings(page)).toEqual({ animations: true, blinking: true, clock: false, size: "3" });
    expect(await resultsRow(page, 3)).toEqual([texts.noneYet, "", texts.noneYet, "", "0"]);
    await key(page, ",");
    // What cannot be read back is not kept, and a reload would show as much.
    expect(await page.locator("#notice").textContent()).toBe(texts.notKept);
});

test("storage that refuses a setting plays on and says so once", async ({ page }) => {
    await open(page, start);
    await page.evaluate(() => {
        Storage.prototype.setItem = () => {
            throw new DOMException("full", "QuotaExceededError");
        };
    });
    await choose(page, (p) => p.getByLabel(texts.animations).setChecked(false));
    expect(await page.locator("#notice").textContent()).toBe(texts.settingsNotKept);
    // In force all the same; the game's turn finds it refused too, and
    // each is said once.
    await page.evaluate(() => {
        for (const type of ["keydown", "keyup"]) {
            document.dispatchEvent(new KeyboardEvent(type, { key: ",", code: "Comma", bubbles: true }));
        }
    });
    await settled(page);
    expect((await numbers(page)).join(",")).toBe("1,5,3,2,4,6,7,8,9");
    await choose(page, (p) => p.getByLabel(texts.blinkingBanner).setChecked(false));
    await key(page, ",");
    expect(await page.locator("#notice").textContent()).toBe(`${texts.settingsNotKept} ${texts.notKept}`);
});

// ---- Records

// The frame walked to each of the core's solver's turns, and the turn made
// with the player's own keys.
async function solveByKeys(page: Page, upTo = Infinity): Promise<number> {
    const n = Math.sqrt((await numbers(page)).length);
    const board = `${n}:${(await numbers(page)).join(",")}`;
    const answer = ask(`solve ${board}`);
    const turns = answer === "" ? [] : answer.split(";");
    for (let k = 0; k < n; ++k) {
        await key(page, "ArrowUp");
        await key(page, "ArrowLeft");
    }
    let row = 0, col = 0, made = 0;
    for (const t of turns.slice(0, upTo)) {
        const [r, c, dir] = t.split(" ");
        for (; row < Number(r) - 1; ++row) await key(page, "ArrowDown");
        for (; row > Number(r) - 1; --row) await key(page, "ArrowUp");
        for (; col < Number(c) - 1; ++col) await key(page, "ArrowRight");
        for (; col > Number(c) - 1; --col) await key(page, "ArrowLeft");
        await key(page, dir === "cw" ? "." : ",");
        ++made;
    }
    return made;
}

const today = "2026-12-19";

const recordCases: { name: string; fragment?: string; entries?: Record<string, string>; play: (page: Page) => Promise<void>; sentence: (moves: number) => string; row: (moves: number, seconds: number) => string[] }[] = [
    {
        name: "a shuffled game solved with the player's own turns",
        play: async (p) => void (await solveByKeys(p)),
        sentence: () => texts.newBoth(3),
        row: (m, s) => [texts.newResult(String(m)), today, texts.newResult(texts.seconds(s)), today, "1"],
    },
    {
        name: "a shuffled game taken up again after a reload",
        play: async (p) => {
            await solveByKeys(p, 2);
            await p.reload();
            await settled(p);
            await solveByKeys(p);
        },
        sentence: () => texts.newBoth(3),
        row: (m, s) => [texts.newResult(String(m)), today, texts.newResult(texts.seconds(s)), today, "1"],
    },
    {
        name: "a better time against older results",
        entries: { [resultKey("fewest-moves")]: "1", [resultKey("fewest-moves-date")]: "2025-01-31", [resultKey("shortest-time")]: "999", [resultKey("shortest-time-date")]: "2025-01-31", [resultKey("solved")]: "7" },
        play: async (p) => void (await solveByKeys(p)),
        sentence: () => texts.newTime(3),
        row: (_, s) => ["1", "2025-01-31", texts.newResult(texts.seconds(s)), today, "8"],
    },
    {
        name: "a hint taken",
        play: async (p) => {
            await p.keyboard.press("h");
            await p.locator("body[data-moves='1']:not([data-busy])").waitFor();
            await solveByKeys(p);
        },
        sentence: () => "",
        row: () => [texts.noneYet, "", texts.noneYet, "", "0"],
    },
    {
        name: "an undo back to the start",
        play: async (p) => {
            await key(p, ",");
            await key(p, "Control+z");
            await solveByKeys(p);
        },
        sentence: () => "",
        row: () => [texts.noneYet, "", texts.noneYet, "", "0"],
    },
    {
        name: "a pasted board",
        play: async (p) => {
            await p.context().grantPermissions(["clipboard-read", "clipboard-write"]);
            await p.evaluate(() => navigator.clipboard.writeText("3:2,1,3,4,5,6,7,8,9"));
            await key(p, "Control+v");
            await solveByKeys(p);
        },
        sentence: () => "",
        row: () => [texts.noneYet, "", texts.noneYet, "", "0"],
    },
    {
        name: "the ordered board of the double click",
        play: async (p) => {
            await p.locator("#time").dblclick();
            await settled(p);
            await key(p, ",");
            await key(p, ".");
        },
        sentence: () => "",
        row: () => [texts.noneYet, "", texts.noneYet, "", "0"],
    },
    {
        name: "a kept game with no mark that it counts",
        entries: { "quillamor.game": `quillamor-game 1\nid ${oneFromSolved}\nturns 0\nplayed 0\nmoves 0\nseconds 0\nsolved no\n` },
        play: async (p) => void (await solveByKeys(p)),
        sentence: () => "",
        row: () => [texts.noneYet, "", texts.noneYet, "", "0"],
    },
    {
        name: "a game from a link",
        fragment: start,
        play: async (p) => void (await solveByKeys(p)),
        sentence: () => "",
        row: () => [texts.noneYet, "", texts.noneYet, "", "0"],
    },
];

for (const c of recordCases) {
    test(`records: ${c.name}`, async ({ page }) => {
        // A fixed day makes the first game's shuffle, seeded from the time, the same in every run.
        await page.clock.setFixedTime(new Date(2026, 11, 19, 10, 0, 0));
        await stored(page, { [settingsKey("animations")]: "false", ...c.entries });
        await open(page, c.fragment);
        await c.play(page);
        await expect(page.locator("#message")).toBeVisible();
        const m = Number(await page.evaluate(() => document.body.dataset.moves));
        const seconds = Number((await page.locator("#time").textContent())!.match(/\d+/)![0]);
        const sentence = c.sentence(m);
        expect(await page.locator("#live").textContent()).toBe(sentence ? `${texts.solved(m)} ${sentence}` : texts.solved(m));
        // The congratulation keeps its text.
        expect(await page.locator("#message-text").textContent()).toBe(texts.congratulation);
        await page.keyboard.press("Escape");
        expect(await resultsRow(page, 3)).toEqual(c.row(m, seconds));
        // After a reload the table is the same, with nothing new in it, and
        // the solved game taken up again is not booked twice.
        await page.reload();
        await settled(page);
        const unmarked = (text: string) => text.replace(/ \(new\)$/, "");
        expect(await resultsRow(page, 3)).toEqual(c.row(m, seconds).map(unmarked));
    });
}

test("the dialogs at desktop and phone size", async ({ page }) => {
    await page.clock.setFixedTime(new Date(2026, 11, 19, 10, 0, 0));
    await stored(page, { [resultKey("fewest-moves")]: "14", [resultKey("fewest-moves-date")]: "2026-12-18", [resultKey("shortest-time")]: "31", [resultKey("shortest-time-date")]: "2026-12-19", [resultKey("solved")]: "4" });
    const sizes = [["desktop", 1280, 800, "light"], ["phone", 320, 568, "light"], ["phone-dark", 320, 568, "dark"]] as const;
    for (const [name, width, height, scheme] of sizes) {
        await page.setViewportSize({ width, height });
        await page.emulateMedia({ colorScheme: scheme });
        await open(page, start);
        await page.keyboard.press("Control+Comma");
        await expect(page.getByRole("dialog", { name: texts.settings })).toBeVisible();
        const box = (await page.locator("#settings").boundingBox())!;
        expect(box.x + box.width).toBeLessThanOrEqual(width);
        await page.screenshot({ path: `../build/web-test/settings-${name}.png` });
        await page.keyboard.press("Escape");
        await page.keyboard.press("Control+b");
        await expect(page.locator("#results")).toBeVisible();
        // The whole table shows, with nothing to scroll.
        const frame = page.locator("#results-frame");
        expect(await frame.evaluate((f) => f.scrollWidth <= f.clientWidth)).toBe(true);
        const table = (await page.locator("#results-table").boundingBox())!;
        expect(table.x).toBeGreaterThanOrEqual(0);
        expect(table.x + table.width).toBeLessThanOrEqual(width);
        await page.screenshot({ path: `../build/web-test/results-${name}.png` });
        await page.keyboard.press("Escape");
        await expect(page.locator("#board")).toBeFocused();
        expect(await selected(page)).toEqual([2, 1, 4, 5]);
    }
});

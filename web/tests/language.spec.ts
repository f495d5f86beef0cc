// The page in the browser's language: the catalogue chosen from the
// browser's list, every text and <html lang> in that language, and English
// where no catalogue matches.
import { readFileSync } from "node:fs";
import { join } from "node:path";
import { Page } from "@playwright/test";
import { built, test, expect, open, settled, speakEnglish, webRoot } from "./fixtures.js";
import { chooseLanguage, texts, useCatalogue, type Catalogue } from "../src/texts.js";

const available = ["bg", "de", "en", "es", "fr", "it", "ja", "nl", "pl", "pt_BR", "ru", "uk", "zh_CN"];

test("the catalogue follows the browser's list, then English", () => {
    const cases: { preferred: string[]; language: string | null }[] = [
        { preferred: ["de-DE"], language: "de" },
        { preferred: ["de-AT", "fr"], language: "de" },
        { preferred: ["pt-BR"], language: "pt_BR" },
        { preferred: ["pt-PT"], language: "pt_BR" },
        { preferred: ["zh-CN"], language: "zh_CN" },
        { preferred: ["zh-Hans-SG"], language: "zh_CN" },
        { preferred: ["zh-TW", "ja"], language: "ja" },
        { preferred: ["zh-Hant"], language: null },
        { preferred: ["ko-KR", "cs", "fr-CA", "de"], language: "fr" },
        { preferred: ["en-GB", "de"], language: "en" },
        { preferred: ["ko-KR"], language: null },
        { preferred: [], language: null },
    ];
    for (const c of cases) {
        expect(chooseLanguage(c.preferred, available), c.preferred.join(",")).toBe(c.language);
    }
});

// Every text the page shows or puts in its accessibility tree, once it has
// set up, then the rules box and the sentence after a turn.
async function pageTexts(page: Page): Promise<Record<string, string>> {
    const found: Record<string, string> = {};
    const read = async (selector: string, what: "text" | "title" | "aria-label" | "aria-description") => {
        const element = page.locator(selector);
        const value = what === "text" ? await element.textContent() : await element.getAttribute(what);
        if (value) {
            found[`${selector} ${what}`] = value;
        }
    };
    for (const id of ["easy", "normal", "hard", "info", "undo", "redo", "hint", "share", "save", "open"]) {
        for (const what of ["text", "title", "aria-label", "aria-description"] as const) {
            await read(`#${id}`, what);
        }
    }
    await read("#board", "aria-label");
    await read("#board", "aria-description");
    await read("#live", "aria-label");
    await page.keyboard.press(",");
    await settled(page);
    await read("#moves", "text");
    await read("#time", "text");
    await read("#live", "text");
    await page.keyboard.press("F1");
    await read("#message-text", "text");
    await read("#ok", "text");
    return found;
}

function catalogue(language: string): Catalogue {
    return JSON.parse(readFileSync(join(webRoot, built(`texts-${language}.json`)), "utf-8")) as Catalogue;
}

// Texts that read the same in every language.
const everywhere = new Set(["3x3", "4x4", "5x5", "OK"]);

const languageCases = [
    { locale: "de-DE", language: "de", lang: "de" },
    { locale: "ja-JP", language: "ja", lang: "ja" },
    { locale: "pt-BR", language: "pt_BR", lang: "pt-BR" },
    { locale: "ru-RU", language: "ru", lang: "ru" },
    { locale: "zh-CN", language: "zh_CN", lang: "zh-CN" },
];

for (const c of languageCases) {
    test.describe(`in ${c.locale}`, () => {
        test.use({ locale: c.locale });

        test("every text in the language, none left in English", async ({ page }) => {
            await open(page, "3:2,1,3,4,5,6,7,8,9");
            expect(await page.locator("html").getAttribute("lang")).toBe(c.lang);
            const shown = await pageTexts(page);

            useCatalogue(catalogue("en"), "en");
            const english = new Set(englishTexts());
            useCatalogue(catalogue(c.language), c.language);
            try {
                expect(shown["#moves text"]).toBe(texts.moves(1));
                expect(shown["#undo text"]).toBe(texts.undo);
                expect(shown["#share title"]).toBe(texts.shareDescription);
                expect(shown["#board aria-label"]).toBe(texts.board);
                expect(shown["#live text"]).toBe(texts.rotation(false, texts.frame(1, 1, [1, 5, 2, 4].join(texts.listSeparator))));
                expect(shown["#message-text text"]).toBe(texts.information_text);
                expect(shown["#ok text"]).toBe(texts.ok);
                for (const [where, text] of Object.entries(shown)) {
                    if (!everywhere.has(text)) {
                        expect(english.has(text), `${where}: ${text}`).toBe(false);
                    }
                }
                // A command refused says why in the language too.
                await page.keyboard.press("Escape");
                await page.keyboard.press("Control+y");
                expect(await page.locator("#live").textContent()).toBe(texts.nothingToRedo);
                expect(texts.nothingToRedo).not.toBe("Nothing to redo.");
            } finally {
                speakEnglish();
            }
        });
    });
}

// The English of every text pageTexts() reads, as the page would have it.
function englishTexts(): string[] {
    const frame = texts.frame(1, 1, "1, 5, 2, 4");
    return [
        texts.easyDescription,
        texts.normalDescription,
        texts.hardDescription,
        texts.information,
        texts.informationDescription,
        texts.undo,
        texts.redo,
        texts.hint,
        texts.share,
        texts.save,
        texts.open,
        texts.undoDescription,
        texts.redoDescription,
        texts.hintDescription,
        texts.shareDescription,
        texts.saveDescription,
        texts.openDescription,
        texts.board,
        texts.boardDescription(3),
        texts.lastCommand,
        texts.moves(1),
        texts.time(0),
        texts.rotation(false, frame),
        texts.information_text,
    ];
}

test.describe("in a language with no catalogue", () => {
    test.use({ locale: "ko-KR" });

    test("the source texts, and <html lang> says English", async ({ page }) => {
        await open(page, "3:2,1,3,4,5,6,7,8,9");
        expect(await page.locator("html").getAttribute("lang")).toBe("en");
        const shown = await pageTexts(page);
        expect(shown["#moves text"]).toBe("Moves :  1");
        expect(shown["#undo text"]).toBe("Undo");
        expect(shown["#live text"]).toBe("Turned counter-clockwise. Selection at row 1, column 1: 1, 5, 2, 4.");
        expect(shown["#message-text text"]).toBe(texts.information_text);
    });
});

test.describe("offline in a translated language", () => {
    test.use({ locale: "ja-JP", serviceWorkers: "allow" });

    test("the service worker keeps the language's table with the page", async ({ page, context }) => {
        await open(page, "3:2,1,3,4,5,6,7,8,9");
        await page.evaluate(async () => {
            await navigator.serviceWorker.ready;
        });
        const kept = () =>
            page.evaluate(async () => {
                const name = (await caches.keys()).find((k) => k.startsWith("quillamor-"));
                const cache = name ? await caches.open(name) : null;
                return cache ? (await cache.keys()).map((r) => new URL(r.url).pathname).filter((p) => p.includes("texts-")) : [];
            });
        await expect.poll(kept).toEqual([`/${built("texts-ja.json")}`]);
        await context.setOffline(true);
        await page.reload();
        await settled(page);
        expect(await page.locator("html").getAttribute("lang")).toBe("ja");
        useCatalogue(catalogue("ja"), "ja");
        try {
            expect(await page.locator("#undo").textContent()).toBe(texts.undo);
            expect(await page.locator("#moves").textContent()).toBe(texts.moves(0));
        } finally {
            speakEnglish();
        }
    });
});

// The core's reasons for refusing a link's board or a file, in the
// language, in the very words the window gives them.
const refusals = [
    {
        locale: "de-DE",
        link: "3:1,2",
        notice: "Die Spiel-ID im Link ist kein spielbares Spielfeld: 9 Zahlen erwartet, 2 gefunden. Stattdessen beginnt ein neues Spiel.",
        file: { name: "id.quillamor", text: "quillamor-game 1\nid 3:1,1,3,4,5,6,7,8,9\nturns 0\nplayed 0\nmoves 0\nseconds 0\nsolved no\n" },
        box: "id.quillamor kann nicht geöffnet werden: Zeile 2: die Spiel-ID: die Zahl 1 kommt doppelt vor.",
    },
    {
        locale: "ru-RU",
        link: "3:1,1,3,4,5,6,7,8,9",
        notice: "ID игры в ссылке не задаёт игровое поле: число 1 встречается дважды. Вместо этого начинается новая игра.",
        file: { name: "cut.quillamor", text: "quillamor-game 1\nid 3:2,1,3,4,5,6,7,8,9\nturns 21\n1 1 cw\n" },
        box: "Не удалось открыть cut.quillamor: файл обрезан: он кончается после 1 из 21 поворота.",
    },
];

for (const c of refusals) {
    test.describe(`refused in ${c.locale}`, () => {
        test.use({ locale: c.locale });

        test("a bad link and a bad file say why in the language", async ({ page }) => {
            const chooser = page.waitForEvent("filechooser", { timeout: 0 });
            await open(page, c.link);
            expect(await page.locator("#notice").textContent()).toBe(c.notice);
            await page.keyboard.press("Control+o");
            await (await chooser).setFiles({ name: c.file.name, mimeType: "application/octet-stream", buffer: Buffer.from(c.file.text) });
            await expect(page.locator("#message")).toBeVisible();
            expect(await page.locator("#message-text").textContent()).toBe(c.box);
        });
    });
}

// The page's start-up: the core and the player's texts loaded side by side,
// the service worker, and the page's parts made and wired together, the
// game's first set-up before the page shows.
import { compiledCore, loadCore } from "./core.js";
import { Dialogs } from "./dialogs.js";
import { firstFrameDrawn } from "./firstframe.js";
import { Game } from "./game.js";
import { Input } from "./input.js";
import { BestResults, Settings } from "./settings.js";
import { GameKeeper } from "./keep.js";
import { writer } from "./storage.js";
import { chooseLanguage, texts, useCatalogue, type Catalogue } from "./texts.js";
import { View } from "./view.js";

// The catalogues' tables the build made, by their languages' names
// ("pt_BR").
declare const TEXTS: Record<string, string>;

// The texts of the first of the browser's languages with a catalogue;
// with none, the source texts (and English's plural forms). A table that
// does not load leaves the source texts too: the game plays on in English.
// The table's file name, for the service worker to keep.
async function loadTexts(): Promise<string> {
    const language = chooseLanguage(navigator.languages ?? [navigator.language], Object.keys(TEXTS)) ?? "en";
    let loaded = "en";
    try {
        const response = await fetch(TEXTS[language]!);
        if (response.ok) {
            useCatalogue((await response.json()) as Catalogue, language);
            loaded = language;
        }
    } catch {
        // The source texts stay.
    }
    document.documentElement.lang = loaded.replace("_", "-");
    return TEXTS[loaded]!;
}

async function main(): Promise<void> {
    if ("serviceWorker" in navigator) {
        // A new version that takes over while an old one runs would answer
        // the old page's later requests with its own files; the page loads
        // again instead, whole from the new version, and takes up the game
        // it keeps. The first visit's worker takes over a page that had none.
        if (navigator.serviceWorker.controller) {
            navigator.serviceWorker.addEventListener("controllerchange", () => location.reload());
        }
    }
    const [core, textsFile] = await Promise.all([loadCore(compiledCore()), loadTexts()]);
    const view = new View();
    const keeper = new GameKeeper(core, () => view.notice.tell(texts.notKept));
    const settings = new Settings(writer(view.notice, texts.settingsNotKept));
    const results = new BestResults(core, writer(view.notice, texts.resultsNotKept));
    let input: Input | null = null;
    const dialogs = new Dialogs(core, settings, results, {
        opening: () => input?.forgetKeys(),
        closed: () => view.focusBoard(),
        // A steady banner at once, not at the next second.
        setting: () => {
            if (!settings.flag("blinking-banner")) {
                view.darkBanner();
            }
        },
    });
    const game = new Game(core, view, dialogs, keeper, settings, results);
    input = new Input((c) => game.run(c), () => dialogs.open());
    await game.begin();
    document.body.dataset.ready = "";
    performance.mark("quillamor-playable");
    // The offline copy once the first frame is drawn: by then the page has
    // every file it needs, and the service worker keeps those very copies
    // from the browser's cache rather than fetching them again.
    if ("serviceWorker" in navigator) {
        await firstFrameDrawn();
        navigator.serviceWorker.register("./sw.js").catch(() => undefined);
        void navigator.serviceWorker.ready.then((registration) => registration.active?.postMessage({ texts: textsFile }));
    }
}

void main();

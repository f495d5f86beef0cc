// The page's start-up: the core and the player's texts loaded side by side,
// the service worker, and the page's parts made and wired together, the
// game's first set-up before the page shows.
import { loadCore } from "./core.js";
import { Dialogs } from "./dialogs.js";
import { Game } from "./game.js";
import { Input } from "./input.js";
import { BestResults, Settings } from "./settings.js";
import { GameKeeper } from "./keep.js";
import { writer } from "./storage.js";
import { chooseLanguage, texts, useCatalogue, type Catalogue } from "./texts.js";
import { View } from "./view.js";

// The catalogues the build made, by their languages' names ("pt_BR").
declare const LANGUAGES: string[];

// The texts of the first of the browser's languages with a catalogue;
// with none, the source texts (and English's plural forms). A table that
// does not load leaves the source texts too: the game plays on in English.
// The table's file name, for the service worker to keep.
async function loadTexts(): Promise<string> {
    const language = chooseLanguage(navigator.languages ?? [navigator.language], LANGUAGES) ?? "en";
    let loaded = "en";
    try {
        const response = await fetch(`texts-${language}.json`);
        if (response.ok) {
            useCatalogue((await response.json()) as Catalogue, language);
            loaded = language;
        }
    } catch {
        // The source texts stay.
    }
    document.documentElement.lang = loaded.replace("_", "-");
    return `texts-${loaded}.json`;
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
        navigator.serviceWorker.register("./sw.js").catch(() => undefined);
    }
    const [core, textsFile] = await Promise.all([loadCore(), loadTexts()]);
    if ("serviceWorker" in navigator) {
        void navigator.serviceWorker.ready.then((registration) => registration.active?.postMessage({ texts: textsFile }));
    }
    const view = new View();
    const keeper = new GameKeeper(core, () => view.notice.tell(texts.notKept));
    const settings = new Settings(writer(view.notice, texts.settingsNotKept));
    const results = new BestResults(core, writer(view.notice, texts.resultsNotKept));
    let input: Input | null = null;
    const dialogs = new Dialogs(settings, results, {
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
}

void main();

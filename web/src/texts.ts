// Every text the page shows or says, in one place, looked up in the same
// catalogues as the window's. The window's own texts are asked for by the
// window's very source strings and contexts, so one translation serves
// both; the page's additions are in the context "Page". Every lookup is a
// tr() or trn() call with literal strings: translations/pagetexts.py reads
// them from this file, writes the page's additions for lupdate into
// web/texts.cpp, and fails on a window text the catalogues do not have.

import type { Kind, Reason } from "./core.js";

// One language's entries, as translations/pagetexts.py writes them:
// context, then source text, then the translation or its plural forms.
export interface Catalogue {
    [context: string]: Record<string, string | string[]> | string[] | undefined;
    // Intl.PluralRules' category of each plural form, in the forms' order.
    _forms?: string[];
}

let catalogue: Catalogue = {};
let plurals = new Intl.PluralRules("en");

// Takes the texts from CATALOGUE from now on, for the language LANGUAGE
// ("pt_BR", as the catalogue is named); an empty one gives the source texts.
export function useCatalogue(table: Catalogue, language: string): void {
    catalogue = table;
    plurals = new Intl.PluralRules(language.replace("_", "-"));
}

// The catalogue to load for the browser's list of languages (BCP 47 tags,
// best first), among AVAILABLE (named as the catalogues are): the first
// tag with a catalogue of its own language and region, or of its language
// alone, wins; English, the source language, wins as any other. Chinese
// written in Traditional characters never gets the Simplified catalogue.
export function chooseLanguage(preferred: readonly string[], available: readonly string[]): string | null {
    for (const tag of preferred) {
        const parts = tag.split("-");
        const language = (parts[0] ?? "").toLowerCase();
        const rest = parts.slice(1).map((p) => p.toLowerCase());
        const region = rest.find((p) => p.length === 2 || /^\d{3}$/.test(p));
        const script = rest.find((p) => p.length === 4);
        if (language === "zh" && (script === "hant" || ["tw", "hk", "mo"].includes(region ?? ""))) {
            continue;
        }
        const exact = region ? available.find((a) => a.toLowerCase() === `${language}_${region}`) : undefined;
        const alone = available.find((a) => a.toLowerCase() === language);
        const anyRegion = available.find((a) => a.toLowerCase().startsWith(`${language}_`));
        const found = exact ?? alone ?? anyRegion;
        if (found) {
            return found;
        }
    }
    return null;
}

// QString::arg() over the arguments in turn: %1 takes the first.
function fill(text: string, args: readonly (string | number)[]): string {
    return text.replace(/%([1-9])/g, (whole, k: string) => {
        const value = args[Number(k) - 1];
        return value === undefined ? whole : String(value);
    });
}

function entry(context: string, source: string): string | string[] | undefined {
    const entries = catalogue[context];
    return entries && !Array.isArray(entries) ? entries[source] : undefined;
}

// The translation of SOURCE in CONTEXT, or SOURCE itself, with its
// placeholders filled.
export function tr(context: string, source: string, ...args: (string | number)[]): string {
    const found = entry(context, source);
    return fill(typeof found === "string" && found !== "" ? found : source, args);
}

// The form of a plural text the language's rules give N, as Qt's would.
function pluralForm(context: string, source: string, n: number): string {
    const found = entry(context, source);
    if (Array.isArray(found) && found.length > 0) {
        const forms = catalogue._forms ?? [];
        const k = forms.indexOf(plurals.select(n));
        return found[k >= 0 ? k : found.length - 1] ?? source;
    }
    return source;
}

// The same for a text with plural forms: %n is the count N.
export function trn(context: string, source: string, n: number, ...args: (string | number)[]): string {
    return fill(pluralForm(context, source, n).replace(/%n/g, String(n)), args);
}

// A reason the core gave, in the page's language, as the window translates
// it: the core's wordings are in the catalogues (translations/pagetexts.py
// puts them in the page's tables), and its arguments are numbers and pieces
// of the refused text, shown as they are.
export function translatedReason(reason: Reason): string {
    if ("shown" in reason) {
        return reason.shown;
    }
    const args = reason.args.map(translatedReason);
    if (reason.count >= 0) {
        return fill(pluralForm(reason.context, reason.text, reason.count).replace(/%n/g, String(reason.count)), args);
    }
    const found = entry(reason.context, reason.text);
    return fill(typeof found === "string" && found !== "" ? found : reason.text, args);
}

// The rules box, as the window puts it together.
const Version = "Quillamor - v1.1";
const AuthorName = "The Quillamor developers";
const AuthorWebPage = "https://quillamor.example.org";
const AuthorEmail = "quillamor@example.org";

export const texts = {
    title: "Quillamor",
    easy: "3x3",
    normal: "4x4",
    hard: "5x5",
    get easyDescription() {
        return tr("TfmMain", "New 3 by 3 game (Alt+3)");
    },
    get normalDescription() {
        return tr("TfmMain", "New 4 by 4 game (Alt+4)");
    },
    get hardDescription() {
        return tr("TfmMain", "New 5 by 5 game (Alt+5)");
    },
    get information() {
        return tr("TfmMain", "Information");
    },
    get informationDescription() {
        return tr("TfmMain", "Show the rules (F1)");
    },
    moves: (n: number) => tr("TfmMain", "Moves :  %1", n),
    time: (s: number) => tr("TfmMain", "Time :  %1 sec", s),
    get board() {
        return tr("Accessibility", "Board");
    },
    boardDescription: (n: number) => tr("Accessibility", "%1 by %1 numbers; the four selected turn together", n),
    get lastCommand() {
        return tr("Accessibility", "Last command");
    },
    get ok() {
        return tr("Page", "OK");
    },

    get undo() {
        return tr("Page", "Undo");
    },
    get redo() {
        return tr("Page", "Redo");
    },
    get hint() {
        return tr("Page", "Hint");
    },
    get share() {
        return tr("Page", "Share");
    },
    get save() {
        return tr("Page", "Save");
    },
    get open() {
        return tr("Page", "Open");
    },
    get undoDescription() {
        return tr("Page", "Take back the last turn (Ctrl+Z)");
    },
    get redoDescription() {
        return tr("Page", "Make the turn taken back again (Ctrl+Y)");
    },
    get hintDescription() {
        return tr("Page", "Play the next turn of a solution (H)");
    },
    get shareDescription() {
        return tr("Page", "Copy the link to this game");
    },
    get saveDescription() {
        return tr("Page", "Download this game as a file (Ctrl+S)");
    },
    get openDescription() {
        return tr("Page", "Continue a game from a file (Ctrl+O)");
    },

    get congratulation() {
        return tr("TfmMain", "Bravo we lame !!!\nAe vij si rezultata i se pohvali... ;-)").replace(/\n/g, "\r\n");
    },
    get information_text() {
        const rules = tr("TfmMain", " Use the arrows to move the\nselection frame and \"<\" or \">\" key to\nrotate the numbers in that frame.\n\n Your goal is to make a correct number\nline: 1, 2, 3, ...");
        return [
            Version,
            "",
            ...rules.split("\n"),
            "",
            tr("TfmMain", "Programmer: ") + AuthorName,
            tr("TfmMain", "Web page: ") + AuthorWebPage,
            tr("TfmMain", "E-mail: ") + AuthorEmail,
        ].join("\r\n");
    },

    // The sentences said after each command, with the numbers as the tiles show them.
    frame: (row: number, col: number, numbers: string) => tr("Accessibility", "Selection at row %1, column %2: %3.", row, col, numbers),
    get blank() {
        return tr("Accessibility", "blank");
    },
    // Between the selection's numbers in its sentence.
    get listSeparator() {
        return tr("Accessibility", ", ");
    },
    rotation: (cw: boolean, frame: string) =>
        cw ? tr("Accessibility", "Turned clockwise. %1", frame) : tr("Accessibility", "Turned counter-clockwise. %1", frame),
    undone: (cwTakenBack: boolean, frame: string) =>
        cwTakenBack
            ? tr("Accessibility", "Took back a clockwise turn. %1", frame)
            : tr("Accessibility", "Took back a counter-clockwise turn. %1", frame),
    redone: (cw: boolean, frame: string) =>
        cw ? tr("Accessibility", "Turned clockwise again. %1", frame) : tr("Accessibility", "Turned counter-clockwise again. %1", frame),
    hinted: (cw: boolean, frame: string) =>
        cw ? tr("Accessibility", "Hint: turned clockwise. %1", frame) : tr("Accessibility", "Hint: turned counter-clockwise. %1", frame),
    startOver: (frame: string) => tr("Accessibility", "Back to the start, 0 moves. %1", frame),
    forwardToEnd: (moves: number, frame: string) => trn("Accessibility", "Forward to the last turn, %n moves. %1", moves, frame),
    newGame: (n: number, frame: string) => tr("Accessibility", "New %1 by %1 game. %2", n, frame),
    solved: (moves: number) => trn("Accessibility", "Solved in %n moves.", moves),
    // Why a command did nothing.
    get nothingToUndo() {
        return tr("Accessibility", "Nothing to undo.");
    },
    get nothingToRedo() {
        return tr("Accessibility", "Nothing to redo.");
    },
    get alreadySolved() {
        return tr("Accessibility", "The board is already solved.");
    },
    get noWayFound() {
        return tr("TfmMain", "No hint for this board: the solver finds no way to order it.");
    },
    get copied() {
        return tr("Accessibility", "Copied the board.");
    },
    saved: (name: string) => tr("Accessibility", "Saved to %1.", name),
    opened: (name: string, n: number, moves: number, frame: string) =>
        trn("Accessibility", "Opened %1: %2 by %2, %n moves. %3", moves, name, n, frame),

    cannotOpen: (name: string, reason: string) => tr("TfmMain", "Cannot open %1: %2.", name, reason),
    turnNotMade: (reason: string) => tr("TfmMain", "The turn is not made: %1.", reason),
    get unreadable() {
        return tr("Page", "the file cannot be read");
    },
    //: The link names a board the game does not offer (its sizes are 3 by 3 to 5 by 5), or no board at all.
    badId: (reason: string) => tr("Page", "The link's game ID is no board the game plays: %1. A new game starts instead.", reason),
    // A link changed while a game is in play, to no board the game plays.
    badIdInPlay: (reason: string) => tr("Page", "The link's game ID is no board the game plays: %1. The game in play goes on.", reason),
    get notKept() {
        //: "It plays on": the game goes on as usual for now.
        return tr("Page", "This browser does not keep the game: it plays on, but is gone after a reload.");
    },
    get settingsNotKept() {
        return tr("Page", "This browser does not keep the settings: they hold until the page is closed or reloaded.");
    },
    get resultsNotKept() {
        return tr("Page", "This browser does not keep the best results: those of this visit show, but are gone after a reload.");
    },
    // The kept game is the window's and the page's alike; the page sets it aside under a storage key.
    keptSetAside: (reason: string, key: string) =>
        tr("TfmMain", "The kept game cannot be read (%1); it is set aside as %2, and a new game starts.", reason, key),
    keptNotSetAside: (reason: string) => tr("TfmMain", "The kept game cannot be read (%1) nor set aside; a new game starts.", reason),
    get linkCopied() {
        return tr("Page", "Copied the link to this game.");
    },
    linkNotCopied: (link: string) => tr("Page", "The link to this game: %1", link),
    saveName: (n: number) => `quillamor-${n}x${n}.quillamor`,
    kindSaveName: (id: string) => `quillamor-${id}.quillamor`,

    // The kinds of game beside the square ones: a name put together from
    // the parameters that differ from a square game's.
    kindName(kind: Kind): string {
        //: A board's size in a game's name: %1 columns by %2 rows.
        let name = tr("Page", "%1 by %2", kind.width, kind.height);
        if (kind.block !== 2) {
            //: Follows a board's size in a game's name: the square of tiles that turns is %1 by %1.
            name += tr("Page", ", blocks of %1 by %1", kind.block);
        }
        if (kind.orientable) {
            //: Follows a board's size in a game's name: each tile must end upright too.
            name += tr("Page", ", orientable");
        }
        if (kind.rowsOnly) {
            //: Follows a board's size in a game's name: only each tile's row counts.
            name += tr("Page", ", rows only");
        }
        if (kind.shuffleTurns > 0) {
            //: Follows a board's size in a game's name: the board was shuffled by exactly so many random turns.
            name += trn("Page", ", shuffled by %n turns", kind.shuffleTurns);
        }
        return name;
    },
    kindDescription(kind: Kind): string {
        const size = tr("Page", "%1 by %2", kind.width, kind.height);
        // The rules' sentences first: the board's part ends in no full stop.
        const parts: string[] = [];
        if (kind.orientable) {
            parts.push(tr("Page", "Every tile must end upright."));
        }
        if (kind.rowsOnly) {
            parts.push(tr("Page", "Each tile shows its row's number and must end in that row."));
        }
        parts.push(
            kind.block === 2
                ? tr("Page", "%1 numbers; the four selected turn together", size)
                : tr("Page", "%1 numbers; the %2 by %2 selected turn together", size, kind.block),
        );
        return parts.join(" ");
    },
    newKindGame: (name: string, frame: string) => tr("Page", "New game: %1. %2", name, frame),
    openedKind: (name: string, kind: string, moves: number, frame: string) => trn("Page", "Opened %1: %2, %n moves. %3", moves, name, kind, frame),
    //: Said after the solving turn's sentence: the least number of turns that solve this game's starting board.
    par: (turns: number) => tr("Page", "The fewest possible: %1.", turns),
    // A tile's name where orientation counts and the tile is not upright.
    turnedTile(number: string, facing: number): string {
        return facing === 1
            ? tr("Page", "%1, turned right", number)
            : facing === 2
              ? tr("Page", "%1, upside down", number)
              : tr("Page", "%1, turned left", number);
    },
    newKindRecord: (name: string, moves: boolean, time: boolean) =>
        moves && time
            ? tr("Page", "New best results for %1: fewest moves and shortest time.", name)
            : moves
              ? tr("Page", "New best result for %1: fewest moves.", name)
              : tr("Page", "New best result for %1: shortest time.", name),
    //: The fewest moves in the best results, %1, beside the fewest possible for that game's board, %2.
    withPar: (moves: string, par: number) => tr("Page", "%1 (par %2)", moves, par),
    get otherGames() {
        //: The button that opens the choice of other kinds of board.
        return tr("Page", "Other games");
    },
    get otherGamesDescription() {
        return tr("Page", "Other boards: the presets, or a game of your own (Ctrl+G)");
    },
    get newGameTitle() {
        return tr("Page", "New game");
    },
    get presetsHeading() {
        return tr("Page", "Presets");
    },
    get customHeading() {
        //: A game of the player's own parameters.
        return tr("Page", "Custom");
    },
    get width() {
        return tr("Page", "Width:");
    },
    get height() {
        return tr("Page", "Height:");
    },
    get block() {
        //: The side of the square of tiles that turns together.
        return tr("Page", "Block:");
    },
    get orientableTiles() {
        return tr("Page", "Orientable tiles");
    },
    get rowsOnly() {
        return tr("Page", "Rows only");
    },
    get limitedShuffle() {
        //: Shuffle the board by a given number of random turns, rather than fully.
        return tr("Page", "Limited shuffle, turns:");
    },
    get start() {
        return tr("Page", "Start");
    },

    // The settings and the best results, in the window's words where the
    // window has the same text.
    get settings() {
        return tr("SettingsDialog", "Settings");
    },
    get settingsDescription() {
        //: The Settings button's description: the game's settings, not its rules.
        return tr("Page", "Change how the game plays (Ctrl+,)");
    },
    get bestResults() {
        return tr("BestResultsDialog", "Best results");
    },
    get bestResultsDescription() {
        return tr("Page", "The best result of each size (Ctrl+B)");
    },
    get close() {
        return tr("Page", "Close");
    },
    get animations() {
        return tr("SettingsDialog", "Turn animations");
    },
    get blinkingBanner() {
        return tr("SettingsDialog", "Blinking banner when solved");
    },
    get clockRests() {
        //: The clock stops counting the seconds, and goes on when the page is back.
        return tr("Page", "The clock rests while the page is hidden");
    },
    get firstGameSize() {
        return tr("SettingsDialog", "First game's size:");
    },
    boardSize: (n: number) => tr("SettingsDialog", "%1x%1", n),
    get keptNote() {
        return tr("Page", "The game is kept in this browser and taken up again after a reload.");
    },
    get fewestMoves() {
        return tr("BestResultsDialog", "Fewest moves");
    },
    get setOn() {
        return tr("BestResultsDialog", "Set on");
    },
    get shortestTime() {
        return tr("BestResultsDialog", "Shortest time");
    },
    get gamesSolved() {
        return tr("BestResultsDialog", "Games solved");
    },
    sizeRow: (n: number) => tr("BestResultsDialog", "%1 by %1", n),
    get noneYet() {
        return tr("BestResultsDialog", "none yet");
    },
    seconds: (s: number) => tr("BestResultsDialog", "%1 sec", s),
    newResult: (value: string) => tr("BestResultsDialog", "%1 (new)", value),
    newBoth: (n: number) => tr("BestResultsDialog", "New best results for %1 by %1: fewest moves and shortest time.", n),
    newMoves: (n: number) => tr("BestResultsDialog", "New best result for %1 by %1: fewest moves.", n),
    newTime: (n: number) => tr("BestResultsDialog", "New best result for %1 by %1: shortest time.", n),
};

// The game the page keeps for its player. Each tab keeps its own game in
// sessionStorage, which a reload of that tab takes up, and the game last
// played in any tab in localStorage, which a fresh visit takes up. The text
// is the core's saved game, stored in pieces so that a tick of the clock or
// a turn writes a few lines however long the game is:
//   quillamor.game          the text without its turn lines
//   quillamor.game.layout   "TAG PIECES": the writing page's tag, the pieces
//   quillamor.game.turns-K  the tag's line, then turns K * 2048 and on
//   quillamor.game.counts   whether the game may still set a result
// A kept game with no layout is one whole text, as earlier versions kept
// it. A kept text the core's reader refuses is set aside, never written over.
// Files and kept games are read alike (readGame).
import { Board, Core, HeldGame, HeldSummary, History } from "./core.js";
import { texts, translatedReason } from "./texts.js";

const GameKey = "quillamor.game";
const LayoutKey = "quillamor.game.layout";
const CountsKey = "quillamor.game.counts";
const AsideKey = "quillamor.game.unreadable";
const pieceKey = (k: number) => `quillamor.game.turns-${k}`;
const PieceTurns = 2048;
// Beyond any game the readers take: a layout naming more is not believed.
const MaxPieces = 1000;

export interface PlayedGame {
    start: Board;
    history: History;
    moves: number;
    seconds: number;
    solved: boolean;
    counts: boolean; // the game may still set a result
}

// A saved game the page can play, held by the core until it is taken up or
// dropped (delete()).
export type GameToOpen = Exclude<HeldSummary, { error: string }> & { held: HeldGame };

// A saved game's text read by the core's reader; the reason for a refusal
// in the page's language.
export function readGame(core: Core, text: string): { game: GameToOpen } | { reason: string } {
    const held = new core.HeldGame(text);
    const summary = held.summary();
    if (summary.error === undefined) {
        return { game: { ...summary, held } };
    }
    held.delete();
    return { reason: translatedReason(summary.reason) };
}

export interface KeptGame {
    game: GameToOpen;
    counts: boolean;
}

interface Area {
    storage: Storage;
    shared: boolean; // every tab's: the newest game
    layout: string | null; // as this page last wrote it
    pieces: number;
    changedFrom: number; // the first turn not yet written since
}

function storageOf(name: "sessionStorage" | "localStorage"): Storage | null {
    try {
        return window[name];
    } catch {
        return null;
    }
}

function piecesOf(layout: string | null): { tag: string; pieces: number } {
    const [tag = "", count = ""] = (layout ?? "").split(" ");
    const pieces = /^\d{1,4}$/.test(count) ? Math.min(Number(count), MaxPieces) : 0;
    return { tag, pieces };
}

export class GameKeeper {
    // Tells this page's pieces from another tab's, or an earlier load's.
    private readonly tag = Math.random().toString(36).slice(2, 10) + Date.now().toString(36);
    private readonly areas: Area[] = [];
    private failed = false;

    constructor(
        private readonly core: Core,
        private readonly onFailure: () => void,
    ) {
        for (const [name, shared] of [["sessionStorage", false], ["localStorage", true]] as const) {
            const storage = storageOf(name);
            if (storage) {
                this.areas.push({ storage, shared, layout: null, pieces: 0, changedFrom: 0 });
            }
        }
    }

    // The game to take up: the tab's own, else the newest. Every kept text
    // the reader refuses is set aside first; what happened, to say.
    takeUp(): { kept: KeptGame | null; notes: string[] } {
        const notes: string[] = [];
        // Each text read once: a tab's own game is most often the newest too.
        const readable = new Map<string, boolean>();
        let kept: KeptGame | null = null;
        for (const area of this.areas) {
            let found: { text: string; counts: boolean } | null = null;
            try {
                found = this.assemble(area.storage);
            } catch {
                // Storage that cannot be read holds no game to take up; the
                // first keep finds it refusing and says so.
            }
            if (found === null || readable.get(found.text) === true) {
                continue;
            }
            if (readable.get(found.text) === undefined) {
                const read = readGame(this.core, found.text);
                readable.set(found.text, "game" in read);
                if ("game" in read) {
                    if (kept) {
                        read.game.held.delete();
                    } else {
                        kept = { game: read.game, counts: found.counts };
                    }
                    continue;
                }
                notes.push(this.setAside(found.text, read.reason));
            }
            this.remove(area.storage);
        }
        return { kept, notes };
    }

    // Turns from index on are new or changed since the last keep.
    turnsChanged(index: number): void {
        for (const area of this.areas) {
            area.changedFrom = Math.min(area.changedFrom, index);
        }
    }

    // Writes what changed. A tick leaves the newest game alone while it is
    // another tab's. A storage that refuses any of it keeps nothing of this
    // game from then on: a reload shows what the failure said.
    keep(game: PlayedGame, tick: boolean): void {
        if (this.failed) {
            return;
        }
        // Each piece is written as the core writes it, once for both storages.
        const written = new Map<number, string>();
        const piece = (k: number) => {
            let lines = written.get(k);
            if (lines === undefined) {
                lines = this.core.formatTurnLines(game.history, k * PieceTurns, (k + 1) * PieceTurns);
                written.set(k, lines);
            }
            return lines;
        };
        try {
            for (const area of this.areas) {
                this.write(area, game, tick, piece);
            }
        } catch {
            this.failed = true;
            for (const area of this.areas) {
                this.remove(area.storage);
            }
            this.onFailure();
        }
    }

    private write(area: Area, g: PlayedGame, tick: boolean, piece: (k: number) => string): void {
        const s = area.storage;
        const found = s.getItem(LayoutKey);
        const mine = area.layout !== null && found === area.layout;
        if (tick && area.shared && !mine) {
            return;
        }
        const count = g.history.count();
        const pieces = Math.ceil(count / PieceTurns);
        const from = mine ? Math.min(area.changedFrom, count) : 0;
        for (let k = Math.floor(from / PieceTurns); from < count && k < pieces; ++k) {
            s.setItem(pieceKey(k), `${this.tag}\n${piece(k)}`);
        }
        for (let k = pieces, left = mine ? area.pieces : piecesOf(found).pieces; k < left; ++k) {
            s.removeItem(pieceKey(k));
        }
        s.setItem(GameKey, this.core.formatGameHead(g.start, g.history, g.moves, g.seconds, g.solved));
        if (!tick || !mine) {
            s.setItem(CountsKey, String(g.counts));
        }
        const layout = `${this.tag} ${pieces}`;
        if (layout !== found) {
            s.setItem(LayoutKey, layout);
        }
        area.layout = layout;
        area.pieces = pieces;
        area.changedFrom = Infinity;
    }

    // The kept text put together again, and whether the game may still set a result.
    private assemble(s: Storage): { text: string; counts: boolean } | null {
        const head = s.getItem(GameKey);
        if (head === null) {
            return null;
        }
        let text = head;
        const layout = s.getItem(LayoutKey);
        if (layout !== null) {
            const { tag, pieces } = piecesOf(layout);
            let lines = "";
            for (let k = 0; k < pieces; ++k) {
                const piece = s.getItem(pieceKey(k));
                // A piece another page wrote belongs to another game: left out,
                // the reader finds the turns missing.
                if (piece !== null && piece.startsWith(`${tag}\n`)) {
                    lines += piece.slice(tag.length + 1);
                }
            }
            // A head with its turns in it is a whole text, as an earlier
            // version of the page in another tab may still write it.
            const turnsLine = /^turns [^\n]*\n/m.exec(head);
            const end = turnsLine ? turnsLine.index + turnsLine[0].length : -1;
            if (end >= 0 && head.startsWith("played ", end)) {
                text = head.slice(0, end) + lines + head.slice(end);
            }
        }
        return { text, counts: s.getItem(CountsKey) === "true" };
    }

    // Under the first free name of quillamor.game.unreadable,
    // quillamor.game.unreadable-2 and so on, in the storage that outlives
    // the tab, as the window sets a file aside beside the kept game.
    private setAside(text: string, reason: string): string {
        const s = this.areas.find((a) => a.shared)?.storage;
        try {
            if (!s) {
                throw new Error("no storage");
            }
            let key = AsideKey;
            for (let k = 2; s.getItem(key) !== null; ++k) {
                key = `${AsideKey}-${k}`;
            }
            s.setItem(key, text);
            return texts.keptSetAside(reason, key);
        } catch {
            return texts.keptNotSetAside(reason);
        }
    }

    private remove(s: Storage): void {
        try {
            this.removeFrom(s);
        } catch {
            // What cannot be read cannot be taken up either.
        }
    }

    private removeFrom(s: Storage): void {
        for (let k = 0, pieces = piecesOf(s.getItem(LayoutKey)).pieces; k < pieces; ++k) {
            s.removeItem(pieceKey(k));
        }
        for (const key of [GameKey, LayoutKey, CountsKey]) {
            s.removeItem(key);
        }
    }
}

// The player's settings and best results, kept in the page's storage under
// the desktop's names. A value that is missing or none of the allowed ones
// reads as its default and leaves the others alone; storage that cannot be
// read at all gives every default. Writing goes through the page's one
// storage-failure path, so that a refusal is said once.
import { Core, GameConduct, SizeRecords, StoredRecords } from "./core.js";
import { read } from "./storage.js";

const SettingsPrefix = "quillamor.settings.";
const ResultsPrefix = "quillamor.results.";

export type Flag = "animations" | "blinking-banner" | "clock-rests-when-hidden";
const Flags: Flag[] = ["animations", "blinking-banner", "clock-rests-when-hidden"];
const FirstSizeKey = "first-game-size";

export function reducedMotion(): boolean {
    return matchMedia("(prefers-reduced-motion: reduce)").matches;
}

export class Settings {
    // What the player has chosen; a flag not chosen follows the default.
    private readonly chosen = new Map<Flag, boolean>();
    private size = 3;

    constructor(private readonly write: (key: string, value: string) => void) {
        for (const flag of Flags) {
            const text = read(SettingsPrefix + flag);
            if (text === "true" || text === "false") {
                this.chosen.set(flag, text === "true");
            }
        }
        const size = read(SettingsPrefix + FirstSizeKey);
        if (size === "4" || size === "5") {
            this.size = Number(size);
        }
    }

    // Motion and a flashing banner are what prefers-reduced-motion asks to
    // be spared; the player's own choice wins over it either way.
    flag(flag: Flag): boolean {
        const chosen = this.chosen.get(flag);
        if (chosen !== undefined) {
            return chosen;
        }
        return flag === "clock-rests-when-hidden" ? false : !reducedMotion();
    }

    setFlag(flag: Flag, on: boolean): void {
        this.chosen.set(flag, on);
        this.write(SettingsPrefix + flag, String(on));
    }

    firstGameSize(): number {
        return this.size;
    }

    setFirstGameSize(n: number): void {
        this.size = n;
        this.write(SettingsPrefix + FirstSizeKey, String(n));
    }
}

// What the last solved game of this visit improved, for the table to mark.
export interface News {
    size: number;
    moves: boolean;
    time: boolean;
}

// The best results, read and booked by the core's rules.
export class BestResults {
    news: News = { size: 0, moves: false, time: false };

    constructor(
        private readonly core: Core,
        private readonly write: (key: string, value: string) => void,
    ) {}

    private stored(n: number): StoredRecords {
        const at = (name: string) => read(`${ResultsPrefix}size-${n}.${name}`);
        return {
            fewestMoves: at("fewest-moves"),
            fewestMovesDate: at("fewest-moves-date"),
            shortestTime: at("shortest-time"),
            shortestTimeDate: at("shortest-time-date"),
            solved: at("solved"),
        };
    }

    of(n: number): SizeRecords {
        return this.core.readRecords(this.stored(n));
    }

    // Books a solved game of size n; what it improved, for the sentence.
    book(n: number, conduct: GameConduct, moves: number, seconds: number): { moves: boolean; time: boolean } {
        const booked = this.core.bookSolvedGame(this.stored(n), conduct, moves, seconds, today());
        if (!this.core.countsForRecords(conduct)) {
            return booked;
        }
        // A game that counted and improved nothing takes the last one's marks away, as in the window.
        this.news = { size: booked.moves || booked.time ? n : 0, moves: booked.moves, time: booked.time };
        const put = (name: string, value: string) => this.write(`${ResultsPrefix}size-${n}.${name}`, value);
        const r = booked.records;
        if (r.fewestMoves) {
            put("fewest-moves", String(r.fewestMoves.value));
            put("fewest-moves-date", r.fewestMoves.date);
        }
        if (r.shortestTime) {
            put("shortest-time", String(r.shortestTime.value));
            put("shortest-time-date", r.shortestTime.date);
        }
        put("solved", String(r.solved));
        return booked;
    }
}

// The player's own day, as the desktop writes it.
function today(): string {
    const d = new Date();
    const two = (k: number) => String(k).padStart(2, "0");
    return `${d.getFullYear()}-${two(d.getMonth() + 1)}-${two(d.getDate())}`;
}

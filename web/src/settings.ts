// The player's settings and best results, kept in the page's storage under
// the desktop's names. A value that is missing or none of the allowed ones
// reads as its default and leaves the others alone; storage that cannot be
// read at all gives every default. Writing goes through the page's one
// storage-failure path, so that a refusal is said once; results storage
// refused are still those of this visit.
import { Core, GameConduct, SizeRecords, StoredRecords } from "./core.js";

const SettingsPrefix = "quillamor.settings.";
const ResultsPrefix = "quillamor.results.";

export type Flag = "animations" | "blinking-banner" | "clock-rests-when-hidden";
const Flags: Flag[] = ["animations", "blinking-banner", "clock-rests-when-hidden"];
const FirstSizeKey = "first-game-size";

export function reducedMotion(): boolean {
    return matchMedia("(prefers-reduced-motion: reduce)").matches;
}

function read(key: string): string | null {
    try {
        return localStorage.getItem(key);
    } catch {
        return null;
    }
}

export class Settings {
    // What the player has chosen; a flag not chosen follows the default.
    private readonly chosen = new Map<Flag, boolean>();
    private size = 3;

    constructor(private readonly write: (key: string, value: string) => boolean) {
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

// The best results, read and booked by the core's rules. Each booking reads
// storage afresh, so that a game solved in another tab counts too; a size
// whose results storage refused is read from this visit's own.
export class BestResults {
    private readonly unkept = new Map<number, Record<string, string>>();
    news: News = { size: 0, moves: false, time: false };

    constructor(
        private readonly core: Core,
        private readonly write: (key: string, value: string) => boolean,
    ) {}

    private stored(n: number): StoredRecords {
        const own = this.unkept.get(n);
        const at = (name: string) => (own ? (own[name] ?? null) : read(`${ResultsPrefix}size-${n}.${name}`));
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
        const r = booked.records;
        const values: Record<string, string> = { solved: String(r.solved) };
        if (r.fewestMoves) {
            values["fewest-moves"] = String(r.fewestMoves.value);
            values["fewest-moves-date"] = r.fewestMoves.date;
        }
        if (r.shortestTime) {
            values["shortest-time"] = String(r.shortestTime.value);
            values["shortest-time-date"] = r.shortestTime.date;
        }
        const held = Object.fromEntries(Object.keys(values).map((name) => [name, read(`${ResultsPrefix}size-${n}.${name}`)]));
        let kept = true;
        for (const [name, value] of Object.entries(values)) {
            kept = this.write(`${ResultsPrefix}size-${n}.${name}`, value) && kept;
        }
        if (kept) {
            this.unkept.delete(n);
        } else {
            // Half a booking would show after a reload as results never set:
            // storage is given back what it held.
            this.unkept.set(n, values);
            for (const [name, value] of Object.entries(held)) {
                restore(`${ResultsPrefix}size-${n}.${name}`, value);
            }
        }
        return booked;
    }
}

function restore(key: string, value: string | null): void {
    try {
        if (value === null) {
            localStorage.removeItem(key);
        } else {
            localStorage.setItem(key, value);
        }
    } catch {
        // Nothing more to give back.
    }
}

// The player's own day, as the desktop writes it.
function today(): string {
    const d = new Date();
    const two = (k: number) => String(k).padStart(2, "0");
    return `${d.getFullYear()}-${two(d.getMonth() + 1)}-${two(d.getDate())}`;
}

// The player's settings and best results, kept in the page's storage under
// the desktop's names. A value that is missing or none of the allowed ones
// reads as its default and leaves the others alone; storage that cannot be
// read at all gives every default. Writing goes through the page's one
// storage-failure path, so that a refusal is said once; results storage
// refused are still those of this visit.
import { Core, GameConduct, Kind, SizeRecords, StoredRecords, ofButtonSize } from "./core.js";

const SettingsPrefix = "quillamor.settings.";
const ResultsPrefix = "quillamor.results.";

export type Flag = "animations" | "blinking-banner" | "clock-rests-when-hidden";
const Flags: Flag[] = ["animations", "blinking-banner", "clock-rests-when-hidden"];
const FirstSizeKey = "first-game-size";
// The parameters last chosen in the custom game's dialog, as a parameter text.
const CustomKey = "custom-game";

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

    // The custom game's last parameters, unchecked: the dialog reads them through the core.
    customGame(): string | null {
        return this.custom ?? read(SettingsPrefix + CustomKey);
    }

    setCustomGame(id: string): void {
        this.custom = id;
        this.write(SettingsPrefix + CustomKey, id);
    }

    private custom: string | null = null;
}

// What the last solved game of this visit improved, for the table to mark:
// the name its results are kept under.
export interface News {
    key: string;
    moves: boolean;
    time: boolean;
}

// The name a kind's results are kept under, as the desktop names it:
// size-N for the three sizes of the window's buttons, variant-PARAMS for
// any other game.
export function resultsKey(kind: Kind): string {
    return ofButtonSize(kind) ? `size-${kind.width}` : `${VariantPrefix}${kind.id}`;
}

const VariantPrefix = "variant-";

// The parameter text of a kind's results' name, or null for a size's.
export function kindOfKey(key: string): string | null {
    return key.startsWith(VariantPrefix) ? key.slice(VariantPrefix.length) : null;
}

// The best results, read and booked by the core's rules. Each booking reads
// storage afresh, so that a game solved in another tab counts too; a kind
// whose results storage refused is read from this visit's own. Beside a
// kind's fewest moves, the par of the game that set them.
export class BestResults {
    private readonly unkept = new Map<string, Record<string, string>>();
    news: News = { key: "", moves: false, time: false };

    constructor(
        private readonly core: Core,
        private readonly write: (key: string, value: string) => boolean,
    ) {}

    private value(key: string, name: string): string | null {
        const own = this.unkept.get(key);
        return own ? (own[name] ?? null) : read(`${ResultsPrefix}${key}.${name}`);
    }

    private stored(key: string): StoredRecords {
        const at = (name: string) => this.value(key, name);
        return {
            fewestMoves: at("fewest-moves"),
            fewestMovesDate: at("fewest-moves-date"),
            shortestTime: at("shortest-time"),
            shortestTimeDate: at("shortest-time-date"),
            solved: at("solved"),
        };
    }

    // The results of a kind by its key (resultsKey).
    of(key: string): SizeRecords {
        return this.core.readRecords(this.stored(key));
    }

    // The par kept beside a kind's fewest moves, when it is a good number.
    parOf(key: string): number | null {
        const text = this.value(key, "fewest-moves-par");
        return text !== null && /^[1-9][0-9]{0,5}$/.test(text) ? Number(text) : null;
    }

    // The kinds beside the three sizes that have results kept, by their names.
    otherKinds(): string[] {
        const found = new Set<string>(this.unkept.keys());
        try {
            for (let k = 0; k < localStorage.length; ++k) {
                const name = localStorage.key(k) ?? "";
                const m = /^quillamor\.results\.(variant-[^.]+)\.solved$/.exec(name);
                if (m) {
                    found.add(m[1]);
                }
            }
        } catch {
            // Storage that cannot be read holds no results.
        }
        return [...found].sort();
    }

    // Books a solved game of KIND; what it improved, for the sentence.
    book(kind: Kind, conduct: GameConduct, moves: number, seconds: number, par: number | null = null): { moves: boolean; time: boolean } {
        const key = resultsKey(kind);
        const booked = this.core.bookSolvedGame(this.stored(key), conduct, moves, seconds, today());
        if (!this.core.countsForRecords(conduct)) {
            return booked;
        }
        // A game that counted and improved nothing takes the last one's marks away, as in the window.
        this.news = { key: booked.moves || booked.time ? key : "", moves: booked.moves, time: booked.time };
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
        if (kindOfKey(key) !== null) {
            const keptPar = booked.moves ? par : this.parOf(key);
            if (keptPar !== null) {
                values["fewest-moves-par"] = String(keptPar);
            }
        }
        const names = [...new Set([...Object.keys(values), ...(kindOfKey(key) === null ? [] : ["fewest-moves-par"])])];
        const held = Object.fromEntries(names.map((name) => [name, read(`${ResultsPrefix}${key}.${name}`)]));
        let kept = true;
        for (const name of names) {
            const storedName = `${ResultsPrefix}${key}.${name}`;
            kept = (values[name] === undefined ? this.remove(storedName) : this.write(storedName, values[name])) && kept;
        }
        if (kept) {
            this.unkept.delete(key);
        } else {
            // Half a booking would show after a reload as results never set:
            // storage is given back what it held.
            this.unkept.set(key, values);
            for (const [name, value] of Object.entries(held)) {
                restore(`${ResultsPrefix}${key}.${name}`, value);
            }
        }
        return booked;
    }

    private remove(name: string): boolean {
        try {
            localStorage.removeItem(name);
            return true;
        } catch {
            return false;
        }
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

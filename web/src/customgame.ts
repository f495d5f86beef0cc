// The custom game's controls in the dialog of other games: the five
// parameters, the values each may take beside the others, and the
// parameter text they make.
import { Kind, MaxSide, MinSide } from "./core.js";
import { texts } from "./texts.js";
import { byId } from "./view.js";

// The custom game's five parameters, each control offering only values
// that make a game with those chosen beside it: a block that fits the
// board with two places at least, a board of more than one block.
export class CustomGame {
    private readonly width = byId<HTMLSelectElement>("custom-width");
    private readonly height = byId<HTMLSelectElement>("custom-height");
    private readonly block = byId<HTMLSelectElement>("custom-block");
    private readonly orientable = byId<HTMLInputElement>("custom-orientable");
    private readonly rows = byId<HTMLInputElement>("custom-rows");
    private readonly limited = byId<HTMLInputElement>("custom-limited");
    private readonly turns = byId<HTMLInputElement>("custom-turns");

    constructor() {
        this.width.addEventListener("change", () => this.offer());
        this.height.addEventListener("change", () => this.offer());
        this.limited.addEventListener("change", () => this.offer());
        // A number typed out of range is brought back within it.
        this.turns.addEventListener("change", () => {
            const n = Math.round(Number(this.turns.value));
            this.turns.value = String(Number.isFinite(n) ? Math.min(999, Math.max(1, n)) : 10);
        });
    }

    show(kind: Kind | null): void {
        const k = kind ?? { width: 5, height: 5, block: 3, orientable: false, rowsOnly: false, shuffleTurns: 0 };
        this.orientable.checked = k.orientable;
        this.rows.checked = k.rowsOnly;
        this.limited.checked = k.shuffleTurns > 0;
        this.turns.value = String(k.shuffleTurns > 0 ? k.shuffleTurns : 10);
        this.offer(k.width, k.height, k.block);
    }

    // The parameter text of the game the controls show.
    id(): string {
        const block = Number(this.block.value);
        let id = `${this.width.value}x${this.height.value}`;
        id += block === 2 ? "" : `b${block}`;
        id += this.orientable.checked ? "o" : "";
        id += this.rows.checked ? "r" : "";
        id += this.limited.checked ? `m${this.turns.value}` : "";
        return id;
    }

    // Each list of values made anew from the others, keeping the values
    // chosen where they are still offered.
    private offer(w = Number(this.width.value), h = Number(this.height.value), b = Number(this.block.value)): void {
        const sides = (from: number) => Array.from({ length: MaxSide - from + 1 }, (_, k) => from + k);
        fill(this.width, sides(MinSide), w);
        w = Number(this.width.value);
        // A 2 by 2 board is a single block: nothing to turn it from.
        fill(this.height, sides(w === MinSide ? MinSide + 1 : MinSide), h);
        h = Number(this.height.value);
        const blocks = sides(2).filter((n) => n <= Math.min(w, h) && (w > n || h > n));
        fill(this.block, blocks, b, (n) => texts.boardSize(n));
        this.turns.disabled = !this.limited.checked;
    }
}

// A list of numbers offered, VALUE chosen when it is one, else the nearest.
function fill(select: HTMLSelectElement, values: number[], value: number, label = (n: number) => String(n)): void {
    const chosen = values.includes(value) ? value : values.reduce((a, b) => (Math.abs(b - value) < Math.abs(a - value) ? b : a));
    select.replaceChildren(
        ...values.map((n) => {
            const option = document.createElement("option");
            option.value = String(n);
            option.textContent = label(n);
            return option;
        }),
    );
    select.value = String(chosen);
}

// Any kind of game's board as the tests model it, the plain way: its
// numbers and its tiles' orientations in reading order, a block's quarter
// turn, where a press lands, and the board's ID.
export interface KindModel {
    id: string; // the parameter text
    width: number;
    height: number;
    block: number;
    orientable: boolean;
    rowsOnly: boolean;
}

// The parameters of a parameter text such as "5x4b3o" or "3x3rm6".
export function kindOf(id: string): KindModel {
    const m = /^(\d)x(\d)(?:b(\d))?(o?)(r?)(?:m\d+)?$/.exec(id);
    if (!m) {
        throw new Error(`no kind: ${id}`);
    }
    return { id, width: Number(m[1]), height: Number(m[2]), block: Number(m[3] ?? 2), orientable: m[4] === "o", rowsOnly: m[5] === "r" };
}

export class KindBoard {
    numbers: number[];
    facings: number[];

    constructor(readonly kind: KindModel) {
        const { width: w, height: h } = kind;
        this.numbers = Array.from({ length: w * h }, (_, k) => (kind.rowsOnly ? Math.floor(k / w) + 1 : k + 1));
        this.facings = this.numbers.map(() => 0);
    }

    // The quarter turn of the block whose top-left cell is row, col: clockwise
    // the tile at block cell (i, j) goes to (j, N - 1 - i) and turns with it.
    turn(row: number, col: number, cw: boolean): void {
        const n = this.kind.block;
        const w = this.kind.width;
        const numbers = [...this.numbers];
        const facings = [...this.facings];
        for (let i = 0; i < n; ++i) {
            for (let j = 0; j < n; ++j) {
                const [ti, tj] = cw ? [j, n - 1 - i] : [n - 1 - j, i];
                const from = (row + i) * w + col + j;
                const to = (row + ti) * w + col + tj;
                numbers[to] = this.numbers[from];
                facings[to] = this.kind.orientable ? (this.facings[from] + (cw ? 1 : 3)) % 4 : 0;
            }
        }
        this.numbers = numbers;
        this.facings = facings;
    }

    places(): { rows: number; cols: number } {
        return { rows: this.kind.height - this.kind.block + 1, cols: this.kind.width - this.kind.block + 1 };
    }

    // The block a press at x, y of the board's own pixels (its first tile's
    // corner at 0, 0, a pitch of 32, tiles of 25) lands on, or none beside
    // the tiles: for an even side the one whose centre lies nearest, for an
    // odd side the one whose centre tile holds the press (with the gap after
    // it), the nearest near the edges.
    blockAt(x: number, y: number): { row: number; col: number } | null {
        const { width: w, height: h, block: n } = this.kind;
        if (x < 0 || y < 0 || x >= (w - 1) * 32 + 25 || y >= (h - 1) * 32 + 25) {
            return null;
        }
        const centre = ((n - 1) * 32 + 25) / 2;
        const { rows, cols } = this.places();
        // Halfway between two centres, the one above or to the left.
        const place = (o: number) => (n % 2 === 0 ? Math.ceil((o - centre - 16) / 32) : Math.floor(o / 32) - (n - 1) / 2);
        const nearest = (o: number, places: number) => Math.min(Math.max(place(o), 0), places - 1);
        return { row: nearest(y, rows), col: nearest(x, cols) };
    }

    // The numbers under the frame at row, col, in reading order.
    under(row: number, col: number): number[] {
        const n = this.kind.block;
        const out: number[] = [];
        for (let i = 0; i < n; ++i) {
            for (let j = 0; j < n; ++j) {
                out.push(this.numbers[(row + i) * this.kind.width + col + j]);
            }
        }
        return out;
    }

    id(): string {
        const letters = "urdl";
        return `${this.kind.id}:${this.numbers.map((v, k) => (this.kind.orientable ? `${v}${letters[this.facings[k]]}` : String(v))).join(",")}`;
    }
}

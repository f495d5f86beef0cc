// The page's window: the board's tiles in the window's own pixels, the
// frame, the turn's animation steps, the moves and the time, the banner's
// blink, the live region's sentence after each command, the one line of
// notice under the board, the buttons' names and the page's busy mark. It
// draws what it is handed and holds no game.
import { Board, KeyComma, Kind, ofButtonSize } from "./core.js";
import { TurnKind } from "./commands.js";
import { Notice } from "./notice.js";
import { texts } from "./texts.js";

const WindowWidth = 272;
const WindowHeight = 258;
// Above a board of more rows than the window's own, the bevel's line and a
// little room; below it, the status line's distance from a 5 x 5 board.
const LargeBoardTop = 50;
const StatusGap = 21;
const StatusHeight = 26;
// Beside a board wider than the window's own.
const LargeBoardMargin = 24;
const AnimationPauseMs = 70;
export const TilePitch = 32;
export const TileSize = 25;

type Offset = [number, number];
// Per direction, per step 1..4, per corner (top-left, top-right,
// bottom-left, bottom-right): how far each tile slides. Steps 1 to 3 carry a
// tile 24 of the 32 pixels towards its number's new cell along a slight
// curve; step 4 undoes their sum, so every tile ends on its own cell.
const CounterClockwiseMoves: Offset[][] = [
    [[+2, +8], [-8, +2], [+8, -2], [-2, -8]],
    [[+2, +8], [-8, +2], [+8, -2], [-2, -8]],
    [[-2, +8], [-8, -2], [+8, +2], [+2, -8]],
    [[-2, -24], [+24, -2], [-24, +2], [+2, +24]],
];
const ClockwiseMoves: Offset[][] = [
    [[+8, +2], [-2, +8], [+2, -8], [-8, -2]],
    [[+8, +2], [-2, +8], [+2, -8], [-8, -2]],
    [[+8, -2], [+2, +8], [-2, -8], [-8, +2]],
    [[-24, -2], [+2, -24], [-2, +24], [+24, +2]],
];
// The tiles' text in animation steps 1 to 4, as classes of the style sheet.
const StepClasses = ["step-light", "step-dark", "step-light", ""];

function sleep(ms: number): Promise<void> {
    return new Promise((resolve) => setTimeout(resolve, ms));
}

export function byId<T extends HTMLElement>(id: string): T {
    return document.getElementById(id) as T;
}

interface Tile {
    cell: HTMLElement;
    dx: number;
    dy: number;
}

// The cells of the frame's block, by their index from 1 in reading order:
// row by row, so that a 2 x 2 block's are its top-left, top-right,
// bottom-left and bottom-right corners.
function frameCells(board: Board, block: number): number[] {
    const w = board.size();
    const fp = board.framePos();
    const cells: number[] = [];
    for (let r = 0; r < block; ++r) {
        for (let c = 0; c < block; ++c) {
            cells.push(fp + r * w + c);
        }
    }
    return cells;
}

// A tile's rotation, quarter turns clockwise, as CSS writes it.
const Rotations = ["", "90deg", "180deg", "270deg"];

export class View {
    private tiles: Tile[] = [];
    private size = 3;
    private height = 3;
    private block = 2;
    private orientable = false;
    // The window's size in its own pixels: 272 x 258, or larger for a large board.
    private windowWidth = WindowWidth;
    // Whether the tiles carry their numbers: an ordered board's show with its first turn.
    private numbered = false;
    // The board's top-left corner in the window's pixels, for the hit rule too.
    left = 90;
    top = 90;
    private blink: number | undefined;

    private readonly win = byId<HTMLElement>("window");
    private readonly grid = byId<HTMLElement>("board");
    private readonly frame = byId<HTMLElement>("frame");
    private readonly banner = byId<HTMLElement>("banner");
    private readonly moves = byId<HTMLElement>("moves");
    private readonly time = byId<HTMLElement>("time");
    private readonly live = byId<HTMLElement>("live");
    // The line under the board: the link, sharing and storage.
    readonly notice = new Notice(byId<HTMLElement>("notice"));

    // The page's names in the player's language, over index.html's English.
    label(): void {
        const buttons: [string, string, string][] = [
            ["easy", texts.easy, texts.easyDescription],
            ["normal", texts.normal, texts.normalDescription],
            ["hard", texts.hard, texts.hardDescription],
            ["info", texts.information, texts.informationDescription],
            ["undo", texts.undo, texts.undoDescription],
            ["redo", texts.redo, texts.redoDescription],
            ["hint", texts.hint, texts.hintDescription],
            ["share", texts.share, texts.shareDescription],
            ["save", texts.save, texts.saveDescription],
            ["open", texts.open, texts.openDescription],
            ["show-settings", texts.settings, texts.settingsDescription],
            ["show-results", texts.bestResults, texts.bestResultsDescription],
            ["other-games", texts.otherGames, texts.otherGamesDescription],
        ];
        for (const [id, text, description] of buttons) {
            const button = byId<HTMLButtonElement>(id);
            if (button.textContent === "") {
                button.setAttribute("aria-label", text);
            } else {
                button.textContent = text;
            }
            button.title = description;
            button.setAttribute("aria-description", description);
        }
        document.title = texts.title;
        for (const heading of document.querySelectorAll("h1")) {
            heading.textContent = texts.title;
        }
        this.grid.setAttribute("aria-label", texts.board);
        this.live.setAttribute("aria-label", texts.lastCommand);
    }

    // New tiles for a board of KIND, each on its cell, with no numbers yet.
    // A board larger than the window's own grows the window at the same pitch.
    newBoard(kind: Kind): void {
        const w = kind.width;
        const h = kind.height;
        this.size = w;
        this.height = h;
        this.block = kind.block;
        this.orientable = kind.orientable;
        this.numbered = false;
        const extent = (k: number) => (k - 1) * TilePitch + TileSize;
        // Even, so that the board's corner and the buttons stay on whole pixels.
        this.windowWidth = Math.max(WindowWidth, 2 * Math.ceil(extent(w) / 2) + 2 * LargeBoardMargin);
        this.left = 138 - 16 * w + (this.windowWidth - WindowWidth) / 2;
        this.top = 138 - 16 * h;
        let windowHeight = WindowHeight;
        if (this.top + extent(h) + StatusGap > 232) {
            this.top = Math.max(this.top, LargeBoardTop);
            windowHeight = Math.max(WindowHeight, this.top + extent(h) + StatusGap + StatusHeight);
        }
        const root = document.documentElement.style;
        document.documentElement.classList.toggle("large", this.windowWidth !== WindowWidth || windowHeight !== WindowHeight);
        if (this.windowWidth === WindowWidth && windowHeight === WindowHeight) {
            for (const name of ["--ww", "--wh", "--dx"]) {
                root.removeProperty(name);
            }
        } else {
            root.setProperty("--ww", String(this.windowWidth));
            root.setProperty("--wh", String(windowHeight));
            root.setProperty("--dx", String((this.windowWidth - WindowWidth) / 2));
        }
        this.frame.style.setProperty("--side", String(kind.block * TilePitch + 1));
        this.grid.classList.toggle("orientable", kind.orientable);
        this.grid.replaceChildren();
        this.tiles = [];
        for (let r = 0; r < h; ++r) {
            const row = document.createElement("div");
            row.setAttribute("role", "row");
            for (let c = 0; c < w; ++c) {
                const cell = document.createElement("div");
                cell.setAttribute("role", "gridcell");
                cell.className = "tile";
                const tile = { cell, dx: 0, dy: 0 };
                this.tiles.push(tile);
                this.placeTile(tile, r * w + c + 1);
                row.append(cell);
            }
            this.grid.append(row);
        }
        this.grid.setAttribute("aria-description", ofButtonSize(kind) ? texts.boardDescription(w) : texts.kindDescription(kind));
        this.grid.setAttribute("aria-rowcount", String(h));
        this.grid.setAttribute("aria-colcount", String(w));
    }

    // The sentence that names the frame's place and the four numbers shown
    // under it: an ordered board's are blank until its first turn.
    frameSentence(board: Board): string {
        const numbers = this.numbered ? board.numbers() : [];
        const under = frameCells(board, this.block).map((k) => (numbers[k - 1] === undefined ? texts.blank : String(numbers[k - 1])));
        return texts.frame(board.frameRow() + 1, board.frameCol() + 1, under.join(texts.listSeparator));
    }

    // The board at rest, with its frame, moves and time.
    draw(board: Board, moves: number, seconds: number): void {
        if (this.numbered) {
            this.showNumbers(board.numbers(), board.facings());
        }
        this.showFrame(board);
        this.showMoves(moves);
        this.showTime(seconds);
    }

    // Every tile back on its cell with its number, turned as the tile is.
    showNumbers(numbers: number[], facings: number[] = []): void {
        this.numbered = true;
        this.tiles.forEach((tile, k) => {
            tile.dx = tile.dy = 0;
            tile.cell.classList.remove("step-light", "step-dark");
            this.number(tile, numbers[k], facings[k] ?? 0);
            this.placeTile(tile, k + 1);
        });
    }

    // A tile's number, its turn, and its name when it is not upright.
    private number(tile: Tile, n: number, facing: number): void {
        const text = String(n);
        if (tile.cell.textContent !== text) {
            tile.cell.textContent = text;
        }
        if (!this.orientable) {
            return;
        }
        tile.cell.style.rotate = Rotations[facing];
        if (facing === 0) {
            tile.cell.removeAttribute("aria-label");
        } else {
            tile.cell.setAttribute("aria-label", texts.turnedTile(text, facing));
        }
    }

    // A new board's numbers, one tile after another in reading order; slowly
    // if ANIMATED. A board larger than the window's own shows in about the
    // time a 5 x 5 one does.
    async reveal(numbers: number[], facings: number[], animated: boolean): Promise<void> {
        const count = this.size * this.height;
        const pause = this.size === this.height && this.size <= 5 ? 100 - 15 * this.size : Math.floor(625 / count);
        this.numbered = true;
        for (let k = 0; k < count; ++k) {
            this.number(this.tiles[k], numbers[k], facings[k] ?? 0);
            if (animated && pause > 0) {
                await sleep(pause);
            }
        }
    }

    // The four steps of the turn by KEY of the frame's block on BOARD,
    // which has turned already.
    async animate(board: Board, key: number): Promise<void> {
        for (let step = 1; step <= 4; ++step) {
            this.animationStep(board, step, key);
            if (step < 4) {
                await sleep(AnimationPauseMs);
            }
        }
    }

    showFrame(board: Board): void {
        this.frame.style.setProperty("--x", String(this.left - 4 + TilePitch * board.frameCol()));
        this.frame.style.setProperty("--y", String(this.top - 4 + TilePitch * board.frameRow()));
        const selected = new Set(frameCells(board, this.block));
        this.tiles.forEach((tile, k) => tile.cell.setAttribute("aria-selected", String(selected.has(k + 1))));
    }

    // The frame shows from the first set-up on; index.html hides it until then.
    unhideFrame(): void {
        this.frame.hidden = false;
    }

    private animationStep(board: Board, step: number, key: number): void {
        const cw = key !== KeyComma;
        const moves = cw ? ClockwiseMoves : CounterClockwiseMoves;
        const n = this.block;
        frameCells(board, n).forEach((cellIndex, k) => {
            const tile = this.tiles[cellIndex - 1];
            if (!tile) {
                return;
            }
            let dx: number, dy: number;
            if (n === 2) {
                [dx, dy] = moves[step - 1][k];
            } else {
                // A larger block's tiles go straight towards their new
                // cells, a quarter of the way a step, and back at the last.
                const i = Math.floor(k / n);
                const j = k % n;
                const [toRow, toCol] = cw ? [j, n - 1 - i] : [n - 1 - j, i];
                const quarter = (d: number) => (step < 4 ? (d * TilePitch) / 4 : 0);
                dx = quarter(toCol - j) - (step < 4 ? 0 : tile.dx);
                dy = quarter(toRow - i) - (step < 4 ? 0 : tile.dy);
            }
            tile.dx += dx;
            tile.dy += dy;
            tile.cell.classList.remove("step-light", "step-dark");
            if (StepClasses[step - 1]) {
                tile.cell.classList.add(StepClasses[step - 1]);
            }
            this.placeTile(tile, cellIndex);
        });
    }

    private placeTile(tile: Tile, cellIndex: number): void {
        const n = this.size;
        tile.cell.style.setProperty("--x", String(this.left + ((cellIndex - 1) % n) * TilePitch + tile.dx));
        tile.cell.style.setProperty("--y", String(this.top + Math.floor((cellIndex - 1) / n) * TilePitch + tile.dy));
    }

    showMoves(moves: number): void {
        this.moves.textContent = texts.moves(moves);
        document.body.dataset.moves = String(moves);
    }

    showTime(seconds: number): void {
        this.time.textContent = texts.time(seconds);
    }

    // The banner of a solved board blinks once a second while LIT says so,
    // and stays dark otherwise.
    startBlink(lit: () => boolean): void {
        this.blink = window.setInterval(() => {
            this.banner.classList.toggle("lit", lit() && !this.banner.classList.contains("lit"));
        }, 1000);
    }

    stopBlink(): void {
        clearInterval(this.blink);
        this.blink = undefined;
        this.darkBanner();
    }

    darkBanner(): void {
        this.banner.classList.remove("lit");
    }

    // A point of the page in the window's pixels.
    windowPoint(clientX: number, clientY: number): [number, number] {
        const rect = this.win.getBoundingClientRect();
        const scale = rect.width / this.windowWidth;
        return [Math.floor((clientX - rect.left) / scale), Math.floor((clientY - rect.top) / scale)];
    }

    // One sentence after each command, for a screen reader to speak. Orca
    // drops a sentence the same as the one before it, as the same change told
    // twice, so a repeated one (a second move at the edge, a command refused
    // twice) ends in a zero-width space, which no one hears.
    announce(sentence: string): void {
        this.live.textContent = this.live.textContent === sentence ? `${sentence}\u200b` : sentence;
    }

    // A turn's sentence: KIND says who made it, CW which way the player turned.
    announceTurn(board: Board, kind: TurnKind, cw: boolean): void {
        const frame = this.frameSentence(board);
        const sentence = {
            [TurnKind.Undo]: () => texts.undone(!cw, frame),
            [TurnKind.Redo]: () => texts.redone(cw, frame),
            [TurnKind.Hint]: () => texts.hinted(cw, frame),
            [TurnKind.Player]: () => texts.rotation(cw, frame),
            [TurnKind.Internal]: () => "",
        }[kind]();
        this.announce(sentence);
    }

    // The board of KIND solved in MOVES, with the records it set and its
    // par when it is known: the sentence said.
    announceSolved(kind: Kind, moves: number, news: { moves: boolean; time: boolean }, par: number | null): string {
        const n = kind.width;
        const square = kind.classic;
        const record = !(news.moves || news.time)
            ? ""
            : !square
              ? texts.newKindRecord(texts.kindName(kind), news.moves, news.time)
              : news.moves && news.time
                ? texts.newBoth(n)
                : news.moves
                  ? texts.newMoves(n)
                  : texts.newTime(n);
        const parts = [texts.solved(moves)];
        if (par !== null && !square) {
            parts.push(texts.par(par));
        }
        if (record) {
            parts.push(record);
        }
        const sentence = parts.join(" ");
        this.announce(sentence);
        return sentence;
    }

    // For whoever waits on the page, tests among them: a set-up or a turn is on its way.
    busy(on: boolean): void {
        if (on) {
            document.body.dataset.busy = "";
        } else {
            delete document.body.dataset.busy;
        }
    }

    focusBoard(): void {
        this.grid.focus();
    }
}

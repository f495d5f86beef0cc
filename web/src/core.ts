// The types of the core as its bindings give it to the page.

export interface Turn {
    row: number;
    col: number;
    cw: boolean;
}

// A kind of game: its parameter text (the ID's beginning for any game but
// a square one of 2 x 2 blocks, whose ID begins with its size) and what
// the page draws of it.
export interface Kind {
    id: string;
    width: number;
    height: number;
    block: number;
    orientable: boolean;
    rowsOnly: boolean;
    shuffleTurns: number;
    // A square game of 2 x 2 blocks, shuffled fully: an ID "N:...".
    classic: boolean;
}

export interface Board {
    reset(n: number): void;
    // The ordered board of the kind the parameter text names.
    resetKind(id: string): void;
    // The board a text names (an ID); false, and nothing changed, for no board.
    setFromText(text: string): boolean;
    kind(): Kind;
    // Where each tile's top points, in reading order: quarter turns clockwise from upright.
    facings(): number[];
    load(list: number[]): void;
    copyFrom(other: Board): void;
    size(): number;
    framePos(): number;
    frameRow(): number;
    frameCol(): number;
    numbers(): number[];
    applyKey(key: number): void;
    placeFrame(row: number, col: number): void;
    applyTurn(turn: Turn): void;
    isSolved(): boolean;
    text(): string;
    picture(): string;
    delete(): void;
}

export interface History {
    clear(): void;
    // False, and nothing recorded, once the history holds the most turns a game keeps.
    record(turn: Turn): boolean;
    canRecord(): boolean;
    canUndo(): boolean;
    canRedo(): boolean;
    undo(): Turn | null;
    redo(): Turn | null;
    played(): number;
    count(): number;
}

// Why the core refused a text: a wording of the catalogues, its count for
// %n (or -1) and what fills %1, %2, ...; or an argument shown as it is.
export type Reason = { context: string; text: string; count: number; args: Reason[] } | { shown: string };

// A refusal gives the reason in English, error, and in a form to translate.
export type Refused = { error: string; reason: Reason };

export type BoardParse = { size: number; numbers: number[]; kind: Kind; text: string; error?: undefined } | Refused;

export interface SavedGame {
    size: number;
    kind?: Kind;
    id?: string;
    start: number[];
    turns: Turn[];
    played: number;
    moves: number;
    seconds: number;
    solved: boolean;
}

export type SavedGameParse = (SavedGame & { error?: undefined }) | Refused;

// A saved game as the core holds it, every turn staying there: what the
// page shows of it, and the game taken up into the page's boards and history.
export type HeldSummary = { size: number; kind: Kind; id: string; start: number[]; count: number; played: number; moves: number; seconds: number; solved: boolean; error?: undefined } | Refused;

export interface HeldGame {
    summary(): HeldSummary;
    takeUp(start: Board, game: Board, history: History): void;
    delete(): void;
}

// Where a game's board came from, as the core's records name it.
export type GameOrigin = "shuffled" | "ordered" | "opened" | "fromId" | "pasted";

export interface GameConduct {
    origin: GameOrigin;
    hintTaken: boolean;
    undoneToStart: boolean;
}

export interface BestResult {
    value: number;
    date: string;
}

export interface SizeRecords {
    fewestMoves: BestResult | null;
    shortestTime: BestResult | null;
    solved: number;
}

// One size's results as storage holds them: each value a string, or
// nothing where storage has none.
export interface StoredRecords {
    fewestMoves: string | null;
    fewestMovesDate: string | null;
    shortestTime: string | null;
    shortestTimeDate: string | null;
    solved: string | null;
}

export interface Core {
    Board: new () => Board;
    History: new () => History;
    HeldGame: new (text: string) => HeldGame;
    parseBoardText(text: string): BoardParse;
    parseBoardAtEnd(text: string): BoardParse;
    parseSavedGame(text: string): SavedGameParse;
    formatSavedGame(game: SavedGame): string;
    // The same from the game as the page holds it, every turn staying in the core.
    formatPlayedGame(start: Board, history: History, moves: number, seconds: number, solved: boolean): string;
    // That text without its turn lines, its "turns" line counting them still.
    formatGameHead(start: Board, history: History, moves: number, seconds: number, solved: boolean): string;
    // The turn lines of the turns from begin up to end.
    formatTurnLines(history: History, begin: number, end: number): string;
    // The turns that order the board an ID names, of any kind.
    solveText(text: string): Turn[];
    // The fewest turns that order the board an ID names, when they are
    // known; null for a square game. It may search a while: the solver's
    // worker asks it.
    knownPar(text: string): number | null;
    parseKind(text: string): (Kind & { error?: undefined }) | Refused;
    // The games offered beside the square ones.
    presets(): Kind[];
    // A new game of the kind, shuffled from a seed: its ID.
    shuffleKind(id: string, seed: number): string;
    shuffle(n: number, seed: number): number[];
    tour(n: number): number[];
    turnAtPoint(left: number, top: number, size: number, pitch: number, tileSize: number, x: number, y: number, cw: boolean): Turn | null;
    // The same on BOARD, of any kind.
    turnOnBoard(board: Board, left: number, top: number, pitch: number, tileSize: number, x: number, y: number, cw: boolean): Turn | null;
    reversed(turn: Turn): Turn;
    countsForRecords(conduct: GameConduct): boolean;
    readRecords(stored: StoredRecords): SizeRecords;
    bookSolvedGame(stored: StoredRecords, conduct: GameConduct, moves: number, seconds: number, date: string): { records: SizeRecords; moves: boolean; time: boolean };
    // Where the writers and the readers agree to stop: the clock's next
    // second (the same at its largest), why a turn past the history's most
    // is refused, and why a file of so many bytes is no saved game (null
    // when it may be one).
    nextSecond(seconds: number): number;
    fullHistoryReason(): Reason;
    savedGameSizeProblem(bytes: number): Reason | null;
}

export const KeyEscape = 27, KeyLeft = 37, KeyUp = 38, KeyRight = 39, KeyDown = 40;
export const KeyComma = 188, KeyPeriod = 190, KeyH = 72;
// The sizes of the window's own buttons.
export const MinPlayableSize = 3, MaxPlayableSize = 5;

// A square game of one of those sizes: toured, described and kept in the
// best results as the window's own games are.
export function ofButtonSize(kind: Kind): boolean {
    return kind.classic && kind.width <= MaxPlayableSize;
}
// A board's width and height in any kind of game.
export const MinSide = 2, MaxSide = 9;

// The core's script and its WebAssembly, by the names the build gave them.
declare const CORE_SCRIPT: string;
declare const CORE_WASM: string;

let compiled: Promise<WebAssembly.Module> | null = null;

// The core's WebAssembly, fetched and compiled once, as it arrives: the
// page's core and every solver's worker start from this one module, and
// so fetch and compile nothing of their own.
export function compiledCore(): Promise<WebAssembly.Module> {
    compiled ??= (async () => {
        const response = await fetch(new URL(CORE_WASM, import.meta.url));
        try {
            return await WebAssembly.compileStreaming(response.clone());
        } catch {
            // A host that names WebAssembly by another type gets it compiled whole.
            return WebAssembly.compile(await response.arrayBuffer());
        }
    })();
    return compiled;
}

// The core, its script's run over the compiled WASM.
export async function loadCore(wasm: WebAssembly.Module | Promise<WebAssembly.Module>): Promise<Core> {
    type Done = (instance: WebAssembly.Instance, module: WebAssembly.Module) => void;
    const [script, module] = await Promise.all([
        import(/* @vite-ignore */ new URL(CORE_SCRIPT, import.meta.url).href) as Promise<{ default: (options: object) => Promise<Core> }>,
        wasm,
    ]);
    return script.default({
        instantiateWasm(imports: WebAssembly.Imports, done: Done) {
            void WebAssembly.instantiate(module, imports).then((instance) => done(instance, module));
            return {};
        },
    });
}

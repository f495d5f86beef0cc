// One game as plain data over the core's rules: the board with its frame,
// the board where play began, the history of turns, the moves counted, the
// clock's seconds, how the game has been played (for the records) and
// whether it has been seen solved. Commands change it; it draws, keeps and
// plans nothing and knows no page.
import { TurnKind } from "./commands.js";
import { Board, Core, GameConduct, GameOrigin, History, KeyComma, KeyPeriod, Turn } from "./core.js";
import type { GameToOpen, PlayedGame } from "./keep.js";

export class Play {
    // The board as it stands, with its frame.
    readonly board: Board;
    // The board where play began: the game's ID, and the start of its history.
    readonly start: Board;
    readonly history: History;
    // The count shown: each turn adds one, each undo takes one away.
    moves = 0;
    // The clock's seconds.
    seconds = 0;
    // What the records ask of the game: where it came from, a hint, an undo to the start.
    conduct: GameConduct = { origin: "shuffled", hintTaken: false, undoneToStart: false };
    // Seen solved: the clock stands, the banner blinks, the game is booked no more.
    solved = false;

    constructor(private readonly core: Core) {
        this.board = new core.Board();
        this.start = new core.Board();
        this.history = new core.History();
    }

    // A new game of size n or of the kind a parameter text names, the board
    // in order, or the board of TEXT (an ID, which names its kind); nothing played.
    reset(kind: number | string | null, origin: GameOrigin, text: string | null = null): void {
        this.solved = false;
        this.moves = 0;
        this.history.clear();
        this.seconds = 0;
        if (text !== null) {
            this.board.setFromText(text);
        } else if (typeof kind === "number") {
            this.board.reset(kind);
        } else if (kind !== null) {
            this.board.resetKind(kind);
        }
        this.conduct = { origin, hintTaken: false, undoneToStart: false };
    }

    // The set-up is over: play begins on the board as it stands.
    begin(): void {
        this.start.copyFrom(this.board);
    }

    // A saved game taken up where it stood, with the frame on its last
    // turn; the core lets go of what it held.
    open(saved: GameToOpen, origin: GameOrigin): void {
        this.conduct = { origin, hintTaken: false, undoneToStart: false };
        saved.held.takeUp(this.start, this.board, this.history);
        saved.held.delete();
        this.moves = saved.moves;
        this.seconds = saved.seconds;
        this.solved = saved.solved;
    }

    // A turn of the frame's block by the window's key (KeyComma or KeyPeriod).
    turn(key: number, kind: TurnKind): void {
        this.board.applyKey(key);
        if (kind !== TurnKind.Internal) {
            this.moves += kind === TurnKind.Undo ? -1 : 1;
        }
        if (kind === TurnKind.Player || kind === TurnKind.Hint) {
            this.history.record({ row: this.board.frameRow(), col: this.board.frameCol(), cw: key === KeyPeriod });
            this.conduct.hintTaken ||= kind === TurnKind.Hint;
        }
    }

    // The frame put on TURN's block, and the key that makes it.
    frameOn(turn: Turn): number {
        this.board.placeFrame(turn.row, turn.col);
        return turn.cw ? KeyPeriod : KeyComma;
    }

    // The last turn taken back: the key that undoes it, with the frame on
    // its block; null with nothing to undo.
    undo(): number | null {
        const turn = this.history.undo();
        if (!turn) {
            return null;
        }
        this.conduct.undoneToStart ||= !this.history.canUndo();
        this.board.placeFrame(turn.row, turn.col);
        return turn.cw ? KeyComma : KeyPeriod;
    }

    // The last turn taken back made again, as undo() gives it.
    redo(): number | null {
        const turn = this.history.redo();
        return turn ? this.frameOn(turn) : null;
    }

    // Back to where play began at once, the frame in the corner.
    startOver(): void {
        this.conduct.undoneToStart = true;
        for (let turn = this.history.undo(); turn; turn = this.history.undo()) {
            this.board.applyTurn(this.core.reversed(turn));
        }
        this.board.placeFrame(0, 0);
        this.moves = 0;
    }

    // Every turn taken back made again at once.
    forwardToEnd(): void {
        for (let turn = this.history.redo(); turn; turn = this.history.redo()) {
            this.board.applyTurn(turn);
        }
        this.moves = this.history.played();
    }

    // The game as the keeper and a saved file take it.
    played(): PlayedGame {
        return {
            start: this.start,
            history: this.history,
            moves: this.moves,
            seconds: this.seconds,
            solved: this.solved,
            counts: this.core.countsForRecords(this.conduct),
        };
    }
}

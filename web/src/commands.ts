// The commands: every one the player can give, as input makes them, and
// the games the page starts by itself; the one table that says how each
// meets a set-up on its way, a turn on its way and an open box; and who
// makes a turn. Types and a table only: running them is the game's.
import type { GameOrigin } from "./core.js";
import type { GameToOpen } from "./keep.js";

// Every command the page knows. A press is a point of the page, where a
// click or a tap landed.
export type Command =
    | { kind: "size"; n: number; shuffled: boolean }
    // A new game of another kind, by its parameter text.
    | { kind: "variant"; id: string }
    | { kind: "info" }
    | { kind: "undo" }
    | { kind: "redo" }
    | { kind: "hint" }
    | { kind: "startOver" }
    | { kind: "forwardToEnd" }
    | { kind: "frame"; key: number }
    | { kind: "turn"; key: number }
    | { kind: "press"; x: number; y: number; cw: boolean }
    | { kind: "share" }
    | { kind: "save" }
    | { kind: "open" }
    | { kind: "file"; file: File }
    | { kind: "link" }
    | { kind: "copy"; clipboard: DataTransfer }
    | { kind: "paste"; text: string }
    | { kind: "settings" }
    | { kind: "results" }
    | { kind: "otherGames" };

// Besides the player's commands, the games the page itself starts: a
// board given whole (a link's, a paste's) and a saved game taken up.
export type Request =
    | Command
    | { kind: "board"; text: string; origin: GameOrigin }
    | { kind: "openGame"; game: GameToOpen; name: string | null; origin: GameOrigin };

// How a request meets a set-up on its way, a turn on its way and an open
// box: it runs, waits until the set-up or the turn is over (the newest
// new game winning), or is dropped. CHANGES: the game may change, and the
// step follows.
export type Meet = "run" | "wait" | "drop";
interface Rule {
    setUp: Meet;
    turn: Meet;
    box: Meet;
    changes: boolean;
}
// Turns and the frame's moves: only on a board at rest, with no box open.
const playing: Rule = { setUp: "drop", turn: "drop", box: "drop", changes: true };
// A new game in the middle of a rotation would leave the animation's
// tiles off their cells; it starts once the rotation is done.
const newGame: Rule = { setUp: "drop", turn: "wait", box: "run", changes: true };
// Anything but a set-up's board half shown.
const notSettingUp: Rule = { setUp: "drop", turn: "run", box: "run", changes: false };
// One box at a time.
const aBox: Rule = { setUp: "run", turn: "run", box: "drop", changes: false };
const free: Rule = { setUp: "run", turn: "run", box: "run", changes: false };
export const Rules: Record<Request["kind"], Rule> = {
    size: newGame,
    variant: newGame,
    board: newGame,
    // A file chosen during a set-up is taken up once it is over.
    openGame: { ...newGame, setUp: "wait" },
    undo: playing,
    redo: playing,
    hint: playing,
    startOver: playing,
    forwardToEnd: playing,
    frame: playing,
    turn: playing,
    press: playing,
    // The turn on its way belongs to the game that is saved.
    save: { ...notSettingUp, turn: "wait" },
    open: notSettingUp,
    copy: notSettingUp,
    paste: { ...notSettingUp, box: "drop" },
    settings: aBox,
    results: aBox,
    otherGames: aBox,
    info: free,
    share: free,
    file: free,
    link: free,
};

// Who makes a turn: the set-up's tour turns uncounted and unrecorded, an
// undo counts one move back.
export enum TurnKind {
    Internal,
    Player,
    Undo,
    Redo,
    Hint,
}

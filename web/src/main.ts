// The page's game: the window's behaviour over the core's rules. The board
// is drawn in the window's own pixels, scaled as a whole, so that the
// window's hit rule and animation apply unchanged.
import {
    Board,
    Core,
    GameConduct,
    GameOrigin,
    History,
    KeyComma,
    KeyDown,
    KeyEscape,
    KeyH,
    KeyLeft,
    KeyPeriod,
    KeyRight,
    KeyUp,
    MaxPlayableSize,
    MinPlayableSize,
    Turn,
    compiledCore,
    loadCore,
} from "./core.js";
import { keepModal, openDialog } from "./dialogs.js";
import { firstFrameDrawn } from "./firstframe.js";
import { GameKeeper, GameToOpen, PlayedGame, readGame } from "./keep.js";
import { Notice } from "./notice.js";
import { BestResults, Flag, Settings } from "./settings.js";
import { SolverWorker } from "./solverworker.js";
import { chooseLanguage, texts, translatedReason, useCatalogue, type Catalogue } from "./texts.js";

const WindowWidth = 272;
const TilePitch = 32;
const TileSize = 25;
const AnimationPauseMs = 70;
const LongPressMs = 500;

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

enum TurnKind {
    Internal,
    Player,
    Undo,
    Redo,
    Hint,
}

function byId<T extends HTMLElement>(id: string): T {
    return document.getElementById(id) as T;
}

function sleep(ms: number): Promise<void> {
    return new Promise((resolve) => setTimeout(resolve, ms));
}

interface Tile {
    cell: HTMLElement;
    dx: number;
    dy: number;
}

interface Plan {
    road: string[]; // the boards along it, each before its turn
    turns: Turn[];
}

class Game {
    private readonly game: Board;
    private readonly start: Board;
    private readonly history: History;
    private moveCount = 0;
    private elapsed = 0;
    private startingGame = false;
    private rotating = false;
    private shown = false;
    private planAhead = false;
    private hintAsked = false;
    private solvedBlink: number | undefined;
    private clock: number | undefined;
    private deferredNewGame: (() => void) | null = null;
    private deferredSave = false;
    private readonly keysDown = new Set<string>();
    private tiles: Tile[] = [];
    private boardLeft = 90;
    private boardTop = 90;
    private dialogOpen: Promise<void> | null = null;
    private readonly keeper: GameKeeper;
    private worker: SolverWorker | null = null;
    private pending: string | null = null;
    private readonly ahead: { worker: SolverWorker; key: string | null }[] = [];
    private readonly plans = new Map<string, Turn[]>();
    private followed: Plan = { road: [], turns: [] };
    private readonly settings: Settings;
    private readonly results: BestResults;
    private conduct: GameConduct = { origin: "shuffled", hintTaken: false, undoneToStart: false };
    // What the last solved game of this visit improved, for the table to mark.
    private news = { size: 0, moves: false, time: false };

    private readonly win = byId<HTMLElement>("window");
    private readonly grid = byId<HTMLElement>("board");
    private readonly frame = byId<HTMLElement>("frame");
    private readonly banner = byId<HTMLElement>("banner");
    private readonly moves = byId<HTMLElement>("moves");
    private readonly time = byId<HTMLElement>("time");
    private readonly live = byId<HTMLElement>("live");
    private readonly notice = new Notice(byId<HTMLElement>("notice"));
    private readonly dialog = byId<HTMLDialogElement>("message");
    private readonly fileInput = byId<HTMLInputElement>("file");
    private readonly settingsDialog = byId<HTMLDialogElement>("settings");
    private readonly resultsDialog = byId<HTMLDialogElement>("results");

    constructor(private readonly core: Core) {
        this.game = new core.Board();
        this.start = new core.Board();
        this.history = new core.History();
        this.keeper = new GameKeeper(core, () => this.notice.tell(texts.notKept));
        this.settings = new Settings((key, value) => this.store(key, value, texts.settingsNotKept));
        this.results = new BestResults(core, (key, value) => this.store(key, value, texts.resultsNotKept));
    }

    // The first game is set up at once, before the page shows: a link's,
    // the one kept from the last visit, or a new 3 x 3.
    async begin(): Promise<void> {
        this.labelControls();
        this.bindInput();
        const id = this.idFromLink();
        const { kept, notes } = this.keeper.takeUp();
        notes.forEach((note) => this.notice.tell(note));
        if (kept && (id === null || (id.ok && id.text === this.idOf(kept.game)))) {
            this.openGame(kept.game, null, kept.counts ? "shuffled" : "opened");
        } else if (id && id.ok) {
            await this.startGameFrom(id.size, id.numbers, "fromId");
        } else {
            if (id && !id.ok) {
                this.notice.ofLink(texts.badId(id.error));
            }
            await this.sizeClick(this.settings.firstGameSize(), true);
        }
        this.shown = true;
        this.planAhead = true;
        // The page is up: the solver's worker starts on the first board's
        // plan now, not on the first turn, which a hint may follow at once.
        this.planFrom();
        this.grid.focus();
    }

    private labelControls(): void {
        const label = (id: string, text: string, description: string) => {
            const button = byId<HTMLButtonElement>(id);
            if (button.textContent === "") {
                button.setAttribute("aria-label", text);
            } else {
                button.textContent = text;
            }
            button.title = description;
            button.setAttribute("aria-description", description);
        };
        label("easy", texts.easy, texts.easyDescription);
        label("normal", texts.normal, texts.normalDescription);
        label("hard", texts.hard, texts.hardDescription);
        label("info", texts.information, texts.informationDescription);
        label("undo", texts.undo, texts.undoDescription);
        label("redo", texts.redo, texts.redoDescription);
        label("hint", texts.hint, texts.hintDescription);
        label("share", texts.share, texts.shareDescription);
        label("save", texts.save, texts.saveDescription);
        label("open", texts.open, texts.openDescription);
        label("show-settings", texts.settings, texts.settingsDescription);
        label("show-results", texts.bestResults, texts.bestResultsDescription);
        for (const button of document.querySelectorAll(".close")) {
            button.textContent = texts.close;
        }
        byId("label-animations").textContent = texts.animations;
        byId("label-blinking").textContent = texts.blinkingBanner;
        byId("label-clock").textContent = texts.clockRests;
        byId("label-size").textContent = texts.firstGameSize;
        byId("kept-note").textContent = texts.keptNote;
        for (const option of byId<HTMLSelectElement>("set-size").options) {
            option.textContent = texts.boardSize(Number(option.value));
        }
        document.title = texts.title;
        for (const heading of document.querySelectorAll("h1, #message-title")) {
            heading.textContent = texts.title;
        }
        byId("settings-title").textContent = texts.settings;
        byId("results-title").textContent = texts.bestResults;
        this.grid.setAttribute("aria-label", texts.board);
        byId("ok").textContent = texts.ok;
        byId("live").setAttribute("aria-label", texts.lastCommand);
    }

    // ---- Input

    private bindInput(): void {
        const sizes: [string, number][] = [["easy", 3], ["normal", 4], ["hard", 5]];
        for (const [id, n] of sizes) {
            byId(id).addEventListener("click", () => void this.sizeClick(n, true));
        }
        byId("info").addEventListener("click", () => void this.showMessage(texts.information_text));
        byId("undo").addEventListener("click", () => void this.undo());
        byId("redo").addEventListener("click", () => void this.redo());
        byId("hint").addEventListener("click", () => void this.giveHint());
        byId("share").addEventListener("click", () => void this.share());
        byId("save").addEventListener("click", () => this.saveFile());
        byId("open").addEventListener("click", () => this.openFile());
        byId("show-settings").addEventListener("click", () => this.showSettings());
        byId("show-results").addEventListener("click", () => this.showResults());
        this.bindSettings();
        // The double click on the time lays out a 3 x 3 board in order.
        this.time.addEventListener("dblclick", () => void this.sizeClick(3, false));
        this.fileInput.addEventListener("change", () => void this.fileChosen());

        document.addEventListener("keydown", (e) => this.keyDown(e));
        document.addEventListener("keyup", (e) => this.keyUp(e));
        window.addEventListener("blur", () => this.keysDown.clear());
        document.addEventListener("copy", (e) => this.copy(e));
        document.addEventListener("paste", (e) => this.paste(e));
        window.addEventListener("hashchange", () => this.linkChanged());
        for (const dialog of [this.dialog, this.settingsDialog, this.resultsDialog]) {
            keepModal(dialog);
            // Only while open: a dialog just closed can keep the focus until the
            // next frame, and the game's next key must reach the game.
            dialog.addEventListener("keydown", (e) => {
                if (dialog.open) {
                    e.stopPropagation();
                }
            });
        }
        for (const dialog of [this.settingsDialog, this.resultsDialog]) {
            dialog.addEventListener("close", () => this.backToBoard());
        }

        this.win.addEventListener("contextmenu", (e) => e.preventDefault());
        let pressTimer: number | undefined;
        let pressAt: [number, number] | null = null;
        this.win.addEventListener("pointerdown", (e) => {
            if (e.pointerType === "mouse") {
                if (e.button === 0 || e.button === 2) {
                    this.press(e.clientX, e.clientY, e.button === 2);
                }
                return;
            }
            // A touch turns counter-clockwise when it lifts, clockwise once
            // it has been held for half a second.
            e.preventDefault();
            clearTimeout(pressTimer);
            pressAt = [e.clientX, e.clientY];
            pressTimer = window.setTimeout(() => {
                if (pressAt) {
                    this.press(pressAt[0], pressAt[1], true);
                }
                pressAt = null;
            }, LongPressMs);
        });
        const lift = (e: PointerEvent, turn: boolean) => {
            if (e.pointerType === "mouse" || !pressAt) {
                return;
            }
            clearTimeout(pressTimer);
            if (turn) {
                this.press(pressAt[0], pressAt[1], false);
            }
            pressAt = null;
        };
        this.win.addEventListener("pointerup", (e) => lift(e, true));
        this.win.addEventListener("pointercancel", (e) => lift(e, false));
    }

    // The window's keys: a game key acts once, when it is let go, and only
    // if it went down here; a command's shortcut acts on its press.
    private keyDown(e: KeyboardEvent): void {
        if (this.modal()) {
            return;
        }
        const ctrl = e.ctrlKey || e.metaKey;
        const key = e.key.length === 1 ? e.key.toLowerCase() : e.key;
        let command: (() => void) | null = null;
        if (ctrl && !e.altKey) {
            const commands: Record<string, () => void> = {
                z: () => void (e.shiftKey ? this.redo() : this.undo()),
                y: () => void this.redo(),
                r: () => void this.redo(),
                Home: () => this.startOver(),
                End: () => void this.forwardToEnd(),
                s: () => this.saveFile(),
                o: () => this.openFile(),
                ",": () => this.showSettings(),
                b: () => this.showResults(),
            };
            if (key === "c" || key === "v") {
                return; // the copy and paste events carry them
            }
            command = commands[key] ?? null;
        } else if (e.altKey && !ctrl && ["Digit3", "Digit4", "Digit5"].includes(e.code)) {
            const n = Number(e.code.slice(5));
            command = () => void this.sizeClick(n, true);
        } else if (e.key === "F1" && !ctrl && !e.altKey) {
            command = () => void this.showMessage(texts.information_text);
        } else if (!ctrl && !e.altKey && gameKeyCode(e) !== 0) {
            e.preventDefault();
            if (!e.repeat) {
                this.keysDown.add(e.code);
            }
            return;
        }
        if (command) {
            e.preventDefault();
            if (!e.repeat) {
                command();
            }
        }
    }

    private keyUp(e: KeyboardEvent): void {
        const code = gameKeyCode(e);
        if (!this.keysDown.delete(e.code) || code === 0 || this.modal()) {
            return;
        }
        e.preventDefault();
        void this.formKeyUp(code, false);
    }

    // A click or a tap turns the block whose centre lies nearest, as the
    // arrow keys and the turn keys would.
    private press(clientX: number, clientY: number, cw: boolean): void {
        const rect = this.win.getBoundingClientRect();
        const scale = rect.width / WindowWidth;
        const x = Math.floor((clientX - rect.left) / scale);
        const y = Math.floor((clientY - rect.top) / scale);
        const turn = this.core.turnAtPoint(this.boardLeft, this.boardTop, this.game.size(), TilePitch, TileSize, x, y, cw);
        if (!turn || this.startingGame || this.rotating || this.modal()) {
            return;
        }
        this.placeFrameOn(turn);
        void this.playTurn(cw ? KeyPeriod : KeyComma, TurnKind.Player);
    }

    private async formKeyUp(key: number, internal: boolean): Promise<void> {
        if (!internal && (this.startingGame || this.rotating)) {
            return;
        }
        switch (key) {
            case KeyLeft:
            case KeyUp:
            case KeyRight:
            case KeyDown:
                this.game.applyKey(key);
                this.showFrame();
                if (!internal) {
                    this.announce(this.frameSentence());
                    this.keep();
                }
                break;
            case KeyComma:
            case KeyPeriod:
                await this.playTurn(key, internal ? TurnKind.Internal : TurnKind.Player);
                break;
            case KeyH:
                if (!internal) {
                    await this.giveHint();
                }
                break;
            default:
                break;
        }
    }

    // ---- Turns

    // Every turn takes this road, whoever makes it: the rotation, the
    // count, the animation and the solved check.
    private async playTurn(key: number, kind: TurnKind): Promise<void> {
        // Checked at once: a turn made with no animation is on the board within its key's own task.
        if ((kind === TurnKind.Player || kind === TurnKind.Hint) && this.historyFull()) {
            return;
        }
        this.game.applyKey(key);
        if (kind !== TurnKind.Internal) {
            this.moveCount += kind === TurnKind.Undo ? -1 : 1;
            this.showMoves();
        }
        if (kind === TurnKind.Player || kind === TurnKind.Hint) {
            this.history.record({ row: this.game.frameRow(), col: this.game.frameCol(), cw: key === KeyPeriod });
            this.keeper.turnsChanged(this.history.played() - 1);
        }
        // The turn counts the moment it is made: a reload during its
        // animation takes it up.
        if (kind !== TurnKind.Internal) {
            this.keep();
        }
        this.hintAsked = false;
        // The board after the turn is known before its animation, which gives
        // the solver a head start on the hint a player may ask for next.
        if (kind !== TurnKind.Internal) {
            this.planFrom();
        }
        this.setRotating(true);
        await this.animateRotation(key);
        const cw = key === KeyPeriod;
        if (kind !== TurnKind.Internal && !this.game.isSolved()) {
            const frame = this.frameSentence();
            const sentence = {
                [TurnKind.Undo]: () => texts.undone(!cw, frame),
                [TurnKind.Redo]: () => texts.redone(cw, frame),
                [TurnKind.Hint]: () => texts.hinted(cw, frame),
                [TurnKind.Player]: () => texts.rotation(cw, frame),
                [TurnKind.Internal]: () => "",
            }[kind]();
            this.announce(sentence);
        }
        await this.checkSolved();
        this.runDeferredRequests();
    }

    // A turn the history cannot hold is not made, as no saved game could keep it: said, and true.
    private historyFull(): boolean {
        if (this.history.canRecord()) {
            return false;
        }
        void this.showMessage(texts.turnNotMade(translatedReason(this.core.fullHistoryReason())));
        return true;
    }

    private async animateRotation(key: number): Promise<void> {
        if (this.shown && this.settings.flag("animations")) {
            for (let step = 1; step <= 4; ++step) {
                this.animStep(step, key);
                if (step < 4) {
                    await sleep(AnimationPauseMs);
                }
            }
        }
        this.rewriteTiles();
        this.setRotating(false);
    }

    private animStep(step: number, key: number): void {
        const moves = key === KeyComma ? CounterClockwiseMoves : ClockwiseMoves;
        const n = this.game.size();
        const fp = this.game.framePos();
        const corners = [fp, fp + 1, fp + n, fp + n + 1];
        corners.forEach((cellIndex, corner) => {
            const tile = this.tiles[cellIndex - 1];
            if (!tile) {
                return;
            }
            const [dx, dy] = moves[step - 1][corner];
            tile.dx += dx;
            tile.dy += dy;
            tile.cell.classList.remove("step-light", "step-dark");
            if (StepClasses[step - 1]) {
                tile.cell.classList.add(StepClasses[step - 1]);
            }
            this.placeTile(tile, cellIndex);
        });
    }

    private undo(): void {
        if (this.refused(this.history.canUndo(), texts.nothingToUndo) || this.modal()) {
            return;
        }
        const turn = this.history.undo()!;
        this.conduct.undoneToStart ||= !this.history.canUndo();
        this.placeFrameOn(turn);
        void this.playTurn(turn.cw ? KeyComma : KeyPeriod, TurnKind.Undo);
    }

    private redo(): void {
        if (this.refused(this.history.canRedo(), texts.nothingToRedo) || this.modal()) {
            return;
        }
        const turn = this.history.redo()!;
        this.placeFrameOn(turn);
        void this.playTurn(turn.cw ? KeyPeriod : KeyComma, TurnKind.Redo);
    }

    // Back to where play began at once; the clock keeps counting the game.
    private startOver(): void {
        if (this.refused(this.history.canUndo(), texts.nothingToUndo)) {
            return;
        }
        this.conduct.undoneToStart = true;
        for (let turn = this.history.undo(); turn; turn = this.history.undo()) {
            this.game.applyTurn(this.core.reversed(turn));
        }
        this.game.placeFrame(0, 0);
        this.showFrame();
        this.moveCount = 0;
        this.showMoves();
        this.rewriteTiles();
        this.announce(texts.startOver(this.frameSentence()));
        this.hintAsked = false;
        this.planFrom();
        this.keep();
    }

    // Every taken-back turn made again at once, and one solved check for all.
    private async forwardToEnd(): Promise<void> {
        if (this.refused(this.history.canRedo(), texts.nothingToRedo)) {
            return;
        }
        for (let turn = this.history.redo(); turn; turn = this.history.redo()) {
            this.game.applyTurn(turn);
        }
        this.showFrame();
        this.moveCount = this.history.played();
        this.showMoves();
        this.rewriteTiles();
        if (!this.game.isSolved()) {
            this.announce(texts.forwardToEnd(this.moveCount, this.frameSentence()));
        }
        this.hintAsked = false;
        this.planFrom();
        this.keep();
        await this.checkSolved();
    }

    // Whether a command is refused: while a set-up or a turn is on its way,
    // in silence, as the player hears that through; otherwise, unless it
    // can act, with why.
    private refused(canAct: boolean, why: string): boolean {
        if (this.startingGame || this.rotating) {
            return true;
        }
        if (!canAct && !this.modal()) {
            this.announce(why);
        }
        return !canAct;
    }

    // ---- Hints

    // The next turn of a solution from the board as it stands, played as the
    // player's own. Should its plan still be on the way, it plays on arrival,
    // unless the board has changed or the page is busy by then.
    private async giveHint(): Promise<void> {
        if (this.refused(!this.game.isSolved(), texts.alreadySolved) || this.modal()) {
            return;
        }
        // Refused before it marks the game as helped.
        if (this.historyFull()) {
            return;
        }
        const turn = this.nextTurn();
        if (!turn) {
            this.hintAsked = true;
            this.planFrom(true);
            return;
        }
        this.conduct.hintTaken = true;
        this.placeFrameOn(turn);
        await this.playTurn(turn.cw ? KeyPeriod : KeyComma, TurnKind.Hint);
    }

    private boardKey(): string {
        return this.game.numbers().join(",");
    }

    private nextTurn(): Turn | null {
        const key = this.boardKey();
        const along = this.followed.road.indexOf(key);
        if (along >= 0) {
            return this.followed.turns[along] ?? null;
        }
        const turns = this.plans.get(key);
        if (!turns || turns.length === 0) {
            return null;
        }
        const walker = new this.core.Board();
        walker.setFrom(this.game.size(), this.game.numbers());
        const road: string[] = [];
        for (const t of turns) {
            road.push(walker.numbers().join(","));
            walker.applyTurn(t);
        }
        walker.delete();
        this.followed = { road, turns };
        return turns[0];
    }

    // The next hint is worked out while the player thinks.
    private planFrom(asked = false): void {
        if ((!this.planAhead && !asked) || this.startingGame || this.game.isSolved()) {
            return;
        }
        const key = this.boardKey();
        if (!this.known(key) && !this.onTheWay(key)) {
            this.worker ??= this.solverWorker((key, turns) => this.planned(key, turns));
            this.pending = key;
            this.worker.plan({ key, size: this.game.size(), numbers: this.game.numbers() });
        }
        this.lookAhead();
        this.showPlanning();
    }

    // For whoever waits on the page, tests among them: a solver is at work.
    private showPlanning(): void {
        if (this.pending !== null || this.ahead.some((a) => a.key !== null)) {
            document.body.dataset.planning = "";
        } else {
            delete document.body.dataset.planning;
        }
    }

    private known(key: string): boolean {
        return this.plans.has(key) || this.followed.road.includes(key);
    }

    private onTheWay(key: string): boolean {
        return this.pending === key || this.ahead.some((a) => a.key === key);
    }

    private solverWorker(onPlan: (key: string, turns: Turn[]) => void): SolverWorker {
        return new SolverWorker(onPlan);
    }

    // A 4 x 4 plan can take the WebAssembly solver longer than a turn's
    // animation, so once the board's own plan is known, workers of their own
    // plan the boards one turn away, nearest the frame first: a hint asked
    // the moment the player's next turn comes to rest finds its plan waiting.
    // A core is left to the page.
    private lookAhead(): void {
        if (!this.planAhead || this.startingGame || this.pending !== null || this.game.size() !== 4 || this.game.isSolved()) {
            return;
        }
        const workers = Math.min(3, Math.max(1, (navigator.hardwareConcurrency || 2) - 1));
        if (this.ahead.length === workers && this.ahead.every((a) => a.key !== null)) {
            return;
        }
        const waiting = this.boardsOneTurnAway().filter((b) => !this.known(b.key) && !this.onTheWay(b.key));
        while (this.ahead.length < Math.min(workers, waiting.length)) {
            const slot = { key: null } as { worker: SolverWorker; key: string | null };
            slot.worker = this.solverWorker((key, turns) => {
                slot.key = null;
                this.planned(key, turns);
            });
            this.ahead.push(slot);
        }
        for (const slot of this.ahead) {
            const next = slot.key === null ? waiting.shift() : undefined;
            if (next) {
                slot.key = next.key;
                slot.worker.plan({ key: next.key, size: 4, numbers: next.numbers });
            }
        }
    }

    private boardsOneTurnAway(): { key: string; numbers: number[] }[] {
        const n = this.game.size();
        const row = this.game.frameRow();
        const col = this.game.frameCol();
        const frames: Turn[] = [];
        for (let r = 0; r < n - 1; r++) {
            for (let c = 0; c < n - 1; c++) {
                frames.push({ row: r, col: c, cw: false }, { row: r, col: c, cw: true });
            }
        }
        const away = (t: Turn) => Math.max(Math.abs(t.row - row), Math.abs(t.col - col));
        frames.sort((a, b) => away(a) - away(b));
        const walker = new this.core.Board();
        const boards = frames.map((t) => {
            walker.setFrom(n, this.game.numbers());
            walker.applyTurn(t);
            const numbers = walker.numbers();
            return { key: numbers.join(","), numbers };
        });
        walker.delete();
        return boards;
    }

    private planned(key: string, turns: Turn[]): void {
        if (this.pending === key) {
            this.pending = null;
        }
        // The newest plans are kept: the board's own and those one turn away.
        this.plans.delete(key);
        this.plans.set(key, turns);
        while (this.plans.size > 64) {
            this.plans.delete(this.plans.keys().next().value!);
        }
        if (this.pending === null && !this.known(this.boardKey())) {
            this.planFrom();
        }
        if (this.hintAsked && !this.modal() && key === this.boardKey()) {
            void this.giveHint();
        }
        this.lookAhead();
        this.showPlanning();
    }

    // ---- Games

    private async sizeClick(n: number, shuffled: boolean): Promise<void> {
        if (this.startingGame) {
            return;
        }
        // A new game in the middle of a rotation would leave the animation's
        // tiles off their cells; it starts once the rotation is done.
        if (this.rotating) {
            this.deferredNewGame = () => void this.sizeClick(n, shuffled);
            return;
        }
        this.beginSetUp(n);
        this.conduct = { origin: shuffled ? "shuffled" : "ordered", hintTaken: false, undoneToStart: false };
        if (shuffled) {
            await this.shuffleBoard();
        }
        this.endSetUp();
    }

    // The board is already the shuffled one: its numbers show as a new
    // game's do, and no tour turns them.
    private async startGameFrom(n: number, numbers: number[], origin: GameOrigin): Promise<void> {
        if (this.startingGame) {
            return;
        }
        if (this.rotating) {
            this.deferredNewGame = () => void this.startGameFrom(n, numbers, origin);
            return;
        }
        this.beginSetUp(n);
        this.conduct = { origin, hintTaken: false, undoneToStart: false };
        this.game.load(numbers);
        await this.revealNumbers(numbers);
        this.endSetUp();
    }

    private beginSetUp(n: number): void {
        this.startingGame = true;
        this.setBusy();
        this.deferredNewGame = null;
        this.endOldGame();
        this.frame.hidden = true;
        this.moveCount = 0;
        this.history.clear();
        this.keeper.turnsChanged(0);
        this.showMoves();
        this.elapsed = 0;
        this.showTime();
        this.game.reset(n);
        this.createTiles();
        this.showFrame();
        this.frame.hidden = false;
    }

    private async shuffleBoard(): Promise<void> {
        const n = this.game.size();
        const list = this.core.shuffle(n, Date.now() % 86400000);
        this.game.load(list);
        await this.revealNumbers(list);
        for (const key of this.core.tour(n)) {
            await this.formKeyUp(key, true);
        }
    }

    // The numbers show one tile after another, in reading order.
    private async revealNumbers(list: number[]): Promise<void> {
        const n = this.game.size();
        const slow = this.shown && this.settings.flag("animations");
        for (let k = 0; k < n * n; ++k) {
            this.tiles[k].cell.textContent = String(list[k]);
            if (slow) {
                await sleep(100 - 15 * n);
            }
        }
    }

    private endSetUp(): void {
        this.start.copyFrom(this.game);
        this.startingGame = false;
        this.setBusy();
        this.hintAsked = false;
        this.startClock();
        this.announce(texts.newGame(this.game.size(), this.frameSentence()));
        this.showLink();
        this.planFrom();
        this.keep();
        this.runDeferredRequests();
    }

    private endOldGame(): void {
        clearInterval(this.clock);
        clearInterval(this.solvedBlink);
        this.clock = this.solvedBlink = undefined;
        this.banner.classList.remove("lit");
        this.followed = { road: [], turns: [] };
    }

    private startClock(): void {
        this.clock = window.setInterval(() => {
            // A resting clock keeps its second, to go on from it once the page is back.
            if (document.visibilityState === "hidden" && this.settings.flag("clock-rests-when-hidden")) {
                return;
            }
            // At its largest second, the largest the readers take, the clock stops.
            const next = this.core.nextSecond(this.elapsed);
            if (next !== this.elapsed) {
                this.elapsed = next;
                this.showTime();
                this.keep(true);
            }
        }, 1000);
    }

    private startBlink(): void {
        this.solvedBlink = window.setInterval(() => {
            this.banner.classList.toggle("lit", this.settings.flag("blinking-banner") && !this.banner.classList.contains("lit"));
        }, 1000);
    }

    // No reveal: the player has seen this board before, and takes it up at once.
    private openGame(saved: GameToOpen, name: string | null, origin: GameOrigin): void {
        this.deferredNewGame = null;
        this.endOldGame();
        this.conduct = { origin, hintTaken: false, undoneToStart: false };
        saved.held.takeUp(this.start, this.game, this.history);
        saved.held.delete();
        this.keeper.turnsChanged(0);
        this.moveCount = saved.moves;
        this.elapsed = saved.seconds;
        this.createTiles();
        this.rewriteTiles();
        this.showFrame();
        this.showMoves();
        this.showTime();
        // A game saved solved stays solved: the clock stands and the banner
        // blinks, and nobody is congratulated twice.
        if (saved.solved) {
            this.startBlink();
        } else {
            this.startClock();
        }
        this.hintAsked = false;
        if (name !== null) {
            this.announce(texts.opened(name, saved.size, this.moveCount, this.frameSentence()));
        }
        this.showLink();
        this.planFrom();
        this.keep();
    }

    private async checkSolved(): Promise<void> {
        if (!this.game.isSolved()) {
            return;
        }
        clearInterval(this.clock);
        this.clock = undefined;
        // Already blinking after an earlier solution: keep the rhythm, and
        // book the game once.
        let record = "";
        if (this.solvedBlink === undefined) {
            this.startBlink();
            record = this.book();
        }
        const sentence = record ? `${texts.solved(this.moveCount)} ${record}` : texts.solved(this.moveCount);
        this.announce(sentence);
        this.keep();
        await this.showMessage(texts.congratulation, sentence);
    }

    private runDeferredRequests(): void {
        if (this.startingGame || this.rotating) {
            return;
        }
        // A save asked for during the turn keeps the game as the turn left it.
        if (this.deferredSave) {
            this.deferredSave = false;
            this.saveFile();
        }
        const request = this.deferredNewGame;
        this.deferredNewGame = null;
        request?.();
    }

    // ---- The game as text: storage, files, links, the clipboard

    private played(): PlayedGame {
        return {
            start: this.start,
            history: this.history,
            moves: this.moveCount,
            seconds: this.elapsed,
            solved: this.solvedBlink !== undefined,
            counts: this.core.countsForRecords(this.conduct),
        };
    }

    private idOf(game: GameToOpen): string {
        const b = new this.core.Board();
        b.setFrom(game.size, game.start);
        const text = b.text();
        b.delete();
        return text;
    }

    // Written after every command and every second of the clock; a storage
    // that is full or refused loses nothing on screen, and says so once.
    private keep(tick = false): void {
        if (!this.startingGame) {
            this.keeper.keep(this.played(), tick);
        }
    }

    // A setting or a result; false when storage refused it.
    private store(key: string, value: string, refused: string): boolean {
        try {
            localStorage.setItem(key, value);
            return true;
        } catch {
            this.notice.tell(refused);
            return false;
        }
    }

    private idFromLink(): { ok: true; size: number; numbers: number[]; text: string } | { ok: false; error: string } | null {
        const raw = location.hash.slice(1);
        if (raw === "") {
            return null;
        }
        let text: string;
        try {
            text = decodeURIComponent(raw);
        } catch {
            text = raw;
        }
        const parsed = this.core.parseBoardText(text);
        if (parsed.error !== undefined) {
            return { ok: false, error: translatedReason(parsed.reason) };
        }
        if (parsed.size < MinPlayableSize || parsed.size > MaxPlayableSize) {
            return { ok: false, error: texts.unplayableSize(parsed.size) };
        }
        const b = new this.core.Board();
        b.setFrom(parsed.size, parsed.numbers);
        const canonical = b.text();
        b.delete();
        return { ok: true, size: parsed.size, numbers: parsed.numbers, text: canonical };
    }

    private showLink(): void {
        history.replaceState(null, "", `#${this.start.text()}`);
    }

    private linkChanged(): void {
        const id = this.idFromLink();
        if (id === null || (id.ok && id.text === this.start.text())) {
            return;
        }
        if (!id.ok) {
            this.notice.ofLink(texts.badIdInPlay(id.error));
            this.showLink();
            return;
        }
        this.notice.ofLink("");
        void this.startGameFrom(id.size, id.numbers, "fromId");
    }

    private async share(): Promise<void> {
        const link = location.href;
        try {
            await navigator.clipboard.writeText(link);
            this.notice.ofLink(texts.linkCopied);
        } catch {
            this.notice.ofLink(texts.linkNotCopied(link));
        }
    }

    private copy(e: ClipboardEvent): void {
        const selection = document.getSelection();
        if (this.startingGame || (selection && !selection.isCollapsed) || !e.clipboardData) {
            return;
        }
        e.preventDefault();
        e.clipboardData.setData("text/plain", this.game.picture());
        this.announce(texts.copied);
    }

    // Only a board the game can play starts a game; any other text is left
    // alone, unsaid.
    private paste(e: ClipboardEvent): void {
        if (this.startingGame || !e.clipboardData || this.modal()) {
            return;
        }
        e.preventDefault();
        const pasted = this.core.parseBoardAtEnd(e.clipboardData.getData("text/plain"));
        if (pasted.error === undefined && pasted.size >= MinPlayableSize && pasted.size <= MaxPlayableSize) {
            void this.startGameFrom(pasted.size, pasted.numbers, "pasted");
        }
    }

    private saveFile(): void {
        if (this.startingGame) {
            return;
        }
        // The turn on its way belongs to the game that is kept.
        if (this.rotating) {
            this.deferredSave = true;
            return;
        }
        const name = texts.saveName(this.start.size());
        const g = this.played();
        const text = this.core.formatPlayedGame(g.start, g.history, g.moves, g.seconds, g.solved);
        const blob = new Blob([text], { type: "application/x-quillamor" });
        const a = document.createElement("a");
        a.href = URL.createObjectURL(blob);
        a.download = name;
        a.click();
        setTimeout(() => URL.revokeObjectURL(a.href), 0);
        this.announce(texts.saved(name));
    }

    private openFile(): void {
        if (this.startingGame) {
            return;
        }
        this.fileInput.value = "";
        this.fileInput.click();
    }

    // A file is read and checked whole before anything of the running game changes.
    private async fileChosen(): Promise<void> {
        const file = this.fileInput.files?.[0];
        if (!file) {
            return;
        }
        let reason = "";
        let game: GameToOpen | null = null;
        const tooLarge = this.core.savedGameSizeProblem(file.size);
        if (tooLarge) {
            reason = translatedReason(tooLarge);
        } else {
            let text: string | null = null;
            try {
                text = await file.text();
            } catch {
                reason = texts.unreadable;
            }
            if (text !== null) {
                const read = readGame(this.core, text);
                if ("game" in read) {
                    game = read.game;
                } else {
                    reason = read.reason;
                }
            }
        }
        if (game === null) {
            await this.showMessage(texts.cannotOpen(file.name, reason));
            return;
        }
        const opened = game;
        const run = () => this.openGame(opened, file.name, "opened");
        if (this.startingGame || this.rotating) {
            this.deferredNewGame = run;
        } else {
            run();
        }
    }

    // ---- Drawing

    private createTiles(): void {
        const n = this.game.size();
        this.boardLeft = this.boardTop = 90 - 16 * (n - 3);
        this.grid.replaceChildren();
        this.tiles = [];
        for (let r = 0; r < n; ++r) {
            const row = document.createElement("div");
            row.setAttribute("role", "row");
            for (let c = 0; c < n; ++c) {
                const cell = document.createElement("div");
                cell.setAttribute("role", "gridcell");
                cell.className = "tile";
                const tile = { cell, dx: 0, dy: 0 };
                this.tiles.push(tile);
                this.placeTile(tile, r * n + c + 1);
                row.append(cell);
            }
            this.grid.append(row);
        }
        this.grid.setAttribute("aria-description", texts.boardDescription(n));
        this.grid.setAttribute("aria-rowcount", String(n));
        this.grid.setAttribute("aria-colcount", String(n));
    }

    private placeTile(tile: Tile, cellIndex: number): void {
        const n = this.game.size();
        tile.cell.style.setProperty("--x", String(this.boardLeft + ((cellIndex - 1) % n) * TilePitch + tile.dx));
        tile.cell.style.setProperty("--y", String(this.boardTop + Math.floor((cellIndex - 1) / n) * TilePitch + tile.dy));
    }

    private rewriteTiles(): void {
        const numbers = this.game.numbers();
        this.tiles.forEach((tile, k) => {
            tile.dx = tile.dy = 0;
            tile.cell.classList.remove("step-light", "step-dark");
            tile.cell.textContent = String(numbers[k]);
            this.placeTile(tile, k + 1);
        });
    }

    private placeFrameOn(turn: Turn): void {
        this.game.placeFrame(turn.row, turn.col);
        this.showFrame();
    }

    private showFrame(): void {
        this.frame.style.setProperty("--x", String(this.boardLeft - 4 + TilePitch * this.game.frameCol()));
        this.frame.style.setProperty("--y", String(this.boardTop - 4 + TilePitch * this.game.frameRow()));
        const n = this.game.size();
        const fp = this.game.framePos();
        const selected = new Set([fp, fp + 1, fp + n, fp + n + 1]);
        this.tiles.forEach((tile, k) => tile.cell.setAttribute("aria-selected", String(selected.has(k + 1))));
    }

    private showMoves(): void {
        this.moves.textContent = texts.moves(this.moveCount);
        document.body.dataset.moves = String(this.moveCount);
    }

    private showTime(): void {
        this.time.textContent = texts.time(this.elapsed);
    }

    private frameSentence(): string {
        const n = this.game.size();
        const fp = this.game.framePos();
        const numbers = [fp, fp + 1, fp + n, fp + n + 1].map((k) => this.tiles[k - 1]?.cell.textContent || texts.blank);
        return texts.frame(this.game.frameRow() + 1, this.game.frameCol() + 1, numbers.join(texts.listSeparator));
    }

    private setRotating(on: boolean): void {
        this.rotating = on;
        this.setBusy();
    }

    // For whoever waits on the page, tests among them: a set-up or a turn is on its way.
    private setBusy(): void {
        if (this.startingGame || this.rotating) {
            document.body.dataset.busy = "";
        } else {
            delete document.body.dataset.busy;
        }
    }

    // One sentence after each command, for a screen reader to speak. Orca
    // drops a sentence the same as the one before it, as the same change told
    // twice, so a repeated one (a second move at the edge, a command refused
    // twice) ends in a zero-width space, which no one hears.
    private announce(sentence: string): void {
        this.say(this.live, this.live.textContent === sentence ? `${sentence}\u200b` : sentence);
    }

    private say(element: HTMLElement, text: string): void {
        element.textContent = text;
    }

    // A dialog's close comes a task after it is closed, when another may
    // have opened meanwhile: that one keeps the focus.
    private backToBoard(): void {
        if (!this.modal()) {
            this.grid.focus();
        }
    }

    private modal(): boolean {
        return this.dialog.open || this.settingsDialog.open || this.resultsDialog.open;
    }

    // ---- Settings and best results

    // The solved game booked by the core's rules; the sentence of a new record.
    private book(): string {
        const n = this.game.size();
        const news = this.results.book(n, this.conduct, this.moveCount, this.elapsed);
        // A game that counted and improved nothing takes the last one's marks away, as in the window.
        if (this.core.countsForRecords(this.conduct)) {
            this.news = { size: news.moves || news.time ? n : 0, moves: news.moves, time: news.time };
        }
        if (news.moves && news.time) {
            return texts.newBoth(n);
        }
        return news.moves ? texts.newMoves(n) : news.time ? texts.newTime(n) : "";
    }

    private bindSettings(): void {
        const flags: [string, Flag][] = [
            ["set-animations", "animations"],
            ["set-blinking", "blinking-banner"],
            ["set-clock", "clock-rests-when-hidden"],
        ];
        for (const [id, flag] of flags) {
            const box = byId<HTMLInputElement>(id);
            box.addEventListener("change", () => {
                this.settings.setFlag(flag, box.checked);
                // A steady banner at once, not at the next second.
                if (!this.settings.flag("blinking-banner")) {
                    this.banner.classList.remove("lit");
                }
            });
        }
        const size = byId<HTMLSelectElement>("set-size");
        size.addEventListener("change", () => this.settings.setFirstGameSize(Number(size.value)));
    }

    // The settings as they stand, a default following the media query of the moment.
    private showSettings(): void {
        if (this.modal()) {
            return;
        }
        byId<HTMLInputElement>("set-animations").checked = this.settings.flag("animations");
        byId<HTMLInputElement>("set-blinking").checked = this.settings.flag("blinking-banner");
        byId<HTMLInputElement>("set-clock").checked = this.settings.flag("clock-rests-when-hidden");
        byId<HTMLSelectElement>("set-size").value = String(this.settings.firstGameSize());
        this.keysDown.clear();
        openDialog(this.settingsDialog);
    }

    private showResults(): void {
        if (this.modal()) {
            return;
        }
        const head = byId("results-head");
        head.replaceChildren(
            ...["", texts.fewestMoves, texts.setOn, texts.shortestTime, texts.setOn, texts.gamesSolved].map((text) => {
                const th = document.createElement("th");
                th.scope = "col";
                th.textContent = text;
                return th;
            }),
        );
        const body = byId("results-body");
        body.replaceChildren();
        for (let n = MinPlayableSize; n <= MaxPlayableSize; ++n) {
            const records = this.results.of(n);
            const row = document.createElement("tr");
            const th = document.createElement("th");
            th.scope = "row";
            th.textContent = texts.sizeRow(n);
            row.append(th);
            const cell = (content: string | Node) => {
                const td = document.createElement("td");
                td.append(content);
                row.append(td);
            };
            const date = (best: { date: string } | null) => {
                if (!best) {
                    return "";
                }
                const time = document.createElement("time");
                time.dateTime = best.date;
                const [y, m, d] = best.date.split("-").map(Number);
                time.textContent = new Date(y, m - 1, d).toLocaleDateString(undefined, { dateStyle: "short" });
                return time;
            };
            let moves = records.fewestMoves ? String(records.fewestMoves.value) : texts.noneYet;
            let time = records.shortestTime ? texts.seconds(records.shortestTime.value) : texts.noneYet;
            // The record the last game of this visit set.
            if (n === this.news.size && this.news.moves) {
                moves = texts.newResult(moves);
            }
            if (n === this.news.size && this.news.time) {
                time = texts.newResult(time);
            }
            cell(moves);
            cell(date(records.fewestMoves));
            cell(time);
            cell(date(records.shortestTime));
            cell(String(records.solved));
            body.append(row);
        }
        this.keysDown.clear();
        openDialog(this.resultsDialog);
    }

    // The window's message box: plain text, closed with its button or Escape.
    // A screen reader hears the sentence said, if any, with the text, first:
    // the focus's move into the box drops what was still to be spoken.
    private showMessage(text: string, said = ""): Promise<void> {
        if (this.dialogOpen) {
            return this.dialogOpen;
        }
        byId("message-text").textContent = text;
        byId("message-said").textContent = said;
        this.keysDown.clear();
        this.dialogOpen = new Promise((resolve) => {
            this.dialog.addEventListener(
                "close",
                () => {
                    this.dialogOpen = null;
                    this.backToBoard();
                    resolve();
                },
                { once: true },
            );
        });
        openDialog(this.dialog);
        byId("ok").focus();
        return this.dialogOpen;
    }
}

// The window's key codes for the keys of the game: "<" and ">" are the
// same keys as "," and "." with Shift.
function gameKeyCode(e: KeyboardEvent): number {
    switch (e.key) {
        case "Escape":
            return KeyEscape;
        case "ArrowLeft":
            return KeyLeft;
        case "ArrowUp":
            return KeyUp;
        case "ArrowRight":
            return KeyRight;
        case "ArrowDown":
            return KeyDown;
        case ",":
        case "<":
            return KeyComma;
        case ".":
        case ">":
            return KeyPeriod;
        case "h":
        case "H":
            return KeyH;
        default:
            return 0;
    }
}

// The catalogues' tables the build made, by their languages' names
// ("pt_BR").
declare const TEXTS: Record<string, string>;

// The texts of the first of the browser's languages with a catalogue;
// with none, the source texts (and English's plural forms). A table that
// does not load leaves the source texts too: the game plays on in English.
// The table's file name, for the service worker to keep.
async function loadTexts(): Promise<string> {
    const language = chooseLanguage(navigator.languages ?? [navigator.language], Object.keys(TEXTS)) ?? "en";
    let loaded = "en";
    try {
        const response = await fetch(TEXTS[language]!);
        if (response.ok) {
            useCatalogue((await response.json()) as Catalogue, language);
            loaded = language;
        }
    } catch {
        // The source texts stay.
    }
    document.documentElement.lang = loaded.replace("_", "-");
    return TEXTS[loaded]!;
}

async function main(): Promise<void> {
    if ("serviceWorker" in navigator) {
        // A new version that takes over while an old one runs would answer
        // the old page's later requests with its own files; the page loads
        // again instead, whole from the new version, and takes up the game
        // it keeps. The first visit's worker takes over a page that had none.
        if (navigator.serviceWorker.controller) {
            navigator.serviceWorker.addEventListener("controllerchange", () => location.reload());
        }
    }
    const [core, textsFile] = await Promise.all([loadCore(compiledCore()), loadTexts()]);
    await new Game(core).begin();
    document.body.dataset.ready = "";
    performance.mark("quillamor-playable");
    // The offline copy once the first frame is drawn: by then the page has
    // every file it needs, and the service worker keeps those very copies
    // from the browser's cache rather than fetching them again.
    if ("serviceWorker" in navigator) {
        await firstFrameDrawn();
        navigator.serviceWorker.register("./sw.js").catch(() => undefined);
        void navigator.serviceWorker.ready.then((registration) => registration.active?.postMessage({ texts: textsFile }));
    }
}

void main();

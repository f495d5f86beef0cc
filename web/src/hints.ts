// The hints: the solver's worker, the look-ahead workers, the plans they
// send back and the one being followed. A plan is asked for as soon as a
// board is known, so that a hint is usually waiting when the player asks.
// The worker works out a game's par too, from its start, while it is played.
import { Board, Core, Turn } from "./core.js";
import { SolverWorker } from "./solverworker.js";

interface Plan {
    road: string[]; // the boards along it, each before its turn
    turns: Turn[];
}

interface Slot {
    worker: SolverWorker;
    key: string | null; // the board it is planning
}

// A board as its ID names it: numbers, orientations and kind, not the frame.
function boardKey(board: Board): string {
    return board.text();
}

export class Hints {
    // Off until the page is up: the first game's set-up plans nothing.
    private ahead = false;
    // A hint was asked for before its plan came: it plays on arrival.
    private asked = false;
    private worker: SolverWorker | null = null;
    private pending: string | null = null;
    private readonly slots: Slot[] = [];
    private readonly plans = new Map<string, Turn[]>();
    private followed: Plan = { road: [], turns: [] };
    // The par of each start asked for, by its ID, and the game's own once
    // asked for: the start stands for the whole game.
    private readonly pars = new Map<string, Promise<number | null>>();
    private gamePar: Promise<number | null> | null = null;

    // BOARD is the game's, as it stands; SETTINGUP says when it is no board
    // to plan; ARRIVED is told when a hint asked for can now be given.
    constructor(
        private readonly core: Core,
        private readonly board: Board,
        private readonly settingUp: () => boolean,
        private readonly arrived: () => void,
    ) {}

    // The page is up: plans from now on, the first board's at once.
    start(): void {
        this.ahead = true;
        this.plan();
    }

    // A new board: a hint asked for on the last one is no longer owed.
    moved(): void {
        this.asked = false;
    }

    // A new game: the old one's road leads nowhere.
    newGame(): void {
        this.followed = { road: [], turns: [] };
        this.gamePar = null;
    }

    // The next turn of a solution from the board as it stands; with no plan
    // yet, one is asked for and the hint is owed until it comes.
    next(): Turn | null {
        const turn = this.nextTurn();
        if (!turn) {
            this.asked = true;
            this.planFrom(true);
        }
        return turn;
    }

    // Whether the solution worked out from the board as it stands, which is
    // not in order, has no turns: the solver found no way within its
    // budget. The hint owed is then given up.
    foundNoWay(): boolean {
        const turns = this.plans.get(boardKey(this.board));
        const none = turns !== undefined && turns.length === 0 && !this.board.isSolved();
        if (none) {
            this.asked = false;
        }
        return none;
    }

    // The par of the game that began on START, for a kind beside the square
    // games: asked for as the game begins, known by the time it is solved.
    par(start: Board): Promise<number | null> {
        this.gamePar ??= this.parOf(start);
        return this.gamePar;
    }

    private parOf(start: Board): Promise<number | null> {
        if (start.kind().classic) {
            return Promise.resolve(null);
        }
        const key = boardKey(start);
        let par = this.pars.get(key);
        if (!par) {
            this.worker ??= this.newWorker();
            par = this.worker.par(key);
            this.pars.clear();
            this.pars.set(key, par);
        }
        return par;
    }

    private newWorker(): SolverWorker {
        return new SolverWorker((key, turns) => this.planned(key, turns));
    }

    // The next hint is worked out while the player thinks.
    plan(): void {
        this.planFrom(false);
    }

    private nextTurn(): Turn | null {
        const key = boardKey(this.board);
        const along = this.followed.road.indexOf(key);
        if (along >= 0) {
            return this.followed.turns[along] ?? null;
        }
        const turns = this.plans.get(key);
        if (!turns || turns.length === 0) {
            return null;
        }
        const walker = new this.core.Board();
        walker.setFromText(key);
        const road: string[] = [];
        for (const t of turns) {
            road.push(boardKey(walker));
            walker.applyTurn(t);
        }
        walker.delete();
        this.followed = { road, turns };
        return turns[0];
    }

    private planFrom(asked: boolean): void {
        if ((!this.ahead && !asked) || this.settingUp() || this.board.isSolved()) {
            return;
        }
        const key = boardKey(this.board);
        if (!this.known(key) && !this.onTheWay(key)) {
            this.worker ??= this.newWorker();
            this.pending = key;
            this.worker.plan(key);
        }
        this.lookAhead();
        this.showPlanning();
    }

    // For whoever waits on the page, tests among them: a solver is at work.
    private showPlanning(): void {
        if (this.pending !== null || this.slots.some((a) => a.key !== null)) {
            document.body.dataset.planning = "";
        } else {
            delete document.body.dataset.planning;
        }
    }

    private known(key: string): boolean {
        return this.plans.has(key) || this.followed.road.includes(key);
    }

    private onTheWay(key: string): boolean {
        return this.pending === key || this.slots.some((a) => a.key === key);
    }

    // A 4 x 4 plan can take the WebAssembly solver longer than a turn's
    // animation, so once the board's own plan is known, workers of their own
    // plan the boards one turn away, nearest the frame first: a hint asked
    // the moment the player's next turn comes to rest finds its plan waiting.
    // A core is left to the page.
    private lookAhead(): void {
        if (!this.ahead || this.settingUp() || this.pending !== null || this.board.size() !== 4 || !this.board.kind().classic || this.board.isSolved()) {
            return;
        }
        const workers = Math.min(3, Math.max(1, (navigator.hardwareConcurrency || 2) - 1));
        if (this.slots.length === workers && this.slots.every((a) => a.key !== null)) {
            return;
        }
        const waiting = this.boardsOneTurnAway().filter((key) => !this.known(key) && !this.onTheWay(key));
        while (this.slots.length < Math.min(workers, waiting.length)) {
            const slot = { key: null } as Slot;
            slot.worker = new SolverWorker((key, turns) => {
                slot.key = null;
                this.planned(key, turns);
            });
            this.slots.push(slot);
        }
        for (const slot of this.slots) {
            const next = slot.key === null ? waiting.shift() : undefined;
            if (next !== undefined) {
                slot.key = next;
                slot.worker.plan(next);
            }
        }
    }

    private boardsOneTurnAway(): string[] {
        const n = this.board.size();
        const row = this.board.frameRow();
        const col = this.board.frameCol();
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
            walker.copyFrom(this.board);
            walker.applyTurn(t);
            return boardKey(walker);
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
        if (this.pending === null && !this.known(boardKey(this.board))) {
            this.plan();
        }
        if (this.asked && key === boardKey(this.board)) {
            this.arrived();
        }
        this.lookAhead();
        this.showPlanning();
    }
}

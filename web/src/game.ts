// The game's flow over the core, the page's counterpart of the window's
// handlers: which command may run now (one table, for set-ups, turns and
// open boxes), each command's work, and one step after every command that
// changes the game: the board drawn, the game kept, the next hint planned
// and a request put off during a turn or a set-up run. Set-ups with their
// reveal and tour, turns with their animation, the clock and the solved
// game are here; the game's data is Play's, the drawing the view's.
import { Core, GameOrigin, KeyComma, KeyPeriod, ofButtonSize } from "./core.js";
import type { Dialogs } from "./dialogs.js";
import { chooseFile, download, idOf, linked, pastedBoard, readFile, shareLink, showLink } from "./gamefiles.js";
import { Hints } from "./hints.js";
import { Request, Rules, TurnKind } from "./commands.js";
import { Play } from "./play.js";
import type { BestResults, Settings } from "./settings.js";
import type { GameKeeper, GameToOpen } from "./keep.js";
import { texts, translatedReason } from "./texts.js";
import { TilePitch, TileSize, View } from "./view.js";

export class Game {
    private readonly play: Play;
    private readonly hints: Hints;
    // A set-up (the reveal and the tour) or a turn's animation is on its way.
    private settingUp = false;
    private rotating = false;
    // The page is up: from now on set-ups and turns are animated.
    private shown = false;
    // Put off until the set-up or the turn is over: a save, and the newest new game.
    private saveAfter = false;
    private after: Request | null = null;
    private clock: number | undefined;

    constructor(
        private readonly core: Core,
        private readonly view: View,
        private readonly dialogs: Dialogs,
        private readonly keeper: GameKeeper,
        private readonly settings: Settings,
        private readonly results: BestResults,
    ) {
        this.play = new Play(core);
        this.hints = new Hints(core, this.play.board, () => this.settingUp, () => void this.run({ kind: "hint" }));
    }

    // The first game is set up at once, before the page shows: a link's,
    // the one kept from the last visit, or a new one of the chosen size.
    async begin(): Promise<void> {
        this.view.label();
        this.dialogs.label();
        const { kept, notes } = this.keeper.takeUp();
        notes.forEach((note) => this.view.notice.tell(note));
        const link = linked(this.core, kept && idOf(kept.game));
        if (kept && link === null) {
            await this.request({ kind: "openGame", game: kept.game, name: null, origin: kept.counts ? "shuffled" : "opened" });
        } else if (link && "text" in link) {
            await this.request({ kind: "board", text: link.text, origin: "fromId" });
        } else {
            if (link) {
                this.view.notice.ofLink(texts.badId(link.bad));
            }
            await this.request({ kind: "size", n: this.settings.firstGameSize(), shuffled: true });
        }
        this.shown = true;
        // The page is up: the solver's worker starts on the first board's
        // plan now, not on the first turn, which a hint may follow at once.
        this.hints.start();
        this.view.focusBoard();
    }

    // Every command comes through here: true if it was taken (run or put
    // off), for the browser's own meaning of its event to be held back.
    run(c: Request): boolean {
        const rule = Rules[c.kind];
        const meet = this.settingUp ? rule.setUp : this.rotating ? rule.turn : "run";
        if (meet === "drop" || (rule.box === "drop" && this.dialogs.open())) {
            return false;
        }
        if (meet === "wait") {
            if (c.kind === "save") {
                this.saveAfter = true;
            } else {
                this.after = c;
            }
        } else {
            void this.request(c);
        }
        return true;
    }

    // The request's work, then the step if it may have changed the game.
    private request(c: Request): Promise<void> | void {
        const done = this.perform(c);
        if (!Rules[c.kind].changes) {
            return done;
        }
        if (done) {
            return done.then(() => this.step());
        }
        this.step();
    }

    // After every command that may change the game, once it is at rest.
    private step(): void {
        if (this.settingUp || this.rotating) {
            return;
        }
        this.view.draw(this.play.board, this.play.moves, this.play.seconds);
        this.keep();
        this.hints.plan();
        // Behind the plan: the par is wanted only once the game is solved.
        void this.hints.par(this.play.start);
        // A save asked for during the turn keeps the game as the turn left it.
        if (this.saveAfter) {
            this.saveAfter = false;
            this.save();
        }
        const after = this.after;
        this.after = null;
        if (after) {
            void this.request(after);
        }
    }

    private perform(c: Request): Promise<void> | void {
        const board = this.play.board;
        switch (c.kind) {
            case "size":
                return this.setUp(c.n, c.shuffled ? "shuffled" : "ordered", null);
            case "variant":
                return this.setUp(c.id, "shuffled", null);
            case "board":
                return this.setUp(null, c.origin, c.text);
            case "openGame":
                return this.openGame(c.game, c.name, c.origin);
            case "undo":
                return this.refused(this.play.history.canUndo(), texts.nothingToUndo) ? undefined : this.replay(this.play.undo(), TurnKind.Undo);
            case "redo":
                return this.refused(this.play.history.canRedo(), texts.nothingToRedo) ? undefined : this.replay(this.play.redo(), TurnKind.Redo);
            case "hint": {
                // The next turn of a solution, played as the player's own.
                // Should its plan still be on the way, it plays on arrival,
                // unless the board has changed or the page is busy by then.
                // Refused before it marks the game as helped.
                if (this.refused(!board.isSolved(), texts.alreadySolved) || this.historyFull()) {
                    return;
                }
                if (this.hints.foundNoWay()) {
                    return void this.dialogs.showMessage(texts.noWayFound);
                }
                const turn = this.hints.next();
                return turn ? this.replay(this.play.frameOn(turn), TurnKind.Hint) : undefined;
            }
            case "startOver":
                // Back to where play began at once; the clock keeps counting the game.
                if (!this.refused(this.play.history.canUndo(), texts.nothingToUndo)) {
                    this.play.startOver();
                    this.view.announce(texts.startOver(this.view.frameSentence(board)));
                    this.hints.moved();
                }
                return;
            case "forwardToEnd":
                return this.refused(this.play.history.canRedo(), texts.nothingToRedo) ? undefined : this.forwardToEnd();
            case "frame":
                board.applyKey(c.key);
                this.view.announce(this.view.frameSentence(board));
                return;
            case "turn":
                return this.turn(c.key, TurnKind.Player);
            case "press": {
                // A click or a tap turns the block whose centre lies nearest,
                // as the arrow keys and the turn keys would.
                const [x, y] = this.view.windowPoint(c.x, c.y);
                const turn = this.core.turnOnBoard(board, this.view.left, this.view.top, TilePitch, TileSize, x, y, c.cw);
                if (!turn) {
                    return;
                }
                board.placeFrame(turn.row, turn.col);
                return this.replay(c.cw ? KeyPeriod : KeyComma, TurnKind.Player);
            }
            case "info":
                return void this.dialogs.showMessage(texts.information_text);
            case "share":
                return shareLink().then((line) => this.view.notice.ofLink(line));
            case "save":
                return this.save();
            case "open":
                return chooseFile();
            case "file":
                return this.fileChosen(c.file);
            case "link":
                return this.linkChanged();
            case "copy":
                c.clipboard.setData("text/plain", board.picture());
                this.view.announce(texts.copied);
                return;
            case "paste": {
                // Only a board the game can play starts a game; any other
                // text is left alone, unsaid.
                const pasted = pastedBoard(this.core, c.text);
                if (pasted) {
                    this.run({ kind: "board", text: pasted, origin: "pasted" });
                }
                return;
            }
            case "settings":
                return this.dialogs.showSettings();
            case "results":
                return this.dialogs.showResults();
            case "otherGames":
                return this.dialogs.showOtherGames((id) => this.run({ kind: "variant", id }));
        }
    }

    // A command that cannot act says why (the table has let it through: no
    // set-up, turn or box is in the way); true if it is refused.
    private refused(canAct: boolean, why: string): boolean {
        if (!canAct) {
            this.view.announce(why);
        }
        return !canAct;
    }

    // ---- Turns

    // A turn by KEY with the frame already on its block, the frame shown there first.
    private replay(key: number | null, kind: TurnKind): Promise<void> | void {
        if (key === null) {
            return;
        }
        this.view.showFrame(this.play.board);
        return this.turn(key, kind);
    }

    // Every turn takes this road, whoever makes it: the rotation, the
    // count, the animation and the solved check.
    private async turn(key: number, kind: TurnKind): Promise<void> {
        const board = this.play.board;
        const made = kind === TurnKind.Player || kind === TurnKind.Hint;
        // Checked at once: a turn made with no animation is on the board within its key's own task.
        if (made && this.historyFull()) {
            return;
        }
        this.play.turn(key, kind);
        if (made) {
            this.keeper.turnsChanged(this.play.history.played() - 1);
        }
        // The turn counts the moment it is made: a reload during its
        // animation takes it up.
        if (kind !== TurnKind.Internal) {
            this.keep();
        }
        this.hints.moved();
        // The board after the turn is known before its animation, which gives
        // the solver a head start on the hint a player may ask for next.
        if (kind !== TurnKind.Internal) {
            this.view.showMoves(this.play.moves);
            this.hints.plan();
        }
        this.setRotating(true);
        await this.rotate(key);
        if (kind !== TurnKind.Internal && !board.isSolved()) {
            this.view.announceTurn(board, kind, key === KeyPeriod);
        }
        await this.checkSolved();
    }

    // A turn the history cannot hold is not made, as no saved game could keep it: said, and true.
    private historyFull(): boolean {
        if (this.play.history.canRecord()) {
            return false;
        }
        void this.dialogs.showMessage(texts.turnNotMade(translatedReason(this.core.fullHistoryReason())));
        return true;
    }

    // Without animation the turn is over within its own event: a key that
    // follows in the same task finds the game at rest.
    private async rotate(key: number): Promise<void> {
        if (this.animated()) {
            await this.view.animate(this.play.board, key);
        }
        this.view.showNumbers(this.play.board.numbers(), this.play.board.facings());
        this.setRotating(false);
    }

    // Every taken-back turn made again at once, and one solved check for all.
    private async forwardToEnd(): Promise<void> {
        const board = this.play.board;
        this.play.forwardToEnd();
        // Drawn before a congratulation comes over it.
        this.view.draw(board, this.play.moves, this.play.seconds);
        if (!board.isSolved()) {
            this.view.announce(texts.forwardToEnd(this.play.moves, this.view.frameSentence(board)));
        }
        this.hints.moved();
        await this.checkSolved();
    }

    private setRotating(on: boolean): void {
        this.rotating = on;
        this.showBusy();
    }

    // For whoever waits on the page, tests among them: a set-up or a turn is on its way.
    private showBusy(): void {
        this.view.busy(this.settingUp || this.rotating);
    }

    // ---- Games

    // A new game of size n (a number) or of the kind a parameter text
    // names: a board given whole as TEXT (an ID) shows as a new game's
    // does, and no tour turns it; with none, a shuffled board is revealed
    // (and, on the window's own sizes, toured), and an ordered one shows
    // its numbers with its first turn.
    private async setUp(kindOf: number | string | null, origin: GameOrigin, text: string | null): Promise<void> {
        const board = this.play.board;
        this.settingUp = true;
        this.showBusy();
        this.after = null;
        this.endOldGame();
        this.play.reset(kindOf, origin, text);
        const kind = board.kind();
        const n = kind.width;
        this.keeper.turnsChanged(0);
        this.view.newBoard(kind);
        this.view.showMoves(0);
        this.view.showTime(0);
        this.view.showFrame(board);
        this.view.unhideFrame();
        if (text) {
            await this.view.reveal(board.numbers(), board.facings(), this.animated());
        } else if (origin === "shuffled" && ofButtonSize(kind)) {
            const list = this.core.shuffle(n, Date.now() % 86400000);
            board.load(list);
            await this.view.reveal(list, [], this.animated());
            for (const key of this.core.tour(n)) {
                if (key === KeyComma || key === KeyPeriod) {
                    await this.turn(key, TurnKind.Internal);
                } else {
                    board.applyKey(key);
                    this.view.showFrame(board);
                }
            }
        } else if (origin === "shuffled") {
            board.setFromText(this.core.shuffleKind(kind.id, Date.now() % 86400000));
            await this.view.reveal(board.numbers(), board.facings(), this.animated());
        }
        this.play.begin();
        this.settingUp = false;
        this.showBusy();
        this.hints.moved();
        this.startClock();
        this.view.announce(this.newGameSentence());
        showLink(this.play.start);
    }

    private newGameSentence(): string {
        const board = this.play.board;
        const kind = board.kind();
        const frame = this.view.frameSentence(board);
        return kind.classic ? texts.newGame(kind.width, frame) : texts.newKindGame(texts.kindName(kind), frame);
    }

    // Set-ups and turns are animated once the page is up, as the setting says.
    private animated(): boolean {
        return this.shown && this.settings.flag("animations");
    }

    private endOldGame(): void {
        this.stopClock();
        this.view.stopBlink();
        this.hints.newGame();
    }

    private startClock(): void {
        this.clock = window.setInterval(() => {
            // A resting clock keeps its second, to go on from it once the page is back.
            if (document.visibilityState === "hidden" && this.settings.flag("clock-rests-when-hidden")) {
                return;
            }
            // At its largest second, the largest the readers take, the clock stops.
            const next = this.core.nextSecond(this.play.seconds);
            if (next !== this.play.seconds) {
                this.play.seconds = next;
                this.view.showTime(next);
                this.keep(true);
            }
        }, 1000);
    }

    private stopClock(): void {
        clearInterval(this.clock);
        this.clock = undefined;
    }

    // No reveal: the player has seen this board before, and takes it up at once.
    private openGame(saved: GameToOpen, name: string | null, origin: GameOrigin): void {
        this.after = null;
        this.endOldGame();
        this.play.open(saved, origin);
        this.keeper.turnsChanged(0);
        const kind = this.play.board.kind();
        this.view.newBoard(kind);
        // A game taken up at start-up comes before any set-up has shown the frame.
        this.view.unhideFrame();
        this.view.showNumbers(this.play.board.numbers(), this.play.board.facings());
        // A game saved solved stays solved: the clock stands and the banner
        // blinks, and nobody is congratulated twice.
        if (saved.solved) {
            this.view.startBlink(() => this.settings.flag("blinking-banner"));
        } else {
            this.startClock();
        }
        this.hints.moved();
        if (name !== null) {
            const frame = this.view.frameSentence(this.play.board);
            this.view.announce(
                kind.classic ? texts.opened(name, saved.size, this.play.moves, frame) : texts.openedKind(name, texts.kindName(kind), this.play.moves, frame),
            );
        }
        showLink(this.play.start);
    }

    private async checkSolved(): Promise<void> {
        if (!this.play.board.isSolved()) {
            return;
        }
        this.stopClock();
        // Already blinking after an earlier solution: keep the rhythm, and
        // book the game once.
        const kind = this.play.board.kind();
        let news = { moves: false, time: false };
        // The par of another kind, asked for as the game began, is most often
        // known by now; until it comes the board takes no command, as
        // during a turn. A square game has none.
        let par: number | null = null;
        if (!kind.classic) {
            this.setRotating(true);
            par = await this.hints.par(this.play.start);
            this.setRotating(false);
        }
        if (!this.play.solved) {
            this.play.solved = true;
            this.view.startBlink(() => this.settings.flag("blinking-banner"));
            news = this.results.book(kind, this.play.conduct, this.play.moves, this.play.seconds, par);
        }
        const sentence = this.view.announceSolved(kind, this.play.moves, news, par);
        this.keep();
        await this.dialogs.showMessage(texts.congratulation, sentence);
    }

    // ---- The game as text

    // Written after every command and every second of the clock; a storage
    // that is full or refused loses nothing on screen, and says so once.
    private keep(tick = false): void {
        if (!this.settingUp) {
            this.keeper.keep(this.play.played(), tick);
        }
    }

    private save(): void {
        const g = this.play.played();
        const kind = g.start.kind();
        const name = kind.classic ? texts.saveName(kind.width) : texts.kindSaveName(kind.id);
        download(name, this.core.formatPlayedGame(g.start, g.history, g.moves, g.seconds, g.solved));
        this.view.announce(texts.saved(name));
    }

    // A file is read and checked whole before anything of the running game changes.
    private async fileChosen(file: File): Promise<void> {
        const read = await readFile(this.core, file);
        if ("reason" in read) {
            await this.dialogs.showMessage(texts.cannotOpen(file.name, read.reason));
            return;
        }
        this.run({ kind: "openGame", game: read.game, name: file.name, origin: "opened" });
    }

    private linkChanged(): void {
        const link = linked(this.core, this.play.start.text());
        if (link && "bad" in link) {
            this.view.notice.ofLink(texts.badIdInPlay(link.bad));
            showLink(this.play.start);
        } else if (link) {
            this.view.notice.ofLink("");
            this.run({ kind: "board", text: link.text, origin: "fromId" });
        }
    }
}

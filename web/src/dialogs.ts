// The page's boxes: the message (the window's message box), the settings,
// the best results and the other games, each a modal dialog, with their names in the
// player's language. Keys pressed in an open box stay in it; once a box
// closes, the page gets the keys back through the callback it gives.
//
// The boxes are modal to the player, yet shown with show() and not
// showModal(). showModal() takes the rest of the page out of the
// accessibility tree in the moment the focus moves into the dialog, and
// Orca, whose place in the page is the element that had the focus (the
// board after any move of the selection, a button once pressed), finds
// that place gone and follows the focus into the dialog without a word.
// Shown this way the page stays in the tree, the dialog says it is modal
// (aria-modal), and Orca speaks its role, name and text, then the control
// with the focus. The page keeps it modal itself: a backdrop takes the
// clicks outside, Tab goes round inside the dialog, and Escape closes it.
import { Core, Kind, MaxPlayableSize, MinPlayableSize } from "./core.js";
import { CustomGame } from "./customgame.js";
import { BestResults, Flag, Settings, kindOfKey } from "./settings.js";
import { texts } from "./texts.js";
import { byId } from "./view.js";

const backdrop = byId<HTMLElement>("backdrop");

// The backdrop goes with the last open dialog.
function hideBackdrop(): void {
    backdrop.hidden = document.querySelector("dialog[open]") === null;
}

function openDialog(dialog: HTMLDialogElement): void {
    backdrop.hidden = false;
    dialog.show();
}

// The keys a modal dialog has of itself, and the backdrop gone with the
// last dialog.
function keepModal(dialog: HTMLDialogElement): void {
    dialog.addEventListener("keydown", (e) => {
        if (!dialog.open) {
            return;
        }
        if (e.key === "Escape") {
            e.preventDefault();
            dialog.close();
            // At once, not with the close event a task later: a click that
            // follows at once is the board's, not the backdrop's.
            hideBackdrop();
        } else if (e.key === "Tab") {
            const stops = [...dialog.querySelectorAll<HTMLElement>("button, input, select, textarea, a[href], [tabindex]")].filter(
                (element) => element.tabIndex >= 0 && !element.matches(":disabled") && element.getClientRects().length > 0,
            );
            const edge = e.shiftKey ? stops[0] : stops[stops.length - 1];
            if (edge === undefined || document.activeElement === edge) {
                e.preventDefault();
                (e.shiftKey ? stops[stops.length - 1] : stops[0])?.focus();
            }
        }
    });
    dialog.addEventListener("close", hideBackdrop);
}

const Flags: [string, Flag][] = [
    ["set-animations", "animations"],
    ["set-blinking", "blinking-banner"],
    ["set-clock", "clock-rests-when-hidden"],
];

// What the page does as a box opens and closes, and as a setting changes.
export interface Callbacks {
    opening(): void;
    closed(): void;
    setting(): void;
}

export class Dialogs {
    private messageOpen: Promise<void> | null = null;
    private readonly message = byId<HTMLDialogElement>("message");
    private readonly settingsBox = byId<HTMLDialogElement>("settings");
    private readonly resultsBox = byId<HTMLDialogElement>("results");
    private readonly gamesBox = byId<HTMLDialogElement>("new-game");
    private readonly custom = new CustomGame();
    // Where the dialog of other games sends the kind chosen.
    private chosen: (id: string) => void = () => {};

    constructor(
        private readonly core: Core,
        private readonly settings: Settings,
        private readonly results: BestResults,
        private readonly on: Callbacks,
    ) {
        for (const dialog of [this.message, this.settingsBox, this.resultsBox, this.gamesBox]) {
            keepModal(dialog);
            // Only while open: a dialog just closed can keep the focus until the
            // next frame, and the game's next key must reach the game.
            dialog.addEventListener("keydown", (e) => {
                if (dialog.open) {
                    e.stopPropagation();
                }
            });
        }
        for (const dialog of [this.settingsBox, this.resultsBox, this.gamesBox]) {
            dialog.addEventListener("close", () => this.backToBoard());
        }
        for (const [id, flag] of Flags) {
            const box = byId<HTMLInputElement>(id);
            box.addEventListener("change", () => {
                this.settings.setFlag(flag, box.checked);
                this.on.setting();
            });
        }
        byId("start-custom").addEventListener("click", () => {
            const id = this.custom.id();
            if (this.core.parseKind(id).error === undefined) {
                this.settings.setCustomGame(id);
                this.choose(id);
            }
        });
        const size = byId<HTMLSelectElement>("set-size");
        size.addEventListener("change", () => this.settings.setFirstGameSize(Number(size.value)));
    }

    label(): void {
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
        byId("message-title").textContent = texts.title;
        byId("settings-title").textContent = texts.settings;
        byId("results-title").textContent = texts.bestResults;
        byId("new-game-title").textContent = texts.newGameTitle;
        byId("presets-heading").textContent = texts.presetsHeading;
        byId("custom-heading").textContent = texts.customHeading;
        byId("label-width").textContent = texts.width;
        byId("label-height").textContent = texts.height;
        byId("label-block").textContent = texts.block;
        byId("label-orientable").textContent = texts.orientableTiles;
        byId("label-rows").textContent = texts.rowsOnly;
        byId("label-limited").textContent = texts.limitedShuffle;
        byId("start-custom").textContent = texts.start;
        byId("ok").textContent = texts.ok;
    }

    // Whether a box is open, and so the game's keys and clicks wait.
    open(): boolean {
        return this.message.open || this.settingsBox.open || this.resultsBox.open || this.gamesBox.open;
    }

    // A dialog's close comes a task after it is closed, when another may
    // have opened meanwhile: that one keeps the focus.
    private backToBoard(): void {
        if (!this.open()) {
            this.on.closed();
        }
    }

    // The window's message box: plain text, closed with its button or
    // Escape. Asked again while it is open, it stays as it is. A screen
    // reader hears the sentence SAID, if any, with the text, first: the
    // focus's move into the box drops what was still to be spoken.
    showMessage(text: string, said = ""): Promise<void> {
        if (this.messageOpen) {
            return this.messageOpen;
        }
        byId("message-text").textContent = text;
        byId("message-said").textContent = said;
        this.on.opening();
        this.messageOpen = new Promise((resolve) => {
            this.message.addEventListener(
                "close",
                () => {
                    this.messageOpen = null;
                    this.backToBoard();
                    resolve();
                },
                { once: true },
            );
        });
        openDialog(this.message);
        byId("ok").focus();
        return this.messageOpen;
    }

    // The settings as they stand, a default following the media query of the moment.
    showSettings(): void {
        for (const [id, flag] of Flags) {
            byId<HTMLInputElement>(id).checked = this.settings.flag(flag);
        }
        byId<HTMLSelectElement>("set-size").value = String(this.settings.firstGameSize());
        this.on.opening();
        openDialog(this.settingsBox);
    }

    // The records the last game of this visit set are marked.
    showResults(): void {
        const news = this.results.news;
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
        const rows: [string, string][] = [];
        for (let n = MinPlayableSize; n <= MaxPlayableSize; ++n) {
            rows.push([`size-${n}`, texts.sizeRow(n)]);
        }
        for (const key of this.results.otherKinds()) {
            const kind = this.core.parseKind(kindOfKey(key) ?? "");
            if (kind.error === undefined) {
                rows.push([key, kind.classic ? texts.sizeRow(kind.width) : texts.kindName(kind)]);
            }
        }
        for (const [key, name] of rows) {
            const records = this.results.of(key);
            const row = document.createElement("tr");
            const th = document.createElement("th");
            th.scope = "row";
            th.textContent = name;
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
            const par = records.fewestMoves ? this.results.parOf(key) : null;
            if (par !== null && kindOfKey(key) !== null) {
                moves = texts.withPar(moves, par);
            }
            if (key === news.key && news.moves) {
                moves = texts.newResult(moves);
            }
            if (key === news.key && news.time) {
                time = texts.newResult(time);
            }
            cell(moves);
            cell(date(records.fewestMoves));
            cell(time);
            cell(date(records.shortestTime));
            cell(String(records.solved));
            body.append(row);
        }
        this.on.opening();
        openDialog(this.resultsBox);
    }

    // The presets and the custom game: CHOSEN is told the kind to start.
    showOtherGames(chosen: (id: string) => void): void {
        this.chosen = chosen;
        const presets = byId("presets");
        presets.replaceChildren(
            ...this.core.presets().map((kind) => {
                const button = document.createElement("button");
                button.type = "button";
                button.textContent = kind.id;
                button.setAttribute("aria-label", texts.kindName(kind));
                button.title = texts.kindName(kind);
                button.addEventListener("click", () => this.choose(kind.id));
                return button;
            }),
        );
        const last = this.settings.customGame();
        const kind = last === null ? null : this.core.parseKind(last);
        this.custom.show(kind && kind.error === undefined ? (kind as Kind) : null);
        this.on.opening();
        openDialog(this.gamesBox);
        (presets.firstElementChild as HTMLElement | null)?.focus();
    }

    private choose(id: string): void {
        this.gamesBox.close();
        this.chosen(id);
    }
}

// The page's boxes: the message (the window's message box), the settings
// and the best results, each a modal dialog, with their names in the
// player's language. Keys pressed in an open box stay in it; once a box
// closes, the page gets the keys back through the callback it gives.
import { MaxPlayableSize, MinPlayableSize } from "./core.js";
import { BestResults, Flag, Settings } from "./settings.js";
import { texts } from "./texts.js";
import { byId } from "./view.js";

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

    constructor(
        private readonly settings: Settings,
        private readonly results: BestResults,
        private readonly on: Callbacks,
    ) {
        for (const dialog of [this.message, this.settingsBox, this.resultsBox]) {
            // Only while open: a dialog just closed can keep the focus until the
            // next frame, and the game's next key must reach the game.
            dialog.addEventListener("keydown", (e) => {
                if (dialog.open) {
                    e.stopPropagation();
                }
            });
        }
        for (const dialog of [this.settingsBox, this.resultsBox]) {
            dialog.addEventListener("close", () => this.on.closed());
        }
        for (const [id, flag] of Flags) {
            const box = byId<HTMLInputElement>(id);
            box.addEventListener("change", () => {
                this.settings.setFlag(flag, box.checked);
                this.on.setting();
            });
        }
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
        byId("ok").textContent = texts.ok;
    }

    // Whether a box is open, and so the game's keys and clicks wait.
    open(): boolean {
        return this.message.open || this.settingsBox.open || this.resultsBox.open;
    }

    // The window's message box: plain text, closed with its button or
    // Escape. Asked again while it is open, it stays as it is.
    showMessage(text: string): Promise<void> {
        if (this.messageOpen) {
            return this.messageOpen;
        }
        byId("message-text").textContent = text;
        this.on.opening();
        this.messageOpen = new Promise((resolve) => {
            this.message.addEventListener(
                "close",
                () => {
                    this.messageOpen = null;
                    this.on.closed();
                    resolve();
                },
                { once: true },
            );
        });
        this.message.showModal();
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
        this.settingsBox.showModal();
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
            if (n === news.size && news.moves) {
                moves = texts.newResult(moves);
            }
            if (n === news.size && news.time) {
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
        this.resultsBox.showModal();
    }
}

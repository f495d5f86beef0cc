// The player's input: keys, clicks, taps and long presses, the buttons,
// the clipboard's events, a file chosen and the address edited, each
// turned into one of the game's commands. It decides nothing: what a
// command does, and whether it may now, is the game's.
import { KeyComma, KeyDown, KeyEscape, KeyH, KeyLeft, KeyPeriod, KeyRight, KeyUp } from "./core.js";
import type { Command } from "./commands.js";
import { byId } from "./view.js";

const LongPressMs = 500;

// RUN is the game's: it answers whether it took the command, so that the
// browser's own meaning of its event is held back. While BOXOPEN says so,
// keys are the box's.
export class Input {
    private readonly keysDown = new Set<string>();

    constructor(
        private readonly run: (command: Command) => boolean,
        private readonly boxOpen: () => boolean,
    ) {
        const sizes: [string, number][] = [["easy", 3], ["normal", 4], ["hard", 5]];
        for (const [id, n] of sizes) {
            this.click(id, { kind: "size", n, shuffled: true });
        }
        this.click("info", { kind: "info" });
        this.click("undo", { kind: "undo" });
        this.click("redo", { kind: "redo" });
        this.click("hint", { kind: "hint" });
        this.click("share", { kind: "share" });
        this.click("save", { kind: "save" });
        this.click("open", { kind: "open" });
        this.click("show-settings", { kind: "settings" });
        this.click("show-results", { kind: "results" });
        this.click("other-games", { kind: "otherGames" });
        // The double click on the time lays out a 3 x 3 board in order.
        byId("time").addEventListener("dblclick", () => run({ kind: "size", n: 3, shuffled: false }));
        const file = byId<HTMLInputElement>("file");
        file.addEventListener("change", () => {
            const chosen = file.files?.[0];
            if (chosen) {
                run({ kind: "file", file: chosen });
            }
        });

        document.addEventListener("keydown", (e) => this.keyDown(e));
        document.addEventListener("keyup", (e) => this.keyUp(e));
        window.addEventListener("blur", () => this.keysDown.clear());
        document.addEventListener("copy", (e) => {
            const selection = document.getSelection();
            if ((selection && !selection.isCollapsed) || !e.clipboardData) {
                return;
            }
            if (run({ kind: "copy", clipboard: e.clipboardData })) {
                e.preventDefault();
            }
        });
        document.addEventListener("paste", (e) => {
            if (e.clipboardData && run({ kind: "paste", text: e.clipboardData.getData("text/plain") })) {
                e.preventDefault();
            }
        });
        window.addEventListener("hashchange", () => run({ kind: "link" }));
        this.bindPointer(byId("window"));
    }

    // Keys held when a box opens are forgotten: their release is not the game's.
    forgetKeys(): void {
        this.keysDown.clear();
    }

    private click(id: string, command: Command): void {
        byId(id).addEventListener("click", () => this.run(command));
    }

    private bindPointer(win: HTMLElement): void {
        win.addEventListener("contextmenu", (e) => e.preventDefault());
        let pressTimer: number | undefined;
        let pressAt: [number, number] | null = null;
        const press = (x: number, y: number, cw: boolean) => this.run({ kind: "press", x, y, cw });
        win.addEventListener("pointerdown", (e) => {
            if (e.pointerType === "mouse") {
                if (e.button === 0 || e.button === 2) {
                    press(e.clientX, e.clientY, e.button === 2);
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
                    press(pressAt[0], pressAt[1], true);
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
                press(pressAt[0], pressAt[1], false);
            }
            pressAt = null;
        };
        win.addEventListener("pointerup", (e) => lift(e, true));
        win.addEventListener("pointercancel", (e) => lift(e, false));
    }

    // The window's keys: a game key acts once, when it is let go, and only
    // if it went down here; a command's shortcut acts on its press.
    private keyDown(e: KeyboardEvent): void {
        if (this.boxOpen()) {
            return;
        }
        const ctrl = e.ctrlKey || e.metaKey;
        const key = e.key.length === 1 ? e.key.toLowerCase() : e.key;
        let command: Command | null = null;
        if (ctrl && !e.altKey) {
            const commands: Record<string, Command> = {
                z: e.shiftKey ? { kind: "redo" } : { kind: "undo" },
                y: { kind: "redo" },
                r: { kind: "redo" },
                Home: { kind: "startOver" },
                End: { kind: "forwardToEnd" },
                s: { kind: "save" },
                o: { kind: "open" },
                ",": { kind: "settings" },
                b: { kind: "results" },
                g: { kind: "otherGames" },
            };
            if (key === "c" || key === "v") {
                return; // the copy and paste events carry them
            }
            command = commands[key] ?? null;
        } else if (e.altKey && !ctrl && ["Digit3", "Digit4", "Digit5"].includes(e.code)) {
            command = { kind: "size", n: Number(e.code.slice(5)), shuffled: true };
        } else if (e.key === "F1" && !ctrl && !e.altKey) {
            command = { kind: "info" };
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
                this.run(command);
            }
        }
    }

    private keyUp(e: KeyboardEvent): void {
        const code = gameKeyCode(e);
        if (!this.keysDown.delete(e.code) || code === 0 || this.boxOpen()) {
            return;
        }
        e.preventDefault();
        if (code === KeyComma || code === KeyPeriod) {
            this.run({ kind: "turn", key: code });
        } else if (code === KeyH) {
            this.run({ kind: "hint" });
        } else if (code !== KeyEscape) {
            this.run({ kind: "frame", key: code });
        }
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

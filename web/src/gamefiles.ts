// The game as text outside the page: saved files written and read, the
// game's ID in the address, the link shared, and boards on the clipboard.
// Each text is checked whole by the core's readers before a game is made
// of it.
import { Board, Core } from "./core.js";
import { GameToOpen, readGame } from "./keep.js";
import { texts, translatedReason } from "./texts.js";
import { byId } from "./view.js";

// What the address asks for, beside the game that began on CURRENT (an
// ID): nothing new (no ID, or CURRENT's own), a board to play (its ID as
// the core writes it), or why its ID is none.
export function linked(core: Core, current: string | null): { text: string } | { bad: string } | null {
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
    const parsed = core.parseBoardText(text);
    if (parsed.error !== undefined) {
        return { bad: translatedReason(parsed.reason) };
    }
    return parsed.text === current ? null : { text: parsed.text };
}

// The ID of GAME, the board where it began.
export function idOf(game: { id: string }): string {
    return game.id;
}

// The address names the game that began on START.
export function showLink(start: Board): void {
    history.replaceState(null, "", `#${start.text()}`);
}

// The link copied, or shown where the clipboard is refused: the line to say.
export async function shareLink(): Promise<string> {
    const link = location.href;
    try {
        await navigator.clipboard.writeText(link);
        return texts.linkCopied;
    } catch {
        return texts.linkNotCopied(link);
    }
}

// The ID of a board at the end of a pasted text, if it holds one.
export function pastedBoard(core: Core, text: string): string | null {
    const pasted = core.parseBoardAtEnd(text);
    return pasted.error === undefined ? pasted.text : null;
}

// TEXT, a saved game in the desktop's format, downloaded as NAME.
export function download(name: string, text: string): void {
    const blob = new Blob([text], { type: "application/x-quillamor" });
    const a = document.createElement("a");
    a.href = URL.createObjectURL(blob);
    a.download = name;
    a.click();
    setTimeout(() => URL.revokeObjectURL(a.href), 0);
}

// The browser's file chooser, for a file to open.
export function chooseFile(): void {
    const input = byId<HTMLInputElement>("file");
    input.value = "";
    input.click();
}

// A file read and checked whole: its game, or the reason it has none.
export async function readFile(core: Core, file: File): Promise<{ game: GameToOpen } | { reason: string }> {
    const tooLarge = core.savedGameSizeProblem(file.size);
    if (tooLarge) {
        return { reason: translatedReason(tooLarge) };
    }
    let text: string;
    try {
        text = await file.text();
    } catch {
        return { reason: texts.unreadable };
    }
    return readGame(core, text);
}

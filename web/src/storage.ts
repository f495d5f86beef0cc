// The page's storage: every read and write of localStorage goes through
// here, and so does the game kept between visits with its mark of whether
// it still counts for the records. Storage that is full or refused loses
// nothing on screen: the write is dropped, and the player is told once,
// through the one callback the page gives.
import { Core, MaxPlayableSize, MinPlayableSize, SavedGame } from "./core.js";

const GameKey = "quillamor.game";
const KeptCountsKey = "quillamor.game.counts";

// A value as storage holds it; storage that cannot be read holds nothing.
export function read(key: string): string | null {
    try {
        return localStorage.getItem(key);
    } catch {
        return null;
    }
}

export class Storage {
    private refused = false;

    constructor(
        private readonly core: Core,
        private readonly onRefused: () => void,
    ) {}

    // A write that fails calls onRefused the first time only.
    write(key: string, value: string): void {
        try {
            localStorage.setItem(key, value);
        } catch {
            if (!this.refused) {
                this.refused = true;
                this.onRefused();
            }
        }
    }

    // The game in the desktop's saved-game format, and whether it may still
    // set a result: written beside it, so that a reload goes on counting the
    // game as it did.
    keep(game: SavedGame, counts: boolean): void {
        this.write(GameKey, this.core.formatSavedGame(game));
        this.write(KeptCountsKey, String(counts));
    }

    // The game kept from the last visit, if it is one the page can play.
    kept(): SavedGame | null {
        const text = read(GameKey);
        if (text === null) {
            return null;
        }
        const parsed = this.core.parseSavedGame(text);
        if (parsed.error !== undefined || parsed.size < MinPlayableSize || parsed.size > MaxPlayableSize) {
            return null;
        }
        return parsed;
    }

    // A kept game with no mark, or another one, came from elsewhere and never counts.
    keptCounts(): boolean {
        return read(KeptCountsKey) === "true";
    }
}

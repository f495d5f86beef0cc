// The settings' and the results' writes to localStorage, each refusal
// told through the page's one line of notice (which says each once); the
// kept game has its own keeper (keep.ts).
import type { Notice } from "./notice.js";

// A writer of KEY's VALUE that tells REFUSED when storage will not take it; false then.
export function writer(notice: Notice, refused: string): (key: string, value: string) => boolean {
    return (key, value) => {
        try {
            localStorage.setItem(key, value);
            return true;
        } catch {
            notice.tell(refused);
            return false;
        }
    };
}

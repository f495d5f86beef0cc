// The moment the page's first frame is on screen: what that frame does not
// need (the solver's workers, the offline copy) waits for it, so that
// nothing is fetched or compiled ahead of the board.

let drawn: Promise<void> | null = null;

// Resolves once the frame after the first call has been drawn; at once for
// a page that is hidden, which draws no frame to wait for.
export function firstFrameDrawn(): Promise<void> {
    drawn ??= new Promise((resolve) => {
        if (document.hidden) {
            resolve();
        } else {
            requestAnimationFrame(() => setTimeout(resolve, 0));
        }
    });
    return drawn;
}

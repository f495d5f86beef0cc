// How the page's dialogs open: modal to the player, yet shown with show()
// and not showModal(). showModal() takes the rest of the page out of the
// accessibility tree in the moment the focus moves into the dialog, and
// Orca, whose place in the page is the element that had the focus (the
// board after any move of the selection, a button once pressed), finds
// that place gone and follows the focus into the dialog without a word.
// Shown this way the page stays in the tree, the dialog says it is modal
// (aria-modal), and Orca speaks its role, name and text, then the control
// with the focus. The page keeps it modal itself: a backdrop takes the
// clicks outside, Tab goes round inside the dialog, and Escape closes it.

const backdrop = document.getElementById("backdrop") as HTMLElement;

export function openDialog(dialog: HTMLDialogElement): void {
    backdrop.hidden = false;
    dialog.show();
}

// The keys a modal dialog has of itself, and the backdrop gone with the
// last dialog.
export function keepModal(dialog: HTMLDialogElement): void {
    dialog.addEventListener("keydown", (e) => {
        if (!dialog.open) {
            return;
        }
        if (e.key === "Escape") {
            e.preventDefault();
            dialog.close();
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
    dialog.addEventListener("close", () => {
        backdrop.hidden = document.querySelector("dialog[open]") === null;
    });
}

// The one line under the board: what there is to say of the link, and what
// storage refused, each said once, together.
export class Notice {
    private link = "";
    private readonly storage: string[] = [];

    constructor(private readonly element: HTMLElement) {}

    // Replaces what was said of the link; "" takes it away.
    ofLink(text: string): void {
        this.link = text;
        this.show();
    }

    // Said once, beside what was said before.
    tell(text: string): void {
        if (!this.storage.includes(text)) {
            this.storage.push(text);
            this.show();
        }
    }

    private show(): void {
        this.element.textContent = [this.link, ...this.storage].filter((text) => text !== "").join(" ");
    }
}

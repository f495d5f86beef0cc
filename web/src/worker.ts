// The hints' solver, away from the page's thread: a 5 x 5 board takes it
// longer than a frame may.
import { loadCore } from "./core.js";

interface Request {
    key: string;
    size: number;
    numbers: number[];
}

const core = loadCore();
const scope = self as unknown as { onmessage: ((e: MessageEvent<Request>) => void) | null; postMessage(m: unknown): void };

scope.onmessage = async (e) => {
    const c = await core;
    const turns = c.solve(e.data.size, e.data.numbers);
    scope.postMessage({ key: e.data.key, turns });
};

// The hints' solver, away from the page's thread: a 5 x 5 board takes it
// longer than a frame may. The page's first message is the core's compiled
// WebAssembly; every later one a board to plan or whose par to work out.
import { loadCore, type Core } from "./core.js";
import type { BoardToPlan as Request } from "./solverworker.js";

let core: Promise<Core> | null = null;
const scope = self as unknown as { onmessage: ((e: MessageEvent<Request | WebAssembly.Module>) => void) | null; postMessage(m: unknown): void };

scope.onmessage = async (e) => {
    if (e.data instanceof WebAssembly.Module) {
        core = loadCore(e.data);
        return;
    }
    const board = e.data;
    const loaded = (await core)!;
    if (board.par) {
        scope.postMessage({ key: board.key, par: loaded.knownPar(board.key) });
    } else {
        scope.postMessage({ key: board.key, turns: loaded.solveText(board.key) });
    }
};

// One solver's worker as the page holds it: started from the core's
// WebAssembly the page has already compiled, so that it fetches and
// compiles no core of its own, and only after the first frame. Boards
// asked for before it runs wait for it in their order.
import { compiledCore, type Turn } from "./core.js";
import { firstFrameDrawn } from "./firstframe.js";

// The worker's script, by the name the build gave it.
declare const WORKER_SCRIPT: string;

export interface BoardToPlan {
    key: string;
    size: number;
    numbers: number[];
}

export class SolverWorker {
    private worker: Worker | null = null;
    private readonly waiting: BoardToPlan[] = [];

    constructor(onPlan: (key: string, turns: Turn[]) => void) {
        void Promise.all([compiledCore(), firstFrameDrawn()]).then(([wasm]) => {
            const worker = new Worker(new URL(WORKER_SCRIPT, import.meta.url), { type: "module" });
            worker.onmessage = (e: MessageEvent<{ key: string; turns: Turn[] }>) => onPlan(e.data.key, e.data.turns);
            worker.postMessage(wasm);
            for (const board of this.waiting.splice(0)) {
                worker.postMessage(board);
            }
            this.worker = worker;
        });
    }

    plan(board: BoardToPlan): void {
        if (this.worker) {
            this.worker.postMessage(board);
        } else {
            this.waiting.push(board);
        }
    }
}

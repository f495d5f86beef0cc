// One solver's worker as the page holds it: started from the core's
// WebAssembly the page has already compiled, so that it fetches and
// compiles no core of its own, and only after the first frame. Boards
// asked for before it runs wait for it in their order.
import { compiledCore, type Turn } from "./core.js";
import { firstFrameDrawn } from "./firstframe.js";

// The worker's script, by the name the build gave it.
declare const WORKER_SCRIPT: string;

// A board to plan, or whose par to work out, by its ID.
export interface BoardToPlan {
    key: string;
    par?: boolean;
}

export type Answer = { key: string; turns: Turn[] } | { key: string; par: number | null };

export class SolverWorker {
    private worker: Worker | null = null;
    private readonly waiting: BoardToPlan[] = [];
    private readonly pars = new Map<string, (par: number | null) => void>();

    constructor(onPlan: (key: string, turns: Turn[]) => void) {
        void Promise.all([compiledCore(), firstFrameDrawn()]).then(([wasm]) => {
            const worker = new Worker(new URL(WORKER_SCRIPT, import.meta.url), { type: "module" });
            worker.onmessage = (e: MessageEvent<Answer>) => {
                const answer = e.data;
                if ("par" in answer) {
                    this.pars.get(answer.key)?.(answer.par);
                    this.pars.delete(answer.key);
                } else {
                    onPlan(answer.key, answer.turns);
                }
            };
            worker.postMessage(wasm);
            for (const board of this.waiting.splice(0)) {
                worker.postMessage(board);
            }
            this.worker = worker;
        });
    }

    plan(key: string): void {
        this.send({ key });
    }

    // The fewest turns that order the board, when they are known.
    par(key: string): Promise<number | null> {
        return new Promise((resolve) => {
            this.pars.set(key, resolve);
            this.send({ key, par: true });
        });
    }

    private send(board: BoardToPlan): void {
        if (this.worker) {
            this.worker.postMessage(board);
        } else {
            this.waiting.push(board);
        }
    }
}

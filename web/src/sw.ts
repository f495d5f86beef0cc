// Keeps the page for play without the network. Every file of one version
// lives in a cache named after that version, and is only ever answered
// from it, so that no stale file mixes with new ones; a new version's
// worker takes over on the next load and drops the old caches.
//
// The files' names hold a hash of their content, so the copies the page
// has just loaded, in the browser's cache, are this version's: the worker
// keeps those and fetches only what the page has not loaded yet. The page
// itself keeps its name; its copy is kept only if it is this version's.
declare const VERSION: string;
declare const FILES: string[];
declare const PAGE_SHA256: string;

interface InstallEvent_ extends Event {
    waitUntil(p: Promise<unknown>): void;
}
interface MessageEvent_ extends InstallEvent_ {
    data: unknown;
}
interface FetchEvent_ extends InstallEvent_ {
    request: Request;
    respondWith(r: Promise<Response>): void;
}
const worker = self as unknown as {
    addEventListener(type: "install" | "activate", f: (e: InstallEvent_) => void): void;
    addEventListener(type: "fetch", f: (e: FetchEvent_) => void): void;
    addEventListener(type: "message", f: (e: MessageEvent_) => void): void;
    skipWaiting(): Promise<void>;
    clients: { claim(): Promise<void> };
    registration: { scope: string };
};

const cacheName = `quillamor-${VERSION}`;

// Of the texts, only the tables the page speaks are kept with the rest.
const textsPath = /\/texts-[A-Za-z_]+\.[0-9a-f]{10}\.json$/;

// A file by a hashed name, from the browser's cache if it has it, fresh or
// not: that name never held anything else.
async function keepFile(cache: Cache, file: string): Promise<void> {
    const response = await fetch(file, { cache: "force-cache" });
    if (!response.ok) {
        throw new Error(`${file}: ${response.status}`);
    }
    await cache.put(file, response);
}

// The page, as the browser's cache holds it when that is this version's,
// else as the host sends it; a host already on another version leaves this
// one uninstalled, and the next load finds the newer worker.
async function keepPage(cache: Cache): Promise<void> {
    for (const mode of ["force-cache", "no-cache"] as const) {
        const response = await fetch("./", { cache: mode });
        const digest = new Uint8Array(await crypto.subtle.digest("SHA-256", await response.clone().arrayBuffer()));
        if (response.ok && Array.from(digest, (b) => b.toString(16).padStart(2, "0")).join("") === PAGE_SHA256) {
            await cache.put("./", response);
            return;
        }
    }
    throw new Error("the host's page is of another version");
}

// A version kept in part is no version: a failed install leaves no cache.
worker.addEventListener("install", (e) => {
    e.waitUntil(
        caches
            .open(cacheName)
            .then((cache) => Promise.all(FILES.map((f) => (f === "./" ? keepPage(cache) : keepFile(cache, f)))))
            .catch(async (error: unknown) => {
                await caches.delete(cacheName);
                throw error;
            })
            .then(() => worker.skipWaiting()),
    );
});

worker.addEventListener("activate", (e) => {
    e.waitUntil(
        caches
            .keys()
            .then((names) => Promise.all(names.filter((n) => n.startsWith("quillamor-") && n !== cacheName).map((n) => caches.delete(n))))
            .then(() => worker.clients.claim()),
    );
});

// The page names the table it speaks once this worker is active: the
// first visit's page loaded it before the worker could keep it.
worker.addEventListener("message", (e) => {
    const data = e.data as { texts?: unknown } | null;
    const file = typeof data?.texts === "string" ? new URL(data.texts, worker.registration.scope) : null;
    if (file && file.origin === location.origin && textsPath.test(file.pathname)) {
        // A later visit's page names the table its worker keeps already.
        e.waitUntil(caches.open(cacheName).then(async (cache) => ((await cache.match(file.href)) ? undefined : keepFile(cache, file.href))));
    }
});

worker.addEventListener("fetch", (e) => {
    const url = new URL(e.request.url);
    if (e.request.method !== "GET" || url.origin !== location.origin) {
        return;
    }
    // The page itself is one file whatever its fragment or query, and
    // whether it is asked for by the folder or by its file's name.
    const scope = new URL(worker.registration.scope);
    const page = [scope.pathname, `${scope.pathname}index.html`].includes(url.pathname);
    e.respondWith(
        caches.open(cacheName).then(async (cache) => {
            const hit = await cache.match(page ? new URL("./", scope).href : url.href, { ignoreSearch: true });
            if (hit) {
                return hit;
            }
            const response = await fetch(e.request);
            // Another language's table, once the browser's languages changed,
            // is kept too, with this version's files.
            if (response.ok && textsPath.test(url.pathname)) {
                await cache.put(url.href, response.clone());
            }
            return response;
        }),
    );
});

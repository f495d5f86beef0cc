// A static server for the page on 127.0.0.1, with the headers a static
// host would be asked to send: ./serve.mjs DIR [PORT] [--log]. Port 0 picks
// a free one; the port is printed once it listens. With --log, every
// answer is printed after it, as "METHOD PATH STATUS BODY-BYTES".
import { createReadStream, statSync } from "node:fs";
import { createServer } from "node:http";
import { extname, join, normalize } from "node:path";
import { createGzip } from "node:zlib";

const [root, port = "8080", log] = process.argv.slice(2);
const types = {
    ".html": "text/html; charset=utf-8",
    ".js": "text/javascript; charset=utf-8",
    ".mjs": "text/javascript; charset=utf-8",
    ".wasm": "application/wasm",
    ".css": "text/css; charset=utf-8",
    ".svg": "image/svg+xml",
    ".png": "image/png",
    ".webmanifest": "application/manifest+json",
};
// A name with a hash of its content never changes what it holds: the
// browser may keep it for good. The page and its service worker keep their
// names, so each load asks whether they changed.
const hashed = /\.[0-9a-f]{10}\.[a-z]+$/;
const csp = "default-src 'self'; script-src 'self' 'wasm-unsafe-eval'; style-src 'self'; img-src 'self'; connect-src 'self'; worker-src 'self'; manifest-src 'self'; object-src 'none'; base-uri 'none'; form-action 'self'; frame-ancestors 'none'";

const server = createServer((req, res) => {
    let sent = 0;
    if (log === "--log") {
        res.on("finish", () => console.log(`${req.method} ${req.url} ${res.statusCode} ${sent}`));
    }
    let size = -1;
    let file = "";
    try {
        const path = decodeURIComponent(new URL(req.url ?? "/", "http://localhost").pathname);
        file = normalize(join(root, path.endsWith("/") ? `${path}index.html` : path));
        if (file.startsWith(normalize(root))) {
            const st = statSync(file);
            size = st.isFile() ? st.size : -1;
        }
    } catch {
        size = -1;
    }
    if (size < 0 || (req.method !== "GET" && req.method !== "HEAD")) {
        sent = "not found\n".length;
        res.writeHead(404, { "Content-Type": "text/plain" }).end("not found\n");
        return;
    }
    // Text is sent gzipped to whoever takes it, as static hosts do.
    const type = types[extname(file)] ?? "application/octet-stream";
    const gzip = !type.startsWith("image/png") && /\bgzip\b/.test(String(req.headers["accept-encoding"] ?? ""));
    res.writeHead(200, {
        "Content-Type": type,
        ...(gzip ? { "Content-Encoding": "gzip" } : { "Content-Length": size }),
        Vary: "Accept-Encoding",
        "Content-Security-Policy": csp,
        "X-Content-Type-Options": "nosniff",
        "Cache-Control": hashed.test(file) ? "max-age=31536000, immutable" : "no-cache",
    });
    if (req.method === "HEAD") {
        res.end();
    } else if (gzip) {
        const zip = createGzip({ level: 9 });
        zip.on("data", (chunk) => (sent += chunk.length));
        createReadStream(file).pipe(zip).pipe(res);
    } else {
        sent = size;
        createReadStream(file).pipe(res);
    }
});
server.listen(Number(port), "127.0.0.1", () => {
    console.log(`http://127.0.0.1:${server.address().port}/`);
});

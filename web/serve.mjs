// A static server for the page on 127.0.0.1, with the headers a static
// host would be asked to send: ./serve.mjs DIR [PORT]. Port 0 picks a free
// one; the port is printed once it listens.
import { createReadStream, statSync } from "node:fs";
import { createServer } from "node:http";
import { extname, join, normalize } from "node:path";
import { createGzip } from "node:zlib";

const [root, port = "8080"] = process.argv.slice(2);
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
const csp = "default-src 'self'; script-src 'self' 'wasm-unsafe-eval'; style-src 'self'; img-src 'self'; connect-src 'self'; worker-src 'self'; manifest-src 'self'; object-src 'none'; base-uri 'none'; form-action 'self'; frame-ancestors 'none'";

const server = createServer((req, res) => {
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
        "Cache-Control": "no-cache",
    });
    if (req.method === "HEAD") {
        res.end();
    } else if (gzip) {
        createReadStream(file).pipe(createGzip()).pipe(res);
    } else {
        createReadStream(file).pipe(res);
    }
});
server.listen(Number(port), "127.0.0.1", () => {
    console.log(`http://127.0.0.1:${server.address().port}/`);
});

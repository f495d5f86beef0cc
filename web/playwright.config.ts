import { defineConfig } from "@playwright/test";

// Debian's chromium, never a downloaded browser; each test file's worker
// starts its own server (see tests/fixtures.ts).
export default defineConfig({
    testDir: "tests",
    outputDir: "../build/web-test/results",
    fullyParallel: true,
    workers: process.env.QUILLAMOR_WEB_WORKERS ? Number(process.env.QUILLAMOR_WEB_WORKERS) : 2,
    retries: 0,
    timeout: 30_000,
    reporter: [["list"]],
    use: {
        browserName: "chromium",
        launchOptions: { executablePath: "/usr/bin/chromium", args: ["--no-sandbox"] },
        serviceWorkers: "block",
    },
});

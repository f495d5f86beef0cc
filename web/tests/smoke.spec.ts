import { test, expect, open, numbers } from "./fixtures.js";

test("loads", async ({ page }) => {
    await open(page, "3:2,1,3,4,5,6,7,8,9");
    expect(await numbers(page)).toEqual([2, 1, 3, 4, 5, 6, 7, 8, 9]);
    await page.screenshot({ path: "../build/web-test/smoke.png" });
    await page.setViewportSize({ width: 320, height: 568 });
    await page.screenshot({ path: "../build/web-test/smoke-320.png", fullPage: true });
});

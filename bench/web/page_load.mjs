// SPDX-License-Identifier: MIT
// The page in headless Chromium, timed: its load to the rule's first paint, the browser's cache
// off (the median and the spread of ten loads, in milliseconds from the start of navigation);
// a drag's time per move (200 moves of the strip posted at once to the program's queue, to the
// program idle again, the median of five); and the restart at a new width (from the window's
// resize to the canvas at its new width, less the 150 ms the page waits for the window to keep
// still). The site folder is served as the page test serves it (site_server.mjs beside this
// file).
//   node page_load.mjs SITE_DIR CHROMIUM
import puppeteer from "puppeteer-core";
import { serveSite } from "./site_server.mjs";

const [siteDir, chromium] = process.argv.slice(2);
const site = await serveSite(siteDir);
const browser = await puppeteer.launch({ executablePath: chromium, headless: true,
  args: ["--no-sandbox", "--disable-gpu"] });
const page = await browser.newPage();
await page.setViewport({ width: 1024, height: 768, deviceScaleFactor: 1 });
await page.setCacheEnabled(false);
await page.evaluateOnNewDocument(() => navigator.serviceWorker &&
  Object.defineProperty(navigator, "serviceWorker", { value: undefined }));
const median = (values) => values.slice().sort((a, b) => a - b)[values.length >> 1];

const times = [];
for (let i = 0; i < 11; ++i) {
  await page.goto(site.url + "index.html");
  await page.waitForFunction(() => performance.getEntriesByName("vernalux-first-paint").length);
  const t = await page.evaluate(() =>
    performance.getEntriesByName("vernalux-first-paint")[0].startTime);
  if (i > 0) times.push(t); // the first load warms the browser itself
}
times.sort((a, b) => a - b);
console.log("page load to first paint: median " + times[5].toFixed(1) + " ms (" +
  times[0].toFixed(1) + " to " + times[9].toFixed(1) + ")");

// The frame's handle is the page's first object's: the Legend and the panel come after it.
await page.click(".window .close");
const perMove = [];
for (let round = 0; round < 5; ++round) {
  perMove.push(await page.evaluate(async () => {
    const queue = await import(new URL("message_queue.js", document.baseURI).href);
    const kinds = await import(new URL("page_kinds.js", document.baseURI).href);
    const { MessageKind, MouseKey, MouseMessage } = kinds;
    const whenIdle = () => new Promise((resolve) => {
      const poll = () => (queue.idle() ? resolve() : setTimeout(poll, 0));
      poll();
    });
    await whenIdle();
    const mouse = (message, x) => [MessageKind.Mouse, 1, message, MouseKey.LeftButton, x, 150];
    const start = performance.now();
    queue.post(mouse(MouseMessage.LeftDown, 100));
    for (let i = 1; i <= 200; ++i) queue.post(mouse(MouseMessage.Move, 100 + 4 * i));
    queue.post([MessageKind.Mouse, 1, MouseMessage.LeftUp, 0, 900, 150]);
    await whenIdle();
    return (performance.now() - start) / 200;
  }));
}
console.log("a drag of the strip in the page: median " + (1000 * median(perMove)).toFixed(0) +
  " us a move (the desktop's: build/bench/vernalux_bench --benchmark_filter=Drag)");

const restarts = [];
for (const width of [800, 1366, 800, 1366, 800]) {
  const wait = page.evaluate(() => new Promise((resolve) => {
    const canvas = document.getElementById("client");
    let resized = 0;
    window.addEventListener("resize", () => (resized = performance.now()), { once: true });
    new MutationObserver((_, observer) => {
      observer.disconnect();
      resolve(performance.now() - resized);
    }).observe(canvas, { attributes: true, attributeFilter: ["width"] });
  }));
  await page.setViewport({ width, height: 768, deviceScaleFactor: 1 });
  restarts.push((await wait) - 150);
}
console.log("the restart at a new width (800 and 1366 in turn): median " +
  median(restarts).toFixed(1) + " ms after the page's 150 ms wait");
await browser.close();
site.close();

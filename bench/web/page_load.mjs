// SPDX-License-Identifier: MIT
// Page load to the rule's first paint in headless Chromium, the browser's cache off: the
// median and the spread of ten loads, in milliseconds from the start of navigation. The site
// folder is served as the page test serves it (site_server.mjs beside this file).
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
const times = [];
for (let i = 0; i < 11; ++i) {
  await page.goto(site.url + "index.html");
  await page.waitForFunction(() => performance.getEntriesByName("vernalux-first-paint").length);
  const t = await page.evaluate(() =>
    performance.getEntriesByName("vernalux-first-paint")[0].startTime);
  if (i > 0) times.push(t); // the first load warms the browser itself
}
await browser.close();
site.close();
times.sort((a, b) => a - b);
console.log("page load to first paint: median " + times[5].toFixed(1) + " ms (" +
  times[0].toFixed(1) + " to " + times[9].toFixed(1) + ")");

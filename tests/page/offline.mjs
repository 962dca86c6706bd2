// SPDX-License-Identifier: MIT
// The page installed and offline, in one file, and its settings as a phone keeps them:
// - Chromium finds nothing that stops the site from being installed; after one visit, with its
//   server stopped, the page loads again, paints the driver's picture and works, and the help
//   book opens with its pictures;
// - vernalux.html opened from file:// paints the driver's picture, works, and keeps its
//   settings as the page does, in Chromium and in Firefox;
// - a change, the tab hidden, its renderer killed: a new tab starts with the change;
// - localStorage full: the page says once that the settings cannot be kept, and nothing throws.
// The helpers are page_test.mjs's (see there).
import { dirname, join } from "node:path";
import puppeteer from "puppeteer-core";
import { serveSite } from "./site_server.mjs";

export async function offline(browser, siteDir, t) {
  await installedAndOffline(browser, siteDir, t);
  await oneFile(browser, join(dirname(siteDir), "vernalux.html"), t, "");
}

// The one file in Firefox, driven through WebDriver BiDi.
export async function oneFileInFirefox(firefox, siteDir, t) {
  const browser = await puppeteer.launch({ browser: "firefox", executablePath: firefox,
    headless: true });
  try {
    await oneFile(browser, join(dirname(siteDir), "vernalux.html"), t, " in Firefox");
  } finally {
    await browser.close();
  }
}

export async function settingsKept(browser, url, t) {
  await hiddenThenKilled(browser, url, t);
  await storageFull(browser, url, t);
}

const width = 1024;

async function installedAndOffline(browser, siteDir, t) {
  // A server of its own: a new origin, whose service worker nothing has installed yet.
  const site = await serveSite(siteDir);
  try {
    await visitThenOffline(browser, site, t);
  } finally {
    site.close();
  }
}

async function visitThenOffline(browser, site, t) {
  const url = site.url + "index.html";
  const page = await t.openFresh(browser, url, width);
  const cdp = await page.createCDPSession();
  const { installabilityErrors } = await cdp.send("Page.getInstallabilityErrors");
  if (installabilityErrors.length) t.fail("installable: " + JSON.stringify(installabilityErrors));
  else console.log("ok   installable: Chromium reports no installability errors");
  const kept = await page.evaluate(async () => {
    const ready = await Promise.race([navigator.serviceWorker.ready.then(() => true),
      new Promise((resolve) => setTimeout(() => resolve(false), 10000))]);
    if (!ready) return null;
    const names = await caches.keys();
    const cache = await caches.open(names.find((n) => n.startsWith("vernalux-")));
    return (await cache.keys()).map((r) => new URL(r.url).pathname);
  });
  site.close();
  if (!kept) {
    t.fail("offline: no service worker is ready after ten seconds");
    await page.close();
    return;
  }
  await page.reload();
  await t.settle(page);
  await t.closeLegend(page);
  await t.clickCanvas(page, 400, 150);
  await t.settle(page);
  await t.check(page, width, "offline, the server stopped, a click", ["left 400 150"]);
  const help = await browser.newPage();
  await help.goto(site.url + "help/NORIX_E.html");
  const pictures = await help.evaluate(() => [...document.images].map((i) => i.naturalWidth > 0));
  if (!pictures.length || pictures.includes(false) || !kept.includes("/help/NORIX_E.html"))
    t.fail("offline: the help book's pictures " + JSON.stringify(pictures) + ", kept " + kept.length + " files");
  else console.log("ok   offline: the help book opens with its " + pictures.length + " pictures, " +
    kept.length + " files kept");
  await help.close();
  await page.close();
}

// The one file has no module to ask whether the program is idle: the first paint, then time.
async function settleFile(page) {
  await page.waitForFunction(() => performance.getEntriesByName("vernalux-first-paint").length,
    { timeout: 20000 });
  await new Promise((r) => setTimeout(r, 300));
  await page.evaluate(() => new Promise((r) => requestAnimationFrame(() => setTimeout(r, 0))));
}

async function oneFile(browser, file, t, where) {
  const page = await browser.newPage();
  page.on("pageerror", (e) => t.fail("vernalux.html" + where + ": page error " + e.message));
  await page.setViewport({ width, height: 768, deviceScaleFactor: 1 });
  const requests = [];
  page.on("request", (r) => requests.push(r.url()));
  await page.goto("file://" + file);
  await settleFile(page);
  await page.evaluate(() => localStorage.clear());
  await page.click(".window .close");
  await settleFile(page);
  await t.check(page, width, "vernalux.html from file://" + where, []);
  await t.clickCanvas(page, 400, 150);
  await t.clickMenu(page, "Circles");
  await settleFile(page);
  await t.check(page, width, "vernalux.html" + where + ", a click and Circles",
    ["left 400 150", "menu Circles"]);
  await page.reload();
  await settleFile(page);
  await t.check(page, width, "vernalux.html" + where + " reloaded on its stored settings",
    ["menu Circles"]);
  const fetched = requests.filter((u) => !u.startsWith("file://") && !u.startsWith("data:"));
  if (fetched.length) t.fail("vernalux.html" + where + " fetched " + JSON.stringify(fetched));
  await page.close();
}

async function hiddenThenKilled(browser, url, t) {
  const page = await t.openFresh(browser, url, width);
  await t.clickMenu(page, "Circles");
  await t.settle(page);
  // Another tab brought to the front hides this one; then its renderer goes, with no pagehide.
  const other = await browser.newPage();
  await other.bringToFront();
  await page.waitForFunction(() => document.visibilityState === "hidden");
  const cdp = await page.createCDPSession();
  const crashed = new Promise((resolve) => page.once("error", resolve));
  cdp.send("Page.crash").catch(() => {}); // answered by no one: the renderer is gone
  await crashed;
  await other.close();
  const again = await browser.newPage();
  await again.setViewport({ width, height: 768, deviceScaleFactor: 1 });
  await again.goto(url);
  await t.settle(again);
  await t.check(again, width, "hidden, killed and opened again", ["menu Circles"]);
  await again.close();
  await page.close().catch(() => {});
}

async function storageFull(browser, url, t) {
  const page = await t.openFresh(browser, url, width);
  const filled = await page.evaluate(() => {
    localStorage.clear();
    let chunk = "x".repeat(1 << 20), n = 0;
    while (chunk.length) {
      try {
        localStorage.setItem("fill" + n++, chunk);
      } catch (e) {
        chunk = chunk.slice(0, chunk.length >> 1);
      }
    }
    return n;
  });
  await t.clickMenu(page, "Circles");
  await t.settle(page);
  const other = await browser.newPage();
  await other.bringToFront();
  await page.waitForFunction(() => document.visibilityState === "hidden");
  await page.bringToFront();
  await other.close();
  await t.pressWith(page, "Control", "x");
  await page.waitForSelector("#ended:not([hidden])", { timeout: 5000 }).catch(() => {});
  const shown = await page.evaluate(() => {
    const notice = document.getElementById("notice");
    return { notice: !notice.hidden && notice.getBoundingClientRect().height > 0,
      text: notice.textContent.trim(), ended: !document.getElementById("ended").hidden };
  });
  if (!shown.notice || !shown.ended)
    t.fail("storage full (" + filled + " items): " + JSON.stringify(shown));
  else console.log("ok   storage full: the page says \"" + shown.text.split(".")[0] + "\" and goes on");
  await page.evaluate(() => localStorage.clear());
  await page.close();
}

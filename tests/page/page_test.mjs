// SPDX-License-Identifier: MIT
// The page in headless Chromium against the desktop driver: at a viewport W x 768 and device
// pixel ratio 1, after every step of a session (clicks on the stock and the strip band, a
// double and a right click, the rule's keys, drags, Values and Circles, 4 DP in Preferences)
// the canvas's first W - 6 columns are the driver's picture of the same script at
// --screen Wx768, pixel for pixel, outside the values panel; the other columns are the rule's
// background; the panel's fields show the driver's reading texts, and the sliders of the
// rule's strip and cursor its positions and words. Then the settings: a
// reload applies the record the page stored when it was hidden, and a damaged record is
// ignored. At the first width besides: the reference windows, About, help and the end; the
// modal windows ended every way they end, and every template text inside its control; the page
// by the keyboard alone and by a screen reader's means (access.mjs); and device pixel ratios
// 2, 1.5 and 1.25. Then phones, tablets, every ratio and a window that changes its size
// (devices.mjs); the site installed and offline, the one file, and the settings of a hidden tab
// or a full storage (offline.mjs); and, with FIREFOX naming Firefox's program, the one file in
// Firefox.
//   [FIREFOX=firefox-esr] node page_test.mjs SITE_DIR DRIVER CHROMIUM WIDTH...
import { execFileSync } from "node:child_process";
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import puppeteer from "puppeteer-core";
import { accessibility } from "./access.mjs";
import { devices } from "./devices.mjs";
import { offline, oneFileInFirefox, settingsKept } from "./offline.mjs";
import { serveSite } from "./site_server.mjs";

const [siteDir, driver, chromium, ...widthArgs] = process.argv.slice(2);
const widths = widthArgs.map(Number);
const work = mkdtempSync(join(tmpdir(), "vernalux-page-"));
let failures = 0;

function fail(what) {
  console.log("FAIL " + what);
  ++failures;
}

// What the driver shows after the script: its picture (PNG, base64) and its readings.
// The driver starts on the settings file it finds where it runs: none, unless `settings`
// gives the record to start on (base64).
function driverAfter(width, script, settings, ratio = 1) {
  rmSync(join(work, "norix.cfg"), { force: true });
  if (settings) writeFileSync(join(work, "norix.cfg"), Buffer.from(settings, "base64"));
  const file = join(work, "script.vxs");
  writeFileSync(file, script.join("\n") + "\n");
  const png = join(work, "driver.png");
  // Its messages are kept for a failure: a modal window has it say that the offscreen
  // platform grabs no keyboard.
  const report = execFileSync(driver, ["--screen", width + "x768", "--scale", String(ratio),
    "--png", png, file], { cwd: work, encoding: "utf8", stdio: ["ignore", "pipe", "pipe"] });
  const readings = {}, facts = {};
  let inReadings = true;
  for (const line of report.split("\n")) {
    if (line.startsWith("StripOffset\t")) inReadings = false;
    const tab = line.indexOf("\t");
    if (tab > 0) (inReadings ? readings : facts)[line.slice(0, tab)] = line.slice(tab + 1);
  }
  return { png: readFileSync(png).toString("base64"), readings, facts };
}

// Whether the program waits for input with nothing queued: asked of the page's own queue (a
// module is one instance per page, however often it is imported).
async function programIdle() {
  const queue = await import(new URL("message_queue.js", document.baseURI).href);
  return queue.idle();
}

async function settle(page) {
  await page.waitForFunction(programIdle, { timeout: 20000 });
  // The canvas has been drawn by the frame the browser shows next.
  await page.evaluate(() => new Promise((r) => requestAnimationFrame(() => setTimeout(r, 0))));
}

// The page's canvas against the driver's picture, in the page: the count of differing pixels
// in the first W - 6 columns outside the panel, of right-hand columns that are not the rule's
// background, and the sizes.
function comparePage(png, width, ratio) {
  return (async (png, width, ratio) => {
    const bytes = Uint8Array.from(atob(png), (c) => c.charCodeAt(0));
    const bitmap = await createImageBitmap(new Blob([bytes], { type: "image/png" }),
      { colorSpaceConversion: "none", premultiplyAlpha: "none" });
    const scratch = new OffscreenCanvas(bitmap.width, bitmap.height);
    const sctx = scratch.getContext("2d");
    sctx.drawImage(bitmap, 0, 0);
    const want = sctx.getImageData(0, 0, bitmap.width, bitmap.height).data;
    const canvas = document.getElementById("client");
    const got = canvas.getContext("2d").getImageData(0, 0, canvas.width, canvas.height).data;
    const origin = canvas.getBoundingClientRect();
    // The panels' rectangles in canvas pixels (a panel below the client is cut off by it).
    const panels = [...document.querySelectorAll(".panel:not([hidden])")].map((p) => {
      const r = p.getBoundingClientRect();
      return { left: ratio * (r.left - origin.left), top: ratio * (r.top - origin.top),
        right: ratio * (r.right - origin.left), bottom: ratio * (r.bottom - origin.top) };
    });
    const inPanel = (x, y) =>
      panels.some((p) => x >= p.left && x < p.right && y >= p.top && y < p.bottom);
    const out = { canvas: [canvas.width, canvas.height], picture: [bitmap.width, bitmap.height],
      differing: 0, first: null, notBackground: 0 };
    const h = Math.min(canvas.height, bitmap.height);
    for (let y = 0; y < h; ++y) {
      for (let x = 0; x < bitmap.width; ++x) {
        if (inPanel(x, y)) continue;
        const g = 4 * (y * canvas.width + x), w = 4 * (y * bitmap.width + x);
        if (got[g] !== want[w] || got[g + 1] !== want[w + 1] || got[g + 2] !== want[w + 2]) {
          if (!out.first) out.first = [x, y, [got[g], got[g + 1], got[g + 2]],
            [want[w], want[w + 1], want[w + 2]]];
          ++out.differing;
        }
      }
      // The columns past the driver's client: the rule's light grey background; in the
      // strip's band (rows 44 to 121) the strip may reach them.
      if (y >= ratio * 44 && y < ratio * 122) continue;
      for (let x = bitmap.width; x < canvas.width; ++x) {
        if (inPanel(x, y)) continue;
        const g = 4 * (y * canvas.width + x);
        if (got[g] !== 192 || got[g + 1] !== 192 || got[g + 2] !== 192) ++out.notBackground;
      }
    }
    return out;
  })(png, width, ratio);
}

// The sliders of the rule's parts as the page gives them to assistive technologies, each as the
// driver reports a part: its position, its range ("min max") and its words.
function partSliders() {
  const parts = {};
  for (const s of document.querySelectorAll("#clientarea > .part")) {
    const name = s.getAttribute("aria-label");
    parts[name] = s.valueAsNumber + "";
    parts[name + " range"] = s.min + " " + s.max;
    parts[name + " words"] = s.getAttribute("aria-valuetext");
  }
  return parts;
}

// The panel's fields, each under the text of the label before it.
function panelTexts() {
  const texts = {};
  const client = document.getElementById("client").getBoundingClientRect();
  const flowing = document.getElementById("clientarea").classList.contains("flowing");
  for (const field of document.querySelectorAll(".panel:not([hidden]):not(.cut) .text.sunken")) {
    // Cut off by the client, unless the fields flow below it on a narrow screen.
    if (!flowing && field.getBoundingClientRect().top >= client.bottom) continue;
    const label = field.previousElementSibling;
    if (label) texts[label.textContent] = field.textContent;
  }
  return texts;
}

async function clickCanvas(page, x, y, options) {
  const r = await page.evaluate(() => {
    const b = document.getElementById("client").getBoundingClientRect();
    return [b.left, b.top];
  });
  await page.mouse.click(r[0] + x, r[1] + y, options);
}

async function pressWith(page, modifier, key) {
  await page.keyboard.down(modifier);
  await page.keyboard.press(key);
  await page.keyboard.up(modifier);
}

// Pressed at the first point, moved held in ten even steps to the second, released there.
async function dragCanvas(page, x0, y0, x1, y1) {
  const r = await page.evaluate(() => {
    const b = document.getElementById("client").getBoundingClientRect();
    return [b.left, b.top];
  });
  await page.mouse.move(r[0] + x0, r[1] + y0);
  await page.mouse.down();
  for (let i = 1; i <= 10; ++i)
    await page.mouse.move(r[0] + x0 + Math.round(((x1 - x0) * i) / 10),
      r[1] + y0 + Math.round(((y1 - y0) * i) / 10));
  await page.mouse.up();
}

async function clickMenu(page, text) {
  await page.evaluate((text) => {
    for (const item of document.querySelectorAll("#menubar [role=menuitem]"))
      if ((item.querySelector(".label") || item).textContent === text) return item.click();
    throw new Error("no menu item " + text);
  }, text);
}

async function clickDialog(page, id) {
  await page.waitForSelector("dialog[open]");
  await page.evaluate((id) => {
    const c = document.querySelector('dialog[open] [data-id="' + id + '"]');
    (c.querySelector("input") || c).click();
  }, id);
}

async function check(page, width, name, script, settings, ratio = 1) {
  const want = driverAfter(width, script, settings, ratio);
  const got = await page.evaluate(comparePage, want.png, width, ratio);
  const what = "W=" + width + (ratio !== 1 ? " ratio " + ratio : "") + " " + name;
  // The canvas holds the surface's device pixels of the page's width; the driver's picture is
  // the client, 6 pixels narrower, as high.
  if (got.canvas[1] !== got.picture[1] || got.canvas[0] !== deviceWidth(width, ratio) ||
      got.picture[0] > got.canvas[0] - Math.floor(6 * ratio))
    fail(what + ": canvas " + got.canvas + ", driver's picture " + got.picture);
  if (got.differing) fail(what + ": " + got.differing + " pixels differ, first " +
    JSON.stringify(got.first));
  if (got.notBackground) fail(what + ": " + got.notBackground + " right-hand pixels not background");
  const texts = await page.evaluate(panelTexts);
  const labels = Object.keys(texts);
  for (const label of labels)
    if (texts[label] !== want.readings[label])
      fail(what + ": " + label + " shows '" + texts[label] + "', the driver '" +
        want.readings[label] + "'");
  const parts = await page.evaluate(partSliders);
  const facts = ["Strip", "Strip range", "Strip words", "Cursor", "Cursor range", "Cursor words"];
  for (const fact of facts)
    if (parts[fact] !== want.facts[fact])
      fail(what + ": the slider's " + fact + " is '" + parts[fact] + "', the driver's '" +
        want.facts[fact] + "'");
  console.log((got.differing || got.notBackground ? "     " : "ok   ") + what + ": " +
    got.differing + " differing pixels, " + labels.length + " fields, the parts " +
    parts["Strip"] + " and " + parts["Cursor"]);
}

// The canvas's width in device pixels for a page W pixels wide: the surface's, drawn at the
// browser's ratio, or at 1 below it.
function deviceWidth(width, ratio) {
  return Math.floor(Math.max(1, ratio) * width + 1e-9);
}

// A new tab on the page at the viewport W x 768 (or as `device` says: height, isMobile,
// hasTouch) and the device pixel ratio, its first load without a stored record (every page that
// goes stores one); page errors fail the test.
async function openFresh(browser, url, width, ratio = 1, device = {}) {
  const page = await browser.newPage();
  page.on("pageerror", (e) => fail("W=" + width + " ratio " + ratio + ": page error " + e.message));
  await page.setViewport({ width, height: 768, deviceScaleFactor: ratio, ...device });
  await page.evaluateOnNewDocument(() => {
    if (sessionStorage.getItem("started")) return;
    sessionStorage.setItem("started", "1");
    localStorage.clear();
  });
  await page.goto(url);
  await settle(page);
  return page;
}

// The first paint's Legend is a window of the page above the canvas: closed, so that the
// clicks reach the rule wherever they are (the driver's picture has no popups).
async function closeLegend(page) {
  await page.click(".window .close");
  await settle(page);
}

async function session(browser, url, width) {
  const page = await openFresh(browser, url, width);
  await closeLegend(page);
  const script = [];
  const x = (f) => Math.round(20 + f * (width - 40));
  const steps = [
    ["start", null, null],
    ["left click on the stock", "left " + x(0.3) + " 150", (p) => clickCanvas(p, x(0.3), 150)],
    ["left click on the strip", "left " + x(0.55) + " 90", (p) => clickCanvas(p, x(0.55), 90)],
    ["double click on the stock", "double " + x(0.7) + " 20",
      (p) => clickCanvas(p, x(0.7), 20, { count: 2 })],
    ["right click on the strip", "right " + x(0.2) + " 90",
      (p) => clickCanvas(p, x(0.2), 90, { button: "right" })],
    ["Right arrow", "key Right", (p) => p.keyboard.press("ArrowRight")],
    ["Shift+Left", "key Shift+Left", (p) => pressWith(p, "Shift", "ArrowLeft")],
    ["Ctrl+Right", "key Ctrl+Right", (p) => pressWith(p, "Control", "ArrowRight")],
    ["End", "key End", (p) => p.keyboard.press("End")],
    ["drag on the stock", "drag " + x(0.4) + " 150 " + x(0.6) + " 160",
      (p) => dragCanvas(p, x(0.4), 150, x(0.6), 160)],
    ["drag on the strip", "drag " + x(0.5) + " 90 " + x(0.35) + " 80",
      (p) => dragCanvas(p, x(0.5), 90, x(0.35), 80)],
    ["Values", "menu Values", (p) => clickMenu(p, "Values")],
    ["Values again", "menu Values", (p) => clickMenu(p, "Values")],
    ["Circles", "menu Circles", (p) => clickMenu(p, "Circles")],
    ["4 DP in Preferences", ["menu Preferences", "dialog 115", "dialog 1"], async (p) => {
      await clickMenu(p, "Preferences");
      await clickDialog(p, 115);
      await settle(p);
      await clickDialog(p, 1);
    }],
  ];
  for (const [name, lines, act] of steps) {
    if (act) await act(page);
    if (lines) script.push(...[].concat(lines));
    await settle(page);
    await check(page, width, name, script);
  }

  // Hidden and loaded again: the stored record is applied (the panel stays small, 4 DP).
  await page.reload();
  await settle(page);
  await check(page, width, "reloaded", ["menu Circles", "menu Preferences", "dialog 115",
    "dialog 1"]);
  await page.close();
  // A stored record is applied at start-up, a damaged one ignored. The damaged: not base64; a byte short;
  // a flag that is neither 0 nor 1; two decimals of the same group.
  // The good record: the default options, the values shown, the angle scales not.
  const good = [0, 1, 0, 0, 0, 1, 0, 0, 1, 0, 0, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0];
  const record = (change) => {
    const bytes = good.slice();
    change(bytes);
    return btoa(String.fromCharCode(...bytes));
  };
  const damaged = [["(the good one, applied)", record(() => {}), ["menu Circles"]],
    ["not base64", "AAEC!!"], ["22 bytes", record((b) => b.pop())],
    ["a flag of 2", record((b) => (b[13] = 2))], ["two flags of a group", record((b) => (b[0] = 1))]];
  for (const [name, value, shows] of damaged) {
    const fresh = await browser.newPage();
    fresh.on("pageerror", (e) => fail("W=" + width + ": page error " + e.message));
    await fresh.setViewport({ width, height: 768, deviceScaleFactor: 1 });
    await fresh.evaluateOnNewDocument((value) => {
      if (!sessionStorage.getItem("stored")) localStorage.setItem("norix.cfg", value);
      sessionStorage.setItem("stored", "1");
    }, value);
    await fresh.goto(url);
    await settle(fresh);
    await check(fresh, width, "stored record " + name, shows || []);
    await fresh.close();
  }
}

// The windows besides the rule and the program's end, at one width: the accelerators open and
// close the reference windows as the driver's do; About is a modal message box; F1 opens the
// help book in a new tab with its pictures; Ctrl+X stores the record the desktop writes to its
// settings file, and the page says that the program has ended, with a button that starts it
// again on that record.
async function windowsAndEnding(browser, url, width) {
  const page = await openFresh(browser, url, width);
  const what = "W=" + width + " ";
  const openWindows = () => page.evaluate(() =>
    document.querySelectorAll(".window:not([hidden])").length);
  const script = [];
  const keys = [["Shift+L", "Shift", "L"], ["Shift+M", "Shift", "M"], ["Shift+P", "Shift", "P"],
    ["Shift+L", "Shift", "L"]];
  for (const [name, modifier, key] of keys) {
    await pressWith(page, modifier, key);
    await settle(page);
    script.push("key " + name);
    const want = driverAfter(width, script).facts;
    const shown = +want.Legend + +want.TableM + +want.TableP;
    const got = await openWindows();
    console.log((got === shown ? "ok   " : "     ") + what + "after " + script.join(", ") + ": " +
      got + " reference windows");
    if (got !== shown) fail(what + "after " + name + ": " + got + " windows, the driver " + shown);
  }
  // The menu bar's mnemonics: Alt+V is Values, twice.
  for (let i = 0; i < 2; ++i) {
    await pressWith(page, "Alt", "v");
    await settle(page);
    script.push("menu Values");
    await check(page, width, "Alt+V", script);
  }
  // About: a modal box with the program's text, closed by its OK button.
  await clickMenu(page, "Help");
  await page.evaluate(() => {
    for (const c of document.querySelectorAll(".menu-command"))
      if (c.querySelector(".label").textContent === "About") c.click();
  });
  await settle(page);
  const about = await page.evaluate(() => {
    const box = document.querySelector("dialog[open]");
    return box ? box.querySelector("p").textContent : null;
  });
  if (!about || !about.includes("Vernalux")) fail(what + "About shows " + JSON.stringify(about));
  await page.click("dialog[open] button.default");
  await settle(page);
  if (await page.$("dialog[open]")) fail(what + "About stays open after OK");
  else console.log("ok   " + what + "About opens and closes");
  // F1: the help book in a new tab, at its contents, with its pictures.
  const opened = new Promise((resolve) => browser.once("targetcreated", resolve));
  await page.focus("#client");
  await page.keyboard.press("F1");
  const target = await opened;
  const help = await target.page();
  await help.waitForFunction(() => document.readyState === "complete");
  const book = await help.evaluate(() => ({ url: location.href, title: document.title,
    pictures: [...document.images].map((i) => i.naturalWidth > 0) }));
  if (!book.url.endsWith("/help/NORIX_E.html#contents") || !book.title.includes("Vernalux") ||
      !book.pictures.length || book.pictures.includes(false))
    fail(what + "F1 opened " + JSON.stringify(book));
  else console.log("ok   " + what + "F1 opens the help book with its " + book.pictures.length +
    " pictures");
  await help.close();
  // A setting to keep, then Ctrl+X: the desktop's settings file, stored.
  await clickCanvas(page, Math.round(width / 3), 150);
  await clickMenu(page, "Circles");
  await settle(page);
  script.push("left " + Math.round(width / 3) + " 150", "menu Circles", "key Ctrl+X");
  driverAfter(width, script);
  const file = readFileSync(join(work, "norix.cfg")).toString("base64");
  await pressWith(page, "Control", "x");
  await page.waitForSelector("#ended:not([hidden])", { timeout: 5000 }).catch(() => {});
  const ended = await page.evaluate(() => ({ stored: localStorage.getItem("norix.cfg"),
    ended: !document.getElementById("ended").hidden, program: !!document.getElementById("program") }));
  if (ended.stored !== file) fail(what + "Ctrl+X stored " + ended.stored + ", the desktop wrote " + file);
  if (!ended.ended || ended.program) fail(what + "after Ctrl+X the page shows " + JSON.stringify(ended));
  if (ended.stored === file && ended.ended && !ended.program)
    console.log("ok   " + what + "Ctrl+X stores the desktop's record " + file + " and ends");
  await Promise.all([page.waitForNavigation(), page.click("#ended button")]);
  await settle(page);
  await check(page, width, "started again on the stored record", [], file);
  await page.close();
}

// The template texts of the page's open windows (their fields, labels, buttons and group
// boxes) that do not lie wholly inside their controls: each as "window: text".
function overflowingTexts() {
  const inside = (t, box) => t.left >= box.left - 0.01 && t.right <= box.right + 0.01 &&
    t.top >= box.top - 0.01 && t.bottom <= box.bottom + 0.01;
  // The control's inside: its rectangle within its border; a group box's title stands on its
  // border.
  const innerBox = (c) => {
    const r = c.getBoundingClientRect();
    if (c.tagName === "FIELDSET") return r;
    return { left: r.left + c.clientLeft, top: r.top + c.clientTop,
      right: r.left + c.clientLeft + c.clientWidth, bottom: r.top + c.clientTop + c.clientHeight };
  };
  const client = document.getElementById("client").getBoundingClientRect();
  const out = [];
  let controls = 0;
  for (const c of document.querySelectorAll(".panel:not([hidden]) .body > *, " +
      ".window:not([hidden]) .body > *, dialog[open] .body [data-id]")) {
    const shown = c.tagName === "LABEL" ? c.querySelector("span") :
      c.tagName === "FIELDSET" ? c.querySelector("legend") : c;
    if (!shown || !shown.textContent.trim()) continue;
    // A panel below the client is cut off by it.
    if (c.closest(".panel") && c.getBoundingClientRect().top >= client.bottom) continue;
    ++controls;
    const range = document.createRange();
    range.selectNodeContents(shown);
    const t = range.getBoundingClientRect();
    if (!inside(t, innerBox(c))) {
      const win = c.closest(".window, dialog");
      const name = win ? win.querySelector(".caption span").textContent.trim() : "values panel";
      out.push(name + ": '" + shown.textContent + "' " + t.width.toFixed(2) + " x " +
        t.height.toFixed(2) + " in " + c.clientWidth + " x " + c.clientHeight);
    }
  }
  return { controls, out };
}

async function checkTextsFit(page, what) {
  const { controls, out } = await page.evaluate(overflowingTexts);
  for (const o of out) fail(what + ": the text does not fit its control: " + o);
  if (!controls) fail(what + ": no template texts");
  else if (!out.length) console.log("ok   " + what + ": the " + controls + " template texts fit");
}

async function pressEscape(page) {
  await page.waitForSelector("dialog[open]");
  await page.keyboard.press("Escape");
}

async function clickModalClose(page) {
  await page.waitForSelector("dialog[open]");
  await page.click("dialog[open] .caption .close");
}

async function chooseAbout(page) {
  await clickMenu(page, "Help");
  await page.evaluate(() => {
    for (const c of document.querySelectorAll(".menu-command"))
      if (c.querySelector(".label").textContent === "About") c.click();
  });
}

// The modal windows, each run ended every way it can end, one after another in one program:
// the options the run leaves, the rule and the readings are the driver's after the same
// script, no modal window stays open, and a click after each run reaches the rule. Input to
// the rule while a modal window is open is dropped, as the driver's window system drops it.
// With the windows open, every template text fits inside its control.
async function modalWindows(browser, url, width) {
  const page = await openFresh(browser, url, width);
  const what = "W=" + width + " ";
  await pressWith(page, "Shift", "M");
  await pressWith(page, "Shift", "P");
  await settle(page);
  await checkTextsFit(page, what + "the reference windows and the large panel");
  await page.evaluate(() => document.querySelectorAll(".window .close").forEach((c) => c.click()));
  await clickMenu(page, "Circles");
  await settle(page);
  await checkTextsFit(page, what + "the small panel");
  const script = ["key Shift+M", "key Shift+P", "menu Circles"];
  const dropped = async (p) => {
    await clickCanvas(p, Math.round(width / 4), 150);
    await p.keyboard.press("ArrowRight");
  };
  const runs = [
    ["Preferences, 3 DP and Cancel", ["menu Preferences", "dialog 103", "dialog 2"], async (p) => {
      await clickMenu(p, "Preferences");
      await clickDialog(p, 103);
      await settle(p);
      await checkTextsFit(p, what + "Preferences and the small panel");
      await clickDialog(p, 2);
    }],
    // The close control and Escape both cancel, as Escape does in the driver.
    ["Preferences, 1 DP out and Escape", ["menu Preferences", "dialog 112", "escape"],
      async (p) => {
        await clickMenu(p, "Preferences");
        await clickDialog(p, 112);
        await settle(p);
        await pressEscape(p);
      }],
    ["Preferences, Down and its close control", ["menu Preferences", "dialog 108", "escape"],
      async (p) => {
        await clickMenu(p, "Preferences");
        await clickDialog(p, 108);
        await settle(p);
        await clickModalClose(p);
      }],
    ["Preferences, Default and OK", ["menu Preferences", "dialog 9", "dialog 1"], async (p) => {
      await clickMenu(p, "Preferences");
      await clickDialog(p, 9);
      await settle(p);
      await clickDialog(p, 1);
    }],
    ["About, the rule clicked, and OK",
      ["menu About", "left " + Math.round(width / 4) + " 150", "key Right", "dialog 1"],
      async (p) => {
        await chooseAbout(p);
        await settle(p);
        await dropped(p);
        await settle(p);
        await p.click("dialog[open] button.default");
      }],
    ["About and Escape", ["menu About", "escape"], async (p) => {
      await chooseAbout(p);
      await settle(p);
      await pressEscape(p);
    }],
    ["About and its close control", ["menu About", "escape"], async (p) => {
      await chooseAbout(p);
      await settle(p);
      await clickModalClose(p);
    }],
  ];
  for (const [k, [name, lines, act]] of runs.entries()) {
    await act(page);
    await settle(page);
    const x = Math.round(20 + (0.2 + 0.08 * k) * (width - 40));
    await clickCanvas(page, x, 150);
    await settle(page);
    script.push(...lines, "left " + x + " 150");
    const facts = driverAfter(width, script).facts;
    const open = await page.evaluate(() => document.querySelectorAll("dialog[open]").length);
    if (open !== +facts.Preferences + +facts.About)
      fail(what + name + ": " + open + " modal windows open, the driver " +
        (+facts.Preferences + +facts.About));
    await check(page, width, name + ", then a click", script);
  }
  await page.close();
}

// At another device pixel ratio the canvas holds the surface's device pixels, lines as blocks
// of them and the text drawn at that resolution: the driver's picture at that --scale.
async function atRatio(browser, url, width, ratio) {
  const page = await openFresh(browser, url, width, ratio);
  await closeLegend(page);
  await check(page, width, "start", [], null, ratio);
  await clickCanvas(page, Math.round(width / 3), 150);
  await clickCanvas(page, Math.round(width / 2), 90, { button: "right" });
  await settle(page);
  const script = ["left " + Math.round(width / 3) + " 150", "right " + Math.round(width / 2) + " 90"];
  await check(page, width, "clicks", script, null, ratio);
  await clickMenu(page, "Circles");
  await settle(page);
  await check(page, width, "Circles", [...script, "menu Circles"], null, ratio);
  await page.close();
}

const site = await serveSite(siteDir);
try {
  const url = site.url + "index.html";
  const browser = await puppeteer.launch({ executablePath: chromium, headless: true,
    args: ["--no-sandbox", "--disable-gpu", "--force-color-profile=srgb"] });
  try {
    for (const width of widths) await session(browser, url, width);
    await windowsAndEnding(browser, url, widths[0]);
    await modalWindows(browser, url, widths[0]);
    for (const ratio of [2, 1.5, 1.25]) await atRatio(browser, url, widths[0], ratio);
    const helpers = { fail, driverAfter, settle, check, openFresh, closeLegend, clickCanvas,
      dragCanvas, pressWith, clickMenu, checkTextsFit, panelTexts };
    await accessibility(browser, url, widths[0], helpers);
    await devices(browser, url, helpers);
    await offline(browser, siteDir, helpers);
    await settingsKept(browser, url, helpers);
  } finally {
    await browser.close();
  }
  if (process.env.FIREFOX) await oneFileInFirefox(process.env.FIREFOX, siteDir, { fail, check, clickCanvas, clickMenu });
} finally {
  site.close();
}
console.log(failures ? "page: " + failures + " failures" : "page: all passed");
process.exit(failures ? 1 : 0);

// SPDX-License-Identifier: MIT
// The page on phones, tablets and at any zoom, against the desktop driver:
// - touch (a phone 390 x 844 at ratio 3, a tablet 1024 x 768 at ratio 2, fingers through the
//   DevTools protocol): drags of the strip and the cursor, holds on each side of the cursor (one
//   step, then repeated steps), a double tap; after each the page shows what the driver shows
//   after the same mouse script, and it has not navigated, scrolled or zoomed; a reference
//   window moves by its caption;
// - pixel ratios: at each ratio the glyph table holds the canvas is the driver's picture at
//   that --scale; at fractional ratios every tick of D and C is floor(r) device pixels wide at
//   the device column floor(x r) of a logical column x; at 0.8 every tick of D shows;
// - a window that changes its size (wider, narrower, zoomed, a phone turned): the canvas is the
//   new width in device pixels and the driver's picture of the strip and the cursor placed at
//   their offsets scaled to the new scale length; the reference windows stay, inside the page;
// - phones 390 and 320 pixels wide, and one turned (844 x 390): every field of the values panel
//   inside the window, the page no wider than it, the menu's items and the page's buttons 44
//   pixels high at least; Preferences inside it (or scrolling within it) with its texts inside
//   their controls and legible, each of its buttons and options 44 pixels high at least, no
//   control over another, and nothing axe-core finds.
// The helpers are page_test.mjs's (see there).
import { axeFindings } from "./access.mjs";

export async function devices(browser, url, t) {
  await touch(browser, url, t, 390, 844, 3);
  await touch(browser, url, t, 1024, 768, 2);
  for (const ratio of [1.1, 2.5, 2.625, 3, 3.5]) await tickColumns(browser, url, t, ratio);
  for (const ratio of [1.2, 1.333, 1.75, 2.2, 2.25, 2.75, 4]) await bakedRatio(browser, url, t, ratio);
  await zoomedOut(browser, url, t);
  await resizes(browser, url, t);
  for (const [width, height] of [[390, 740], [320, 740], [844, 390]])
    await phoneLayout(browser, url, t, width, height);
}

// The ratios the glyph table holds (resources/rule_glyphs.h): there the page shows the desktop's
// very pixels.
const BakedRatios = [1, 1.1, 1.2, 1.25, 1.333, 1.5, 1.75, 2, 2.2, 2.25, 2.5, 2.625, 2.75, 3, 3.5, 4];

const phone = (height) => ({ height, isMobile: true, hasTouch: true });

// Fingers on the page, in CSS pixels of the viewport.
async function touchAt(cdp, type, points) {
  await cdp.send("Input.dispatchTouchEvent", { type, touchPoints: points.map(([x, y]) => ({ x, y })) });
}

async function canvasOrigin(page) {
  return page.evaluate(() => {
    const b = document.getElementById("client").getBoundingClientRect();
    return [b.left, b.top];
  });
}

// A finger put down at the first point, moved in ten even steps to the second, lifted.
async function fingerDrag(page, cdp, x0, y0, x1, y1) {
  const [ox, oy] = await canvasOrigin(page);
  await touchAt(cdp, "touchStart", [[ox + x0, oy + y0]]);
  for (let i = 1; i <= 10; ++i)
    await touchAt(cdp, "touchMove", [[ox + x0 + ((x1 - x0) * i) / 10, oy + y0 + ((y1 - y0) * i) / 10]]);
  await touchAt(cdp, "touchEnd", []);
}

async function tap(page, cdp, x, y) {
  const [ox, oy] = await canvasOrigin(page);
  await touchAt(cdp, "touchStart", [[ox + x, oy + y]]);
  await touchAt(cdp, "touchEnd", []);
}

// A finger held at the point until the page has stepped `steps` times: answers how often it
// stepped by the time it was lifted.
async function hold(page, cdp, x, y, steps) {
  const [ox, oy] = await canvasOrigin(page);
  await touchAt(cdp, "touchStart", [[ox + x, oy + y]]);
  // A page that never steps is told by the count (and the fields) after ten seconds.
  await page.waitForFunction((n) => performance.getEntriesByName("vernalux-hold-step").length >= n,
    { polling: 5, timeout: 10000 }, steps).catch(() => {});
  await touchAt(cdp, "touchEnd", []);
  return page.evaluate(() => performance.getEntriesByName("vernalux-hold-step").length);
}

// Where the page stands: its address, its scroll and its zoom.
function placeOfPage() {
  return [location.href, window.scrollX, window.scrollY, window.visualViewport.scale];
}

async function touch(browser, url, t, width, height, ratio) {
  const page = await t.openFresh(browser, url, width, ratio, phone(height));
  const cdp = await page.createCDPSession();
  const what = "touch " + width + "x" + height + " ratio " + ratio;
  const before = await page.evaluate(placeOfPage);
  await moveLegendByFinger(page, cdp, t, what);
  await t.closeLegend(page);
  const x = (f) => Math.round(20 + f * (width - 40));
  const script = [];
  const steps = [
    ["finger drag of the strip", () => ["drag " + x(0.3) + " 150 " + x(0.5) + " 160"],
      () => fingerDrag(page, cdp, x(0.3), 150, x(0.5), 160)],
    ["finger drag of the cursor", () => ["drag " + x(0.6) + " 90 " + x(0.45) + " 80"],
      () => fingerDrag(page, cdp, x(0.6), 90, x(0.45), 80)],
    ["hold left of the cursor, one step", (n) => Array(n).fill("right " + x(0.3) + " 90"),
      () => hold(page, cdp, x(0.3), 90, 1)],
    ["hold right of the cursor, repeated steps", (n) => Array(n).fill("right " + x(0.6) + " 90"),
      () => hold(page, cdp, x(0.6), 90, 6)],
    ["double tap on the stock", () => ["double " + x(0.7) + " 20"], async () => {
      await tap(page, cdp, x(0.7), 20);
      await tap(page, cdp, x(0.7), 20);
    }],
  ];
  for (const [name, lines, act] of steps) {
    await page.evaluate(() => performance.clearMarks("vernalux-hold-step"));
    const result = await act();
    await t.settle(page);
    script.push(...lines(result));
    if (name.includes("one step") && result !== 1) t.fail(what + ": a short hold stepped " + result + " times");
    if (name.includes("repeated") && result < 6) t.fail(what + ": a long hold stepped " + result + " times");
    await t.check(page, width, what + " " + name + (typeof result === "number" ? " (" + result + " steps)" : ""),
      script, null, ratio);
  }
  const after = await page.evaluate(placeOfPage);
  if (JSON.stringify(after) !== JSON.stringify(before))
    t.fail(what + ": the page moved from " + JSON.stringify(before) + " to " + JSON.stringify(after));
  else console.log("ok   " + what + ": no navigation, scroll or zoom");
  await page.close();
}

// The Legend dragged by a finger on its caption follows it.
async function moveLegendByFinger(page, cdp, t, what) {
  const box = () => page.evaluate(() => {
    const r = document.querySelector(".window:not([hidden])").getBoundingClientRect();
    return [r.left, r.top];
  });
  const [left, top] = await box();
  const grip = await page.evaluate(() => {
    const r = document.querySelector(".window:not([hidden]) .caption span").getBoundingClientRect();
    return [r.left + 5, r.top + r.height / 2];
  });
  await touchAt(cdp, "touchStart", [grip]);
  for (let i = 1; i <= 5; ++i) await touchAt(cdp, "touchMove", [[grip[0] - 8 * i, grip[1] + 6 * i]]);
  await touchAt(cdp, "touchEnd", []);
  const [newLeft, newTop] = await box();
  const moved = [Math.round(newLeft - left), Math.round(newTop - top)];
  if (moved[0] !== -40 || moved[1] !== 30) {
    // The window may meet the page's left edge: it does not go past it.
    if (!(newLeft === 0 && moved[1] === 30))
      t.fail(what + ": the Legend moved by " + moved + " under a finger moved by -40,30");
  } else console.log("ok   " + what + ": the Legend follows a finger on its caption");
}

// The runs of the colour in one device row of the canvas: [start, end) device columns.
function colourRuns(row, rgb) {
  const canvas = document.getElementById("client");
  const data = canvas.getContext("2d").getImageData(0, row, canvas.width, 1).data;
  const runs = [];
  let start = -1;
  for (let x = 0; x <= canvas.width; ++x) {
    const on = x < canvas.width && data[4 * x] === rgb[0] && data[4 * x + 1] === rgb[1] &&
      data[4 * x + 2] === rgb[2];
    if (on && start < 0) start = x;
    if (!on && start >= 0) {
      runs.push([start, x]);
      start = -1;
    }
  }
  return runs;
}

// Every tick of D (dark blue, in the row under its baseline, y 124) and of C (dark magenta, the
// row over its baseline, y 120) at the ratio: floor(r) device pixels wide, at floor(x r).
async function tickColumns(browser, url, t, ratio) {
  const width = 1024;
  const page = await t.openFresh(browser, url, width, ratio);
  await t.closeLegend(page);
  const r = Math.round(ratio * 1000) / 1000;
  const what = "W=" + width + " ratio " + ratio + " ";
  for (const [scale, y, rgb] of [["D", 124, [0, 0, 128]], ["C", 120, [128, 0, 128]]]) {
    const runs = await page.evaluate(colourRuns, Math.floor(y * r + 1e-9), rgb);
    const atColumn = (s) => [-1, 0, 1].some((d) => {
      const x = Math.ceil(s / r - 1e-6) + d;
      return Math.floor(x * r + 1e-9) === s;
    });
    const bad = runs.filter(([s, e]) => e - s !== Math.floor(r) || !atColumn(s));
    if (runs.length < 100 || bad.length)
      t.fail(what + scale + ": " + runs.length + " ticks, " + bad.length + " of another width or " +
        "off the grid, first " + JSON.stringify(bad[0]));
    else console.log("ok   " + what + scale + ": all " + runs.length + " ticks " + Math.floor(r) +
      " device pixels wide at floor(x r)");
  }
  if (BakedRatios.includes(ratio)) await t.check(page, width, "start", [], null, ratio);
  await page.close();
}

// At a ratio the table holds, after a click on the stock and one on the strip.
async function bakedRatio(browser, url, t, ratio) {
  const width = 1024;
  const page = await t.openFresh(browser, url, width, ratio);
  await t.closeLegend(page);
  await t.clickCanvas(page, 300, 150);
  await t.clickCanvas(page, 700, 90);
  await t.settle(page);
  await t.check(page, width, "two clicks", ["left 300 150", "left 700 90"], null, ratio);
  await page.close();
}

// Zoomed out to 80 %: the canvas is drawn at ratio 1 and the browser shrinks it smoothly, so
// each tick of D (the dark blue columns of the row under its baseline, at ratio 1) leaves a
// trace on the screen at its place.
async function zoomedOut(browser, url, t) {
  const width = 1280, ratio = 0.8;
  const page = await t.openFresh(browser, url, width, ratio);
  await t.closeLegend(page);
  const shot = await page.screenshot({ encoding: "base64" });
  const result = await page.evaluate(async (shot, ratio) => {
    const canvas = document.getElementById("client");
    const ticks = [];
    const row = canvas.getContext("2d").getImageData(0, 124, canvas.width, 1).data;
    for (let x = 0; x < canvas.width; ++x)
      if (row[4 * x] === 0 && row[4 * x + 1] === 0 && row[4 * x + 2] === 128) ticks.push(x);
    const bytes = Uint8Array.from(atob(shot), (c) => c.charCodeAt(0));
    const bitmap = await createImageBitmap(new Blob([bytes], { type: "image/png" }));
    const scratch = new OffscreenCanvas(bitmap.width, bitmap.height);
    const ctx = scratch.getContext("2d");
    ctx.drawImage(bitmap, 0, 0);
    const origin = canvas.getBoundingClientRect();
    const y = Math.round((origin.top + 124.5) * ratio);
    const screen = ctx.getImageData(0, y, bitmap.width, 1).data;
    // A tick shows where the screen is bluer than the grey ground beside it.
    const blue = (x) => screen[4 * x + 2] - screen[4 * x];
    const missing = ticks.filter((x) => {
      const at = Math.round((origin.left + x + 0.5) * ratio);
      return Math.max(blue(at - 1), blue(at), blue(at + 1)) < 16;
    });
    return { ticks: ticks.length, missing, canvas: canvas.width };
  }, shot, ratio);
  if (result.canvas !== width) t.fail("ratio 0.8: the canvas is " + result.canvas + " wide, not " + width);
  if (!result.ticks || result.missing.length)
    t.fail("ratio 0.8: " + result.missing.length + " of " + result.ticks + " ticks of D do not show, " +
      "first at " + result.missing[0]);
  else console.log("ok   ratio 0.8: all " + result.ticks + " ticks of D show on the screen");
  await page.close();
}

// The offsets after a new scale length, as the program scales them.
function scaled(offsets, oldLength, newLength) {
  const s = (v) => Math.round((v * newLength) / oldLength);
  return { strip: s(offsets.strip), cursor: Math.min(Math.max(s(offsets.cursor), 0), newLength),
    leftIndex: offsets.leftIndex };
}

// A script that places the strip and the cursor at the offsets on a screen `width` wide.
function placing(offsets, width) {
  const length = width - 40;
  const strip = offsets.leftIndex ? "left " + (20 + offsets.strip) + " 150" :
    "double " + (20 + offsets.strip + length) + " 150";
  return [strip, "left " + (20 + offsets.cursor) + " 90"];
}

async function waitForWidth(page, width) {
  await page.waitForFunction((w) => window.innerWidth === w, {}, width);
  // The program follows the window once it has kept its size for a moment.
  await new Promise((r) => setTimeout(r, 250));
}

// The page at a new size: the driver's picture of the strip and the cursor at the scaled
// offsets, the positions within a pixel's worth of their readings before, the reference
// windows as many as before and inside the page.
async function afterResize(page, t, what, from, to) {
  const offsets = scaled(from.offsets, from.width - 40, to.width - 40);
  await waitForWidth(page, to.width);
  await t.settle(page);
  const windows = await page.evaluate(() => [...document.querySelectorAll(".window:not([hidden])")]
    .map((w) => w.getBoundingClientRect().right <= document.documentElement.clientWidth + 0.5));
  if (windows.length !== from.windows || windows.includes(false))
    t.fail(what + ": reference windows " + JSON.stringify(windows) + ", before " + from.windows);
  for (const [name, offset] of [["D'", "strip"], ["the cursor's D", "cursor"]]) {
    const shift = Math.abs(offsets[offset] / (to.width - 40) - from.offsets[offset] / (from.width - 40));
    if (shift > 1 / (to.width - 40)) t.fail(what + ": " + name + " moved by " + shift);
  }
  await t.check(page, to.width, what, placing(offsets, to.width), null, to.ratio);
  return { width: to.width, offsets, windows: from.windows };
}

async function resizes(browser, url, t) {
  let width = 1366;
  const page = await t.openFresh(browser, url, width);
  await t.closeLegend(page);
  await t.dragCanvas(page, 400, 150, 530, 160);
  await t.dragCanvas(page, 900, 90, 777, 80);
  await t.pressWith(page, "Shift", "M");
  await t.settle(page);
  const facts = t.driverAfter(width, ["drag 400 150 530 160", "drag 900 90 777 80"]).facts;
  let state = { width, windows: 1, offsets: { strip: +facts.StripOffset,
    cursor: +facts.CursorOffset, leftIndex: facts.LeftIndexMode === "1" } };
  for (const [w, ratio] of [[800, 1], [2560, 1], [1093, 1.25]]) {
    await page.setViewport({ width: w, height: 768, deviceScaleFactor: ratio });
    state = await afterResize(page, t, "resized from " + width + " to " + w + " at ratio " + ratio,
      state, { width: w, ratio });
    width = w;
  }
  await page.close();
  // A phone turned, and back.
  const turned = await t.openFresh(browser, url, 390, 3, phone(844));
  await t.closeLegend(turned);
  await t.clickCanvas(turned, 150, 150);
  await t.clickCanvas(turned, 260, 90);
  await t.pressWith(turned, "Shift", "M");
  await t.settle(turned);
  const placed = t.driverAfter(390, ["left 150 150", "left 260 90"]).facts;
  state = { width: 390, windows: 1, offsets: { strip: +placed.StripOffset,
    cursor: +placed.CursorOffset, leftIndex: placed.LeftIndexMode === "1" } };
  for (const [w, h] of [[844, 390], [390, 844]]) {
    await turned.setViewport({ width: w, height: h, deviceScaleFactor: 3, isMobile: true, hasTouch: true });
    state = await afterResize(turned, t, "phone turned to " + w + "x" + h, state, { width: w, ratio: 3 });
  }
  await turned.close();
}

// What of the page lies outside the viewport on a phone: fields of the values panel, the page's
// own width, and Preferences' buttons and texts.
function outsideOnPhone() {
  const width = document.documentElement.clientWidth;
  const out = [];
  for (const f of document.querySelectorAll(".panel:not(.cut) .text")) {
    const r = f.getBoundingClientRect();
    if (r.left < 0 || r.right > width + 0.5) out.push("field '" + f.textContent + "' at " + r.left + ".." + r.right);
  }
  // A finger's targets: the menu's items and the page's own buttons.
  for (const b of document.querySelectorAll("#menubar button, .caption .close, #ended button")) {
    const r = b.getBoundingClientRect();
    if (r.height && r.height < 44) out.push("'" + b.textContent + "' is " + r.height + " pixels high");
  }
  if (document.documentElement.scrollWidth !== width)
    out.push("the page is " + document.documentElement.scrollWidth + " wide");
  const dialog = document.querySelector("dialog[open]");
  if (dialog && dialog.getBoundingClientRect().right > width + 0.5) out.push("Preferences reaches past the window");
  for (const b of document.querySelectorAll("dialog[open] button")) {
    const r = b.getBoundingClientRect();
    if (r.left < 0 || r.right > width + 0.5) out.push("the button '" + b.textContent + "' lies at " + r.left + ".." + r.right);
  }
  return out;
}

// Preferences for a finger: each of its buttons and options (the whole label is the target) 44
// pixels high at least, no control over another but a group box over its own, every text 12
// pixels high at least (not shrunk to fit), and the dialog inside the window, scrolling within
// it where it is taller.
function preferencesForFingers() {
  const dialog = document.querySelector("dialog[open]");
  const out = [];
  const shown = (c) => c.tagName === "FIELDSET" ? c.querySelector("legend") : c;
  const name = (c) => "'" + shown(c).textContent.trim() + "'";
  const controls = [...dialog.querySelectorAll(".body [data-id]")];
  for (const c of controls) {
    const r = c.getBoundingClientRect();
    if ((c.tagName === "BUTTON" || c.tagName === "LABEL") && r.height < 44)
      out.push(name(c) + " is " + r.height.toFixed(1) + " pixels high");
    const text = document.createRange();
    text.selectNodeContents(shown(c));
    const letters = text.getBoundingClientRect().height;
    if (letters < 12) out.push("the text " + name(c) + " is " + letters.toFixed(1) + " pixels high");
  }
  for (const [i, a] of controls.entries())
    for (const b of controls.slice(i + 1)) {
      if (a.contains(b) || b.contains(a)) continue;
      const p = a.getBoundingClientRect(), q = b.getBoundingClientRect();
      if (Math.min(p.right, q.right) - Math.max(p.left, q.left) > 0.5 &&
        Math.min(p.bottom, q.bottom) - Math.max(p.top, q.top) > 0.5)
        out.push(name(a) + " and " + name(b) + " overlap");
    }
  const d = dialog.getBoundingClientRect();
  if (d.left < -0.5 || d.top < -0.5 || d.right > innerWidth + 0.5 || d.bottom > innerHeight + 0.5)
    out.push("Preferences lies at " + [d.left, d.top, d.right, d.bottom].map(Math.round) +
      " in a window of " + innerWidth + " x " + innerHeight);
  if (dialog.scrollHeight > dialog.clientHeight + 1 &&
    !["auto", "scroll"].includes(getComputedStyle(dialog).overflowY))
    out.push("Preferences is taller than it shows and does not scroll");
  return out;
}

async function phoneLayout(browser, url, t, width, height) {
  const page = await t.openFresh(browser, url, width, 2, phone(height));
  const what = "phone " + width + "x" + height + ": ";
  await t.settle(page);
  const fields = await page.evaluate(() => document.querySelectorAll(".panel:not(.cut) .text.sunken").length);
  for (const o of await page.evaluate(outsideOnPhone)) t.fail(what + o);
  await t.checkTextsFit(page, what + "the Legend and the values panel");
  await t.clickMenu(page, "Preferences");
  await page.waitForSelector("dialog[open]");
  await t.settle(page);
  for (const o of await page.evaluate(outsideOnPhone)) t.fail(what + "with Preferences open: " + o);
  await t.checkTextsFit(page, what + "Preferences");
  const forFingers = [...await page.evaluate(preferencesForFingers), ...await axeFindings(page)];
  for (const o of forFingers) t.fail(what + "Preferences for a finger: " + o);
  if (!forFingers.length) console.log("ok   " + what + "Preferences' buttons and options are " +
    "44 pixels high at least, none over another, legible, inside the window; axe finds nothing");
  if (fields !== 18) t.fail(what + fields + " fields shown, not 18");
  else console.log("ok   " + what + "the 18 fields of the values panel lie inside the window");
  await page.keyboard.press("Escape");
  await page.close();
}

// SPDX-License-Identifier: MIT
// The page for a user without a mouse or without sight (page_test.mjs runs it at the first
// width): axe-core's checks find nothing at load with the Legend open, with Preferences and
// with About open, and on the help book; the keyboard alone (Tab, the arrows, Escape, Enter and
// Space) reaches and chooses every menu item, changes Preferences, closes the Legend and moves
// the strip and the cursor; after every kind of click that is not in a dialog the rule's keys
// still work; the focus ring shows when the keyboard brought the focus.
import { createRequire } from "node:module";
import { readFileSync } from "node:fs";

const axeSource = readFileSync(createRequire(import.meta.url).resolve("axe-core/axe.min.js"),
  "utf8");

// What has the focus: whether the rule, whether it shows its ring, and the text of the
// focused element (a menu item's label, a radio button's or check box's text).
function focusState() {
  const a = document.activeElement;
  const rule = document.getElementById("client");
  const labelled = a && (a.closest("label") || (a.querySelector && a.querySelector(".label")) || a);
  return { onRule: !!rule && rule.contains(a),
    ring: !!rule && rule.matches(":focus-visible, :has(:focus-visible)"),
    text: labelled ? labelled.textContent.trim() : "", group: a && a.closest("fieldset") ?
      a.closest("fieldset").querySelector("legend").textContent : "" };
}

export async function accessibility(browser, url, width, t) {
  const { fail, settle, check, openFresh, driverAfter, clickCanvas, pressWith } = t;
  const what = "W=" + width + " ";
  const page = await openFresh(browser, url, width);
  const script = [];
  const press = async (key) => {
    await page.keyboard.press(key);
    await settle(page);
  };
  const focus = () => page.evaluate(focusState);
  const expectRule = async (when, ring) => {
    const f = await focus();
    if (!f.onRule || f.ring !== ring)
      fail(what + when + ": the focus is on " + JSON.stringify(f) + ", not on the rule " +
        (ring ? "with" : "without") + " its ring");
  };
  const windows = () => page.evaluate(() =>
    document.querySelectorAll(".window:not([hidden])").length);

  async function checkAxe(p, when) {
    await p.addScriptTag({ content: axeSource });
    const found = await p.evaluate(async () => (await window.axe.run(document)).violations
      .flatMap((v) => v.nodes.map((n) => v.id + " (" + v.impact + ") at " + n.target.join(" "))));
    for (const v of found) fail(what + when + ": axe: " + v);
    if (!found.length) console.log("ok   " + what + when + ": axe finds nothing");
  }

  // At load: the rule has the keys, the Legend is open and reads row by row; every field of the
  // panel is a read-only text named by its label, its text the value; the panel is a group.
  await expectRule("at load", false);
  await checkAxe(page, "at load, with the Legend");
  const legend = await page.evaluate(() => [...document.querySelectorAll(".window .body > *")]
    .map((c) => c.textContent).join(" "));
  if (!legend.startsWith("K = x\u00b3 A = x\u00b2 B = x\u00b2 BI = 1/x\u00b2"))
    fail(what + "the Legend reads " + legend);
  const tree = await page.accessibility.snapshot({ root: await page.$(".panel"),
    interestingOnly: false });
  const nodes = (n) => [n, ...(n.children || []).flatMap(nodes)];
  const fields = nodes(tree).filter((n) => n.role === "textbox" && n.readonly);
  const texts = await page.evaluate(() => Object.fromEntries([...document.querySelectorAll(
    ".panel .sunken")].map((f) => [f.previousElementSibling.textContent, f.textContent])));
  const wrong = fields.filter((n) => texts[n.name] !== n.value);
  if (tree.role !== "group" || fields.length !== 18 || wrong.length)
    fail(what + "the panel is " + tree.role + " with " + fields.length + " named fields, " +
      JSON.stringify(wrong.slice(0, 2)));
  else console.log("ok   " + what + "the panel: a group of 18 read-only fields named by labels");

  // Escape closes the Legend; the keys move the cursor and the strip, with the ring shown.
  await press("Escape");
  if (await windows()) fail(what + "Escape leaves the Legend open");
  await expectRule("after Escape", true);
  await pressWith(page, "Shift", "ArrowRight");
  await pressWith(page, "Control", "ArrowRight");
  await settle(page);
  script.push("key Shift+Right", "key Ctrl+Right");
  await check(page, width, "keyboard: Shift+Right, Ctrl+Right", script);

  // The menu bar: Shift+Tab from the rule, the arrows along it and into the drop-down.
  async function toMenuItem(bar, item) {
    await pressWith(page, "Shift", "Tab");
    await press("Home");
    for (let i = 0; i < 8 && (await focus()).text !== bar; ++i) await press("ArrowRight");
    if (item) {
      await press("ArrowDown");
      for (let i = 0; i < 8 && (await focus()).text !== item; ++i) await press("ArrowDown");
    }
    const f = await focus();
    if (f.text !== (item || bar)) fail(what + "the keys reach " + f.text + ", not " + (item || bar));
  }
  async function choose(bar, item, key = "Enter") {
    await toMenuItem(bar, item);
    await press(key);
  }
  // The help book opens in a tab of its own, in front: the page behind it draws no frames, so
  // it is not waited for.
  async function chooseHelp() {
    const opened = new Promise((resolve, reject) => {
      browser.once("targetcreated", resolve);
      setTimeout(() => reject(new Error("Help by the keyboard opens no help book")), 5000);
    });
    await toMenuItem("Help", "Help");
    await page.keyboard.press("Enter");
    return (await opened).page();
  }

  await choose("Values");
  script.push("menu Values");
  await check(page, width, "keyboard: Values (Enter)", script);
  await expectRule("after Values", true);
  await choose("Circles", null, "Space");
  script.push("menu Circles");
  await check(page, width, "keyboard: Circles (Space)", script);
  await choose("Values");
  script.push("menu Values");

  // Preferences: the dialog is named, its first Tab stop has the focus, shown; one Tab stop per
  // group of radio buttons; the arrows check 4 DP of Output; Enter on OK.
  await choose("Preferences");
  const dialog = await page.$("dialog[open]");
  const name = dialog && (await page.accessibility.snapshot({ root: dialog })).name;
  if (name !== "Preferences") fail(what + "Preferences is named " + JSON.stringify(name));
  await checkAxe(page, "with Preferences");
  const wantStops = ["Input: 2 DP", "Output: 2 DP", "Round: Nearest",
    "Angles: in degrees and minutes", "Angles: show seconds", "OK", "Cancel", "Default"];
  const stops = [];
  for (let i = 0; i < wantStops.length; ++i) {
    if (i) await press("Tab");
    const shown = await page.evaluate(() =>
      document.activeElement.matches("dialog[open] .body :focus-visible"));
    if (i === 0 && !shown) fail(what + "Preferences opens without a visible focus in it");
    const { text, group } = await focus();
    stops.push(group ? group + ": " + text : text);
  }
  if (stops.join(", ") !== wantStops.join(", "))
    fail(what + "the Tab stops of Preferences are " + stops.join(", "));
  else console.log("ok   " + what + "Preferences: " + stops.length + " Tab stops, one per group");
  // Back to Output, down twice (each arrow checks the next button), then on to OK.
  for (let i = 0; i < 6; ++i) await pressWith(page, "Shift", "Tab");
  await settle(page);
  await press("ArrowDown");
  await press("ArrowDown");
  const four = await focus();
  if (four.group !== "Output" || four.text !== "4 DP")
    fail(what + "the arrows reach " + JSON.stringify(four));
  for (let i = 0; i < 8 && (await focus()).text !== "OK"; ++i) await press("Tab");
  await press("Enter");
  script.push("menu Preferences", "dialog 114", "dialog 115", "dialog 1");
  await check(page, width, "keyboard: 4 DP in Preferences", script);
  await expectRule("after Preferences", true);

  // The reference windows from the Help menu; Escape closes the menu, then one window.
  for (const [item, key] of [["Legend", "Enter"], ["Table M", "Space"], ["Table P", "Enter"]]) {
    await choose("Help", item, key);
    script.push("menu " + item);
  }
  // The driver has the Legend of the start open still: Escape closed it here.
  const facts = driverAfter(width, script).facts;
  const shown = +facts.Legend + +facts.TableM + +facts.TableP - 1;
  if ((await windows()) !== shown) fail(what + "the keys open " + (await windows()) +
    " reference windows, the driver " + shown);
  await toMenuItem("Help", "About");
  await press("Escape");
  if (await page.$(".menu-popup:not([hidden])")) fail(what + "Escape leaves the menu open");
  await press("Escape");
  if ((await windows()) !== shown - 1) fail(what + "the second Escape leaves " +
    (await windows()) + " windows of " + shown);
  await expectRule("after Escape closed a window", true);

  // About: its OK has the focus, shown; Enter closes it.
  await choose("Help", "About");
  await checkAxe(page, "with About");
  const ok = await page.evaluate(() => document.activeElement.matches("dialog[open] button:focus-visible"));
  if (!ok) fail(what + "About opens without a visible focus on OK");
  await press("Enter");
  if (await page.$("dialog[open]")) fail(what + "Enter leaves About open");
  await expectRule("after About", true);

  // Help: the help book in a new tab.
  const help = await chooseHelp();
  await help.waitForFunction(() => document.readyState === "complete");
  await checkAxe(help, "on the help book");
  const column = await help.evaluate(() => {
    const p = document.querySelector("p");
    return p.getBoundingClientRect().width / parseFloat(getComputedStyle(p).fontSize);
  });
  await help.setViewport({ width: 1920, height: 768 });
  const wide = await help.evaluate(() => {
    const p = document.querySelector("p");
    return p.getBoundingClientRect().width / parseFloat(getComputedStyle(p).fontSize);
  });
  if (wide > 45) fail(what + "the help book's lines are " + wide.toFixed(0) + " em long at 1920");
  else console.log("ok   " + what + "the help book's lines: " + column.toFixed(0) + " em, " +
    wide.toFixed(0) + " em at 1920");
  await help.close();
  await page.bringToFront();
  await settle(page);
  await expectRule("after the help book", true);

  // Every kind of click that is not in a dialog leaves the rule the keys: a panel's field and
  // label, the menu bar's empty part, the Legend's close control, About's OK.
  // The panel's control of the id within the client area (a panel below it is cut off).
  const clickPanel = async (p, id) => {
    const r = await p.evaluate((id) => {
      const client = document.getElementById("client").getBoundingClientRect();
      for (const c of document.querySelectorAll(".panel [data-id='" + id + "']")) {
        const b = c.getBoundingClientRect();
        if (b.bottom <= client.bottom) return [b.left + b.width / 2, b.top + b.height / 2];
      }
      return null;
    }, id);
    await p.mouse.click(r[0], r[1]);
  };
  while (await windows()) await press("Escape");
  const clicks = [
    ["a field of the panel", (p) => clickPanel(p, 123)],
    ["a label of the panel", (p) => clickPanel(p, 106)],
    ["the menu bar's empty part", async (p) => {
      const r = await p.evaluate(() => {
        const b = document.getElementById("menubar").getBoundingClientRect();
        return [b.right - 20, b.top + b.height / 2];
      });
      await p.mouse.click(r[0], r[1]);
    }],
    ["the Legend's close control", async (p) => {
      await pressWith(p, "Shift", "L");
      await settle(p);
      script.push("key Shift+L");
      const closes = await p.$$(".window:not([hidden]) .close");
      await closes[closes.length - 1].click();
    }],
    ["About's OK", async (p) => {
      await p.click("#menubar [aria-haspopup]");
      await p.evaluate(() => {
        for (const c of document.querySelectorAll(".menu-command"))
          if (c.querySelector(".label").textContent === "About") c.click();
      });
      await settle(p);
      await p.click("dialog[open] button.default");
    }],
  ];
  for (const [k, [name, click]] of clicks.entries()) {
    const x = Math.round(20 + (0.2 + 0.1 * k) * (width - 40));
    await clickCanvas(page, x, 150);
    await settle(page);
    script.push("left " + x + " 150");
    await click(page);
    await settle(page);
    await expectRule("after a click on " + name, false);
    await pressWith(page, "Shift", "ArrowRight");
    await settle(page);
    script.push("key Shift+Right");
    await check(page, width, "a click on " + name + ", then Shift+Right", script);
  }

  // Exit from the keyboard ends the program; Tab and Enter start it again.
  await toMenuItem("Exit");
  await page.keyboard.press("Enter");
  await page.waitForSelector("#ended:not([hidden])", { timeout: 5000 }).catch(() => {});
  if (!(await page.$("#ended:not([hidden])"))) fail(what + "Exit by the keyboard does not end");
  await page.keyboard.press("Tab");
  await Promise.all([page.waitForNavigation(), page.keyboard.press("Enter")]);
  await settle(page);
  await expectRule("started again", false);
  console.log("ok   " + what + "keyboard: Exit ends the program, Tab and Enter start it again");
  await page.close();
}

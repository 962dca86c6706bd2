// SPDX-License-Identifier: MIT
// The page for a user without a mouse or without sight (page_test.mjs runs it at the first
// width): axe-core's checks find nothing at load with the Legend open, with Preferences and
// with About open, and on the help book; the rule is a group with a slider for its strip and
// one for its cursor, whose positions and words are the driver's, and the live region says
// the readings a settled change changed (a drag's once, at its end); the keyboard alone (Tab,
// the arrows, Escape, Enter and Space) reaches and chooses every menu item, changes
// Preferences, closes the Legend and moves the strip and the cursor through their sliders;
// after every kind of click that is not in a dialog the rule's keys still work; the focus ring
// shows when the keyboard brought the focus.
import { createRequire } from "node:module";
import { readFileSync } from "node:fs";

const axeSource = readFileSync(createRequire(import.meta.url).resolve("axe-core/axe.min.js"),
  "utf8");

// What axe-core's checks find in the page as it is now, each as "rule (impact) at element".
export async function axeFindings(page) {
  await page.addScriptTag({ content: axeSource });
  return page.evaluate(async () => (await window.axe.run(document)).violations
    .flatMap((v) => v.nodes.map((n) => v.id + " (" + v.impact + ") at " + n.target.join(" "))));
}

// What has the focus: whether the rule (the canvas or the slider of one of its parts, then
// named), whether the rule shows its ring, and the text of the focused element (a menu item's
// label, a radio button's or check box's text).
function focusState() {
  const a = document.activeElement;
  const rule = document.getElementById("client");
  const part = a && a.matches && a.matches("#clientarea > .part") ? a.getAttribute("aria-label") : "";
  const labelled = a && (a.closest("label") || (a.querySelector && a.querySelector(".label")) || a);
  return { onRule: !!rule && (a === rule || !!part), part,
    ring: !!rule && getComputedStyle(rule).outlineStyle !== "none",
    text: labelled ? labelled.textContent.trim() : "", group: a && a.closest("fieldset") ?
      a.closest("fieldset").querySelector("legend").textContent : "" };
}

// Whether the last change of the rule has settled, asked of the page's own module.
async function changeHasSettled() {
  const parts = await import(new URL("client_parts.js", document.baseURI).href);
  return !parts.settling();
}

// The texts the live region has said since the page's load, each with its time.
function hearAnnouncements() {
  window.announced = [];
  const region = document.getElementById("announcement");
  new MutationObserver(() => window.announced.push({ text: region.textContent,
    at: performance.now() })).observe(region, { childList: true, characterData: true,
    subtree: true });
}

// The readings that differ between two reports, in the panel's order, as they are announced.
function changedReadings(before, after, labels) {
  return labels.filter((l) => before[l] !== after[l]).map((l) => l + " " + after[l]).join(", ");
}

export async function accessibility(browser, url, width, t) {
  const { fail, settle, check, openFresh, driverAfter, clickCanvas, pressWith, panelTexts } = t;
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
    const found = await axeFindings(p);
    for (const v of found) fail(what + when + ": axe: " + v);
    if (!found.length) console.log("ok   " + what + when + ": axe finds nothing");
  }

  // At load: the rule has the keys, the Legend is open and reads row by row; every field of the
  // panel is a read-only text named by its label, its text the value; the panel is a group
  // named Readings.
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
  if (tree.role !== "group" || tree.name !== "Readings" || fields.length !== 18 || wrong.length)
    fail(what + "the panel is " + tree.role + " '" + tree.name + "' with " + fields.length +
      " named fields, " + JSON.stringify(wrong.slice(0, 2)));
  else console.log("ok   " + what + "the panel: a group named Readings of 18 read-only fields " +
    "named by their labels");

  // The rule: a group named and described, "slide rule", whose sliders are its strip and its
  // cursor with the driver's positions and ranges.
  const rule = await page.accessibility.snapshot({ root: await page.$("#client"),
    interestingOnly: false });
  const atLoad = driverAfter(width, []).facts;
  const sliders = (rule.children || []).filter((n) => n.role === "slider").map((n) =>
    [n.name, n.value + "", n.valuemin + " " + n.valuemax]);
  const want = ["Strip", "Cursor"].map((n) => [n, atLoad[n], atLoad[n + " range"]]);
  if (rule.role !== "group" || rule.name !== "Slide rule" || rule.roledescription !== "slide rule" ||
      !/Ctrl\+Home/.test(rule.description || "") || JSON.stringify(sliders) !== JSON.stringify(want))
    fail(what + "the rule is " + JSON.stringify({ ...rule, children: sliders }) + ", not " +
      JSON.stringify(want));
  else console.log("ok   " + what + "the rule: a group, slide rule, with the sliders " +
    JSON.stringify(sliders));

  // The menus show the accelerators' keys by the desktop's names and tell them to assistive
  // technologies by theirs.
  const menuKeys = await page.evaluate(() => Object.fromEntries([...document.querySelectorAll(
    "#menubar [aria-keyshortcuts]")].map((i) => [(i.querySelector(".label") || i).textContent,
    [(i.querySelector(".shortcut") || {}).textContent || i.title, i.getAttribute("aria-keyshortcuts")]])));
  const wantKeys = { Exit: ["Ctrl+X", "Alt+X Control+X"], Legend: ["Shift+L", "Shift+L"],
    "Table M": ["Shift+M", "Shift+M"], "Table P": ["Shift+P", "Shift+P"], Help: ["F1", "F1"] };
  for (const [item, keys] of Object.entries(wantKeys))
    if (JSON.stringify(menuKeys[item]) !== JSON.stringify(keys))
      fail(what + "the menu's " + item + " shows and tells " + JSON.stringify(menuKeys[item]) +
        ", not " + JSON.stringify(keys));
  console.log("ok   " + what + "the menus' keys: " + JSON.stringify(menuKeys));

  // Escape closes the Legend; the keys move the cursor and the strip, and the part that moved
  // takes the focus, with the ring shown. On a part's slider the keys are the rule's (PageUp,
  // which the rule has not, moves nothing), and a position set as assistive technologies set
  // it (the input's value, and its input event) moves the part.
  await press("Escape");
  if (await windows()) fail(what + "Escape leaves the Legend open");
  await expectRule("after Escape", true);
  const expectPart = async (when, part) => {
    const f = await focus();
    if (f.part !== part || !f.ring)
      fail(what + when + ": the focus is on " + JSON.stringify(f) + ", not on " + part +
        " with the rule's ring");
  };
  await pressWith(page, "Shift", "ArrowRight");
  await settle(page);
  await expectPart("after Shift+Right", "Cursor");
  await pressWith(page, "Control", "ArrowRight");
  await settle(page);
  await expectPart("after Ctrl+Right", "Strip");
  script.push("key Shift+Right", "key Ctrl+Right");
  await check(page, width, "keyboard: Shift+Right, Ctrl+Right", script);
  await press("ArrowRight");
  await expectPart("after Right on the strip's slider", "Cursor");
  await press("PageUp");
  await pressWith(page, "Control", "ArrowLeft");
  await settle(page);
  await expectPart("after Ctrl+Left on the cursor's slider", "Strip");
  script.push("key Right", "key Ctrl+Left");
  await check(page, width, "keyboard on the sliders: Right, PageUp, Ctrl+Left", script);
  const setPart = (name, value) => page.evaluate((name, value) => {
    const slider = document.querySelector('#clientarea > .part[aria-label="' + name + '"]');
    slider.value = value;
    slider.dispatchEvent(new Event("input", { bubbles: true }));
  }, name, value);
  const at = (f) => Math.round(f * (width - 40));
  await setPart("Cursor", at(0.3));
  await settle(page);
  await expectPart("after the cursor's value was set", "Cursor");
  await setPart("Strip", at(0.45));
  await settle(page);
  await expectPart("after the strip's value was set", "Strip");
  script.push("left " + (20 + at(0.3)) + " 90", "left " + (20 + at(0.45)) + " 150");
  await check(page, width, "the cursor's and the strip's values set", script);

  // Once a change has settled, the live region says the readings it changed, once: after a
  // click, and after a drag at its end only, though it was held still longer than a change
  // takes to settle.
  const changeSettled = async () => {
    await page.waitForFunction(changeHasSettled, { timeout: 5000 });
    await settle(page);
  };
  await page.evaluate(hearAnnouncements);
  const labels = Object.keys(await page.evaluate(panelTexts));
  const announcedSince = async (heard) => (await page.evaluate(() => window.announced)).slice(heard);
  async function expectAnnounced(when, lines, act) {
    await changeSettled();
    const heard = (await page.evaluate(() => window.announced)).length;
    const before = driverAfter(width, script).readings;
    const end = await act();
    await changeSettled();
    script.push(...lines);
    const wanted = changedReadings(before, driverAfter(width, script).readings, labels);
    const said = await announcedSince(heard);
    if (said.length !== 1 || said[0].text !== wanted || said[0].at < end)
      fail(what + when + ": the live region said " + JSON.stringify(said) + ", not once after " +
        end.toFixed(0) + " ms '" + wanted + "'");
    else console.log("ok   " + what + when + ": the live region says '" + wanted + "'");
    await check(page, width, when, script);
  }
  await expectAnnounced("a click on the stock", ["left " + (20 + at(0.6)) + " 150"], async () => {
    await clickCanvas(page, 20 + at(0.6), 150);
    return page.evaluate(() => performance.now());
  });
  await expectAnnounced("a drag held still on its way", ["drag " + (20 + at(0.5)) + " 90 " +
    (20 + at(0.7)) + " 90"], async () => {
    const o = await page.evaluate(() => {
      const b = document.getElementById("client").getBoundingClientRect();
      return [b.left, b.top];
    });
    await page.mouse.move(o[0] + 20 + at(0.5), o[1] + 90);
    await page.mouse.down();
    await page.mouse.move(o[0] + 20 + at(0.6), o[1] + 90, { steps: 5 });
    await new Promise((resolve) => setTimeout(resolve, 600));
    await page.mouse.move(o[0] + 20 + at(0.7), o[1] + 90, { steps: 5 });
    const up = await page.evaluate(() => performance.now());
    await page.mouse.up();
    return up;
  });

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

// SPDX-License-Identifier: MIT
// The keys of the page: Alt with a letter opens the menu bar's item of that mnemonic; the
// accelerators of the main window's table reach it wherever the focus is, its other keys
// while the rule has the focus (a slider of one of its parts too, which takes no key of its
// own); Escape closes an open drop-down, else the reference window on top. A modal window
// keeps its keys.
import { focusRule, isPartSlider, ruleHasFocus } from "./focus.js";
import { chooseBarMnemonic, closePopupByKey, menuIsOpen } from "./menu_bar.js";
import { post } from "./message_queue.js";
import { KeyFlag, MessageKind, VirtualKey } from "./page_kinds.js";
import { topWindowHandle } from "./page_windows.js";

const accelerators = new Map(); // handle -> [[flags, key]...]

export function acceleratorAdd(handle, flags, key) {
  if (!accelerators.has(handle)) accelerators.set(handle, []);
  accelerators.get(handle).push([flags, key]);
}

const namedKeys = { Escape: VirtualKey.Escape, ArrowLeft: VirtualKey.Left,
  ArrowUp: VirtualKey.Up, ArrowRight: VirtualKey.Right, ArrowDown: VirtualKey.Down,
  Home: VirtualKey.Home, End: VirtualKey.End };

// The virtual key of a key press, as the accelerator tables name them, or 0: a letter's or a
// digit's is its capital ASCII code.
function virtualKey(e) {
  const code = e.code || "";
  if (/^Key[A-Z]$/.test(code)) return code.charCodeAt(3);
  if (/^Digit[0-9]$/.test(code)) return code.charCodeAt(5);
  const f = /^F([0-9]+)$/.exec(code);
  if (f && +f[1] >= 1 && +f[1] <= 24) return VirtualKey.F1 + +f[1] - 1;
  return namedKeys[code] || 0;
}

function keyFlags(e) {
  return KeyFlag.VirtualKey | (e.shiftKey ? KeyFlag.Shift : 0) |
    (e.ctrlKey ? KeyFlag.Control : 0) | (e.altKey ? KeyFlag.Alt : 0);
}

function isArrow(key) {
  return key >= VirtualKey.Left && key <= VirtualKey.Down;
}

function isAccelerator(handle, flags, key) {
  return (accelerators.get(handle) || []).some((a) => a[0] === flags && a[1] === key);
}

// Alt with a letter: the menu bar's item of that mnemonic, chosen.
function pressMnemonic(e) {
  if (chooseBarMnemonic((e.key || "").toLowerCase())) e.preventDefault();
}

// Escape: the open drop-down closes; else the reference window on top, and the rule has the
// keys.
function pressEscape(e) {
  e.preventDefault();
  if (menuIsOpen()) {
    closePopupByKey();
    return;
  }
  const top = topWindowHandle();
  if (top) post([MessageKind.Close, top]);
  focusRule();
}

function onKey(handle, e) {
  if (e.defaultPrevented || document.querySelector("dialog[open]")) return;
  if (e.altKey && !e.ctrlKey) {
    pressMnemonic(e);
    return;
  }
  const key = virtualKey(e);
  if (!key) {
    if (isPartSlider(e.target) && (e.key === "PageUp" || e.key === "PageDown")) e.preventDefault();
    return;
  }
  if (key === VirtualKey.Escape && !e.shiftKey && !e.ctrlKey) {
    pressEscape(e);
    return;
  }
  // Arrows move inside fields, buttons, the menus and the reference windows.
  const inField = e.target && e.target.closest && !isPartSlider(e.target) &&
    e.target.closest("input, button, .window, #menubar");
  if (inField && isArrow(key)) return;
  const flags = keyFlags(e);
  if (!isAccelerator(handle, flags, key) && !ruleHasFocus()) return;
  e.preventDefault();
  post([MessageKind.Key, handle, key, flags]);
}

// The page's keys go to the main window of the handle.
export function watchKeys(handle) {
  document.addEventListener("keydown", (e) => onKey(handle, e));
}

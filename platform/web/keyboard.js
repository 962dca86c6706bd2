// SPDX-License-Identifier: MIT
// The keys of the page: Alt with a letter opens the menu bar's item of that mnemonic; the
// accelerators of the main window's table reach it wherever the focus is, its other keys
// while the canvas has the focus. A modal window keeps its keys.
import { menuItemOfMnemonic } from "./menu_bar.js";
import { post } from "./message_queue.js";
import { KeyFlag, MessageKind, VirtualKey } from "./page_kinds.js";
import { windowElement } from "./page_windows.js";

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

// Alt with a letter: the menu bar's item of that mnemonic, clicked.
function pressMnemonic(e) {
  const item = menuItemOfMnemonic((e.key || "").toLowerCase());
  if (!item) return;
  e.preventDefault();
  item.click();
}

function onKey(handle, e) {
  if (document.querySelector("dialog[open]")) return;
  if (e.altKey && !e.ctrlKey) {
    pressMnemonic(e);
    return;
  }
  const key = virtualKey(e);
  if (!key) return;
  // Arrows move inside fields, buttons and the reference windows.
  const inField = e.target && e.target.closest && e.target.closest("input, button, .window");
  if (inField && isArrow(key)) return;
  const flags = keyFlags(e);
  const toRule = document.activeElement === windowElement(handle);
  if (!isAccelerator(handle, flags, key) && !toRule) return;
  e.preventDefault();
  post([MessageKind.Key, handle, key, flags]);
}

// The page's keys go to the main window of the handle.
export function watchKeys(handle) {
  document.addEventListener("keydown", (e) => onKey(handle, e));
}

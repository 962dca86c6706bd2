// SPDX-License-Identifier: MIT
// An accelerator's key by its names: as a menu shows it ("Ctrl+X", "Shift+L", "F1") and as
// assistive technologies are told it (aria-keyshortcuts: "Control+X").
import { KeyFlag, VirtualKey } from "./page_kinds.js";

const namedKeys = { [VirtualKey.Escape]: ["Esc", "Escape"], [VirtualKey.Home]: ["Home", "Home"],
  [VirtualKey.End]: ["End", "End"], [VirtualKey.Left]: ["Left", "ArrowLeft"],
  [VirtualKey.Right]: ["Right", "ArrowRight"], [VirtualKey.Up]: ["Up", "ArrowUp"],
  [VirtualKey.Down]: ["Down", "ArrowDown"] };

function bareKey(key) {
  if ((key >= 0x41 && key <= 0x5a) || (key >= 0x30 && key <= 0x39)) {
    const c = String.fromCharCode(key);
    return [c, c];
  }
  if (key >= VirtualKey.F1 && key < VirtualKey.F1 + 24) {
    const f = "F" + (key - VirtualKey.F1 + 1);
    return [f, f];
  }
  return namedKeys[key] || null;
}

// { shown, aria } for the virtual key with its accelerator flags; null for no key.
export function keyNames(flags, key) {
  const bare = bareKey(key);
  if (!bare) return null;
  const held = [[KeyFlag.Control, "Ctrl+", "Control+"], [KeyFlag.Alt, "Alt+", "Alt+"],
    [KeyFlag.Shift, "Shift+", "Shift+"]].filter(([flag]) => flags & flag);
  return { shown: held.map((h) => h[1]).join("") + bare[0],
    aria: held.map((h) => h[2]).join("") + bare[1] };
}

// SPDX-License-Identifier: MIT
// An accelerator's key as assistive technologies are told it (aria-keyshortcuts: "Control+X",
// "Shift+L", "F1"), from its name as the menus show it ("Ctrl+X", platform/accelerators.h).
const ariaNames = { Ctrl: "Control", Esc: "Escape", Left: "ArrowLeft", Right: "ArrowRight",
  Up: "ArrowUp", Down: "ArrowDown" };

export function ariaKeyName(name) {
  return name.split("+").map((part) => ariaNames[part] || part).join("+");
}

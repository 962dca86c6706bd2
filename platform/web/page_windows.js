// SPDX-License-Identifier: MIT
// The elements that show the program's windows, by handle: the main window's canvas, the
// boxes of dialogs and message boxes; shown, destroyed and measured alike.
import { fitToScreen } from "./small_screen.js";

const elements = new Map();

export function registerWindow(handle, element) {
  elements.set(handle, element);
}

export function windowElement(handle) {
  return elements.get(handle);
}

export function windowShow(handle) {
  const box = elements.get(handle);
  if (!box) return;
  if (box.tagName === "DIALOG") {
    if (!box.open) box.showModal();
  } else {
    box.hidden = false;
  }
  fitToScreen();
}

export function windowDestroy(handle) {
  const box = elements.get(handle);
  elements.delete(handle);
  if (!box || box.id === "client") return;
  if (box.tagName === "DIALOG" && box.open) box.close();
  box.remove();
}

// The element's rectangle in page pixels: [left, top, right, bottom].
export function windowRect(handle) {
  const box = elements.get(handle);
  if (!box) return [0, 0, 0, 0];
  const r = box.getBoundingClientRect();
  return [r.left + window.scrollX, r.top + window.scrollY, r.right + window.scrollX,
    r.bottom + window.scrollY].map(Math.round);
}

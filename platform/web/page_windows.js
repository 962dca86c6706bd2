// SPDX-License-Identifier: MIT
// The elements that show the program's windows, by handle: the main window's canvas, the
// boxes of dialogs and message boxes; shown, destroyed, measured and announced alike. A window
// that goes with the focus leaves it to the rule.
import { leaving } from "./focus.js";
import { fitToScreen } from "./small_screen.js";

const elements = new Map();

export function registerWindow(handle, element) {
  elements.set(handle, element);
}

export function windowElement(handle) {
  return elements.get(handle);
}

// Once the window is shown: each control a group box holds is moved to its place in the body
// (inside the box, its left and top are the box's inside and below its title).
function placeHeldControls(box) {
  const body = box.querySelector(".body");
  if (!body) return;
  const origin = body.getBoundingClientRect();
  for (const element of body.querySelectorAll("fieldset > [data-id]")) {
    const r = element.getBoundingClientRect();
    element.style.left = 2 * +element.dataset.x - (r.left - origin.left) + "px";
    element.style.top = 2 * +element.dataset.y - (r.top - origin.top) + "px";
  }
}

// A modal window opens with the focus, shown, on its first Tab stop: the first button or
// field, of a group of radio buttons the checked one.
function focusFirstTabStop(box) {
  const stop = [...box.querySelectorAll(".body input, .body button")].find((c) => !c.disabled &&
    c.tabIndex >= 0 && (c.type !== "radio" || c.checked || !c.name ||
      !box.querySelector('input[name="' + c.name + '"]:checked')));
  if (stop) stop.focus({ focusVisible: true });
}

export function windowShow(handle) {
  const box = elements.get(handle);
  if (!box) return;
  if (box.tagName === "DIALOG") {
    if (!box.open) box.showModal();
    placeHeldControls(box);
    focusFirstTabStop(box);
  } else {
    box.hidden = false;
  }
  fitToScreen();
}

export function windowDestroy(handle) {
  const box = elements.get(handle);
  elements.delete(handle);
  if (!box || box.id === "client") return;
  leaving(box);
  if (box.tagName === "DIALOG" && box.open) box.close();
  box.remove();
}

// The text said once, politely, as the window's status line: the page's one live region says
// it, whichever window it is for.
export function windowAnnounce(handle, text) {
  document.getElementById("announcement").textContent = text;
}

// The element's rectangle in page pixels: [left, top, right, bottom].
export function windowRect(handle) {
  const box = elements.get(handle);
  if (!box) return [0, 0, 0, 0];
  const r = box.getBoundingClientRect();
  return [r.left + window.scrollX, r.top + window.scrollY, r.right + window.scrollX,
    r.bottom + window.scrollY].map(Math.round);
}

// The handle of the reference window on top (the last opened that is shown), or 0.
export function topWindowHandle() {
  let top = 0;
  for (const [handle, box] of elements)
    if (box.classList.contains("window") && !box.hidden) top = handle;
  return top;
}

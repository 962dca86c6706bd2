// SPDX-License-Identifier: MIT
// The main window in the page: the canvas that shows its client area, device pixel for
// device pixel of the program's surface, and the canvas's pointers as the window's messages.
import { focusRule, watchFocus } from "./focus.js";
import { watchKeys } from "./keyboard.js";
import { closePopup, watchMenuBar } from "./menu_bar.js";
import { registerWindow, windowElement } from "./page_windows.js";
import { watchPointers } from "./pointer.js";
import { fitToScreen } from "./small_screen.js";
import { watchWindowSize } from "./window_size.js";

export function frameCreate(handle) {
  const canvas = document.getElementById("client");
  registerWindow(handle, canvas);
  watchPointers(handle, canvas, () => {
    closePopup();
    focusRule();
  });
  watchKeys(handle);
  watchMenuBar();
  watchWindowSize(handle);
  watchFocus();
}

// The title is the page's and its heading's.
export function frameTitle(text) {
  document.title = text.trim();
  document.querySelector("h1").textContent = text.trim();
}

export function frameFocus() {
  focusRule();
}

// The canvas shows the client, width x height CSS pixels, with w x h device pixels, one to a
// pixel of the screen; below a pixel ratio of 1 (zoomed out) the browser reduces them smoothly.
// The client area cuts off the child windows that lie below it, as a window does. Answers 1
// when the canvas got a new size, which clears it.
export function frameSize(handle, width, height, w, h) {
  const canvas = windowElement(handle);
  const ratio = Math.max(1, window.devicePixelRatio);
  canvas.style.width = w / ratio + "px";
  canvas.style.height = h / ratio + "px";
  canvas.style.imageRendering = window.devicePixelRatio < 1 ? "auto" : "pixelated";
  const area = document.getElementById("clientarea");
  area.style.width = width + "px";
  area.style.height = height + "px";
  fitToScreen();
  if (canvas.width === w && canvas.height === h) return 0;
  canvas.width = w;
  canvas.height = h;
  return 1;
}

// Puts RGBA pixels (a copy the page keeps) on the canvas at device pixel (x, y).
let presented = false;
export function framePresent(handle, rgba, x, y, w, h) {
  if (!presented) {
    presented = true;
    performance.mark("vernalux-first-paint");
  }
  windowElement(handle).getContext("2d").putImageData(new ImageData(rgba, w, h), x, y);
}

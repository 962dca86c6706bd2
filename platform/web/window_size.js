// SPDX-License-Identifier: MIT
// The browser window as the program's screen: when its inner width or its device pixel ratio
// has changed (a resize, a turned phone, the browser's zoom) and then kept still for a moment,
// the main window is told the screen's new size, and the reference windows are moved back
// inside the page.
import { post } from "./message_queue.js";
import { MessageKind } from "./page_kinds.js";

const StillTime = 150; // ms the window keeps its new size before the program follows it

// Moves each reference window that reaches past the page's right or bottom edge back inside
// it, as far as it fits.
export function keepWindowsInside() {
  const right = document.documentElement.clientWidth + window.scrollX;
  for (const box of document.querySelectorAll(".window:not([hidden])")) {
    const left = parseFloat(box.style.left) || 0, top = parseFloat(box.style.top) || 0;
    const newLeft = Math.max(0, Math.min(left, right - box.offsetWidth));
    if (newLeft !== left) box.style.left = newLeft + "px";
    if (top < 0) box.style.top = "0px";
  }
}

// Watches the window for the main window of the handle.
export function watchWindowSize(handle) {
  let told = [window.innerWidth, window.devicePixelRatio];
  let timer = null;
  const settled = () => {
    timer = null;
    keepWindowsInside();
    const now = [window.innerWidth, window.devicePixelRatio];
    if (now[0] === told[0] && now[1] === told[1]) return;
    told = now;
    post([MessageKind.Screen, handle, window.innerWidth, window.innerHeight]);
  };
  const changed = () => {
    clearTimeout(timer);
    timer = setTimeout(settled, StillTime);
  };
  window.addEventListener("resize", changed);
  // A new pixel ratio without a new size (a window moved to another screen).
  const watchRatio = () => {
    matchMedia("(resolution: " + window.devicePixelRatio + "dppx)").addEventListener("change",
      () => {
        changed();
        watchRatio();
      }, { once: true });
  };
  watchRatio();
}

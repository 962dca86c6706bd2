// SPDX-License-Identifier: MIT
// The browser window as the program's screen: when its inner width or its device pixel ratio
// has changed (a resize, a turned phone, the browser's zoom) and then kept still for a moment,
// the main window is told the screen's new size, and the page's windows are fitted to it.
import { post } from "./message_queue.js";
import { MessageKind } from "./page_kinds.js";
import { fitToScreen } from "./small_screen.js";

const StillTime = 150; // ms the window keeps its new size before the program follows it

// Watches the window for the main window of the handle.
export function watchWindowSize(handle) {
  let told = [window.innerWidth, window.devicePixelRatio];
  let timer = null;
  const settled = () => {
    timer = null;
    fitToScreen();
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

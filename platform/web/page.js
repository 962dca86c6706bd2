// SPDX-License-Identifier: MIT
// Vernalux in the browser: starts the program (vernalux.js and its WebAssembly) with the page
// it draws on, as `page` on its module; the program's platform peers call these functions by
// name (platform/web/*.cpp). When the program has ended the page says so, with a button that
// starts it again.
import { clientDescribe, partShow, settleLater } from "./client_parts.js";
import { controlCreate, controlSetText, controlState, controlText } from "./controls.js";
import { dialogCreate, dialogOrder, messageBox, windowSetText } from "./dialogs.js";
import { acceleratorAdd } from "./keyboard.js";
import { frameCreate, frameFocus, framePresent, frameSize, frameTitle } from "./main_window.js";
import { menuAdd } from "./menu_bar.js";
import { idle, nextMessage, post, postLater } from "./message_queue.js";
import { windowAnnounce, windowDestroy, windowRect, windowShow } from "./page_windows.js";
import createVernalux from "./vernalux.js";

// The help book in a new tab, at its contents.
function openHelp(name) {
  const book = new URL("help/" + name.replace(/\.HLP$/i, ".html") + "#contents", document.baseURI);
  window.open(book, "_blank", "noopener");
  return 1;
}

// The browser would not store the settings (its storage full or not allowed): said once, in a
// line the user may close; the program goes on.
let storageNoticeShown = false;
function storageRefused() {
  if (storageNoticeShown) return;
  storageNoticeShown = true;
  const notice = document.getElementById("notice");
  notice.hidden = false;
  notice.querySelector("button").addEventListener("click", () => (notice.hidden = true));
}

// While the program runs: when the page is hidden the main window is told that the program may
// end (a hidden page may be discarded), and when the page goes the main window closes.
let program = null;
function watchLifecycle(module) {
  program = module;
  window.addEventListener("pagehide", () => program && program._vernalux_page_hidden());
  document.addEventListener("visibilitychange", () => {
    if (program && document.visibilityState === "hidden") program._vernalux_page_may_end();
  });
}

function ended() {
  program = null;
  document.getElementById("program").remove();
  for (const w of document.querySelectorAll(".window, dialog")) w.remove();
  document.getElementById("ended").hidden = false;
}

// The program's end unwinds the call it was made in: that is no error of the page.
function ignoreProgramEnd() {
  const isEnd = (error) => error && error.name === "ExitStatus";
  window.addEventListener("unhandledrejection", (e) => {
    if (isEnd(e.reason)) e.preventDefault();
  });
  window.addEventListener("error", (e) => {
    if (isEnd(e.error)) e.preventDefault();
  });
}

// Served, the site keeps itself for offline use; from a file there is nothing to keep.
function keepOffline() {
  if (!("serviceWorker" in navigator) || !location.protocol.startsWith("http")) return;
  navigator.serviceWorker.register("service_worker.js").catch(() => {});
}

const page = { post, postLater, nextMessage, idle, frameCreate, frameTitle, frameFocus, menuAdd,
  acceleratorAdd, frameSize, framePresent, clientDescribe, partShow, settleLater, dialogCreate,
  dialogOrder, controlCreate, controlSetText, controlText, controlState, windowShow,
  windowDestroy, windowRect, windowSetText, windowAnnounce, messageBox, openHelp,
  storageRefused, watchLifecycle };

ignoreProgramEnd();
// A page brought back from the browser's cache starts afresh: the program there has ended.
window.addEventListener("pageshow", (e) => {
  if (e.persisted) location.reload();
});
document.querySelector("#ended button").addEventListener("click", () => location.reload());
createVernalux({ page, onExit: ended, onAbort: ended });
keepOffline();

// SPDX-License-Identifier: MIT
// The main window in the page: the canvas that shows its client area, device pixel for
// device pixel of the program's surface, and the canvas's mouse as the window's messages.
import { watchKeys } from "./keyboard.js";
import { closePopup, watchMenuBar } from "./menu_bar.js";
import { post } from "./message_queue.js";
import { MessageKind, MouseKey, MouseMessage } from "./page_kinds.js";
import { registerWindow, windowElement } from "./page_windows.js";

function canvasPoint(canvas, e) {
  const r = canvas.getBoundingClientRect();
  return [Math.floor(e.clientX - r.left), Math.floor(e.clientY - r.top)];
}

function mouseKeys(e) {
  return ((e.buttons & 1) ? MouseKey.LeftButton : 0) |
    ((e.buttons & 2) ? MouseKey.RightButton : 0) | (e.shiftKey ? MouseKey.Shift : 0) |
    (e.ctrlKey ? MouseKey.Control : 0);
}

// The message of a press, or 0: the second press of a double click is a message of its own.
function pressMessage(e) {
  const second = e.detail % 2 === 0;
  if (e.button === 0) return second ? MouseMessage.LeftDouble : MouseMessage.LeftDown;
  if (e.button === 2) return second ? MouseMessage.RightDouble : MouseMessage.RightDown;
  return 0;
}

// Presses on the canvas; while the left button is held, the moves and the release anywhere.
function watchMouse(handle, canvas) {
  const send = (message, e) =>
    post([MessageKind.Mouse, handle, message, mouseKeys(e), ...canvasPoint(canvas, e)]);
  let dragging = false;
  canvas.addEventListener("contextmenu", (e) => e.preventDefault());
  canvas.addEventListener("mousedown", (e) => {
    closePopup();
    canvas.focus();
    const message = pressMessage(e);
    if (!message) return;
    e.preventDefault();
    if (e.button === 0) dragging = true;
    send(message, e);
  });
  window.addEventListener("mousemove", (e) => {
    if ((e.buttons & 1) && dragging) send(MouseMessage.Move, e);
  });
  window.addEventListener("mouseup", (e) => {
    if (e.button !== 0 || !dragging) return;
    dragging = false;
    send(MouseMessage.LeftUp, e);
  });
}

export function frameCreate(handle) {
  const canvas = document.getElementById("client");
  registerWindow(handle, canvas);
  watchMouse(handle, canvas);
  watchKeys(handle);
  watchMenuBar();
}

export function frameTitle(text) {
  document.title = text.trim();
}

export function frameFocus() {
  document.getElementById("client").focus();
}

// The canvas shows the client, width x height CSS pixels, with w x h device pixels; the
// client area cuts off the child windows that lie below it, as a window does. Answers 1 when
// the canvas got a new size, which clears it.
export function frameSize(handle, width, height, w, h) {
  const canvas = windowElement(handle);
  canvas.style.width = width + "px";
  canvas.style.height = height + "px";
  const area = document.getElementById("clientarea");
  area.style.width = width + "px";
  area.style.height = height + "px";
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

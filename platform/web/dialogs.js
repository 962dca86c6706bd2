// SPDX-License-Identifier: MIT
// The dialogs in the page, at their templates' places in pixels: a child dialog (the values
// panel) as a box over the client area, named by its window text, a modeless popup (a
// reference window) as a movable window of the page, a modal one as a <dialog> shown modally,
// both named by their caption; and message boxes.
import { makeButton } from "./elements.js";
import { post } from "./message_queue.js";
import { DialogKind, MessageKind } from "./page_kinds.js";
import { registerWindow, windowElement } from "./page_windows.js";

function modalBox(handle) {
  const box = document.createElement("dialog");
  box.className = "modal";
  // Escape: as the close control.
  box.addEventListener("cancel", (e) => {
    e.preventDefault();
    post([MessageKind.Close, handle]);
  });
  return box;
}

// A reference window is a dialog that holds no input; the values panel a group.
function modelessBox(kind) {
  const box = document.createElement("div");
  box.className = kind === DialogKind.Child ? "panel" : "window";
  box.setAttribute("role", kind === DialogKind.Child ? "group" : "dialog");
  box.hidden = true;
  return box;
}

// The title bar: the caption, which names the window, and the close control, which Escape
// is (as on the desktop, it is no Tab stop).
function captionBar(box, handle, caption) {
  const title = document.createElement("div");
  title.className = "caption";
  const text = document.createElement("span");
  text.id = "caption-" + handle;
  text.textContent = caption;
  box.setAttribute("aria-labelledby", text.id);
  const close = makeButton("close", () => post([MessageKind.Close, handle]));
  close.title = "Close";
  close.tabIndex = -1;
  close.setAttribute("aria-keyshortcuts", "Escape");
  close.textContent = "\u00d7";
  title.append(text, close);
  return title;
}

// A window that its title bar drags, with a mouse, a pen or a finger.
function makeMovable(box, bar) {
  bar.addEventListener("pointerdown", (e) => {
    if (e.target.closest("button")) return;
    const startX = e.clientX, startY = e.clientY;
    const left = parseFloat(box.style.left) || 0, top = parseFloat(box.style.top) || 0;
    bar.setPointerCapture(e.pointerId);
    const move = (m) => {
      box.style.left = left + m.clientX - startX + "px";
      box.style.top = top + m.clientY - startY + "px";
    };
    const up = () => {
      bar.removeEventListener("pointermove", move);
      bar.removeEventListener("pointerup", up);
      bar.removeEventListener("pointercancel", up);
    };
    bar.addEventListener("pointermove", move);
    bar.addEventListener("pointerup", up);
    bar.addEventListener("pointercancel", up);
  });
}

// The box that holds the controls, w x h pixels.
function dialogBody(w, h) {
  const body = document.createElement("div");
  body.className = "body";
  body.style.width = w + "px";
  body.style.height = h + "px";
  return body;
}

// A child in the client area at (x, y); a popup at (x, y) from the client area's top left
// corner, in the page; a modal dialog there in the viewport.
function place(box, kind, x, y) {
  if (kind === DialogKind.Child) {
    box.style.left = x + "px";
    box.style.top = y + "px";
    document.getElementById("clientarea").appendChild(box);
    return;
  }
  const origin = document.getElementById("client").getBoundingClientRect();
  if (kind === DialogKind.Popup) {
    box.style.left = origin.left + window.scrollX + x + "px";
    box.style.top = origin.top + window.scrollY + y + "px";
  } else {
    box.style.margin = "0";
    box.style.left = origin.left + x + "px";
    box.style.top = origin.top + y + "px";
  }
  document.querySelector("main").appendChild(box);
}

export function dialogCreate(handle, kind, caption, x, y, w, h) {
  const box = kind === DialogKind.Modal ? modalBox(handle) : modelessBox(kind);
  if (kind !== DialogKind.Child) {
    const bar = captionBar(box, handle, caption);
    box.appendChild(bar);
    if (kind === DialogKind.Popup) makeMovable(box, bar);
  } else if (caption) {
    box.setAttribute("aria-label", caption);
  }
  box.appendChild(dialogBody(w, h));
  place(box, kind, x, y);
  registerWindow(handle, box);
}

// A modal box of lines of text with its OK button, where the browser centres it.
export function messageBox(handle, caption, text) {
  const box = modalBox(handle);
  box.appendChild(captionBar(box, handle, caption));
  const body = document.createElement("div");
  body.className = "body message";
  const p = document.createElement("p");
  p.id = "message-" + handle;
  p.textContent = text;
  box.setAttribute("aria-describedby", p.id);
  const ok = makeButton("default", () => post([MessageKind.BoxClosed, handle]));
  ok.textContent = "OK";
  body.append(p, ok);
  box.appendChild(body);
  document.querySelector("main").appendChild(box);
  registerWindow(handle, box);
  box.showModal();
  ok.focus({ focusVisible: true });
}

// The window's new text: a dialog's caption, or the name of one without.
export function windowSetText(handle, text) {
  const box = windowElement(handle);
  if (!box) return;
  const caption = box.querySelector(".caption span");
  if (caption) caption.textContent = text;
  else box.setAttribute("aria-label", text);
}

// The controls the body holds itself (not a group box) in the order they are read, by their
// indices in the template.
export function dialogOrder(handle, indices) {
  const body = dialogBodyOf(handle);
  body.append(...indices.map((i) => body.querySelector(':scope > [data-index="' + i + '"]'))
    .filter((c) => c));
}

// The body of a dialog's box, which holds its controls.
export function dialogBodyOf(handle) {
  const box = windowElement(handle);
  return box ? box.querySelector(".body") : null;
}

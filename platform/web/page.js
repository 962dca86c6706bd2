// SPDX-License-Identifier: MIT
// The page's side of Vernalux in the browser: the canvas that shows the main window's
// surface, the menu bar, the dialogs as HTML elements, and the queue of input that the
// program's message loop takes its messages from.
"use strict";

var Vernalux = (function () {
  const queue = [];
  let wake = null;
  const windows = new Map(); // handle -> element

  // The message kinds the loop knows (platform/web/web_page.h).
  const Paint = 1, Mouse = 2, Command = 3, Control = 4, Key = 5, Close = 6, BoxClosed = 7;
  const WM_MOUSEMOVE = 0x200, WM_LBUTTONDOWN = 0x201, WM_LBUTTONUP = 0x202,
    WM_LBUTTONDBLCLK = 0x203, WM_RBUTTONDOWN = 0x204, WM_RBUTTONDBLCLK = 0x206;
  const MK_LBUTTON = 1, MK_RBUTTON = 2, MK_SHIFT = 4, MK_CONTROL = 8;

  function post(message) {
    queue.push(message);
    if (wake) {
      const w = wake;
      wake = null;
      w();
    }
  }

  // A message posted from inside the program: queued by a zero-delay callback, as a window
  // system posts to its own queue.
  let later = 0;
  function postLater(message) {
    ++later;
    setTimeout(() => {
      --later;
      post(message);
    }, 0);
  }

  function nextMessage() {
    if (queue.length) return Promise.resolve(queue.shift());
    return new Promise((resolve) => {
      wake = () => resolve(queue.shift());
    });
  }

  // Whether the program waits for input with nothing queued or posted.
  function idle() {
    return wake !== null && queue.length === 0 && later === 0;
  }

  // A text with "&" before its mnemonic as HTML-free nodes: the mnemonic underlined.
  function mnemonicNodes(element, text) {
    element.textContent = "";
    let mnemonic = "";
    for (let i = 0; i < text.length; ++i) {
      if (text[i] === "&" && i + 1 < text.length) {
        ++i;
        if (text[i] !== "&") {
          const u = document.createElement("u");
          u.textContent = text[i];
          element.appendChild(u);
          if (!mnemonic) mnemonic = text[i].toLowerCase();
          continue;
        }
      }
      element.appendChild(document.createTextNode(text[i]));
    }
    return mnemonic;
  }

  // ---- The main window: the menu bar and the canvas.
  const mnemonics = []; // [letter, element] of the menu bar
  let openPopup = null;

  function closePopup() {
    if (openPopup) openPopup.hidden = true;
    openPopup = null;
  }

  function frameCreate(handle) {
    const canvas = document.getElementById("client");
    windows.set(handle, canvas);
    canvas.addEventListener("contextmenu", (e) => e.preventDefault());
    const point = (e) => {
      const r = canvas.getBoundingClientRect();
      return [Math.floor(e.clientX - r.left), Math.floor(e.clientY - r.top)];
    };
    const keys = (e) =>
      ((e.buttons & 1) ? MK_LBUTTON : 0) | ((e.buttons & 2) ? MK_RBUTTON : 0) |
      (e.shiftKey ? MK_SHIFT : 0) | (e.ctrlKey ? MK_CONTROL : 0);
    canvas.addEventListener("mousedown", (e) => {
      closePopup();
      canvas.focus();
      let msg = 0;
      // The second press of a double click is a message of its own.
      if (e.button === 0) msg = e.detail % 2 === 0 ? WM_LBUTTONDBLCLK : WM_LBUTTONDOWN;
      else if (e.button === 2) msg = e.detail % 2 === 0 ? WM_RBUTTONDBLCLK : WM_RBUTTONDOWN;
      else return;
      e.preventDefault();
      if (e.button === 0) dragging.add(canvas);
      post([Mouse, handle, msg, keys(e), ...point(e)]);
    });
    const dragging = new Set();
    window.addEventListener("mousemove", (e) => {
      if (!(e.buttons & 1) || !dragging.size) return;
      post([Mouse, handle, WM_MOUSEMOVE, keys(e), ...point(e)]);
    });
    window.addEventListener("mouseup", (e) => {
      if (e.button !== 0 || !dragging.size) return;
      dragging.clear();
      post([Mouse, handle, WM_LBUTTONUP, keys(e), ...point(e)]);
    });
    document.addEventListener("keydown", (e) => onKey(handle, e));
    document.addEventListener("mousedown", (e) => {
      if (!e.target.closest || !e.target.closest("#menubar")) closePopup();
    });
  }

  // A push button of the page (never a form's submit button), with its click.
  function makeButton(className, onClick) {
    const button = document.createElement("button");
    button.type = "button";
    if (className) button.className = className;
    if (onClick) button.addEventListener("click", onClick);
    return button;
  }

  function menuAdd(handle, kind, text, command) {
    // kind: 0 a command of the bar, 1 a drop-down of the bar, 2 a command of the last
    // drop-down, 3 a separator there.
    const bar = document.getElementById("menubar");
    if (kind === 0 || kind === 1) {
      const item = makeButton("menu-item");
      item.tabIndex = -1;
      const letter = mnemonicNodes(item, text);
      bar.appendChild(item);
      if (kind === 0) {
        item.addEventListener("click", () => {
          closePopup();
          post([Command, handle, command]);
        });
      } else {
        const wrap = document.createElement("span");
        wrap.className = "menu-drop";
        bar.replaceChild(wrap, item);
        wrap.appendChild(item);
        const popup = document.createElement("div");
        popup.className = "menu-popup";
        popup.hidden = true;
        wrap.appendChild(popup);
        item.addEventListener("click", () => {
          const wasOpen = openPopup === popup;
          closePopup();
          if (!wasOpen) {
            popup.hidden = false;
            openPopup = popup;
          }
        });
      }
      if (letter) mnemonics.push([letter, item]);
      return;
    }
    const popups = bar.querySelectorAll(".menu-popup");
    const popup = popups[popups.length - 1];
    if (kind === 3) {
      popup.appendChild(document.createElement("hr"));
      return;
    }
    const item = makeButton("menu-command", () => {
      closePopup();
      post([Command, handle, command]);
    });
    mnemonicNodes(item, text);
    popup.appendChild(item);
  }

  // The virtual key of a key press, as the accelerator tables name them, or 0.
  function virtualKey(e) {
    const c = e.code || "";
    if (/^Key[A-Z]$/.test(c)) return c.charCodeAt(3);
    if (/^Digit[0-9]$/.test(c)) return c.charCodeAt(5);
    const f = /^F([0-9]+)$/.exec(c);
    if (f && +f[1] >= 1 && +f[1] <= 24) return 0x6f + +f[1];
    const named = { Escape: 0x1b, ArrowLeft: 0x25, ArrowUp: 0x26, ArrowRight: 0x27,
      ArrowDown: 0x28, Home: 0x24, End: 0x23 };
    return named[c] || 0;
  }

  function onKey(handle, e) {
    if (document.querySelector("dialog[open]")) return; // a modal window keeps its keys
    if (e.altKey && !e.ctrlKey) {
      const letter = (e.key || "").toLowerCase();
      for (const [m, item] of mnemonics)
        if (m === letter) {
          e.preventDefault();
          item.click();
          return;
        }
      return;
    }
    const vk = virtualKey(e);
    if (!vk) return;
    const inField = e.target && e.target.closest && e.target.closest("input, button, .window");
    if (inField && vk >= 0x25 && vk <= 0x28) return;
    const flags = 1 | (e.shiftKey ? 4 : 0) | (e.ctrlKey ? 8 : 0) | (e.altKey ? 16 : 0);
    const table = accelerators.get(handle) || [];
    const accelerated = table.some((a) => a[0] === flags && a[1] === vk);
    // The rule's own keys reach it while it has the focus; accelerators anywhere on the page.
    const toRule = document.activeElement === windows.get(handle);
    if (!accelerated && !toRule) return;
    e.preventDefault();
    post([Key, handle, vk, flags]);
  }

  const accelerators = new Map();
  function acceleratorAdd(handle, flags, key) {
    if (!accelerators.has(handle)) accelerators.set(handle, []);
    accelerators.get(handle).push([flags, key]);
  }

  // The canvas shows the client, width x height CSS pixels, with w x h device pixels.
  function frameSize(handle, width, height, w, h) {
    const canvas = windows.get(handle);
    canvas.style.width = width + "px";
    canvas.style.height = height + "px";
    // The client area cuts off the child windows that lie below it, as a window does.
    const area = document.getElementById("clientarea");
    area.style.width = width + "px";
    area.style.height = height + "px";
    if (canvas.width === w && canvas.height === h) return 0;
    canvas.width = w;
    canvas.height = h;
    return 1; // cleared
  }

  // Puts RGBA pixels (a copy the page keeps) on the canvas at device pixel (x, y).
  let presented = false;
  function framePresent(handle, rgba, x, y, w, h) {
    const canvas = windows.get(handle);
    if (!presented) {
      presented = true;
      performance.mark("vernalux-first-paint");
    }
    canvas.getContext("2d").putImageData(new ImageData(rgba, w, h), x, y);
  }

  // ---- Dialogs.
  // Where a popup opens: its place relative to the canvas's top left corner.
  function dialogCreate(handle, kind, caption, x, y, w, h) {
    // kind: 0 a child of the main window's client area, 1 a modeless popup, 2 modal.
    let box, body;
    if (kind === 2) {
      box = document.createElement("dialog");
      box.className = "modal";
      box.addEventListener("cancel", (e) => {
        e.preventDefault();
        post([Close, handle]);
      });
    } else {
      box = document.createElement("div");
      box.className = kind === 0 ? "panel" : "window";
      box.hidden = true;
    }
    if (kind !== 0) {
      const title = document.createElement("div");
      title.className = "caption";
      const text = document.createElement("span");
      text.textContent = caption;
      const close = makeButton("close", () => post([Close, handle]));
      close.title = "Close";
      close.textContent = "\u00d7";
      title.append(text, close);
      box.appendChild(title);
      if (kind === 1) makeMovable(box, title);
    }
    body = document.createElement("div");
    body.className = "body";
    body.style.width = w + "px";
    body.style.height = h + "px";
    box.appendChild(body);
    const canvas = document.getElementById("client");
    const origin = canvas.getBoundingClientRect();
    if (kind === 0) {
      box.style.left = x + "px";
      box.style.top = y + "px";
      document.getElementById("clientarea").appendChild(box);
    } else if (kind === 1) {
      box.style.left = origin.left + window.scrollX + x + "px";
      box.style.top = origin.top + window.scrollY + y + "px";
      document.body.appendChild(box);
    } else {
      // A modal dialog at its template's place relative to the client area.
      box.style.margin = "0";
      box.style.left = origin.left + x + "px";
      box.style.top = origin.top + y + "px";
      document.body.appendChild(box);
    }
    windows.set(handle, box);
  }

  function makeMovable(box, handleElement) {
    handleElement.addEventListener("pointerdown", (e) => {
      if (e.target.closest("button")) return;
      const startX = e.clientX, startY = e.clientY;
      const left = parseFloat(box.style.left) || 0, top = parseFloat(box.style.top) || 0;
      handleElement.setPointerCapture(e.pointerId);
      const move = (m) => {
        box.style.left = left + m.clientX - startX + "px";
        box.style.top = top + m.clientY - startY + "px";
      };
      const up = () => {
        handleElement.removeEventListener("pointermove", move);
        handleElement.removeEventListener("pointerup", up);
      };
      handleElement.addEventListener("pointermove", move);
      handleElement.addEventListener("pointerup", up);
    });
  }

  // kind: 0 text, 1 etched frame, 2 group box, 3 radio button, 4 check box, 5 push button,
  // 6 default push button. align: 0 left, 1 right; sunken: a sunken edge.
  function controlCreate(dialog, id, kind, text, x, y, w, h, right, sunken) {
    const body = windows.get(dialog).querySelector(".body");
    let element;
    if (kind === 3 || kind === 4) {
      element = document.createElement("label");
      const input = document.createElement("input");
      input.type = kind === 3 ? "radio" : "checkbox";
      const span = document.createElement("span");
      mnemonicNodes(span, text);
      element.append(input, span);
      input.addEventListener("click", () => post([Control, dialog, id]));
    } else if (kind === 5 || kind === 6) {
      element = makeButton(kind === 6 || id === 1 ? "default" : "", () =>
        post([Control, dialog, id])
      );
      mnemonicNodes(element, text);
    } else if (kind === 2) {
      element = document.createElement("fieldset");
      const legend = document.createElement("legend");
      mnemonicNodes(legend, text);
      element.appendChild(legend);
    } else if (kind === 1) {
      element = document.createElement("div");
      element.className = "etched";
    } else {
      element = document.createElement("div");
      element.className = "text" + (right ? " right" : "") + (sunken ? " sunken" : "");
      element.textContent = text;
    }
    element.dataset.id = id;
    element.style.left = x + "px";
    element.style.top = y + "px";
    element.style.width = w + "px";
    element.style.height = h + "px";
    body.appendChild(element);
  }

  function control(dialog, id) {
    const box = windows.get(dialog);
    return box ? box.querySelector('.body > [data-id="' + id + '"]') : null;
  }

  function controlSetText(dialog, id, text) {
    const c = control(dialog, id);
    if (!c) return;
    if (c.tagName === "LABEL") mnemonicNodes(c.querySelector("span"), text);
    else if (c.tagName === "BUTTON") mnemonicNodes(c, text);
    else if (c.tagName === "FIELDSET") mnemonicNodes(c.querySelector("legend"), text);
    else if (c.textContent !== text) c.textContent = text;
  }

  function controlText(dialog, id) {
    const c = control(dialog, id);
    if (!c) return "";
    const t = c.tagName === "LABEL" ? c.querySelector("span") : c.tagName === "FIELDSET" ?
      c.querySelector("legend") : c;
    return t.textContent;
  }

  function controlState(dialog, id, what, value) {
    // what: 0 set check, 1 is checked, 2 enable, 3 is enabled, 4 focus
    const c = control(dialog, id);
    if (!c) return 0;
    const input = c.tagName === "LABEL" ? c.querySelector("input") : c;
    switch (what) {
      case 0: if (input.type) input.checked = !!value; return 0;
      case 1: return input.checked ? 1 : 0;
      case 2: { const was = input.disabled; input.disabled = !value; return was ? 1 : 0; }
      case 3: return input.disabled ? 0 : 1;
      case 4: input.focus(); return 1;
    }
    return 0;
  }

  function windowShow(handle) {
    const box = windows.get(handle);
    if (!box) return;
    if (box.tagName === "DIALOG") {
      if (!box.open) box.showModal();
    } else {
      box.hidden = false;
    }
  }

  function windowDestroy(handle) {
    const box = windows.get(handle);
    windows.delete(handle);
    if (!box || box.id === "client") return;
    if (box.tagName === "DIALOG" && box.open) box.close();
    box.remove();
  }

  // The element's rectangle in page pixels: [left, top, right, bottom].
  function windowRect(handle) {
    const box = windows.get(handle);
    if (!box) return [0, 0, 0, 0];
    const r = box.getBoundingClientRect();
    return [r.left + window.scrollX, r.top + window.scrollY, r.right + window.scrollX,
      r.bottom + window.scrollY].map(Math.round);
  }

  function messageBox(handle, caption, text) {
    dialogCreate(handle, 2, caption, 0, 0, 0, 0);
    const box = windows.get(handle);
    box.style.margin = box.style.left = box.style.top = ""; // where the browser centres it
    const body = box.querySelector(".body");
    body.style.width = body.style.height = "";
    body.classList.add("message");
    const p = document.createElement("p");
    p.textContent = text;
    const ok = makeButton("default", () => post([BoxClosed, handle]));
    ok.textContent = "OK";
    body.append(p, ok);
    box.showModal();
    ok.focus();
  }

  function openHelp(name) {
    window.open(new URL("help/" + name.replace(/\.HLP$/i, ".html") + "#contents",
      document.baseURI), "_blank", "noopener");
    return 1;
  }

  function ended() {
    const page = document.getElementById("ended");
    document.getElementById("program").remove();
    for (const w of document.querySelectorAll(".window, dialog")) w.remove();
    page.hidden = false;
  }

  return { post, postLater, nextMessage, idle, frameCreate, menuAdd, acceleratorAdd, frameSize, framePresent,
    dialogCreate, controlCreate, controlSetText, controlText, controlState, windowShow,
    windowDestroy, windowRect, messageBox, openHelp, ended,
    kinds: { Paint, Mouse, Command, Control, Key, Close, BoxClosed } };
})();
